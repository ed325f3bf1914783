#include "balancergeometry.h"

#include "tervox3data.h"

#include <algorithm>
#include <numeric>

namespace {

// In bar widths: the widget is cells x bar + gap bars wide, a gap is gap bars wide.
struct Factors
{
    float bar;
    float gap;
};

// Fewer cells get relatively wider gaps and margins.
Factors factorsFor(int cellCount)
{
    if (cellCount == 2)
        return {3.0f, 2.0f};
    if (cellCount <= 4)
        return {2.0f, 1.0f};
    if (cellCount <= 7)
        return {1.5f, 0.5f};
    return {1.35f, 0.35f};
}

// The vertical range in mV: 200 mV centred on the spread of the cells.
// In 64 bits, as are the other sums and differences of cell voltages below: a
// garbled line can carry any 32-bit value.
struct Range
{
    qint64 bottom;
    qint64 top;
};

Range rangeFor(qint64 minV, qint64 maxV)
{
    const qint64 half = (minV - maxV + BalancerGeometry::rangeMillivolts) / 2;
    return {minV - half, maxV + half};
}

BalancerGeometry::NumberColour colourFor(int millivolts, int minV, int maxV)
{
    if (millivolts == minV)
        return BalancerGeometry::NumberColour::Cyan;
    if (millivolts == maxV)
        return BalancerGeometry::NumberColour::Yellow;
    return BalancerGeometry::NumberColour::White;
}

} // namespace

BalancerGeometry::Row BalancerGeometry::row(int width, int cellCount)
{
    const Factors factors = factorsFor(cellCount);
    const int barW = int(width / (cellCount * factors.bar + factors.gap));
    const int gapW = int(factors.gap * barW);
    const int x0 = int((width - (cellCount * barW + (cellCount - 1) * gapW)) * 0.5f);
    return {x0, barW, barW + gapW};
}

BalancerGeometry::Chart BalancerGeometry::chart(const QSize &size, const Tervox3Data &data)
{
    Chart chart;
    if (data.flag5 != 'B' || data.cellCount < 1)
        return chart;
    const int n = std::min(int(data.cellCount), int(Tervox3Data::MaxCells));
    const int width = size.width();
    const int height = size.height();
    const int chartH = height - height / 5; // bottom of the bars, px

    const int *const voltages = data.cellVoltage;
    const qint64 sum = std::accumulate(voltages, voltages + n, qint64(0));
    const qint64 mean = sum / n;
    const int maxV = *std::max_element(voltages, voltages + n);
    const int minV = *std::min_element(voltages, voltages + n);
    const Range range = rangeFor(minV, maxV);

    const float yScale = float(chartH - chartTop) / (range.top - range.bottom); // px per mV
    const int mid = (chartH - chartTop) / 2 + chartTop;
    const int off50 = int(yScale * 50);
    chart.meanLine = QLine(0, mid, width, mid);
    chart.lowerGuide = QLine(0, mid + off50, width, mid + off50);
    chart.upperGuide = QLine(0, mid - off50, width, mid - off50);

    const int balanceEmptyY = height - 5;
    const int balanceFullY = chartH + 10;
    chart.balanceEmpty = QLine(0, balanceEmptyY, width, balanceEmptyY);
    chart.balanceFull = QLine(0, balanceFullY, width, balanceFullY);

    const Row r = row(width, n);
    for (int i = 0; i < n; ++i) {
        Cell cell;
        const int barX = r.x0 + i * r.pitch;
        const int barRight = barX + r.barW - 1;
        cell.number = (i + 1) % 10;
        cell.colour = colourFor(voltages[i], minV, maxV);
        cell.numberBaseline = QPoint(r.x0 + r.barW / 2 - 4 + i * r.pitch, numberBaselineY);

        const qint64 dev = voltages[i] - mean;
        if (dev > 0) {
            const int y = mid - int(dev * yScale);
            // A rise of less than a pixel still shows one pixel above the mean line.
            cell.bar = QRect(
                QPoint(barX, std::min(std::max(y, chartTop), mid - 1)), QPoint(barRight, mid - 1));
            cell.cut = y < chartTop;
            if (cell.cut)
                cell.cutMark = QLine(barX + 1, chartTop - 1, barX + r.barW, chartTop - 1);
        } else {
            const int y = mid + int(-dev * yScale);
            cell.bar = QRect(QPoint(barX, mid), QPoint(barRight, std::min(y, chartH)));
            cell.cut = y > chartH;
            if (cell.cut)
                cell.cutMark = QLine(barX + 1, chartH + 1, barX + r.barW, chartH + 1);
        }

        // Proportional: 0 % on the lower balance line, 100 % on the upper one.
        const int levelY
            = balanceEmptyY - data.cellBalance[i] * (balanceEmptyY - balanceFullY) / 100;
        cell.level = QLine(barX, levelY, barX + r.barW, levelY);
        chart.cells.append(cell);
    }
    return chart;
}
