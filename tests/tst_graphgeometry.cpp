/*
 * Checks GraphGeometry, which turns a widget size, a time window in minutes, a sample list and a
 * chemistry into the lines of a chart. The chart holds an axis, ticks, one column per drawn group
 * of samples, a newest-sample marker and reference lines. Most expectations follow from one setup
 * traced in workedExample: 240 by 150 px and 16 minutes, where ten minutes span 150 px and 192
 * samples fit. For LiFe, voltage maps 2200 to 3800 mV onto the 140 px above the axis, 0.0875 px
 * per mV. columnPixels is checked against penPixels, a model of what a 2-pixel pen covers.
 */
#include "chargercore.h"
#include "graphgeometry.h"
#include "tervox3data.h"

#include <QtTest>

#include <algorithm>

namespace {

QList<int> repeated(int count, int millivolts)
{
    // count copies of one voltage, in the list type the chart takes.
    return QVector<int>(count, millivolts).toList();
}

// Keeps only x1; the callers compare tick positions, and ticks are vertical lines.
QVector<int> xs(const QVector<QLine> &lines)
{
    QVector<int> result;
    for (const QLine &line : lines)
        result.append(line.x1());
    return result;
}

// Every pixel of the rectangles, counting a pixel once per rectangle holding it.
QMultiMap<int, int> pixelsOf(const QVector<QRect> &rects)
{
    // A multimap keeps a pixel covered by two rectangles as two entries, which is how
    // columnPixels' check finds overlaps.
    QMultiMap<int, int> pixels; // y -> x
    for (const QRect &rect : rects) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                pixels.insert(y, x);
        }
    }
    return pixels;
}

// What a 2-pixel pen covers along a vertical line, each line on its own.
QSet<QPair<int, int>> penPixels(const QVector<QLine> &columns)
{
    QSet<QPair<int, int>> pixels;
    for (const QLine &column : columns) {
        // The pen reaches one pixel above the upper end and one column left of x. So {5, 20, 5,
        // 40} covers x 4 and 5 over y 19 to 40: 44 pixels.
        const int top = std::min(column.y1(), column.y2()) - 1;
        const int bottom = std::max(column.y1(), column.y2());
        for (int y = top; y <= bottom; ++y)
            pixels << qMakePair(column.x1() - 1, y) << qMakePair(column.x1(), y);
    }
    return pixels;
}

} // namespace

class TestGraphGeometry : public QObject
{
    Q_OBJECT

private slots:
    void timeWindowMinutes_data();
    void timeWindowMinutes();
    void workedExample();
    void capacity_data();
    void capacity();
    void widestCapacityIsTheSampleHistory();
    void noSamples_data();
    void noSamples();
    void oneSample();
    void longListShowsNewestCapacity();
    void valuesBeyondScale();
    void referenceLines();
    void narrowWidgetTerminates();
    void columnPixels_data();
    void columnPixels();
};

void TestGraphGeometry::timeWindowMinutes_data()
{
    QTest::addColumn<QString>("graphTime");
    QTest::addColumn<int>("minutes");
    QTest::newRow("15min") << "15min" << 16;
    QTest::newRow("30min") << "30min" << 31;
    QTest::newRow("60min") << "60min" << 62;
    // Only the three exact lower-case names are known. Anything else, the empty string included,
    // gives the 62 of 60min.
    QTest::newRow("empty") << "" << 62;
    QTest::newRow("upper case") << "15MIN" << 62;
    QTest::newRow("unknown") << "45min" << 62;
}

void TestGraphGeometry::timeWindowMinutes()
{
    QFETCH(QString, graphTime);
    QFETCH(int, minutes);
    QCOMPARE(GraphGeometry::timeWindowMinutes(graphTime), minutes);
}

void TestGraphGeometry::workedExample()
{
    const QList<int> samples = repeated(192, 3300);
    const GraphGeometry::Chart chart
        = GraphGeometry::chart(QSize(240, 150), 16, &samples, Tervox3Data::LiFe);

    // 150 = 240 px / 16 min × 10 min, and 192 = 12 samples per minute × 16 min.
    QCOMPARE(GraphGeometry::tenMinuteStep(240, 16), 150.0f);
    QCOMPARE(GraphGeometry::sampleCapacity(240, 16), 192);
    // The axis lies 10 px above the bottom of the 150 px height and runs across the full width.
    QCOMPARE(chart.axis, QLine(0, 140, 240, 140));
    // Major ticks step 150 px leftwards from the rightmost pixel: 239, then 89. Minor ticks fall
    // halfway, 75 px left of each: 164, then 14. Majors reach the bottom, 10 px long, and minors
    // are 6 px long.
    QCOMPARE(xs(chart.majorTicks), QVector<int>({239, 89}));
    QCOMPARE(xs(chart.minorTicks), QVector<int>({164, 14}));
    QCOMPARE(chart.majorTicks.first(), QLine(239, 140, 239, 150));
    QCOMPARE(chart.minorTicks.first(), QLine(164, 140, 164, 146));

    // 192 samples at 1.6 per column: 120 columns 2 px apart ending next to the newest.
    QCOMPARE(chart.columns.size(), 120);
    QCOMPARE(chart.columns.first().x1(), -1);
    QCOMPARE(chart.columns.last().x1(), 237);
    // Columns end at 139, one pixel above the axis.
    QCOMPARE(chart.columns.first().y2(), 139);
    QCOMPARE(chart.newestSample.x1(), 239);
}

