/*
 * Checks the voltage screen widget from outside. It finds the screen's labels by object name,
 * feeds it records parsed from status lines through updateData, and compares the label texts, each
 * cell label's own style sheet and, in one test, the painted pixels. The helpers summary, grid and
 * padded turn the four summary labels and the cell grid into string lists, so a whole screen
 * compares in one QCOMPARE. colours reduces each cell's style sheet to one letter. The default
 * locale is forced to C before every test function, so number formatting changes only where a data
 * row sets a locale itself.
 */
#include "ekranvoltage.h"
#include "statuslines.h"
#include "tervox3data.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QtTest>

namespace {

using StatusLines::balancingLine;
using StatusLines::parsed;
using StatusLines::twelveCellLine;
using StatusLines::withCells;

QLabel *label(const EkranVoltage &screen, const QString &name)
{
    // findChild searches all descendants and gives null when no label carries that name.
    return screen.findChild<QLabel *>(name);
}

QLabel *cell(const EkranVoltage &screen, int index)
{
    // Cell labels are named by zero-based index, so the label shown as cell 1 is voltageVol0.
    return label(screen, QStringLiteral("voltageVol%1").arg(index));
}

QStringList summary(const EkranVoltage &screen)
{
    QStringList texts;
    // The order here fixes the order of every expected summary list below. In the data rows the
    // first value equals withCells' third argument divided by the cell count: 13373 / 4 = 3343.25
    // mV, shown as 3.343 V.
    for (const char *name :
        {"voltageVoltage", "voltageVoltageMin", "voltageVoltageMax", "voltageVoltageDelta"})
        texts << label(screen, QLatin1String(name))->text();
    return texts;
}

QStringList grid(const EkranVoltage &screen)
{
    QStringList texts;
    // Reads every one of the MaxCells labels, used or not, so the expected lists must be padded to
    // that length.
    for (int k = 0; k < Tervox3Data::MaxCells; ++k)
        texts << cell(screen, k)->text();
    return texts;
}

QStringList padded(QStringList texts)
{
    // Pads with empty strings, the text an unused cell label is expected to hold.
    while (texts.size() < Tervox3Data::MaxCells)
        texts << QString();
    return texts;
}

// One letter per label, from its own style sheet: W white, Y yellow, C cyan, - none.
QString colours(const EkranVoltage &screen, int count)
{
    QString letters;
    for (int k = 0; k < count; ++k) {
        const QString style = cell(screen, k)->styleSheet();
        // The match is exact, leading space included, so other spacing or any extra property in
        // the label's own sheet yields '?'.
        if (style == QLatin1String(" color: white;"))
            letters += QLatin1Char('W');
        else if (style == QLatin1String(" color: yellow;"))
            letters += QLatin1Char('Y');
        else if (style == QLatin1String(" color: cyan;"))
            letters += QLatin1Char('C');
        else if (style.isEmpty())
            letters += QLatin1Char('-');
        else
            letters += QLatin1Char('?');
    }
    return letters;
}

// Per-hue pixel counts from huesIn. The three hues exclude one another: white needs a bright blue
// and a bright red, yellow needs almost no blue, and cyan needs almost no red.
struct Hues
{
    int yellow = 0;
    int cyan = 0;
    int white = 0;
};

// Counts the clearly coloured pixels of a region of a dark image.
Hues huesIn(const QImage &image, const QRect &region)
{
    Hues hues;
    // QRect's bottom and right are inclusive, hence the <= bounds.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Bright means above 160 in a channel and absent means below 90. A pixel in between
            // counts as nothing, so edge pixels blended with the dark background stay out. For
            // example (200, 200, 50) counts as yellow, and (200, 200, 120) counts as nothing.
            const bool r = c.red() > 160, g = c.green() > 160, b = c.blue() > 160;
            const bool noR = c.red() < 90, noB = c.blue() < 90;
            hues.yellow += r && g && noB;
            hues.cyan += noR && g && b;
            hues.white += r && g && b;
        }
    }
    return hues;
}

} // namespace

