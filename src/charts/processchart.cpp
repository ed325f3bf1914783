#include "processchart.h"

#include <qcustomplot.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MilliPerUnit = 1000.0;  // mV per V, mA per A
constexpr double TenthsPerDegree = 10.0; // the temperature field counts 0.1 degree Celsius
constexpr double FitMargin = 0.05;       // of an axis's span, above and below its data

// Distinct on white, also for readers who confuse red and green.
const QVector<QColor> &processColours()
{
    static const QVector<QColor> colours {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
        QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd),
        QColor(0x8c, 0x56, 0x4b), QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};
    return colours;
}

QColor quantityColour(int quantity)
{
    static const QVector<QColor> colours {
        QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0xff, 0x7f, 0x0e)};
    return colours.value(quantity, Qt::gray);
}

// The cells of one pack lie close together, so neighbouring cells need hues a reader
// tells apart at a glance; past the palette the lines repeat it dashed.
const QVector<QColor> &cellColours()
{
    // None of them near the voltage's blue, the current's red or the temperature's orange.
    static const QVector<QColor> colours {QColor(0x00, 0x9e, 0x73), QColor(0x6a, 0x3d, 0x9a),
        QColor(0xe7, 0x29, 0x8a), QColor(0x8c, 0x56, 0x4b), QColor(0x56, 0xb4, 0xe9),
        QColor(0xa8, 0x9a, 0x00), QColor(0x00, 0x00, 0x00), QColor(0x1a, 0x23, 0x7e)};
    return colours;
}

// In an overlay the colour tells the process, so the line's dashes tell the quantity.
Qt::PenStyle quantityDashes(int quantity)
{
    static const Qt::PenStyle styles[] {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::SolidLine};
    return styles[quantity];
}

// The axis takes its series' look, so that a reader knows which line it measures.
void styleAxis(QCPAxis *axis, const QColor &colour, Qt::PenStyle style)
{
    QPen pen(colour, 1, style);
    axis->setBasePen(pen);
    pen.setStyle(Qt::SolidLine);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setLabelColor(colour);
    axis->setTickLabelColor(colour);
}

double seconds(const Tervox3Data &record, const Tervox3Data &first)
{
    return double(qint64(record.time) - first.time);
}

QVector<QCPGraphData> points(const QVector<Tervox3Data> &records,
    double (*value)(const Tervox3Data &), bool (*present)(const Tervox3Data &))
{
    QVector<QCPGraphData> result;
    result.reserve(records.size());
    for (const Tervox3Data &record : records) {
        if (present(record))
            result.append(QCPGraphData(seconds(record, records.first()), value(record)));
    }
    return result;
}

} // namespace

ProcessChart::ProcessChart(QCustomPlot *plot)
    : m_plot(plot)
{
    setUpAxes();
}

void ProcessChart::setUpAxes()
{
    QCPAxisRect *rect = m_plot->axisRect();
    QSharedPointer<QCPAxisTickerTime> ticker(new QCPAxisTickerTime);
    ticker->setTimeFormat(QStringLiteral("%h:%m"));
    ticker->setFieldWidth(QCPAxisTickerTime::tuHours, 1);
    m_plot->xAxis->setTicker(ticker);
    m_plot->xAxis->setLabel(tr("Time from the start (h:mm)"));
    m_plot->yAxis->setLabel(tr("Pack voltage (V)"));
    m_plot->yAxis2->setLabel(tr("Current (A)"));
    m_plot->yAxis2->setVisible(true);
    m_temperatureAxis = rect->addAxis(QCPAxis::atRight);
    m_temperatureAxis->setLabel(tr("Temperature (°C)"));
    m_cellAxis = rect->addAxis(QCPAxis::atLeft);
    m_cellAxis->setLabel(tr("Cell voltage (V)"));
    m_cellAxis->setVisible(false);
    // The legend sits in a row of the plot's layout below the axes, so that it never
    // hides a curve: one row of entries per process.
    QCPLegend *legend = m_plot->legend;
    QFont legendFont = legend->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.85);
    legend->setFont(legendFont);
    legend->setBorderPen(Qt::NoPen);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    if (legend->layout())
        legend->layout()->take(legend);
    legend->setVisible(false);
    m_plot->plotLayout()->setRowSpacing(0);
}

QCPAxis *ProcessChart::timeAxis() const
{
    return m_plot->xAxis;
}

QCPAxis *ProcessChart::voltageAxis() const
{
    return m_plot->yAxis;
}

QCPAxis *ProcessChart::currentAxis() const
{
    return m_plot->yAxis2;
}

QCPAxis *ProcessChart::temperatureAxis() const
{
    return m_temperatureAxis;
}

QCPAxis *ProcessChart::cellAxis() const
{
    return m_cellAxis;
}

