/*
 * Checks ProcessChart, which draws recorded charge and discharge processes onto a QCustomPlot. For
 * each process it draws a voltage, a current and a temperature graph, plus optional per-cell
 * voltage graphs, along with their axes, legend entries and a text readout at a given time. Before
 * each test, init creates a new plot and chart; cleanup destroys the chart before the plot.
 * Records come from embedded recordings through RecordingReader and RecordingProcesses.
 * WarningCatcher collects every message printed while plots are laid out, and ChartPicture's saved
 * SVG is parsed to find where legend names land.
 */
#include "chartpicture.h"
#include "processchart.h"
#include "recordingprocesses.h"
#include "recordingreader.h"
#include "statuslines.h"

#include <qcustomplot.h>

#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// The records of the first process of an embedded recording.
QVector<Tervox3Data> recordsOf(const QString &name)
{
    // A recording that cannot be opened gives no records, which the tests catch with their size or
    // emptiness checks.
    QFile file(RecordingReader::resolve(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    RecordingReader reader(&file);
    // WithRecords keeps each process's records; only the first process is used.
    const auto processes = RecordingProcesses::split(reader, RecordingProcesses::WithRecords);
    return processes.isEmpty() ? QVector<Tervox3Data>() : processes.first().records;
}

// Sums data points over all graphs; for cell graphs this equals the number of cells times the
// samples that carry cell data.
int pointCount(const QVector<QCPGraph *> &graphs)
{
    int count = 0;
    for (QCPGraph *graph : graphs)
        count += graph->data()->size();
    return count;
}

template<typename Field>
QCPRange fieldRange(const QVector<Tervox3Data> &records, Field field, double scale)
{
    // minmax_element compares by the given field; records must not be empty, because both results
    // are dereferenced.
    const auto range = std::minmax_element(records.cbegin(), records.cend(),
        [field](const Tervox3Data &a, const Tervox3Data &b) { return field(a) < field(b); });
    // Dividing by scale converts to chart units; for example, a temperature of 250 with scale 10
    // gives 25.0.
    return QCPRange(field(*range.first) / scale, field(*range.second) / scale);
}

// The axis must contain the data's range and be narrower than 1.5 times its span plus 0.2; for
// example, data from 12 to 14 allows an axis span below 3.2.
bool covers(const QCPRange &axis, const QCPRange &data)
{
    return axis.lower <= data.lower && axis.upper >= data.upper
        && axis.size() < data.size() * 1.5 + 0.2; // fitted, not just anything large
}

// Collects what is printed while it lives: the plot's layout complains through
// qDebug, so every kind of message counts.
class WarningCatcher
{
public:
    WarningCatcher()
    {
        // The list is static and shared by every instance, so each catcher starts it empty.
        caught().clear();
        // A lambda without captures converts to the plain function pointer the handler needs,
        // which is why it reaches the list through caught().
        previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                         const QString &message) { caught().append(message); });
    }
    // Restores the handler that was in place before, so later output prints normally.
    ~WarningCatcher() { qInstallMessageHandler(previous); }
    static QStringList &caught()
    {
        static QStringList messages;
        return messages;
    }

private:
    QtMessageHandler previous;
};

double colourDistance(const QColor &a, const QColor &b)
{
    // The Euclidean distance between two colours in RGB space, from 0 to about 441.
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// A text of an SVG picture and where it starts.
struct SvgText
{
    QString text;
    QPointF at;
};

// Returns each <text> element with its x and y attributes; an attribute that is missing reads as
// 0.
QVector<SvgText> svgTexts(const QString &path)
{
    QFile file(path);
    QVector<SvgText> texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Skips every token except the start of a <text> element.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text"))
            continue;
        const QPointF at(xml.attributes().value(QStringLiteral("x")).toDouble(),
            xml.attributes().value(QStringLiteral("y")).toDouble());
        texts.append({xml.readElementText(), at});
    }
    return texts;
}

} // namespace

