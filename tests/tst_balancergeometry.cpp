/*
 * Checks the pixel geometry that BalancerGeometry::chart works out for a 240 by 200 chart: the
 * mean line, the guides, the balance lines and, for each cell, its bar, number, colour, balance
 * level and cut mark. Records are built by hand with flag 'B', the given cell voltages and zero
 * balance, so each case sets only what it tests. The expected values follow from a 132 px voltage
 * span centred on the mean line at y 94, and a balance band that runs from y 195 at 0 % up to y
 * 170 at 100 %.
 */
#include "balancergeometry.h"
#include "tervox3data.h"

#include <QtTest>

using Colour = BalancerGeometry::NumberColour;

namespace {

Tervox3Data balancerRecord(const QVector<int> &cells)
{
    Tervox3Data data;
    data.flag5 = 'B';
    data.cellCount = cells.size();
    // The loop stops at MaxCells so that no slot beyond the array is written, while cellCount
    // still takes the full size.
    for (int i = 0; i < cells.size() && i < Tervox3Data::MaxCells; ++i) {
        data.cellVoltage[i] = cells.at(i);
        data.cellBalance[i] = 0;
    }
    return data;
}

BalancerGeometry::Chart chartOf(const Tervox3Data &data)
{
    return BalancerGeometry::chart(QSize(240, 200), data);
}

} // namespace

class TestBalancerGeometry : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void nothingToDraw_data();
    void nothingToDraw();
    void rowLayout_data();
    void rowLayout();
    void oneCell();
    void cellsFarApartAreCut();
    void numbersAndColours();
    void balanceLevels_data();
    void balanceLevels();
};

void TestBalancerGeometry::workedExample()
{
    const BalancerGeometry::Chart chart = chartOf(balancerRecord({3345, 3340, 3341, 3343}));

    QCOMPARE(chart.meanLine, QLine(0, 94, 240, 94));
    QCOMPARE(chart.upperGuide, QLine(0, 61, 240, 61));
    QCOMPARE(chart.lowerGuide, QLine(0, 127, 240, 127));
    QCOMPARE(chart.balanceFull, QLine(0, 170, 240, 170));
    QCOMPARE(chart.balanceEmpty, QLine(0, 195, 240, 195));
    QCOMPARE(chart.cells.size(), 4);

    // Bars are 26 px wide on a 52 px pitch starting at x 29, which leaves 29 px free on each side
    // (29 + 3 × 52 + 26 = 211). Each number's baseline sits 9 px right of its bar, at y 18.
    const QVector<int> barX {29, 81, 133, 185};
    const QVector<int> numberX {38, 90, 142, 194};
    // The highest cell, 3345 mV, is yellow; the lowest, 3340 mV, is cyan; the rest are white.
    const QVector<Colour> colours {Colour::Yellow, Colour::Cyan, Colour::White, Colour::White};
    for (int i = 0; i < 4; ++i) {
        const BalancerGeometry::Cell &cell = chart.cells.at(i);
        QCOMPARE(cell.bar.left(), barX.at(i));
        QCOMPARE(cell.bar.width(), 26);
        QCOMPARE(cell.numberBaseline, QPoint(numberX.at(i), 18));
        QCOMPARE(cell.number, i + 1);
        QCOMPARE(cell.colour, colours.at(i));
        // Zero balance puts every level on the 0 % line at y 195.
        QCOMPARE(cell.level, QLine(barX.at(i), 195, barX.at(i) + 26, 195));
        QVERIFY(!cell.cut);
    }
    // Deviations +3, -2, -1, +1 mV at 132 px / 199 mV.
    QCOMPARE(chart.cells.at(0).bar.top(), 93);
    QCOMPARE(chart.cells.at(0).bar.bottom(), 93);
    QCOMPARE(chart.cells.at(1).bar.top(), 94);
    QCOMPARE(chart.cells.at(1).bar.bottom(), 95);
    QCOMPARE(chart.cells.at(2).bar.top(), 94);
    QCOMPARE(chart.cells.at(2).bar.bottom(), 94);
    // +1 mV is less than a pixel: still one pixel, above the mean line.
    QCOMPARE(chart.cells.at(3).bar.top(), 93);
    QCOMPARE(chart.cells.at(3).bar.bottom(), 93);
}

void TestBalancerGeometry::nothingToDraw_data()
{
    QTest::addColumn<char>("flag5");
    QTest::addColumn<int>("cellCount");
    // Either a flag other than 'B' or a cell count of zero leaves no cells, even though voltages
    // are present.
    QTest::newRow("no per-cell data") << '_' << 4;
    QTest::newRow("no cells") << 'B' << 0;
}

void TestBalancerGeometry::nothingToDraw()
{
    QFETCH(char, flag5);
    QFETCH(int, cellCount);
    Tervox3Data data = balancerRecord({3345, 3340, 3341, 3343});
    data.flag5 = flag5;
    data.cellCount = cellCount;
    QVERIFY(chartOf(data).cells.isEmpty());
}