void ProcessChart::setProcesses(const QVector<Process> &processes)
{
    m_processes = processes;
    fill();
}

void ProcessChart::clear()
{
    m_processes.clear();
    fill();
}

void ProcessChart::setCellVoltagesShown(bool shown)
{
    m_cellsShown = shown;
    fill();
}

void ProcessChart::fill()
{
    for (const Series &series : qAsConst(m_series))
        m_plot->removeGraph(series.graph);
    m_series.clear();
    for (int i = 0; i < m_processes.size(); ++i)
        addProcess(i, m_processes.at(i));
    m_cellAxis->setVisible(m_cellsShown && !cellGraphs().isEmpty());
    // A series without a sample (no temperature sensor) would name a line that is not
    // there, on an axis that measures nothing.
    for (const Series &series : qAsConst(m_series)) {
        if (series.graph->data()->isEmpty())
            series.graph->removeFromLegend();
    }
    const QVector<QCPGraph *> temperatures = temperatureGraphs();
    m_temperatureAxis->setVisible(temperatures.isEmpty()
        || std::any_of(temperatures.cbegin(), temperatures.cend(),
            [](const QCPGraph *graph) { return !graph->data()->isEmpty(); }));
    // An overlay gives each process a row; one process's cells share rows of six, so
    // that sixteen cells still leave the plot its height.
    const bool overlay = m_processes.size() > 1;
    m_plot->legend->setWrap(overlay ? (m_cellsShown ? 4 : 3) : 6);
    placeLegend();
    styleAxes();
    rescale();
}

void ProcessChart::styleAxes()
{
    const bool overlay = m_processes.size() > 1;
    const QColor neutral = m_plot->xAxis->basePen().color();
    const QVector<QPair<QCPAxis *, Quantity>> axes {{voltageAxis(), Voltage},
        {currentAxis(), Current}, {temperatureAxis(), Temperature}, {cellAxis(), Cell}};
    for (const auto &axis : axes) {
        // A single process's cells each have a colour of their own: their axis stays neutral.
        const bool coloured = !overlay && axis.second != Cell;
        styleAxis(axis.first, coloured ? quantityColour(axis.second) : neutral,
            overlay ? quantityDashes(axis.second) : Qt::SolidLine);
    }
}

void ProcessChart::addProcess(int index, const Process &process)
{
    const QVector<Tervox3Data> &records = process.records;
    if (records.isEmpty())
        return;
    const bool overlay = m_processes.size() > 1;
    const auto nameOf = [&](const QString &quantity) {
        return overlay ? tr("%1: %2").arg(process.name, quantity) : quantity;
    };
    const auto always = [](const Tervox3Data &) { return true; };

    QCPGraph *voltage = addGraph(Voltage, voltageAxis(), nameOf(tr("voltage")), tr("V"), 2);
    voltage->data()->set(
        points(
            records, [](const Tervox3Data &r) { return r.voltage / MilliPerUnit; }, always),
        true);
    styleGraph(voltage, Voltage, index, -1);

    QCPGraph *current = addGraph(Current, currentAxis(), nameOf(tr("current")), tr("A"), 2);
    current->data()->set(
        points(
            records, [](const Tervox3Data &r) { return r.current / MilliPerUnit; }, always),
        true);
    styleGraph(current, Current, index, -1);

    // A temperature of 0 means no sensor: left out rather than drawn as 0 degrees.
    QCPGraph *temperature
        = addGraph(Temperature, temperatureAxis(), nameOf(tr("temperature")), tr("°C"), 1);
    temperature->data()->set(
        points(
            records, [](const Tervox3Data &r) { return r.temperature / TenthsPerDegree; },
            [](const Tervox3Data &r) { return r.temperature != 0; }),
        true);
    styleGraph(temperature, Temperature, index, -1);

    if (!m_cellsShown)
        return;
    const auto withCells = std::max_element(
        records.cbegin(), records.cend(), [](const Tervox3Data &a, const Tervox3Data &b) {
            return (a.flag5 == 'B' ? a.cellCount : 0) < (b.flag5 == 'B' ? b.cellCount : 0);
        });
    const int cells
        = withCells->flag5 == 'B' ? std::min(withCells->cellCount, int(Tervox3Data::MaxCells)) : 0;
    for (int cell = 0; cell < cells; ++cell) {
        QCPGraph *graph
            = addGraph(Cell, cellAxis(), nameOf(tr("cell %1").arg(cell + 1)), tr("V"), 3);
        QVector<QCPGraphData> data;
        data.reserve(records.size());
        for (const Tervox3Data &record : records) {
            if (record.flag5 == 'B' && cell < record.cellCount)
                data.append(QCPGraphData(
                    seconds(record, records.first()), record.cellVoltage[cell] / MilliPerUnit));
        }
        graph->data()->set(data, true);
        styleGraph(graph, Cell, index, cell);
        // In an overlay one legend entry per process stands for all of its cells.
        if (overlay && cell > 0)
            graph->removeFromLegend();
        else if (overlay)
            graph->setName(nameOf(tr("cells")));
    }
}