// The chart of recorded processes, checked on its series and axes, not on pixels.
class TestProcessChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneProcessFillsEveryQuantity();
    void timeAxisReadsHoursAndMinutes();
    void missingTemperatureIsLeftOut();
    void cellVoltagesToggle_data();
    void cellVoltagesToggle();
    void overlayGivesEachProcessItsColour();
    void readoutGivesTheSampleAtOrBeforeThePointer();
    void rendersWithoutAWindow();
    void clearEmptiesThePlot();
    void legendNamesEverySeriesApart_data();
    void legendNamesEverySeriesApart();
    void axesTakeTheirSeriesColours();
    void cellsAreToldApartByColour();
    void pictureShowsTheLegend_data();
    void pictureShowsTheLegend();

private:
    QScopedPointer<QCustomPlot> plot;
    QScopedPointer<ProcessChart> chart;
};

void TestProcessChart::init()
{
    plot.reset(new QCustomPlot);
    chart.reset(new ProcessChart(plot.data()));
}

void TestProcessChart::cleanup()
{
    // The chart is dropped first, while the plot it draws into still exists.
    chart.reset();
    plot.reset();
}

void TestProcessChart::oneProcessFillsEveryQuantity()
{
    const QVector<Tervox3Data> records = recordsOf(QStringLiteral("C04-7"));
    // More than 700 records make the point counts below meaningful.
    QVERIFY(records.size() > 700);
    chart->setProcesses({{QStringLiteral("C04-7"), records}});

    // A single process gives exactly one graph per quantity.
    QCOMPARE(chart->voltageGraphs().size(), 1);
    QCOMPARE(pointCount(chart->voltageGraphs()), records.size());
    QCOMPARE(pointCount(chart->currentGraphs()), records.size());
    QCOMPARE(pointCount(chart->temperatureGraphs()), records.size());
    // Cell graphs are off until setCellVoltagesShown(true).
    QVERIFY(chart->cellGraphs().isEmpty());

    // Times are shifted so the first record sits at 0; the time axis must then end exactly at the
    // duration.
    const double duration = records.last().time - records.first().time;
    QCOMPARE(chart->timeAxis()->range().lower, 0.0);
    QCOMPARE(chart->timeAxis()->range().upper, duration);
    // Voltage and current are recorded in thousandths and temperature in tenths, hence the scales
    // 1000 and 10.
    QVERIFY(covers(chart->voltageAxis()->range(),
        fieldRange(
            records, [](const Tervox3Data &r) { return r.voltage; }, 1000)));
    QVERIFY(covers(chart->currentAxis()->range(),
        fieldRange(
            records, [](const Tervox3Data &r) { return r.current; }, 1000)));
    QVERIFY(covers(chart->temperatureAxis()->range(),
        fieldRange(
            records, [](const Tervox3Data &r) { return r.temperature; }, 10)));
    // The first sample sits at time 0 in volts.
    QCOMPARE(chart->voltageGraphs().first()->data()->constBegin()->key, 0.0);
    QCOMPARE(chart->voltageGraphs().first()->data()->constBegin()->value,
        records.first().voltage / 1000.0);
}

void TestProcessChart::timeAxisReadsHoursAndMinutes()
{
    chart->setProcesses({{QStringLiteral("C04-7"), recordsOf(QStringLiteral("C04-7"))}});
    // Tick labels exist only after the plot has a size and has been replotted.
    plot->resize(800, 500);
    plot->replot();
    const QVector<QString> labels = chart->timeAxis()->tickVectorLabels();
    QVERIFY(labels.size() >= 3);
    // Ticks read as hours and minutes, such as "0:00" and "1:00", rather than as seconds.
    QVERIFY2(labels.contains(QStringLiteral("0:00")),
        qPrintable(QStringList(labels.toList()).join(' ')));
    QVERIFY2(labels.contains(QStringLiteral("1:00")),
        qPrintable(QStringList(labels.toList()).join(' ')));
}

void TestProcessChart::missingTemperatureIsLeftOut()
{
    // The NiMH charge has no temperature sensor: every line reports 0.
    const QVector<Tervox3Data> records = recordsOf(QStringLiteral("C08-1"));
    QVERIFY(!records.isEmpty());
    chart->setProcesses({{QStringLiteral("C08-1"), records}});
    // With every temperature 0, the temperature graph still exists but holds no points.
    QCOMPARE(pointCount(chart->temperatureGraphs()), 0);
    QCOMPARE(pointCount(chart->voltageGraphs()), records.size());
    // Neither the legend nor an axis tells of a temperature that is not there.
    QVERIFY(!plot->legend->hasItemWithPlottable(chart->temperatureGraphs().first()));
    QVERIFY(!chart->temperatureAxis()->visible());
    QVERIFY(plot->legend->hasItemWithPlottable(chart->voltageGraphs().first()));
}

