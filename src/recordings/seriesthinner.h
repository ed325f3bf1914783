#ifndef SERIESTHINNER_H
#define SERIESTHINNER_H

#include "tervox3data.h"

#include <QVector>

// Thins the lines of a process of any length, streamed one by one in their order, to
// a bounded number that still draws its shape: the process is cut into at most
// `buckets` runs, and of each run only the first, the last and the lines with the
// lowest and the highest pack voltage, current, temperature (when measured) and cell
// voltages (when reported) are kept; a run no longer than that is kept whole. The
// runs grow as lines come, each twice as wide as before when there would be too many,
// so the length need not be known beforehand and the memory stays bounded.
//
// A run is a number of consecutive lines (a picture of one process), or a stretch of
// time from the first line's (processes overlaid from their start line up; a line whose
// time goes back joins the run before). The cells keep the lowest and highest cell of
// each line, or every cell its own extremes.
class SeriesThinner
{
public:
    enum Runs { RunsOfLines, RunsOfTime };
    enum CellExtremes { LowestAndHighestCell, EveryCell };

    static constexpr int DefaultBuckets = 1000; // more than a chart's width in pixels
    // Lines a run of lines keeps with the lowest and highest cell: first, last, 5 lows
    // and 5 highs.
    static constexpr int MaxKept = 12;

    explicit SeriesThinner(int buckets = DefaultBuckets, Runs runs = RunsOfLines,
        CellExtremes cells = LowestAndHighestCell);

    void add(const Tervox3Data &record);
    void clear();

    // The kept lines in their order.
    QVector<Tervox3Data> records() const;
    qint64 addedCount() const { return m_added; }

private:
    // A quantity a chart draws: pack voltage, current, temperature, one cell (its
    // index), or the lowest or the highest cell of the line.
    enum Quantity { Voltage = -5, Current, Temperature, LowestCell, HighestCell };
    struct Run
    {
        qint64 index; // where the run lies: lines or seconds from the start, / m_width
        QVector<Tervox3Data> kept;
    };

    void reduce(QVector<Tervox3Data> &candidates) const;
    void halve();
    static bool valueOf(const Tervox3Data &record, int quantity, qint64 *value);

    int m_maxBuckets;
    Runs m_runs;
    QVector<int> m_quantities;
    qint64 m_width = 1; // lines or seconds per run
    qint64 m_added = 0;
    qint64 m_origin = 0; // the first line's time
    QVector<Run> m_buckets;
};

#endif // SERIESTHINNER_H
