/*
 * Checks GraphView by painting it onto black images and reading pixel colours: grey for the axis
 * and ticks, green for the sample columns, light grey for the dotted reference lines. Each test
 * writes the graph-time setting, builds a view, sizes it and passes a sample list and record to
 * updateData. Settings are isolated once and cleared before every test, so a view only sees the
 * time window its own test wrote. Some tests compare whole images: against the lines that
 * GraphGeometry::chart describes, a partial paint, a freshly made view, or a shorter history with
 * an offset. Others count the paints a view makes on a shown panel.
 */
#include "chargercore.h"
#include "graphview.h"
#include "paintcheck.h"
#include "settingskeys.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QPainter>
#include <QtTest>

namespace {

using PaintCheck::contains;
using PaintCheck::countInRow;
using PaintCheck::paintOnBlack;
using PaintCheck::ShownOnPanel;

// QColor::rgb and QImage::pixel both give opaque QRgb values, so pixels can be compared with these
// directly.
const QRgb black = QColor(Qt::black).rgb();
const QRgb axisGray = QColor(Qt::gray).rgb();
const QRgb sampleGreen = QColor(Qt::green).rgb();
const QRgb referenceGray = QColor(Qt::lightGray).rgb();

constexpr int width = 240;
constexpr int height = 150;
// With height 150 the axis lies at y 140, and the rows at base + 3 pass through the ticks below
// it.
constexpr int base = height - 10; // y of the time axis

QList<int> repeated(int count, int millivolts)
{
    return QVector<int>(count, millivolts).toList();
}

// A view reads this key when it is built and again on loadTimeWindow, so each test writes it
// before constructing its view.
void setGraphTime(const QString &graphTime)
{
    QSettings settings;
    settings.setValue(SettingsKeys::graphTime, graphTime);
}

// The chart as the plain 2-pixel pens draw it, line by line, on black.
QImage strokedChart(const GraphGeometry::Chart &chart, const QSize &size)
{
    // The same format and black fill as paintOnBlack, so the two images can be compared pixel for
    // pixel.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::gray, 2));
    painter.drawLine(chart.axis);
    painter.drawLines(chart.majorTicks);
    painter.drawLines(chart.minorTicks);
    // Without samples only the axis and ticks are stroked, as emptyListDrawsAxisOnly expects of
    // the view.
    if (chart.hasSamples) {
        painter.setPen(QPen(Qt::green, 2));
        painter.drawLines(chart.columns);
        painter.drawLine(chart.newestSample);
        // The dotted lines are stroked after the columns, so their dots lie on top of the green
        // where the two cross.
        painter.setPen(QPen(Qt::lightGray, 2, Qt::DotLine));
        painter.drawLine(chart.fullLine);
        painter.drawLine(chart.emptyLine);
    }
    return image;
}

} // namespace

class TestGraphView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void timeWindowFromSetting_data();
    void timeWindowFromSetting();
    void loadTimeWindowRereads();
    void workedExampleAxis();
    void emptyListDrawsAxisOnly_data();
    void emptyListDrawsAxisOnly();
    void samplesAndReferenceLines();
    void listLongerThanCapacity();
    void valuesBeyondScale();
    void partialRepaintMatchesFullPaint_data();
    void partialRepaintMatchesFullPaint();
    void repaintsOnlyAChangedChart();
    void screenFollowsShapeChanges_data();
    void screenFollowsShapeChanges();
    void drawsWhatThePensStroke_data();
    void drawsWhatThePensStroke();
    void historyOfTheWidestWindowDrawsTheSame_data();
    void historyOfTheWidestWindowDrawsTheSame();

private:
    // Only its cellType is set, to LiFe, which gives the 3650 mV and 2800 mV reference lines the
    // tests measure.
    Tervox3Data lifeRecord;
};

void TestGraphView::initTestCase()
{
    TestSupport::isolateSettings();
    lifeRecord.cellType = Tervox3Data::LiFe;
}

