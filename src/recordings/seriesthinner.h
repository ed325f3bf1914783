#ifndef SERIESTHINNER_H
#define SERIESTHINNER_H

#include "tervox3data.h"

#include <QVector>

// Thins the lines of a process of any length, streamed one by one, to a bounded
// number that still draws its shape: the lines are cut into at most `buckets` runs of
// consecutive lines, and of each run only the first, the last and those with the
// lowest and the highest pack voltage, current, temperature (when measured) and cell
// voltage (when reported) are kept. A short process keeps every line. The runs grow
// as lines come, so the length need not be known beforehand.
class SeriesThinner
{
public:
    static constexpr int DefaultBuckets = 1000; // more than a chart's width in pixels
    static constexpr int MaxKept = 12;          // lines a run keeps: first, last, 5 lows, 5 highs

    explicit SeriesThinner(int buckets = DefaultBuckets);

    void add(const Tervox3Data &record);
    void clear();

    // The kept lines in their order: at most MaxKept per run.
    QVector<Tervox3Data> records() const;
    qint64 addedCount() const { return m_added; }

private:
    struct Kept
    {
        qint64 index;
        Tervox3Data record;
    };
    using Bucket = QVector<Kept>;

    // The lines of the candidates that a run keeps, in their order.
    static Bucket reduce(const Bucket &candidates);
    void halve();

    int m_maxBuckets;
    qint64 m_width = 1; // lines per run
    qint64 m_added = 0;
    QVector<Bucket> m_buckets;
};

#endif // SERIESTHINNER_H
