#include "graphgeometry.h"

#include "tervox3data.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int axisMargin = 10;       // px from the time axis down to the bottom edge
constexpr int minorTickGap = 4;      // px between a minor tick's end and the bottom edge
constexpr int samplesPerMinute = 12; // one status line every 5 s
constexpr int columnWidth = 2;       // px per drawn sample

int axisY(const QSize &size)
{
    return size.height() - axisMargin;
}

// Maps mV to y: the bottom voltage on the axis, the top voltage on the top edge.
struct VoltageScale
{
    int base;
    int bottom;   // mV
    float yScale; // px per mV

    int y(int millivolts) const { return base - int((qint64(millivolts) - bottom) * yScale); }
};

// The pixels of one vertical line drawn with the 2-pixel pen: one column left of x
// and x itself, from one pixel above the upper end down to the lower end.
QRect columnArea(const QLine &column)
{
    const int top = qMin(column.y1(), column.y2());
    const int bottom = qMax(column.y1(), column.y2());
    return QRect(QPoint(column.x1() - 1, top - 1), QPoint(column.x1(), bottom));
}

using Runs = std::vector<std::pair<int, int>>; // first and last x of each

// The runs of pixels that the areas (sorted by left) cover in row y.
void findRuns(const QVector<QRect> &areas, int y, Runs &runs)
{
    runs.clear();
    for (const QRect &area : areas) {
        if (y < area.top() || y > area.bottom())
            continue;
        if (!runs.empty() && area.left() <= runs.back().second + 1)
            runs.back().second = qMax(runs.back().second, area.right());
        else
            runs.emplace_back(area.left(), area.right());
    }
}

} // namespace

int GraphGeometry::timeWindowMinutes(const QString &graphTime)
{
    // One minute more than the name, so that the full named span stays in view.
    if (graphTime == QLatin1String("15min"))
        return 16;
    if (graphTime == QLatin1String("30min"))
        return 31;
    return 62;
}

float GraphGeometry::tenMinuteStep(int width, int timeWindow)
{
    return float(width) / timeWindow * 10;
}

int GraphGeometry::sampleCapacity(int width, int timeWindow)
{
    return capacityForStep(width, tenMinuteStep(width, timeWindow));
}

int GraphGeometry::capacityForStep(int width, float step)
{
    return int(width / step * 10 * samplesPerMinute);
}

GraphGeometry::Chart GraphGeometry::chart(
    const QSize &size, int timeWindow, const QList<int> *samples, int cellType, int firstSample)
{
    Chart chart;
    if (size.isEmpty() || timeWindow <= 0)
        return chart;

    const float step = tenMinuteStep(size.width(), timeWindow);
    chart.axis = QLine(0, axisY(size), size.width(), axisY(size));
    addTicks(chart, size, step);
    if (samples && !samples->isEmpty())
        addSamples(chart, size, step, *samples, cellType, firstSample);
    return chart;
}

void GraphGeometry::addTicks(Chart &chart, const QSize &size, float step)
{
    const int base = axisY(size);
    int x = size.width() - 1;
    while (x >= 0) {
        chart.majorTicks.append(QLine(x, base, x, size.height()));
        // With less than a pixel per 10 minutes the truncation would stall at x = 0.
        x = std::min(int(x - step), x - 1);
        const int minor = int(x + step * 0.5f);
        chart.minorTicks.append(QLine(minor, base, minor, size.height() - minorTickGap));
    }
}

void GraphGeometry::addSamples(Chart &chart, const QSize &size, float step,
    const QList<int> &samples, int cellType, int firstSample)
{
    const int top = Tervox3Data::graphTopVoltage(cellType);
    const int bottom = Tervox3Data::graphBottomVoltage(cellType);
    if (top <= bottom)
        return; // an unknown cell type has no scale
    const int width = size.width();
    const int base = axisY(size);
    const VoltageScale scale {base, bottom, float(base) / (top - bottom)};
    const int columnEnd = base - 1;

    // Samples per column: above 1 samples are skipped, below 1 they repeat.
    const float colStep = 120 / (step * 0.5f);
    const int capacity = capacityForStep(width, step);
    // Counted over the whole process: the single-precision steps from `start` on then
    // pick the same samples whether or not the list has let its oldest go.
    const int n = firstSample + samples.size();
    const int start = std::max(capacity < n ? n - capacity : 0, firstSample);
    const int drawn = n - start;

    chart.hasSamples = true;
    float x = (width - 1) - columnWidth * drawn / colStep;
    for (float i = start; i < n; i += colStep, x += columnWidth) {
        const int v = std::max(std::min(samples.at(int(i) - firstSample), top), bottom);
        chart.columns.append(QLine(int(x), scale.y(v), int(x), columnEnd));
    }
    chart.newestSample = QLine(width - 1, scale.y(samples.last()), width - 1, columnEnd);

    const int fullY = scale.y(Tervox3Data::fullVoltage(cellType));
    const int emptyY = scale.y(Tervox3Data::emptyVoltage(cellType));
    chart.fullLine = QLine(0, fullY, width, fullY);
    chart.emptyLine = QLine(0, emptyY, width, emptyY);
}

QVector<QRect> GraphGeometry::columnPixels(const QVector<QLine> &columns)
{
    QVector<QRect> areas;
    areas.reserve(columns.size());
    // The runs of a row change only where an area starts or has just ended.
    std::vector<int> edges;
    edges.reserve(2 * columns.size());
    for (const QLine &column : columns) {
        areas.append(columnArea(column));
        edges.push_back(areas.last().top());
        edges.push_back(areas.last().bottom() + 1);
    }
    std::sort(areas.begin(), areas.end(),
        [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Rows with the same runs make one band; each run of a band is one rectangle.
    QVector<QRect> pixels;
    Runs bandRuns;
    Runs runs;
    int bandTop = 0;
    const auto closeBand = [&](int bandBottom) {
        for (const auto &run : bandRuns)
            pixels.append(QRect(QPoint(run.first, bandTop), QPoint(run.second, bandBottom)));
    };
    for (const int y : edges) {
        findRuns(areas, y, runs);
        if (runs == bandRuns)
            continue;
        closeBand(y - 1);
        bandRuns.swap(runs);
        bandTop = y;
    }
    return pixels;
}