void TestProcessChart::cellVoltagesToggle_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<int>("cells");
    QTest::newRow("4-cell charge") << QStringLiteral("C04-7") << 4;
    QTest::newRow("12-cell charge") << QStringLiteral("C12-7") << 12;
    // C08-1 has no per-cell data, so no cell graphs and no cell axis are expected.
    QTest::newRow("no per-cell data") << QStringLiteral("C08-1") << 0;
}

void TestProcessChart::cellVoltagesToggle()
{
    QFETCH(QString, recording);
    QFETCH(int, cells);
    const QVector<Tervox3Data> records = recordsOf(recording);
    chart->setProcesses({{recording, records}});
    chart->setCellVoltagesShown(true);

    QCOMPARE(chart->cellGraphs().size(), cells);
    QCOMPARE(chart->cellAxis()->visible(), cells > 0);
    if (cells > 0) {
        // Only records whose flag5 is 'B' carry cell voltages, and each adds one point to every
        // cell graph.
        const int withCells = int(std::count_if(
            records.cbegin(), records.cend(), [](const Tervox3Data &r) { return r.flag5 == 'B'; }));
        QCOMPARE(pointCount(chart->cellGraphs()), withCells * cells);
        // The cell axis is fitted to the cell voltages, so it stays between 2.0 and 4.5 V.
        QVERIFY(chart->cellAxis()->range().lower > 2.0);
        QVERIFY(chart->cellAxis()->range().upper < 4.5);
    }

    chart->setCellVoltagesShown(false);
    QVERIFY(chart->cellGraphs().isEmpty());
    QVERIFY(!chart->cellAxis()->visible());
    // Turning cells off removes their graphs from the plot, leaving the three quantity graphs.
    QCOMPARE(plot->graphCount(), 3);
}

void TestProcessChart::overlayGivesEachProcessItsColour()
{
    const QVector<Tervox3Data> charge = recordsOf(QStringLiteral("C04-7"));
    const QVector<Tervox3Data> discharge = recordsOf(QStringLiteral("D04-7"));
    chart->setProcesses({{QStringLiteral("first"), charge}, {QStringLiteral("second"), discharge}});

    QCOMPARE(chart->voltageGraphs().size(), 2);
    QCOMPARE(chart->voltageGraphs().at(0)->data()->size(), charge.size());
    QCOMPARE(chart->voltageGraphs().at(1)->data()->size(), discharge.size());
    // Each process gets its own colour.
    QVERIFY(
        chart->voltageGraphs().at(0)->pen().color() != chart->voltageGraphs().at(1)->pen().color());
    // Within one process the quantities share its colour.
    QCOMPARE(
        chart->currentGraphs().at(1)->pen().color(), chart->voltageGraphs().at(1)->pen().color());
    QVERIFY(chart->voltageGraphs().at(0)->name().startsWith(QStringLiteral("first")));
    // Both start at 0; the time axis spans the longer one.
    QCOMPARE(chart->voltageGraphs().at(1)->data()->constBegin()->key, 0.0);
    // The time axis ends at the longer of the two durations.
    QCOMPARE(chart->timeAxis()->range().upper,
        double(std::max(charge.last().time - charge.first().time,
            discharge.last().time - discharge.first().time)));
    QCOMPARE(chart->voltageAxis()->range().lower < 12.98, true); // the discharge's end voltage

    chart->setCellVoltagesShown(true);
    // One legend entry per process for all its cells: 3 quantities + 1 cells entry for
    // the charge, 3 for the discharge that has no per-cell data.
    int entries = 0;
    // Counts graphs that have a legend entry; in an overlay, only one graph per process's cells
    // has one.
    for (int i = 0; i < plot->graphCount(); ++i)
        entries += plot->legend->hasItemWithPlottable(plot->graph(i)) ? 1 : 0;
    QCOMPARE(entries, 7);
}

