#include "balancerwiev.h"
#include "paintcheck.h"
#include "tervox3data.h"

#include <QPainter>
#include <QtTest>

namespace {

using PaintCheck::allBlack;
using PaintCheck::countInRow;
using PaintCheck::paintOnBlack;

const QRgb black = QColor(Qt::black).rgb();
const QRgb barGreen = QColor(Qt::green).rgb();
const QRgb markRed = QColor(Qt::red).rgb();
const QRgb lineGray = QColor(Qt::lightGray).rgb();

constexpr int width = 240;
constexpr int height = 200; // chart from y 28 to 160, mean line at 94

Tervox3Data balancerRecord(const QVector<int> &cells)
{
    Tervox3Data data;
    data.flag5 = 'B';
    data.cellCount = cells.size();
    for (int i = 0; i < cells.size(); ++i) {
        data.cellVoltage[i] = cells.at(i);
        data.cellBalance[i] = 0;
    }
    return data;
}

// What a single cell number looks like, drawn on its own at its baseline.
QImage numberAlone(
    const QWidget &view, const QString &digit, const QColor &colour, const QPoint &baseline)
{
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // The font's point size must come out at the widget's resolution.
    constexpr double inchesPerMetre = 1 / 0.0254;
    image.setDotsPerMeterX(qRound(view.logicalDpiX() * inchesPerMetre));
    image.setDotsPerMeterY(qRound(view.logicalDpiY() * inchesPerMetre));
    QPainter painter(&image);
    painter.setFont(view.font());
    painter.setPen(colour);
    painter.drawText(baseline, digit);
    return image;
}

} // namespace

class TestBalancerWiev : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nothingBeforeFirstRecord();
    void workedExample();
    void cellNumbersInColour();
    void oneCell();
    void cellsFarApartAreCutAndMarked();
    void twelveCellsNumbered();
    void fullBalanceOnUpperLine();
    void paintsCurrentRecordContents();
    void partialRepaintMatchesFullPaint_data();
    void partialRepaintMatchesFullPaint();
    void repaintsOnlyAChangedChart();

private:
    QScopedPointer<BalancerWiev> view;
};

void TestBalancerWiev::init()
{
    view.reset(new BalancerWiev(nullptr));
    view->resize(width, height);
}

void TestBalancerWiev::nothingBeforeFirstRecord()
{
    QVERIFY(allBlack(paintOnBlack(*view)));
}

void TestBalancerWiev::workedExample()
{
    Tervox3Data data = balancerRecord({3345, 3340, 3341, 3343});
    view->updateData(data);
    const QImage image = paintOnBlack(*view);

    // Bars start at x 29, 81, 133, 185; the first is +3 mV, one pixel at y 93.
    for (int x : {29, 81, 133, 185})
        QVERIFY(image.pixel(x, 94) == barGreen || image.pixel(x, 93) == barGreen);
    QCOMPARE(countInRow(image, 93, barGreen, 20, 70), 26);
    QCOMPARE(image.pixel(29, 92), black);
    QVERIFY(image.pixel(28, 93) != barGreen);
    QVERIFY(image.pixel(55, 93) != barGreen);
    // The second (-2 mV) reaches y 95 below the mean line.
    QCOMPARE(image.pixel(81, 95), barGreen);
    QCOMPARE(image.pixel(81, 96), black);

    // Dotted mean line at 94, solid guides at 61 and 127, across the whole width.
    const int meanDots = countInRow(image, 94, lineGray, 0, 29);
    QVERIFY(meanDots > 5 && meanDots < 29);
    QCOMPARE(countInRow(image, 61, lineGray), width);
    QCOMPARE(countInRow(image, 127, lineGray), width);
    QCOMPARE(countInRow(image, 60, lineGray) + countInRow(image, 62, lineGray), 0);

    // Balance area between the dotted lines at 170 and 195; the 0 % marks on the lower one.
    QVERIFY(countInRow(image, 170, lineGray) > width / 4);
    for (int x : {29, 81, 133, 185}) {
        QCOMPARE(image.pixel(x + 10, 195), markRed);
        QCOMPARE(image.pixel(x + 10, 190), black);
    }
}

void TestBalancerWiev::cellNumbersInColour()
{
    Tervox3Data data = balancerRecord({3345, 3340, 3341, 3343});
    view->updateData(data);
    const QImage image = paintOnBlack(*view);

    const QVector<QColor> colours {Qt::yellow, Qt::cyan, Qt::white, Qt::white};
    for (int i = 0; i < 4; ++i) {
        const QPoint baseline(38 + 52 * i, 18);
        const QRect area(baseline.x() - 4, 0, 40, 24);
        const QImage expected = numberAlone(*view, QString::number(i + 1), colours.at(i), baseline);
        QCOMPARE(image.copy(area), expected.copy(area));
        QVERIFY(!allBlack(expected.copy(area)));
    }
}