void TestGraphView::init()
{
    // Clearing before each row keeps the "absent" row from seeing a graph time that an earlier row
    // wrote.
    TestSupport::clearSettings();
}

void TestGraphView::timeWindowFromSetting_data()
{
    QTest::addColumn<QString>("graphTime");
    QTest::addColumn<int>("minutes");
    // For 15min the 240 px span 16 minutes, about 15 px a minute, so 10 minutes lie about 150 px
    // left of x 239, at 89. For 31 and 62 minutes the same sum gives 161 and 200.
    QTest::addColumn<int>("secondMajorTick"); // x, 10 minutes left of the right edge
    QTest::newRow("15min") << "15min" << 16 << 89;
    QTest::newRow("30min") << "30min" << 31 << 161;
    QTest::newRow("60min") << "60min" << 62 << 200;
    // An unknown value and a missing one both fall back to 62 minutes, the same window as 60min.
    QTest::newRow("unknown") << "2h" << 62 << 200;
    QTest::newRow("absent") << QString() << 62 << 200;
}

void TestGraphView::timeWindowFromSetting()
{
    QFETCH(QString, graphTime);
    QFETCH(int, minutes);
    QFETCH(int, secondMajorTick);
    if (!graphTime.isNull())
        setGraphTime(graphTime);

    GraphView view(nullptr);
    view.resize(width, height);
    QCOMPARE(view.timeWindowMinutes(), minutes);
    const QImage image = paintOnBlack(view);
    // Major ticks reach the bottom edge, so height - 2 is grey; 3 px to the right lies outside the
    // 2-px pen.
    QCOMPARE(image.pixel(secondMajorTick, height - 2), axisGray);
    QCOMPARE(image.pixel(secondMajorTick + 3, height - 2), black);
}

void TestGraphView::loadTimeWindowRereads()
{
    setGraphTime(QStringLiteral("15min"));
    GraphView view(nullptr);
    setGraphTime(QStringLiteral("30min"));
    // The setting was changed after construction, so the view keeps 16 until loadTimeWindow reads
    // it again.
    QCOMPARE(view.timeWindowMinutes(), 16);
    view.loadTimeWindow();
    QCOMPARE(view.timeWindowMinutes(), 31);
}

void TestGraphView::workedExampleAxis()
{
    setGraphTime(QStringLiteral("15min"));
    GraphView view(nullptr);
    view.resize(width, height);
    const QImage image = paintOnBlack(view);

    QCOMPARE(image.pixel(120, base), axisGray);
    // The majors are at 239 and 89, 10 minutes apart, and the minors at 164 and 14, 75 px (5
    // minutes) to the left of each.
    for (int x : {239, 89, 164, 14})
        QCOMPARE(image.pixel(x, base + 3), axisGray);
    // Major ticks run to the bottom edge, minor ones stop 4 px above it.
    QCOMPARE(image.pixel(239, height - 1), axisGray);
    QCOMPARE(image.pixel(89, height - 1), axisGray);
    QCOMPARE(image.pixel(164, height - 2), black);
    QCOMPARE(image.pixel(14, height - 2), black);
    QCOMPARE(image.pixel(120, base + 3), black);
    // Any grey outside the four ticks, such as the axis reaching this row, would push the count
    // past 8.
    QCOMPARE(countInRow(image, base + 3, axisGray), 4 * 2); // four 2-px ticks
}

void TestGraphView::emptyListDrawsAxisOnly_data()
{
    QTest::addColumn<bool>("nullList");
    QTest::newRow("no list") << true;
    QTest::newRow("empty list") << false;
}

void TestGraphView::emptyListDrawsAxisOnly()
{
    QFETCH(bool, nullList);
    GraphView view(nullptr);
    view.resize(width, height);
    QList<int> empty;
    // A null pointer and an empty list must both give the axis alone, with no columns and no
    // reference lines.
    view.updateData(nullList ? nullptr : &empty, lifeRecord);
    const QImage image = paintOnBlack(view);
    QCOMPARE(image.pixel(120, base), axisGray);
    QVERIFY(!contains(image, sampleGreen));
    QVERIFY(!contains(image, referenceGray));
}