void TestProcessChart::readoutGivesTheSampleAtOrBeforeThePointer()
{
    using StatusLines::line;
    // Two status lines built and parsed by StatusLines, at times 100 and 105, so they sit at 0 and
    // 5 seconds on the chart.
    const QString header = QStringLiteral("#04C07____B2");
    const QVector<Tervox3Data> records {
        StatusLines::parsed(line(header, 100, 14000, {3500, 3500, 3500, 3500}, 2000, 250)),
        StatusLines::parsed(line(header, 105, 14100, {3520, 3530, 3510, 3540}, 1500, 260))};
    // The C locale makes the readout use '.' as its decimal point.
    QLocale::setDefault(QLocale::c());
    chart->setProcesses({{QStringLiteral("p"), records}});
    chart->setCellVoltagesShown(true);

    // At 4.9 the sample at or before is the first one: 14000 becomes 14.00 V, 2000 becomes 2.00 A,
    // 250 becomes 25.0 °C and 3500 becomes 3.500 V.
    QCOMPARE(chart->readoutAt(4.9),
        QStringList({QStringLiteral("voltage: 14.00 V"), QStringLiteral("current: 2.00 A"),
            QStringLiteral("temperature: 25.0 °C"), QStringLiteral("cell 1: 3.500 V"),
            QStringLiteral("cell 2: 3.500 V"), QStringLiteral("cell 3: 3.500 V"),
            QStringLiteral("cell 4: 3.500 V")}));
    // At exactly 5 the second sample applies.
    QCOMPARE(chart->readoutAt(5).first(), QStringLiteral("voltage: 14.10 V"));
    QCOMPARE(chart->readoutAt(5).at(4), QStringLiteral("cell 2: 3.530 V"));
    // Before 0 there is no readout, and past the last sample (5.1) there is none either.
    QVERIFY(chart->readoutAt(-1).isEmpty());
    QVERIFY(chart->readoutAt(5.1).isEmpty());
}

void TestProcessChart::rendersWithoutAWindow()
{
    chart->setProcesses({{QStringLiteral("C12-7"), recordsOf(QStringLiteral("C12-7"))}});
    chart->setCellVoltagesShown(true);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    // The plot is never shown, so savePng must lay it out and render it offscreen.
    QVERIFY(!plot->isVisible());
    QVERIFY(plot->savePng(png, 900, 500));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(900, 500));
    // The series are drawn in colour; axes, grid and text are grey.
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixelColor(x, y).hsvSaturation() > 100 ? 1 : 0;
    }
    QVERIFY2(coloured > 2000, qPrintable(QString::number(coloured)));
}

void TestProcessChart::clearEmptiesThePlot()
{
    chart->setProcesses({{QStringLiteral("C04-7"), recordsOf(QStringLiteral("C04-7"))}});
    chart->setCellVoltagesShown(true);
    // clear removes every graph but keeps the axes.
    chart->clear();
    QCOMPARE(plot->graphCount(), 0);
    // The empty chart keeps its axes across the plot.
    plot->resize(800, 400);
    plot->replot();
    // The axis rect still spans more than half of the 800-pixel width.
    QVERIFY2(chart->timeAxis()->axisRect()->width() > 400,
        qPrintable(QString::number(chart->timeAxis()->axisRect()->width())));
    QVERIFY(chart->readoutAt(10).isEmpty());
    QVERIFY(!chart->cellAxis()->visible());
}

void TestProcessChart::legendNamesEverySeriesApart_data()
{
    QTest::addColumn<QStringList>("recordings");
    QTest::addColumn<bool>("cells");
    // Adds a text element in a new top row, which pushes the axis rect down by one row.
    QTest::addColumn<bool>("titleRow");
    QTest::newRow("one process") << QStringList {QStringLiteral("C04-7")} << false << false;
    QTest::newRow("cells") << QStringList {QStringLiteral("C12-7")} << true << false;
    QTest::newRow("under a title, as a picture")
        << QStringList {QStringLiteral("C04-7")} << true << true;
    QTest::newRow("overlay under a title")
        << QStringList {QStringLiteral("C04-7"), QStringLiteral("D04-7")} << false << true;
}