void TestBalancerGeometry::rowLayout_data()
{
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("barW");
    QTest::addColumn<int>("pitch");
    // Factors 2/1, 3/2, 2/1, 1.5/0.5, 1.5/0.5, 1.35/0.35 for 240 px.
    QTest::newRow("1 cell") << 1 << 80 << 80 << 160;
    QTest::newRow("2 cells") << 2 << 60 << 30 << 90;
    QTest::newRow("3 cells") << 3 << 35 << 34 << 68;
    QTest::newRow("5 cells") << 5 << 15 << 30 << 45;
    QTest::newRow("7 cells") << 7 << 16 << 21 << 31;
    QTest::newRow("8 cells") << 8 << 11 << 21 << 28;
    QTest::newRow("12 cells") << 12 << 14 << 14 << 18;
    QTest::newRow("16 cells") << 16 << 17 << 10 << 13;
    // A count above 16 is drawn as 16 cells, using the 16-cell layout.
    QTest::newRow("beyond 16, capped") << 20 << 17 << 10 << 13;
}

void TestBalancerGeometry::rowLayout()
{
    QFETCH(int, cellCount);
    QFETCH(int, x0);
    QFETCH(int, barW);
    QFETCH(int, pitch);
    // All 16 slots hold voltages, so the cell count alone decides the layout.
    Tervox3Data data = balancerRecord(QVector<int>(16, 3300));
    data.cellCount = cellCount;
    const BalancerGeometry::Chart chart = chartOf(data);
    QCOMPARE(chart.cells.size(), std::min(cellCount, 16));
    QCOMPARE(chart.cells.first().bar.left(), x0);
    QCOMPARE(chart.cells.first().bar.width(), barW);
    if (cellCount > 1)
        QCOMPARE(chart.cells.at(1).bar.left(), x0 + pitch);
}

void TestBalancerGeometry::oneCell()
{
    const BalancerGeometry::Chart chart = chartOf(balancerRecord({3300}));
    QCOMPARE(chart.cells.size(), 1);
    const BalancerGeometry::Cell &cell = chart.cells.first();
    QCOMPARE(cell.bar, QRect(80, 94, 80, 1)); // one pixel on the mean line
    QCOMPARE(cell.colour, Colour::Cyan);      // both highest and lowest
    // 200 mV over 132 px: the guides keep their place.
    QCOMPARE(chart.upperGuide.y1(), 94 - 33);
}

void TestBalancerGeometry::cellsFarApartAreCut()
{
    // 300 mV apart on a 200 mV range: +-150 mV from the mean is 99 px, beyond both edges.
    const BalancerGeometry::Chart chart = chartOf(balancerRecord({3000, 3300}));
    const BalancerGeometry::Cell &low = chart.cells.at(0);
    const BalancerGeometry::Cell &high = chart.cells.at(1);
    QVERIFY(low.cut);
    QVERIFY(high.cut);
    // With two cells, the bars are 30 px wide at x 60 and x 150. The high bar is clipped at the
    // chart top, y 28, and its mark sits one pixel above it and one to the right. The low bar runs
    // down to y 160, with its mark at y 161.
    QCOMPARE(high.bar, QRect(QPoint(150, 28), QPoint(179, 93)));
    QCOMPARE(high.cutMark, QLine(151, 27, 180, 27));
    QCOMPARE(low.bar, QRect(QPoint(60, 94), QPoint(89, 160)));
    QCOMPARE(low.cutMark, QLine(61, 161, 90, 161));
}

void TestBalancerGeometry::numbersAndColours()
{
    const BalancerGeometry::Chart chart = chartOf(
        balancerRecord({3460, 3474, 3456, 3474, 3460, 3461, 3462, 3463, 3464, 3465, 3456, 3470}));
    QVector<int> numbers;
    QVector<Colour> colours;
    for (const BalancerGeometry::Cell &cell : chart.cells) {
        numbers.append(cell.number);
        colours.append(cell.colour);
    }
    // Each number is the last digit of the cell's position, so cells 10 to 12 show 0, 1 and 2.
    QCOMPARE(numbers, QVector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
    const Colour w = Colour::White;
    const Colour y = Colour::Yellow;
    const Colour c = Colour::Cyan;
    // Ties share a colour: both 3474 mV cells are yellow as highest, and both 3456 mV cells are
    // cyan as lowest.
    QCOMPARE(colours, QVector<Colour>({w, y, c, y, w, w, w, w, w, w, c, w}));

    const BalancerGeometry::Chart equal = chartOf(balancerRecord({3300, 3300, 3300}));
    // When the highest and lowest voltages are equal, every cell is cyan, as with a single cell.
    for (const BalancerGeometry::Cell &cell : equal.cells)
        QCOMPARE(cell.colour, Colour::Cyan);
}

void TestBalancerGeometry::balanceLevels_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("y");
    // The band is 25 px, so each percent is a quarter pixel: 50 % gives 195 − 12.5, expected at y
    // 183, and 10 % gives 195 − 2.5, expected at y 193.
    QTest::newRow("0 %, lower dotted line") << 0 << 195;
    QTest::newRow("10 %") << 10 << 193;
    QTest::newRow("50 %") << 50 << 183;
    QTest::newRow("90 %") << 90 << 173;
    QTest::newRow("100 %, upper dotted line") << 100 << 170;
}

void TestBalancerGeometry::balanceLevels()
{
    QFETCH(int, percent);
    QFETCH(int, y);
    Tervox3Data data = balancerRecord({3345, 3340});
    data.cellBalance[1] = percent;
    const BalancerGeometry::Chart chart = chartOf(data);
    // The second cell's bar spans x 150 to 180; the first cell, left at 0 %, stays on the lower
    // line.
    QCOMPARE(chart.cells.at(1).level, QLine(150, y, 180, y));
    QCOMPARE(chart.cells.at(0).level.y1(), 195);
}

QTEST_GUILESS_MAIN(TestBalancerGeometry)
#include "tst_balancergeometry.moc"
