#ifndef RECORDTHINNER_H
#define RECORDTHINNER_H

#include "tervox3data.h"

#include <QVector>

// Thins the records of one process, given in time order one at a time, to a bounded
// number that still shows its shape in a chart: the time from the start is cut into
// at most MaxBuckets buckets, and of each bucket only its first and last record and
// those with the lowest and highest pack voltage, current, temperature and voltage of
// each cell are kept. As the process grows the buckets double in width, so memory is
// bounded however long it runs, and a short process keeps every record.
class RecordThinner
{
public:
    static constexpr int MaxBuckets = 1024; // about one per pixel column of a wide chart

    void add(const Tervox3Data &record);
    // The kept records, in time order.
    QVector<Tervox3Data> records() const;

private:
    struct Bucket
    {
        qint64 index = 0; // seconds from the start / m_width
        QVector<Tervox3Data> kept;
    };

    void halveResolution();
    static void keepExtremes(QVector<Tervox3Data> &records);

    qint64 m_width = 1; // s per bucket
    qint64 m_origin = 0;
    QVector<Bucket> m_buckets;
};

#endif // RECORDTHINNER_H