class TestEkranVoltage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void form();
    void gridCells();
    void showsRecord_data();
    void showsRecord();
    void twelveCellsAfterSixteen();
    void noCellsBlanksTheGrid();
    void paintsMarkedCellsInTheirColours();
};

void TestEkranVoltage::init()
{
    // Runs before every test function, so a locale set by one showsRecord row never leaks into the
    // next.
    QLocale::setDefault(QLocale::c());
}

void TestEkranVoltage::cleanupTestCase()
{
    // Restores the process-wide default once, after the last test function.
    QLocale::setDefault(QLocale::system());
}

void TestEkranVoltage::form()
{
    // Constructed without a parent and never shown; the checks read its children's state directly.
    EkranVoltage screen(nullptr);
    QCOMPARE(screen.objectName(), QStringLiteral("EkranVoltage"));
    QCOMPARE(screen.windowTitle(), QStringLiteral("EkranVoltage"));
    QCOMPARE(screen.size(), QSize(240, 320));
    QCOMPARE(summary(screen), QStringList({"0.000 V", "0.000 V", "0.000 V", "0 mV"}));
    QCOMPARE(grid(screen), padded({}));

    // The outer layout adds no margin or spacing. Its first item must be the panel voltageTlo,
    // which the sheet in paintsMarkedCellsInTheirColours paints black.
    QCOMPARE(screen.layout()->contentsMargins(), QMargins());
    QCOMPARE(screen.layout()->spacing(), 0);
    auto *panel = screen.findChild<QWidget *>(QStringLiteral("voltageTlo"));
    QVERIFY(panel);
    QCOMPARE(screen.layout()->itemAt(0)->widget(), panel);
    auto *column = qobject_cast<QVBoxLayout *>(panel->layout());
    QVERIFY(column);
    QCOMPARE(column->spacing(), 2);
    QCOMPARE(column->contentsMargins(), QMargins(0, 0, 0, 10));
    // Four items in order: summary row, spacer, grid, spacer. Indices 1 and 3 are checked as
    // spacers below.
    QCOMPARE(column->count(), 4);

    QLayout *summaryRow = column->itemAt(0)->layout();
    QCOMPARE(summaryRow->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(summaryRow->contentsMargins().bottom(), 0);
    QCOMPARE(summaryRow->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(
            qobject_cast<QLabel *>(summaryRow->itemAt(i)->widget())->alignment(), Qt::AlignCenter);
    QCOMPARE(column->itemAt(2)->layout()->objectName(), QStringLiteral("voltageGridLayout"));
    for (int index : {1, 3}) {
        // Each spacer asks for 20 by 60 px and may grow vertically, but the stretch factors
        // checked below give any extra height to the grid.
        QSpacerItem *spacer = column->itemAt(index)->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(20, 60));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }
    // Only the grid takes the height the spacers leave.
    QCOMPARE(QList<int>(
                 {column->stretch(0), column->stretch(1), column->stretch(2), column->stretch(3)}),
        QList<int>({0, 0, 1, 0}));
}

void TestEkranVoltage::gridCells()
{
    EkranVoltage screen(nullptr);
    auto *gridLayout = screen.findChild<QGridLayout *>(QStringLiteral("voltageGridLayout"));
    QVERIFY(gridLayout);
    QCOMPARE(gridLayout->spacing(), 0);
    QCOMPARE(gridLayout->count(), Tervox3Data::MaxCells);
    // Cells fill the grid row by row, four to a row. k = 5 sits at row 1, column 1, and k = 15 at
    // row 3, column 3.
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        QLabel *label = cell(screen, k);
        QVERIFY2(label, qPrintable(QString::number(k)));
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // getItemPosition takes the layout's item index rather than the widget, hence the indexOf
        // first.
        gridLayout->getItemPosition(
            gridLayout->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({k / 4, k % 4, 1, 1}));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // The style sheets address the grid through this property.
        QCOMPARE(label->property("voltageVol"), QVariant(true));
    }
}