void TestGraphGeometry::capacity_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("timeWindow");
    for (int width : {200, 238, 240, 320}) {
        for (int window : {16, 31, 62})
            QTest::addRow("%d px, %d min", width, window) << width << window;
    }
}

// 12 samples per minute of the window, at most one short from the rounding of the step.
void TestGraphGeometry::capacity()
{
    QFETCH(int, width);
    QFETCH(int, timeWindow);
    const int capacity = GraphGeometry::sampleCapacity(width, timeWindow);
    QVERIFY2(capacity == 12 * timeWindow || capacity == 12 * timeWindow - 1,
        qPrintable(QString::number(capacity)));
}

void TestGraphGeometry::noSamples_data()
{
    QTest::addColumn<bool>("nullList");
    QTest::newRow("no list") << true;
    QTest::newRow("empty list") << false;
}

void TestGraphGeometry::noSamples()
{
    QFETCH(bool, nullList);
    const QList<int> empty;
    const GraphGeometry::Chart chart
        = GraphGeometry::chart(QSize(240, 150), 62, nullList ? nullptr : &empty, Tervox3Data::LiFe);
    QVERIFY(!chart.hasSamples);
    QVERIFY(chart.columns.isEmpty());
    QVERIFY(!chart.majorTicks.isEmpty());
}

void TestGraphGeometry::oneSample()
{
    const QList<int> samples {3000};
    const GraphGeometry::Chart chart
        = GraphGeometry::chart(QSize(240, 150), 16, &samples, Tervox3Data::LiFe);
    QCOMPARE(chart.columns.size(), 1);
    // x = trunc(239 - 2 / 1.6)
    QCOMPARE(chart.columns.first().x1(), 237);
    // The single column's top matches the newest-sample marker.
    QCOMPARE(chart.columns.first().y1(), chart.newestSample.y1());
    // 800 mV above the bottom at 140 px / 1600 mV
    QCOMPARE(chart.newestSample, QLine(239, 70, 239, 139));
}

void TestGraphGeometry::longListShowsNewestCapacity()
{
    // 108 old samples at the top voltage, then the 192 that fit, all low.
    QList<int> samples = repeated(108, 3800) + repeated(192, 2400);
    const GraphGeometry::Chart chart
        = GraphGeometry::chart(QSize(240, 150), 16, &samples, Tervox3Data::LiFe);
    QCOMPARE(chart.columns.size(), 120);
    QCOMPARE(chart.columns.first().x1(), -1);
    // 2400 mV is 200 mV above the scale's bottom. 200 × 0.0875 = 17.5, truncated to 17, so every
    // top is at 123.
    for (const QLine &column : chart.columns)
        QCOMPARE(column.y1(), 140 - int(200 * 0.0875f));

    // One high sample more: exactly the first drawn column shows it.
    samples.prepend(3800);
    samples.removeLast();
    const GraphGeometry::Chart shifted
        = GraphGeometry::chart(QSize(240, 150), 16, &samples, Tervox3Data::LiFe);
    // 3800 mV is the top of the scale: 1600 × 0.0875 = 140, so y is 0.
    QCOMPARE(shifted.columns.first().y1(), 0);
    QCOMPARE(shifted.columns.at(1).y1(), 140 - int(200 * 0.0875f));
}

void TestGraphGeometry::valuesBeyondScale()
{
    const QList<int> high {3800, 9000};
    const GraphGeometry::Chart above
        = GraphGeometry::chart(QSize(240, 150), 16, &high, Tervox3Data::LiFe);
    QCOMPARE(above.columns.size(), 2);
    QCOMPARE(above.columns.at(1).y1(), above.columns.at(0).y1()); // clamped to the top
    QVERIFY(above.columns.at(0).y1() <= 1);
    // 9000 mV is 6800 mV above the bottom: 6800 × 0.0875 = 595, so the marker's y is 140 − 595 =
    // −455, off the chart.
    QCOMPARE(above.newestSample.y1(), 140 - int(6800 * 0.0875f)); // not clamped

    const QList<int> low {100};
    const GraphGeometry::Chart below
        = GraphGeometry::chart(QSize(240, 150), 16, &low, Tervox3Data::LiFe);
    // 100 mV lies below the scale, yet its column keeps one pixel, running from 140 to 139.
    QCOMPARE(below.columns.first(), QLine(237, 140, 237, 139)); // the shortest bar
    // 2100 mV below the bottom: 2100 × 0.0875 = 183.75, truncated to 183, so y is 323.
    QCOMPARE(below.newestSample.y1(), 140 + int(2100 * 0.0875f));
}

