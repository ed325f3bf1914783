#ifndef PROCESSCHART_H
#define PROCESSCHART_H

#include "tervox3data.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class QCPAxis;
class QCPGraph;
class QCustomPlot;

// Fills a QCustomPlot with the course of one or more processes over the time from
// their start: pack voltage, current and temperature each on an axis of its own and,
// when asked for, the voltage of every cell. Several processes are overlaid, each in
// a colour of its own, to compare cycles. The chart needs no visible window, so a
// plot can be filled offscreen and saved as a picture.
//
// One ProcessChart per plot: it adds its axes to the plot's axis rect once. It does
// not replot; the owner of the plot does that (or saves it) after a change.
class ProcessChart
{
    Q_DECLARE_TR_FUNCTIONS(ProcessChart)

public:
    struct Process
    {
        QString name; // the legend's text for the process, e.g. its start time
        QVector<Tervox3Data> records;
    };

    explicit ProcessChart(QCustomPlot *plot);

    // Replaces what the plot shows and fits every axis to the data.
    void setProcesses(const QVector<Process> &processes);
    const QVector<Process> &processes() const { return m_processes; }
    void clear();

    // Shows or hides the per-cell voltages (on an axis of their own) and refits.
    void setCellVoltagesShown(bool shown);
    bool cellVoltagesShown() const { return m_cellsShown; }

    // Fits the time axis to the longest process and each value axis to its series.
    void rescale();

    // One line per series: its name and its value at the given time from the start
    // (the last sample at or before it), for a read-out under the pointer. Empty when
    // the time lies outside every process.
    QStringList readoutAt(double seconds) const;

    QCustomPlot *plot() const { return m_plot; }
    QCPAxis *timeAxis() const;        // seconds from the start, labelled h:mm
    QCPAxis *voltageAxis() const;     // V, left
    QCPAxis *currentAxis() const;     // A, right
    QCPAxis *temperatureAxis() const; // degree Celsius, right
    QCPAxis *cellAxis() const;        // V, left; visible with the cell voltages

    // The graphs of one quantity, one per process in the order given.
    QVector<QCPGraph *> voltageGraphs() const { return graphsOf(Voltage); }
    QVector<QCPGraph *> currentGraphs() const { return graphsOf(Current); }
    QVector<QCPGraph *> temperatureGraphs() const { return graphsOf(Temperature); }
    // Every cell's graph of every process.
    QVector<QCPGraph *> cellGraphs() const { return graphsOf(Cell); }

private:
    enum Quantity { Voltage, Current, Temperature, Cell };
    struct Series
    {
        Quantity quantity;
        QCPGraph *graph;
        QString name; // in the read-out; the legend may group several series
        QString unit;
        int decimals;
    };

    void setUpAxes();
    void fill();
    void addProcess(int index, const Process &process);
    void placeLegend();
    void styleAxes();
    QCPGraph *addGraph(
        Quantity quantity, QCPAxis *axis, const QString &name, const QString &unit, int decimals);
    void styleGraph(QCPGraph *graph, Quantity quantity, int processIndex, int cell) const;
    QVector<QCPGraph *> graphsOf(Quantity quantity) const;
    static void fitAxis(QCPAxis *axis, const QVector<QCPGraph *> &graphs);

    QCustomPlot *m_plot;
    QCPAxis *m_temperatureAxis;
    QCPAxis *m_cellAxis;
    bool m_cellsShown = false;
    QVector<Process> m_processes;
    QVector<Series> m_series;
};

#endif // PROCESSCHART_H