// An empty legend in the layout would shrink the axes to their least width (its
// maximum size is that of its no entries), so it is in the layout only with entries.
// The owner may have added rows of its own (a title above), so the legend's row is
// found from the axis rect, not assumed.
void ProcessChart::placeLegend()
{
    QCPLayoutGrid *layout = m_plot->plotLayout();
    QCPLegend *legend = m_plot->legend;
    const bool placed = legend->layout() == layout;
    const bool wanted = !m_series.isEmpty();
    legend->setVisible(wanted);
    if (wanted && !placed) {
        int row = 0;
        int column = 0;
        for (int i = 0; i < layout->elementCount(); ++i) {
            if (layout->elementAt(i) == m_plot->axisRect())
                layout->indexToRowCol(i, row, column);
        }
        layout->insertRow(row + 1);
        layout->addElement(row + 1, column, legend);
        layout->setRowStretchFactor(row + 1, 0.001);
    } else if (!wanted && placed) {
        layout->take(legend);
        layout->simplify();
    }
}

QCPGraph *ProcessChart::addGraph(
    Quantity quantity, QCPAxis *axis, const QString &name, const QString &unit, int decimals)
{
    QCPGraph *graph = m_plot->addGraph(timeAxis(), axis);
    graph->setName(name);
    m_series.append({quantity, graph, name, unit, decimals});
    return graph;
}

void ProcessChart::styleGraph(QCPGraph *graph, Quantity quantity, int processIndex, int cell) const
{
    QPen pen;
    pen.setWidthF(quantity == Cell ? 1.0 : 1.6);
    if (m_processes.size() > 1) {
        const QVector<QColor> &colours = processColours();
        QColor colour = colours.at(processIndex % colours.size());
        // One colour per process; the quantity shows in the line's dashes.
        pen.setStyle(quantityDashes(quantity));
        if (quantity == Cell)
            colour.setAlpha(110);
        pen.setColor(colour);
    } else if (quantity == Cell) {
        const QVector<QColor> &colours = cellColours();
        pen.setColor(colours.at(cell % colours.size()));
        pen.setStyle(cell < colours.size() ? Qt::SolidLine : Qt::DashLine);
    } else {
        pen.setColor(quantityColour(quantity));
    }
    graph->setPen(pen);
}

QVector<QCPGraph *> ProcessChart::graphsOf(Quantity quantity) const
{
    QVector<QCPGraph *> graphs;
    for (const Series &series : m_series) {
        if (series.quantity == quantity)
            graphs.append(series.graph);
    }
    return graphs;
}

void ProcessChart::rescale()
{
    double longest = 0;
    for (const Series &series : qAsConst(m_series)) {
        bool found = false;
        const QCPRange keys = series.graph->data()->keyRange(found);
        if (found)
            longest = std::max(longest, keys.upper);
    }
    // At least one minute, so that a process of one line still gets a readable axis.
    timeAxis()->setRange(0, std::max(longest, 60.0));
    fitAxis(voltageAxis(), voltageGraphs());
    fitAxis(currentAxis(), currentGraphs());
    fitAxis(temperatureAxis(), temperatureGraphs());
    fitAxis(cellAxis(), cellGraphs());
}

void ProcessChart::fitAxis(QCPAxis *axis, const QVector<QCPGraph *> &graphs)
{
    QCPRange range;
    bool any = false;
    for (QCPGraph *graph : graphs) {
        bool found = false;
        const QCPRange values = graph->data()->valueRange(found);
        if (!found)
            continue;
        if (any)
            range.expand(values);
        else
            range = values;
        any = true;
    }
    if (!any)
        return;
    const double margin = std::max(range.size() * FitMargin, 0.05);
    axis->setRange(range.lower - margin, range.upper + margin);
}

QStringList ProcessChart::readoutAt(double seconds) const
{
    QStringList lines;
    const QLocale locale;
    for (const Series &series : m_series) {
        const QSharedPointer<QCPGraphDataContainer> data = series.graph->data();
        if (data->isEmpty() || seconds < data->constBegin()->key
            || seconds > (data->constEnd() - 1)->key)
            continue;
        auto at = data->findBegin(seconds, false);
        if (at == data->constEnd() || at->key > seconds)
            --at;
        if (std::isnan(at->value))
            continue;
        lines << tr("%1: %2 %3")
                     .arg(series.name, locale.toString(at->value, 'f', series.decimals),
                         series.unit);
    }
    return lines;
}