// The legend has an entry with its name for every series, inside the plot and below
// the axes, no entry on top of another, and the layout complains of nothing.
void TestProcessChart::legendNamesEverySeriesApart()
{
    QFETCH(QStringList, recordings);
    QFETCH(bool, cells);
    QFETCH(bool, titleRow);
    WarningCatcher warnings;
    plot->resize(900, 600);
    if (titleRow) {
        // insertRow(0) moves the existing layout down, so the chart must still place its legend
        // correctly.
        plot->plotLayout()->insertRow(0);
        plot->plotLayout()->addElement(0, 0, new QCPTextElement(plot.data(), QStringLiteral("t")));
    }
    chart->setCellVoltagesShown(cells);
    QVector<ProcessChart::Process> processes;
    for (const QString &name : recordings)
        processes.append({name, recordsOf(name)});
    // Setting, clearing and setting again checks that the legend's placement survives a clear.
    chart->setProcesses(processes);
    chart->clear();
    chart->setProcesses(processes);
    plot->replot();

    QCPLegend *legend = plot->legend;
    QVERIFY(legend->visible());
    // Expects at least three entries per process.
    QVERIFY(legend->itemCount() >= 3 * recordings.size());
    QVector<QRect> rects;
    for (int i = 0; i < legend->elementCount(); ++i) {
        // The legend's grid leaves the cells after its last entry empty.
        auto *item = qobject_cast<QCPPlottableLegendItem *>(legend->elementAt(i));
        if (!item)
            continue;
        QVERIFY(!item->plottable()->name().isEmpty());
        const QRect rect = item->rect();
        // Each entry must have a visible size; the failure message gives its index.
        QVERIFY2(rect.width() > 20 && rect.height() > 5, qPrintable(QString::number(i)));
        QVERIFY(plot->rect().contains(rect));
        // Each entry must start below the bottom of the axis rect, including its labels.
        QVERIFY(rect.top() >= chart->timeAxis()->axisRect()->outerRect().bottom());
        // Each entry is checked against every earlier one, so any two that overlap fail.
        for (const QRect &other : qAsConst(rects))
            QVERIFY2(!other.intersects(rect), qPrintable(item->plottable()->name()));
        rects.append(rect);
    }
    // Only an overlay's further cells share their process's one "cells" entry.
    for (int i = 0; i < plot->graphCount(); ++i)
        QVERIFY(legend->hasItemWithPlottable(plot->graph(i))
            || (recordings.size() > 1 && chart->cellGraphs().contains(plot->graph(i))));
    // The layout must print nothing, not even qDebug output.
    QVERIFY2(WarningCatcher::caught().isEmpty(), qPrintable(WarningCatcher::caught().join('\n')));
}

// With one process each value axis is drawn in its series' colour, so a reader tells
// which scale a line is read on.
void TestProcessChart::axesTakeTheirSeriesColours()
{
    chart->setProcesses({{QStringLiteral("C04-7"), recordsOf(QStringLiteral("C04-7"))}});
    // Pairs each value axis with the graph it scales.
    const QVector<QPair<QCPAxis *, QCPGraph *>> pairs {
        {chart->voltageAxis(), chart->voltageGraphs().first()},
        {chart->currentAxis(), chart->currentGraphs().first()},
        {chart->temperatureAxis(), chart->temperatureGraphs().first()}};
    for (const auto &pair : pairs) {
        const QColor colour = pair.second->pen().color();
        QCOMPARE(pair.first->basePen().color(), colour);
        QCOMPARE(pair.first->tickPen().color(), colour);
        QCOMPARE(pair.first->labelColor(), colour);
        QCOMPARE(pair.first->tickLabelColor(), colour);
    }
    // Neighbouring axes must differ in colour.
    QVERIFY(chart->voltageAxis()->labelColor() != chart->currentAxis()->labelColor());
    QVERIFY(chart->currentAxis()->labelColor() != chart->temperatureAxis()->labelColor());
}

