/*
 * Sets up a QCustomPlot for one pack's history: a date axis, charge on the left axis, and internal
 * resistance as a dashed graph on the right axis. setHistory() turns each process into points at
 * its start time. Charges and discharges each go to their own graph, and any process with a
 * nonzero final resistance adds a resistance point.
 */
#include "packhistorychart.h"

#include "tervox3data.h"

#include <qcustomplot.h>

PackHistoryChart::PackHistoryChart(QCustomPlot *plot)
    : m_plot(plot)
{
    // The ticks show the date only; a pack's processes are compared day by day.
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(QStringLiteral("yyyy-MM-dd"));
    m_plot->xAxis->setTicker(ticker);
    m_plot->xAxis->setLabel(tr("Date"));
    m_plot->yAxis->setLabel(tr("Charge moved (mAh)"));
    m_plot->yAxis2->setLabel(tr("Internal resistance (mΩ)"));
    m_plot->yAxis2->setVisible(true);
    m_plot->legend->setVisible(true);
    // The legend sits inside the plot, at the bottom left.
    m_plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignLeft);
    m_charged = addGraph(tr("Charged"), false, QColor(0x1f, 0x77, 0xb4), QCPScatterStyle::ssDisc);
    m_discharged
        = addGraph(tr("Discharged"), false, QColor(0x2c, 0xa0, 0x2c), QCPScatterStyle::ssSquare);
    m_resistance
        = addGraph(tr("Resistance"), true, QColor(0xd6, 0x27, 0x28), QCPScatterStyle::ssTriangle);
}

QCPGraph *PackHistoryChart::addGraph(
    const QString &name, bool rightAxis, const QColor &colour, int shape)
{
    // Resistance uses yAxis2, so its ohms and the left axis's mAh keep separate scales.
    QCPGraph *graph = m_plot->addGraph(m_plot->xAxis, rightAxis ? m_plot->yAxis2 : m_plot->yAxis);
    graph->setName(name);
    graph->setPen(QPen(colour, 1.5, rightAxis ? Qt::DashLine : Qt::SolidLine));
    // The shape arrives as an int and is cast back to a scatter shape; markers are 7 px in the
    // graph's colour.
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), colour, 7));
    return graph;
}

void PackHistoryChart::setHistory(const QVector<ProcessEntry> &history)
{
    QVector<QCPGraphData> charged;
    QVector<QCPGraphData> discharged;
    QVector<QCPGraphData> resistance;
    for (const ProcessEntry &entry : history) {
        // The key is in seconds since the epoch, which is why Day below is counted in seconds.
        const double when = QCPAxisTickerDateTime::dateTimeToKey(entry.startTime());
        // Processes of any other mode add no charge point, though they may still add a resistance
        // point.
        if (entry.mode == Tervox3Data::Charge)
            charged.append(QCPGraphData(when, entry.chargeMah));
        else if (entry.mode == Tervox3Data::Discharge)
            discharged.append(QCPGraphData(when, entry.chargeMah));
        if (entry.finalInternalResistance != 0)
            resistance.append(QCPGraphData(when, entry.finalInternalResistance));
    }
    m_charged->data()->set(charged);
    m_discharged->data()->set(discharged);
    m_resistance->data()->set(resistance);
    m_plot->rescaleAxes();
    // A day either side, so that a pack with a single process still shows a date.
    constexpr double Day = 24 * 3600;
    // With a single process the rescaled range has no width; this widens it to two days around
    // that process.
    m_plot->xAxis->setRange(m_plot->xAxis->range().lower - Day, m_plot->xAxis->range().upper + Day);
    m_plot->yAxis->setRangeLower(0);
    // Example: a highest charge of 2000 mAh gives an upper bound of 2201. The +1 keeps a range of
    // 0 to 1 when every value is 0.
    m_plot->yAxis->setRangeUpper(m_plot->yAxis->range().upper * 1.1 + 1);
    m_plot->yAxis2->setRangeLower(0);
    m_plot->yAxis2->setRangeUpper(m_plot->yAxis2->range().upper * 1.1 + 1);
}