void TestGraphView::samplesAndReferenceLines()
{
    setGraphTime(QStringLiteral("15min"));
    GraphView view(nullptr);
    view.resize(width, height);
    // 192 samples fill the 16-minute window at this width; with the reference lines at 3650 mV → y
    // 14 and 2800 mV → y 88, 3000 mV maps to about y 70.
    QList<int> samples = repeated(192, 3000); // 70 px above the axis
    view.updateData(&samples, lifeRecord);
    const QImage image = paintOnBlack(view);

    // The columns fill the width up to the sample height.
    QCOMPARE(countInRow(image, 100, sampleGreen), width);
    QCOMPARE(image.pixel(120, 70), sampleGreen);
    // The bar ends at its sample height, so two rows above the top is already black.
    QCOMPARE(image.pixel(120, 68), black);
    // Dotted lines at 3650 mV (y 14, above the bars) and 2800 mV (y 88, across them).
    const int fullDots = countInRow(image, 14, referenceGray);
    QVERIFY(fullDots > width / 3 && fullDots < width);
    // Row 14 is above every bar, so it holds only dots and black gaps.
    QCOMPARE(countInRow(image, 14, referenceGray) + countInRow(image, 14, black), width);
    const int emptyDots = countInRow(image, 88, referenceGray);
    QVERIFY(emptyDots > width / 3 && emptyDots < width);
    // Row 88 crosses the bars, so every pixel there is either a dot or green.
    QCOMPARE(emptyDots + countInRow(image, 88, sampleGreen), width);
}

void TestGraphView::listLongerThanCapacity()
{
    setGraphTime(QStringLiteral("15min"));
    GraphView view(nullptr);
    view.resize(width, height);
    // 192 fit; the 108 oldest, at the top voltage, must not show.
    QList<int> samples = repeated(108, 3800) + repeated(192, 2400);
    view.updateData(&samples, lifeRecord);
    const QImage image = paintOnBlack(view);
    // Row 50 is above the 2400 mV bars (about y 123), so any green there would be one of the
    // dropped 3800 mV samples.
    QCOMPARE(countInRow(image, 50, sampleGreen), 0);
    QCOMPARE(countInRow(image, 130, sampleGreen), width);

    // Two more high ones: the first column (x -1, off the edge) and the second
    // (x 1, covering pixels 0 and 1) are high now, the third is not.
    samples = repeated(110, 3800) + repeated(190, 2400);
    view.repaint();
    const QImage shifted = paintOnBlack(view);
    QCOMPARE(shifted.pixel(0, 50), sampleGreen);
    QCOMPARE(shifted.pixel(1, 50), sampleGreen);
    QCOMPARE(shifted.pixel(2, 50), black);
}

void TestGraphView::valuesBeyondScale()
{
    setGraphTime(QStringLiteral("15min"));
    GraphView view(nullptr);
    view.resize(width, height);

    QList<int> high {9000};
    view.updateData(&high, lifeRecord);
    QImage image = paintOnBlack(view);
    // 9000 mV is far above the 3650 mV line, so the column is cut off at the top of the view.
    QCOMPARE(image.pixel(237, 1), sampleGreen); // clamped column up to the top edge
    QCOMPARE(image.pixel(239, 0), sampleGreen); // newest, drawn past the top

    QList<int> low {1000};
    view.updateData(&low, lifeRecord);
    image = paintOnBlack(view);
    QCOMPARE(image.pixel(237, base - 1), sampleGreen); // the shortest bar
    QCOMPARE(image.pixel(237, base - 3), black);
    // Even the shortest bar stays above the axis and never reaches below it.
    QCOMPARE(image.pixel(237, base + 3), black);
    QCOMPARE(image.pixel(239, height - 2), sampleGreen); // newest, from below the axis
}