// Neighbouring cells of one pack lie on top of each other: each of the first eight
// gets a clearly different colour, none like the pack's own series.
void TestProcessChart::cellsAreToldApartByColour()
{
    chart->setProcesses({{QStringLiteral("C12-7"), recordsOf(QStringLiteral("C12-7"))}});
    chart->setCellVoltagesShown(true);
    const QVector<QCPGraph *> cells = chart->cellGraphs();
    QCOMPARE(cells.size(), 12);
    const QVector<QColor> series {chart->voltageGraphs().first()->pen().color(),
        chart->currentGraphs().first()->pen().color(),
        chart->temperatureGraphs().first()->pen().color()};
    constexpr double Apart = 80; // RGB distance two lines must keep to be told apart
    // Only the first eight cells are checked against each other and against the pack's series
    // colours.
    for (int i = 0; i < 8; ++i) {
        const QColor colour = cells.at(i)->pen().color();
        for (int j = 0; j < i; ++j)
            QVERIFY2(colourDistance(colour, cells.at(j)->pen().color()) > Apart,
                qPrintable(QStringLiteral("cells %1 and %2").arg(i + 1).arg(j + 1)));
        for (const QColor &other : series)
            QVERIFY2(colourDistance(colour, other) > Apart,
                qPrintable(QStringLiteral("cell %1").arg(i + 1)));
    }
    // Past the palette a colour comes again, dashed.
    QCOMPARE(cells.at(8)->pen().color(), cells.at(0)->pen().color());
    QVERIFY(cells.at(8)->pen().style() != cells.at(0)->pen().style());
}

void TestProcessChart::pictureShowsTheLegend_data()
{
    QTest::addColumn<bool>("cells");
    QTest::addColumn<QStringList>("names");
    // With cells off, only the three quantity names appear.
    QTest::newRow("pack") << false
                          << QStringList {QStringLiteral("voltage"), QStringLiteral("current"),
                                 QStringLiteral("temperature")};
    // C04-7 has four cells, so four cell names follow.
    QTest::newRow("cells") << true
                           << QStringList {QStringLiteral("voltage"), QStringLiteral("current"),
                                  QStringLiteral("temperature"), QStringLiteral("cell 1"),
                                  QStringLiteral("cell 2"), QStringLiteral("cell 3"),
                                  QStringLiteral("cell 4")};
}

// The saved picture as a reader sees it: each legend name written once, inside the
// picture, below the axes' labels and apart from every other; drawing it prints no
// warning, in SVG nor in PNG.
void TestProcessChart::pictureShowsTheLegend()
{
    QFETCH(bool, cells);
    QFETCH(QStringList, names);
    // Catches any message printed during both saves.
    WarningCatcher warnings;
    QTemporaryDir dir;
    ChartPicture::Options options;
    options.cells = cells;
    const QVector<ProcessChart::Process> processes {
        {QStringLiteral("C04-7"), recordsOf(QStringLiteral("C04-7"))}};
    QString error;
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    // Both the SVG and the PNG save must succeed; error says why if they do not.
    QVERIFY2(ChartPicture::save(processes, QStringLiteral("title"), options, svg, &error),
        qPrintable(error));
    QVERIFY2(ChartPicture::save(processes, QStringLiteral("title"), options,
                 dir.filePath(QStringLiteral("chart.png")), &error),
        qPrintable(error));
    QVERIFY2(WarningCatcher::caught().isEmpty(), qPrintable(WarningCatcher::caught().join('\n')));

    const QVector<SvgText> texts = svgTexts(svg);
    // Finds the time axis label by its opening words; every legend name must lie below it.
    const auto timeLabel = std::find_if(texts.cbegin(), texts.cend(),
        [](const SvgText &t) { return t.text.startsWith(QLatin1String("Time from the start")); });
    QVERIFY(timeLabel != texts.cend());
    QVector<QPointF> places;
    for (const QString &name : names) {
        const int count = int(std::count_if(
            texts.cbegin(), texts.cend(), [&](const SvgText &t) { return t.text == name; }));
        // Each name must be written exactly once.
        QVERIFY2(count == 1, qPrintable(name));
        const QPointF at = std::find_if(texts.cbegin(), texts.cend(), [&](const SvgText &t) {
            return t.text == name;
        })->at;
        // The name must start inside the picture's size as set in options.
        QVERIFY2(QRectF(0, 0, options.size.width(), options.size.height()).contains(at),
            qPrintable(name));
        QVERIFY2(at.y() > timeLabel->at.y(), qPrintable(name));
        // Apart by a line's height, or by more than the longest name's width.
        for (const QPointF &other : qAsConst(places))
            QVERIFY2(
                qAbs(other.y() - at.y()) >= 10 || qAbs(other.x() - at.x()) >= 80, qPrintable(name));
        places.append(at);
    }
}

QTEST_MAIN(TestProcessChart)
#include "tst_processchart.moc"
