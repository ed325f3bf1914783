/*
 * Thins a process's records so that a chart keeps its shape with few points. add() puts each
 * record into a bucket by its time since the first record; when there are more than MaxBuckets
 * buckets, halveResolution() doubles the bucket width and merges neighbouring buckets.
 * keepExtremes() trims a bucket to its first and last records plus the lowest and highest record
 * of each quantity from quantities(), so that spikes survive. records() trims copies of the
 * buckets and joins them in time order.
 */
#include "recordthinner.h"

#include <algorithm>
#include <functional>

namespace {

// First, last, and the extremes of every charted quantity.
constexpr int MostKeptPerBucket = 2 + 2 * (3 + Tervox3Data::MaxCells);

// A quantity of a record, or false when the record does not have it.
using Quantity = std::function<bool(const Tervox3Data &, qint64 *)>;

// The list is built once, on the first call, and is shared by every later trim.
const QVector<Quantity> &quantities()
{
    static const QVector<Quantity> all = [] {
        QVector<Quantity> list {
            [](const Tervox3Data &r, qint64 *v) { return *v = r.voltage, true; },
            [](const Tervox3Data &r, qint64 *v) { return *v = r.current, true; },
            // 0 means no sensor, as the chart leaves it out.
            [](const Tervox3Data &r, qint64 *v) { return *v = r.temperature, r.temperature != 0; },
        };
        // Each lambda captures its own cell number. A cell counts only in records whose flag5 is
        // 'B' and whose cellCount reaches past that cell.
        for (int cell = 0; cell < Tervox3Data::MaxCells; ++cell)
            list << [cell](const Tervox3Data &r, qint64 *v) {
                *v = r.cellVoltage[cell];
                return r.flag5 == 'B' && cell < r.cellCount;
            };
        return list;
    }();
    return all;
}

} // namespace

void RecordThinner::add(const Tervox3Data &record)
{
    // The first record fixes the origin, so bucket 0 starts at the process's first time.
    if (m_buckets.isEmpty())
        m_origin = record.time;
    // Time never goes back within a process; a record that does joins the last bucket.
    const qint64 index = (qint64(record.time) - m_origin) / m_width;
    if (!m_buckets.isEmpty() && index <= m_buckets.last().index) {
        QVector<Tervox3Data> &kept = m_buckets.last().kept;
        kept.append(record);
        // The trim waits until the bucket holds twice the cap, so keepExtremes runs about once per
        // MostKeptPerBucket appends instead of on every append.
        if (kept.size() > 2 * MostKeptPerBucket)
            keepExtremes(kept);
        return;
    }
    m_buckets.append({index, {record}});
    // A new bucket past MaxBuckets halves the resolution; the record just added is merged along
    // with the others.
    if (m_buckets.size() > MaxBuckets)
        halveResolution();
}

QVector<Tervox3Data> RecordThinner::records() const
{
    QVector<Tervox3Data> result;
    // The bucket is taken by value, so this const method trims copies and leaves the stored
    // buckets as they are.
    for (Bucket bucket : m_buckets) {
        keepExtremes(bucket.kept);
        result += bucket.kept;
    }
    return result;
}

void RecordThinner::halveResolution()
{
    m_width *= 2;
    QVector<Bucket> merged;
    for (Bucket &bucket : m_buckets) {
        // Example: buckets 4 and 5 both become 2 and merge; bucket 7 alone becomes 3. Merging only
        // with the last merged bucket works because the buckets are in rising index order.
        const qint64 index = bucket.index / 2;
        if (!merged.isEmpty() && merged.last().index == index)
            merged.last().kept += bucket.kept;
        else
            merged.append({index, bucket.kept});
        // The merged bucket is trimmed after each join, so it never holds more than the two
        // halves' kept records.
        keepExtremes(merged.last().kept);
    }
    m_buckets = merged;
}

void RecordThinner::keepExtremes(QVector<Tervox3Data> &records)
{
    if (records.size() <= 2)
        return;
    // The first and last records are always kept, so the bucket's span in time stays the same.
    QVector<int> keep {0, int(records.size()) - 1};
    for (const Quantity &quantity : quantities()) {
        int low = -1;
        int high = -1;
        qint64 lowest = 0;
        qint64 highest = 0;
        for (int i = 0; i < records.size(); ++i) {
            qint64 value = 0;
            if (!quantity(records.at(i), &value))
                continue;
            // The strict comparisons keep the earliest of several equal extremes.
            if (low < 0 || value < lowest) {
                low = i;
                lowest = value;
            }
            if (high < 0 || value > highest) {
                high = i;
                highest = value;
            }
        }
        // A quantity that no record in the bucket has (for example, temperature 0 throughout) adds
        // nothing.
        if (low >= 0)
            keep << low << high;
    }
    // Sorting puts the kept records back in time order; unique drops an index kept by several
    // quantities.
    std::sort(keep.begin(), keep.end());
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    if (keep.size() == records.size())
        return;
    QVector<Tervox3Data> kept;
    kept.reserve(keep.size());
    for (int i : qAsConst(keep))
        kept.append(records.at(i));
    records = kept;
}
