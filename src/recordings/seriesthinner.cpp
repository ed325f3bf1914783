#include "seriesthinner.h"

#include <algorithm>

namespace {

// A quantity of a line that a chart draws, and whether the line carries it.
struct Quantity
{
    qint64 (*value)(const Tervox3Data &);
    bool (*present)(const Tervox3Data &);
};

bool always(const Tervox3Data &)
{
    return true;
}

bool hasCells(const Tervox3Data &record)
{
    return record.flag5 == 'B' && record.cellCount > 0;
}

const Quantity quantities[] = {
    {[](const Tervox3Data &r) { return qint64(r.voltage); }, always},
    {[](const Tervox3Data &r) { return qint64(r.current); }, always},
    // A temperature of 0 means no sensor.
    {[](const Tervox3Data &r) { return qint64(r.temperature); },
        [](const Tervox3Data &r) { return r.temperature != 0; }},
    {[](const Tervox3Data &r) { return qint64(r.minCellVoltage); }, hasCells},
    {[](const Tervox3Data &r) { return qint64(r.maxCellVoltage); }, hasCells},
};

} // namespace

SeriesThinner::SeriesThinner(int buckets)
    : m_maxBuckets(qMax(buckets, 1))
{
}

void SeriesThinner::add(const Tervox3Data &record)
{
    const qint64 index = m_added++;
    if (index / m_width >= m_maxBuckets)
        halve();
    if (index / m_width >= m_buckets.size())
        m_buckets.append(Bucket());
    Bucket &bucket = m_buckets.last();
    bucket.append({index, record});
    // Thinned in batches: a run grows to twice what it keeps before it is thinned.
    if (bucket.size() >= 2 * MaxKept)
        bucket = reduce(bucket);
}

void SeriesThinner::clear()
{
    m_width = 1;
    m_added = 0;
    m_buckets.clear();
}

QVector<Tervox3Data> SeriesThinner::records() const
{
    QVector<Tervox3Data> result;
    for (const Bucket &bucket : m_buckets) {
        for (const Kept &kept : reduce(bucket))
            result.append(kept.record);
    }
    return result;
}

// Two neighbouring runs become one of twice the width; what the wider run keeps is
// among what the two kept, as each kept its own extremes.
void SeriesThinner::halve()
{
    QVector<Bucket> merged;
    merged.reserve(m_buckets.size() / 2 + 1);
    for (int i = 0; i < m_buckets.size(); i += 2)
        merged.append(i + 1 < m_buckets.size() ? reduce(m_buckets.at(i) + m_buckets.at(i + 1))
                                               : m_buckets.at(i));
    m_buckets.swap(merged);
    m_width *= 2;
}

SeriesThinner::Bucket SeriesThinner::reduce(const Bucket &candidates)
{
    if (candidates.size() <= MaxKept)
        return candidates;
    QVector<qint64> keep {candidates.first().index, candidates.last().index};
    for (const Quantity &quantity : quantities) {
        const Kept *lowest = nullptr;
        const Kept *highest = nullptr;
        for (const Kept &kept : candidates) {
            if (!quantity.present(kept.record))
                continue;
            const qint64 value = quantity.value(kept.record);
            if (!lowest || value < quantity.value(lowest->record))
                lowest = &kept;
            if (!highest || value > quantity.value(highest->record))
                highest = &kept;
        }
        if (lowest)
            keep << lowest->index << highest->index;
    }
    Bucket result;
    for (const Kept &kept : candidates) {
        if (keep.contains(kept.index))
            result.append(kept);
    }
    return result;
}
