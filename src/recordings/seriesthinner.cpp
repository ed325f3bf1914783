#include "seriesthinner.h"

#include <algorithm>

SeriesThinner::SeriesThinner(int buckets, Runs runs, CellExtremes cells)
    : m_maxBuckets(qMax(buckets, 1))
    , m_runs(runs)
    , m_quantities {Voltage, Current, Temperature}
{
    if (cells == EveryCell) {
        for (int cell = 0; cell < Tervox3Data::MaxCells; ++cell)
            m_quantities << cell;
    } else {
        m_quantities << LowestCell << HighestCell;
    }
}

void SeriesThinner::add(const Tervox3Data &record)
{
    if (m_added++ == 0)
        m_origin = record.time;
    const qint64 position = m_runs == RunsOfLines ? m_added - 1 : qint64(record.time) - m_origin;
    const qint64 index = position / m_width;
    if (!m_buckets.isEmpty() && index <= m_buckets.last().index) {
        QVector<Tervox3Data> &kept = m_buckets.last().kept;
        kept.append(record);
        // Thinned in batches: a run grows to twice the most it keeps before it is thinned.
        if (kept.size() >= 2 * (2 + 2 * m_quantities.size()))
            reduce(kept);
        return;
    }
    m_buckets.append({index, {record}});
    // Runs of time may lie far apart: one halving need not merge any of them.
    while (m_buckets.size() > m_maxBuckets)
        halve();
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
    for (Run run : m_buckets) {
        reduce(run.kept);
        result += run.kept;
    }
    return result;
}

// Neighbouring runs become one of twice the width; what the wider run keeps is among
// what the two kept, as each kept its own extremes.
void SeriesThinner::halve()
{
    m_width *= 2;
    QVector<Run> merged;
    merged.reserve(m_buckets.size() / 2 + 1);
    for (Run &run : m_buckets) {
        const qint64 index = run.index / 2;
        if (!merged.isEmpty() && merged.last().index == index) {
            merged.last().kept += run.kept;
            reduce(merged.last().kept);
        } else {
            merged.append({index, run.kept});
        }
    }
    m_buckets.swap(merged);
}

bool SeriesThinner::valueOf(const Tervox3Data &record, int quantity, qint64 *value)
{
    const bool hasCells = record.flag5 == 'B' && record.cellCount > 0;
    switch (quantity) {
    case Voltage: *value = record.voltage; return true;
    case Current: *value = record.current; return true;
    // 0 means no sensor, as the chart leaves it out.
    case Temperature: *value = record.temperature; return record.temperature != 0;
    case LowestCell: *value = record.minCellVoltage; return hasCells;
    case HighestCell: *value = record.maxCellVoltage; return hasCells;
    default: *value = record.cellVoltage[quantity]; return hasCells && quantity < record.cellCount;
    }
}

void SeriesThinner::reduce(QVector<Tervox3Data> &candidates) const
{
    if (candidates.size() <= 2)
        return;
    QVector<int> keep {0, int(candidates.size()) - 1};
    int present = 0;
    for (const int quantity : m_quantities) {
        int low = -1;
        int high = -1;
        qint64 lowest = 0;
        qint64 highest = 0;
        for (int i = 0; i < candidates.size(); ++i) {
            qint64 value = 0;
            if (!valueOf(candidates.at(i), quantity, &value))
                continue;
            if (low < 0 || value < lowest) {
                low = i;
                lowest = value;
            }
            if (high < 0 || value > highest) {
                high = i;
                highest = value;
            }
        }
        if (low >= 0) {
            keep << low << high;
            ++present;
        }
    }
    // No longer than the most a run of these lines keeps: kept whole.
    if (candidates.size() <= 2 + 2 * present)
        return;
    std::sort(keep.begin(), keep.end());
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    QVector<Tervox3Data> kept;
    kept.reserve(keep.size());
    for (const int i : qAsConst(keep))
        kept.append(candidates.at(i));
    candidates.swap(kept);
}