void TestBalancerWiev::oneCell()
{
    Tervox3Data data = balancerRecord({3300});
    view->updateData(data);
    const QImage image = paintOnBlack(*view);
    // Bar 80 px wide from x 80, one pixel high on the mean line.
    QCOMPARE(countInRow(image, 94, barGreen), 80);
    QCOMPARE(countInRow(image, 93, barGreen) + countInRow(image, 95, barGreen), 0);
    const QRect area(80 + 36 - 4, 0, 40, 24);
    QCOMPARE(image.copy(area),
        numberAlone(*view, QStringLiteral("1"), Qt::cyan, QPoint(116, 18)).copy(area));
}

void TestBalancerWiev::cellsFarApartAreCutAndMarked()
{
    Tervox3Data data = balancerRecord({3000, 3300});
    view->updateData(data);
    const QImage image = paintOnBlack(*view);
    // Cell 2 (high) is cut at the top edge of the chart, cell 1 at the bottom edge.
    QCOMPARE(image.pixel(160, 28), barGreen);
    QCOMPARE(image.pixel(160, 27), markRed);
    QCOMPARE(image.pixel(70, 159), barGreen);
    QCOMPARE(image.pixel(70, 161), markRed);
    QCOMPARE(image.pixel(70, 27), black);
    QCOMPARE(image.pixel(160, 161), black);
}

void TestBalancerWiev::twelveCellsNumbered()
{
    Tervox3Data data
        = balancerRecord({3460, 3474, 3456, 3461, 3460, 3461, 3462, 3463, 3464, 3465, 3457, 3470});
    view->updateData(data);
    const QImage image = paintOnBlack(*view);

    // Bars 14 px wide, 18 px apart from x 14; numbers at 17 + 18 i.
    const QString digits = QStringLiteral("123456789012");
    for (int i = 0; i < 12; ++i) {
        const QPoint baseline(17 + 18 * i, 18);
        const QRect area(baseline.x() - 2, 0, 18, 24);
        const QColor colour = i == 1 ? Qt::yellow : i == 2 ? Qt::cyan : Qt::white;
        const QImage expected = numberAlone(*view, digits.mid(i, 1), colour, baseline);
        QVERIFY2(image.copy(area) == expected.copy(area), qPrintable(QString::number(i)));
    }
}

void TestBalancerWiev::fullBalanceOnUpperLine()
{
    Tervox3Data data = balancerRecord({3345, 3340, 3341, 3343});
    data.cellBalance[0] = 100;
    view->updateData(data);
    const QImage image = paintOnBlack(*view);
    QCOMPARE(image.pixel(39, 170), markRed);
    QVERIFY(image.pixel(39, 195) != markRed);
    QCOMPARE(image.pixel(91, 195), markRed);
    QVERIFY(image.pixel(91, 170) != markRed);
}

// The view keeps the record's address: a later paint shows what the record holds then.
void TestBalancerWiev::paintsCurrentRecordContents()
{
    Tervox3Data data = balancerRecord({3345, 3340, 3341, 3343});
    view->updateData(data);
    data.flag5 = '_';
    QVERIFY(allBlack(paintOnBlack(*view)));
    data.flag5 = 'B';
    data.cellCount = 0;
    QVERIFY(allBlack(paintOnBlack(*view)));
    data.cellCount = 1;
    QCOMPARE(countInRow(paintOnBlack(*view), 94, barGreen), 80);
}

void TestBalancerWiev::partialRepaintMatchesFullPaint_data()
{
    QTest::addColumn<QRect>("part");
    QTest::newRow("bars") << QRect(60, 80, 100, 40);
    QTest::newRow("numbers") << QRect(30, 0, 60, 25);
    QTest::newRow("balance area") << QRect(120, 160, 120, 40);
}

// A partial expose paints only its part, but it must be the same chart.
void TestBalancerWiev::partialRepaintMatchesFullPaint()
{
    QFETCH(QRect, part);
    Tervox3Data data = balancerRecord({3345, 3300, 3341, 3390});
    data.cellBalance[3] = 50;
    view->updateData(data);

    const PaintCheck::PartPaints paints = PaintCheck::paintPart(*view, part);
    QVERIFY(!allBlack(paints.full));
    QCOMPARE(paints.alone, paints.full);
}

// A line that leaves the bars as they are paints nothing; one that moves a bar is on
// the screen at once, as a view made afresh draws it.
void TestBalancerWiev::repaintsOnlyAChangedChart()
{
    auto *shownView = new BalancerWiev(nullptr);
    PaintCheck::ShownOnPanel shown(shownView, QSize(width, height));
    Tervox3Data data = balancerRecord({3345, 3340, 3341, 3343});
    shownView->updateData(data);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.panel));
    shown.onScreen();

    shown.paints = 0;
    data.voltage += 1; // no part of the chart
    shownView->updateData(data);
    shown.onScreen();
    QCOMPARE(shown.paints, 0);

    data.cellVoltage[0] = 3390;
    shownView->updateData(data);
    const QImage image = shown.onScreen();
    QCOMPARE(shown.paints, 1);
    view->updateData(data);
    QCOMPARE(image, paintOnBlack(*view));
}

QTEST_MAIN(TestBalancerWiev)
#include "tst_balancerwiev.moc"