void TestGraphGeometry::referenceLines()
{
    const QList<int> samples {3000};
    const GraphGeometry::Chart lifepo
        = GraphGeometry::chart(QSize(240, 150), 62, &samples, Tervox3Data::LiFe);
    // 3650 and 2800 mV on 2200 to 3800 mV over 140 px.
    QCOMPARE(lifepo.fullLine, QLine(0, 14, 240, 14));
    QCOMPARE(lifepo.emptyLine, QLine(0, 88, 240, 88));

    const GraphGeometry::Chart lead
        = GraphGeometry::chart(QSize(240, 150), 62, &samples, Tervox3Data::Pb);
    QCOMPARE(lead.emptyLine.y1(), lead.axis.y1()); // Pb: empty cell on the axis
}

void TestGraphGeometry::narrowWidgetTerminates()
{
    // Less than a pixel per 10 minutes: one major tick per pixel column.
    const GraphGeometry::Chart chart = GraphGeometry::chart(QSize(3, 40), 62, nullptr, 0);
    // 3 px over 62 minutes makes a ten-minute step of 3 / 62 × 10, about 0.48 px.
    QCOMPARE(xs(chart.majorTicks), QVector<int>({2, 1, 0}));
}

// The intake keeps as many samples as any width and time window can draw, no more.
void TestGraphGeometry::widestCapacityIsTheSampleHistory()
{
    int widest = 0;
    for (const char *graphTime : {"15min", "30min", "60min"}) {
        const int minutes = GraphGeometry::timeWindowMinutes(QLatin1String(graphTime));
        // Widths of 1 to 4000 px under each of the three known windows.
        for (int width = 1; width <= 4000; ++width)
            widest = std::max(widest, GraphGeometry::sampleCapacity(width, minutes));
    }
    QCOMPARE(widest, ChargerCore::SampleHistoryLength);
}

void TestGraphGeometry::columnPixels_data()
{
    QTest::addColumn<QVector<QLine>>("columns");
    QTest::addColumn<int>("rectangles");
    QTest::newRow("none") << QVector<QLine>() << 0;
    QTest::newRow("one") << QVector<QLine> {{5, 20, 5, 40}} << 1;
    // Level columns 2 px apart abut, so x 4 to 9 merge into one rectangle.
    QTest::newRow("abutting, level")
        << QVector<QLine> {{5, 20, 5, 40}, {7, 20, 7, 40}, {9, 20, 9, 40}} << 1;
    QTest::newRow("a step up") << QVector<QLine> {{5, 30, 5, 40}, {7, 20, 7, 40}} << 2;
    QTest::newRow("a peak") << QVector<QLine> {{5, 30, 5, 40}, {7, 20, 7, 40}, {9, 30, 9, 40}} << 2;
    // A peak needs a full-width base plus its tip. A dip needs the base plus both shoulders, three
    // in all.
    QTest::newRow("a dip") << QVector<QLine> {{5, 20, 5, 40}, {7, 30, 7, 40}, {9, 20, 9, 40}} << 3;
    // Columns 1 px apart share pixel column 5, which must still be covered only once.
    QTest::newRow("overlapping") << QVector<QLine> {{5, 20, 5, 40}, {6, 25, 6, 40}} << 2;
    QTest::newRow("a gap") << QVector<QLine> {{5, 20, 5, 40}, {8, 20, 8, 40}} << 2;
    QTest::newRow("off the left edge") << QVector<QLine> {{-1, 20, -1, 40}, {1, 22, 1, 40}} << 2;
    // Line ends in either order and columns in any order must give the same pixels.
    QTest::newRow("upside down, unsorted")
        << QVector<QLine> {{9, 40, 9, 25}, {5, 40, 5, 20}, {7, 40, 7, 30}} << 4;
    QTest::newRow("different lower ends") << QVector<QLine> {{5, 20, 5, 40}, {7, 20, 7, 30}} << 2;
}

// The rectangles cover the pen's pixels, each once, and few rectangles do it.
void TestGraphGeometry::columnPixels()
{
    QFETCH(QVector<QLine>, columns);
    QFETCH(int, rectangles);
    const QVector<QRect> rects = GraphGeometry::columnPixels(columns);
    const QMultiMap<int, int> covered = pixelsOf(rects);
    QSet<QPair<int, int>> unique;
    // Keys are y and values x. The set holds each pixel once, so equal sizes mean no pixel was
    // covered twice.
    for (auto it = covered.cbegin(); it != covered.cend(); ++it)
        unique << qMakePair(it.value(), it.key());
    QCOMPARE(unique.size(), covered.size()); // no pixel twice
    QCOMPARE(unique, penPixels(columns));
    QCOMPARE(rects.size(), rectangles);
}

QTEST_GUILESS_MAIN(TestGraphGeometry)
#include "tst_graphgeometry.moc"
