#ifndef PACKHISTORYCHART_H
#define PACKHISTORYCHART_H

#include "processentry.h"

#include <QCoreApplication>
#include <QVector>

class QCPGraph;
class QCustomPlot;

// Fills a plot with one pack's processes over the calendar: the charge put in by
// each charge and taken out by each discharge, and the internal resistance at their
// end, so that lost capacity and rising resistance show as slopes.
class PackHistoryChart
{
    Q_DECLARE_TR_FUNCTIONS(PackHistoryChart)

public:
    explicit PackHistoryChart(QCustomPlot *plot);

    // The pack's processes, oldest first; fits the axes. Does not replot.
    void setHistory(const QVector<ProcessEntry> &history);

    QCPGraph *chargedGraph() const { return m_charged; }
    QCPGraph *dischargedGraph() const { return m_discharged; }
    QCPGraph *resistanceGraph() const { return m_resistance; }

private:
    QCPGraph *addGraph(const QString &name, bool rightAxis, const QColor &colour, int shape);

    QCustomPlot *m_plot;
    QCPGraph *m_charged;
    QCPGraph *m_discharged;
    QCPGraph *m_resistance;
};

#endif // PACKHISTORYCHART_H