void TestEkranVoltage::showsRecord_data()
{
    // Each row gives the default locale, the status line, the expected summary and grid texts, and
    // one colour letter per used cell.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("summary");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QString>("colours");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);

    // The cells read 3.345, 3.340, 3.341 and 3.343. The highest is yellow and the lowest cyan, the
    // rest white: "YCWW". The spread is 3345 − 3340 = 5 mV.
    QTest::newRow("first balancing line")
        << c << balancingLine << QStringList {"3.342 V", "3.340 V", "3.345 V", "5 mV"}
        << padded({" 1: 3.345", " 2: 3.340", " 3: 3.341", " 4: 3.343"}) << "YCWW";
    // The same record under German formatting: only the decimal point turns into a comma.
    QTest::newRow("first balancing line, decimal comma")
        << german << balancingLine << QStringList {"3,342 V", "3,340 V", "3,345 V", "5 mV"}
        << padded({" 1: 3,345", " 2: 3,340", " 3: 3,341", " 4: 3,343"}) << "YCWW";
    // The lowest cell is 4 (2.831) and the highest is 11 (2.903), hence C at position 4 and Y at
    // position 11. Cell numbers are right-aligned to two characters, " 1:" beside "10:".
    QTest::newRow("twelve cells") << c << twelveCellLine
                                  << QStringList {"2.872 V", "2.831 V", "2.903 V", "72 mV"}
                                  << padded({" 1: 2.854", " 2: 2.847", " 3: 2.897", " 4: 2.831",
                                         " 5: 2.885", " 6: 2.887", " 7: 2.836", " 8: 2.874",
                                         " 9: 2.846", "10: 2.876", "11: 2.903", "12: 2.852"})
                                  << "WWWCWWWWWWYW";
    // With two cells at the maximum, only the later one, cell 3, is marked yellow.
    QTest::newRow("two highest cells")
        << c << withCells(4, {3345, 3340, 3345, 3343}, 13373)
        << QStringList {"3.343 V", "3.340 V", "3.345 V", "5 mV"}
        << padded({" 1: 3.345", " 2: 3.340", " 3: 3.345", " 4: 3.343"}) << "WCYW";
    // When all cells are equal, no cell is yellow and only the last one is cyan.
    QTest::newRow("all cells equal") << c << withCells(3, {3300, 3300, 3300}, 9900)
                                     << QStringList {"3.300 V", "3.300 V", "3.300 V", "0 mV"}
                                     << padded({" 1: 3.300", " 2: 3.300", " 3: 3.300"}) << "WWC";
    // The spread is 3345 − 2290 = 1055 mV. The German group separator makes it "1.055 mV".
    QTest::newRow("spread over a volt, decimal comma")
        << german << withCells(2, {3345, 2290}, 5636)
        << QStringList {"2,818 V", "2,290 V", "3,345 V", "1.055 mV"}
        << padded({" 1: 3,345", " 2: 2,290"}) << "YC";
}

void TestEkranVoltage::showsRecord()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    QFETCH(QString, colours);

    // Set before the screen exists, so number formatting sees the row's locale whether it happens
    // at construction or on update; init resets it afterwards.
    QLocale::setDefault(locale);
    EkranVoltage screen(nullptr);
    Tervox3Data data = parsed(line);
    screen.updateData(data);
    QTEST(summary(screen), "summary");
    QTEST(grid(screen), "grid");
    // The global helper needs :: because the fetched local variable colours hides it.
    QCOMPARE(::colours(screen, colours.size()), colours);

    // The colour stays with the cell on the next record; the marks do not pile up.
    screen.updateData(data);
    QCOMPARE(::colours(screen, colours.size()), colours);
}