void TestGraphView::drawsWhatThePensStroke_data()
{
    QTest::addColumn<QString>("graphTime");
    QTest::addColumn<QList<int>>("samples");
    QTest::addColumn<QSize>("size");
    QTest::newRow("16 min, no samples")
        << QStringLiteral("15min") << QList<int>() << QSize(width, height);
    QTest::newRow("16 min, rising")
        << QStringLiteral("15min") << repeated(100, 2900) + repeated(92, 3500)
        << QSize(width, height);
    QTest::newRow("31 min, beyond the scale")
        << QStringLiteral("30min") << repeated(50, 1000) + repeated(50, 9000)
        << QSize(width, height);
    // An odd size and 800 samples, more than the window holds, test rounding and the dropping of
    // old samples.
    QTest::newRow("62 min, full, odd size")
        << QStringLiteral("60min") << repeated(800, 3300) << QSize(237, 131);
    QTest::newRow("62 min, large window")
        << QStringLiteral("60min") << repeated(300, 3000) + repeated(444, 3400) << QSize(480, 300);
}

// Ticks and columns are filled, not stroked, for speed: the pixels must be the pens'.
void TestGraphView::drawsWhatThePensStroke()
{
    QFETCH(QString, graphTime);
    QFETCH(QList<int>, samples);
    QFETCH(QSize, size);
    setGraphTime(graphTime);
    GraphView view(nullptr);
    view.resize(size);
    view.updateData(&samples, lifeRecord);

    // The expected lines are worked out separately from the same size, window, samples and cell
    // type; the view's filled ticks and columns must cover exactly the pixels the 2-px pens would.
    const GraphGeometry::Chart chart
        = GraphGeometry::chart(size, view.timeWindowMinutes(), &samples, lifeRecord.cellType);
    QCOMPARE(paintOnBlack(view), strokedChart(chart, size));
}

void TestGraphView::partialRepaintMatchesFullPaint_data()
{
    QTest::addColumn<QRect>("part");
    QTest::newRow("middle") << QRect(60, 10, 80, 60);
    QTest::newRow("right edge and axis") << QRect(200, 100, 40, 50);
    QTest::newRow("bottom left") << QRect(0, 120, 50, 30);
}

// A partial expose paints only its part, but it must be the same chart.
void TestGraphView::partialRepaintMatchesFullPaint()
{
    QFETCH(QRect, part);
    setGraphTime(QStringLiteral("15min"));
    GraphView view(nullptr);
    view.resize(width, height);
    QList<int> samples = repeated(100, 3000) + repeated(100, 3400);
    view.updateData(&samples, lifeRecord);

    const PaintCheck::PartPaints paints = PaintCheck::paintPart(view, part);
    QCOMPARE(paints.alone, paints.full);
    // A part that stayed all black would match trivially, so the part must contain some of the
    // chart.
    QVERIFY(contains(paints.alone, sampleGreen) || contains(paints.alone, axisGray));
}

// A line that leaves the drawn chart as it is paints nothing; a sample that the intake
// adds after handing the line on, as it does, is on the screen once events are handled.
void TestGraphView::repaintsOnlyAChangedChart()
{
    setGraphTime(QStringLiteral("15min"));
    auto *view = new GraphView(nullptr);
    ShownOnPanel shown(view, QSize(width, height));
    QList<int> samples = repeated(192, 3000);
    view->updateData(&samples, lifeRecord);
    // onScreen is used to run the panel's events and grab what it shows; paints counts the view's
    // paint events.
    QVERIFY(QTest::qWaitForWindowExposed(&shown.panel));
    shown.onScreen();

    shown.paints = 0;
    // The same list with the same contents leaves the chart unchanged, so no paint may follow.
    view->updateData(&samples, lifeRecord);
    shown.onScreen();
    QCOMPARE(shown.paints, 0);

    view->updateData(&samples, lifeRecord);
    // The sample is added after updateData has already been called, yet exactly one paint shows
    // it, so the view uses the list as it stands when the events are run.
    samples << 3400; // the newest sample, 35 px higher at the right edge
    const QImage image = shown.onScreen();
    QCOMPARE(shown.paints, 1);
    QCOMPARE(image.pixel(width - 1, 40), sampleGreen);
    // Four pixels to the left the columns are still 3000 mV high (about y 70), so row 40 is black
    // there.
    QCOMPARE(image.pixel(width - 5, 40), black);
}