void TestEkranVoltage::twelveCellsAfterSixteen()
{
    EkranVoltage screen(nullptr);
    QList<int> sixteen;
    // 3400 to 3415 mV, rising, so cell 1 is the lowest and cell 16 the highest.
    for (int i = 0; i < 16; ++i)
        sixteen << 3400 + i;
    // 54520 is their sum: 16 × 3400 + (0 + … + 15) = 54400 + 120.
    Tervox3Data data = parsed(withCells(16, sixteen, 54520));
    screen.updateData(data);
    QCOMPARE(grid(screen).at(15), QStringLiteral("16: 3.415"));
    QCOMPARE(colours(screen, 16), QStringLiteral("CWWWWWWWWWWWWWWY"));

    data = parsed(twelveCellLine);
    screen.updateData(data);
    const QStringList texts = grid(screen);
    QCOMPARE(texts.mid(0, 12),
        QStringList({" 1: 2.854", " 2: 2.847", " 3: 2.897", " 4: 2.831", " 5: 2.885", " 6: 2.887",
            " 7: 2.836", " 8: 2.874", " 9: 2.846", "10: 2.876", "11: 2.903", "12: 2.852"}));
    QCOMPARE(texts.mid(12), QStringList({"", "", "", ""}));
    // The labels of the unused cells keep their colour but show nothing.
    QCOMPARE(colours(screen, 16), QStringLiteral("WWWCWWWWWWYWWWWY"));
}

void TestEkranVoltage::noCellsBlanksTheGrid()
{
    EkranVoltage screen(nullptr);
    Tervox3Data data = parsed(balancingLine);
    screen.updateData(data);

    // A record with zero cells. The grid empties, while the expected summary shows 0 as the first
    // value and 3.300 V as minimum and maximum.
    data = parsed(withCells(0, {3300}, 0));
    screen.updateData(data);
    QCOMPARE(summary(screen), QStringList({"0.000 V", "3.300 V", "3.300 V", "0 mV"}));
    QCOMPARE(grid(screen), padded({}));
}

void TestEkranVoltage::paintsMarkedCellsInTheirColours()
{
    EkranVoltage screen(nullptr);
    // The rules of the application's small style sheet for this screen.
    screen.setStyleSheet(QStringLiteral("QWidget#voltageTlo { background: black; }"
                                        "QLabel[voltageVol=\"true\"] { font: bold; color: white; "
                                        "font-size: 11px; }"));
    Tervox3Data data = parsed(balancingLine);
    screen.updateData(data);
    // The fixed size lays the labels out where the screen places them. grab() paints the widget
    // into a pixmap without showing it.
    screen.resize(240, 320);
    const QImage image = screen.grab().toImage();

    const auto huesOfCell = [&](int k) {
        QLabel *label = cell(screen, k);
        // mapTo turns the label's origin into screen coordinates, the coordinates of the grabbed
        // image.
        return huesIn(image, QRect(label->mapTo(&screen, QPoint(0, 0)), label->size()));
    };
    const Hues first = huesOfCell(0);
    QVERIFY(first.yellow > 0);
    QCOMPARE(first.cyan, 0);
    const Hues second = huesOfCell(1);
    QVERIFY(second.cyan > 0);
    QCOMPARE(second.yellow, 0);
    for (int k : {2, 3}) {
        const Hues plain = huesOfCell(k);
        QVERIFY(plain.white > 0);
        QCOMPARE(plain.yellow + plain.cyan, 0);
    }
    // Cell 5 is unused in a four-cell record, so its region must hold no coloured pixel at all.
    const Hues unused = huesOfCell(4);
    QCOMPARE(unused.white + unused.yellow + unused.cyan, 0);

    // The label's own sheet sets only the colour: the bold font still comes from the rule.
    QVERIFY(cell(screen, 0)->font().bold());
    // The colour from the label's sheet lands in the palette's WindowText role.
    QCOMPARE(cell(screen, 0)->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QCOMPARE(cell(screen, 1)->palette().color(QPalette::WindowText), QColor(Qt::cyan));
}

QTEST_MAIN(TestEkranVoltage)
#include "tst_ekranvoltage.moc"