void TestGraphView::screenFollowsShapeChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("resized") << "resized";
    QTest::newRow("time window") << "time window";
    QTest::newRow("cell type") << "cell type";
}

// After a change of shape the screen shows what a view made afresh draws.
void TestGraphView::screenFollowsShapeChanges()
{
    QFETCH(QString, change);
    setGraphTime(QStringLiteral("15min"));
    auto *view = new GraphView(nullptr);
    ShownOnPanel shown(view, QSize(width, height));
    QList<int> samples = repeated(300, 3000) + repeated(300, 3300);
    // A copy, so the cell-type change below leaves lifeRecord as LiFe for the other tests.
    Tervox3Data record = lifeRecord;
    view->updateData(&samples, record);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.panel));
    const QImage before = shown.onScreen();

    if (change == QLatin1String("resized")) {
        view->resize(width - 60, height - 20);
    } else if (change == QLatin1String("time window")) {
        setGraphTime(QStringLiteral("60min"));
        view->loadTimeWindow();
        // After reloading the time window the test asks for the repaint itself.
        view->update();
    } else {
        record.cellType = Tervox3Data::LiPo;
        view->updateData(&samples, record);
    }
    // The panel keeps its size when the view shrinks, so only the view's own area is compared.
    const QImage after = shown.onScreen().copy(QRect(QPoint(), view->size()));

    GraphView fresh(nullptr);
    fresh.resize(view->size());
    fresh.updateData(&samples, record);
    const QImage expected = paintOnBlack(fresh);
    QCOMPARE(after, expected);
    // Without a visible change, matching a freshly made view would prove nothing.
    QVERIFY(after != before.copy(QRect(QPoint(), view->size())));
}

void TestGraphView::historyOfTheWidestWindowDrawsTheSame_data()
{
    QTest::addColumn<QString>("graphTime");
    QTest::addColumn<int>("viewWidth");
    for (const char *graphTime : {"15min", "30min", "60min"}) {
        for (int viewWidth : {240, 333, 480}) {
            QTest::addRow("%s, %d px", graphTime, viewWidth)
                << QString::fromLatin1(graphTime) << viewWidth;
        }
    }
}

// The intake keeps only the newest samples of a long process; every time window
// draws them as it draws the whole history.
void TestGraphView::historyOfTheWidestWindowDrawsTheSame()
{
    QFETCH(QString, graphTime);
    QFETCH(int, viewWidth);
    setGraphTime(graphTime);
    QList<int> history;
    for (int k = 0; k < 3000; ++k)
        history << 2300 + (k * 37) % 1400;
    // Only the newest SampleHistoryLength samples are kept, as the intake keeps them.
    QList<int> kept = history.mid(history.size() - ChargerCore::SampleHistoryLength);

    GraphView view(nullptr);
    view.resize(viewWidth, height);
    view.updateData(&history, lifeRecord);
    const QImage whole = paintOnBlack(view);
    // The third argument is the count of older samples dropped, so the view places the kept
    // samples where they lay in the whole history.
    view.updateData(&kept, lifeRecord, history.size() - kept.size());
    QCOMPARE(paintOnBlack(view), whole);
    QVERIFY(contains(whole, sampleGreen));
}

QTEST_MAIN(TestGraphView)
#include "tst_graphview.moc"
