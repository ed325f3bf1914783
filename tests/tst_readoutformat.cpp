/*
 * Checks the text ReadoutFormat builds for the monitor's readouts and the style sheet it picks for
 * each cell. Each readouts row holds a lambda, so the same call runs once under the C default
 * locale and again under German. The system locale is pinned to German before the application
 * exists, which initTestCase confirms, and the default goes back to the system locale at the end.
 * The cell rows build a status line through StatusLines, parse it, and turn the returned style
 * sheets into a letter pattern to compare.
 */
#include "readoutformat.h"
#include "statuslines.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QtTest>

#include <functional>

using Readout = std::function<QString()>;
// Registering the std::function type lets it be a QTest column, so the formatting call is deferred
// until the test has chosen the locale.
Q_DECLARE_METATYPE(Readout)

namespace {

// A status line with per-cell data whose cells hold the given voltages (mV); the
// parser then works out the highest and lowest cell as it does for the charger.
Tervox3Data recordWithCells(int cellCount, const QList<int> &millivolts)
{
    return StatusLines::parsed(StatusLines::withCells(cellCount, millivolts, 13369));
}

// One letter per cell: W white, Y yellow, C cyan.
QString styleLetters(const QStringList &styles)
{
    QString letters;
    for (const QString &style : styles) {
        // Any style other than the three known ones becomes '?', so an unexpected style sheet
        // fails the comparison instead of matching by accident.
        if (style == ReadoutFormat::whiteStyle)
            letters += QLatin1Char('W');
        else if (style == ReadoutFormat::yellowStyle)
            letters += QLatin1Char('Y');
        else if (style == ReadoutFormat::cyanStyle)
            letters += QLatin1Char('C');
        else
            letters += QLatin1Char('?');
    }
    return letters;
}

} // namespace

class TestReadoutFormat : public QObject
{
    Q_OBJECT

public:
    // QTest's main calls initMain before creating the application, so the German system locale is
    // in place before anything reads it.
    static void initMain() { TestSupport::pinGermanSystemLocale(); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void readouts_data();
    void readouts();
    void meanCellMillivoltsTruncates();
    void cellStyleSheets_data();
    void cellStyleSheets();
};

void TestReadoutFormat::initTestCase()
{
    QCOMPARE(QString(QLocale::system().decimalPoint()), QStringLiteral(","));
}

void TestReadoutFormat::init()
{
    // readouts switches the default to German halfway through, so each row must start again from
    // C.
    QLocale::setDefault(QLocale::c());
}

void TestReadoutFormat::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

void TestReadoutFormat::readouts_data()
{
    QTest::addColumn<Readout>("readout");
    QTest::addColumn<QString>("inC");
    QTest::addColumn<QString>("inGerman");

    using R = ReadoutFormat;
    const QString degree(QChar(0x00B0));

    // The cell count is padded to two characters, so 4 cells and 12 cells give readouts of the
    // same width.
    QTest::newRow("type 4 LiFe") << Readout([] { return R::cellsAndType(4, Tervox3Data::LiFe); })
                                 << " 4xLiFe"
                                 << " 4xLiFe";
    QTest::newRow("type 12 LiFe") << Readout([] { return R::cellsAndType(12, Tervox3Data::LiFe); })
                                  << "12xLiFe"
                                  << "12xLiFe";
    // With no cells the type is not shown; like ModeNone it reads as five dashes.
    QTest::newRow("type without cells")
        << Readout([] { return R::cellsAndType(0, Tervox3Data::NiMh); }) << "-----"
        << "-----";
    QTest::newRow("mode none") << Readout([] { return R::mode(Tervox3Data::ModeNone); }) << "-----"
                               << "-----";
    QTest::newRow("mode charge") << Readout([] { return R::mode(Tervox3Data::Charge); }) << "Charge"
                                 << "Charge";
    QTest::newRow("mode discharge")
        << Readout([] { return R::mode(Tervox3Data::Discharge); }) << "Discharge"
        << "Discharge";

    // The mV value is rounded to two decimals in a field of width 5, so 0 gets a leading space and
    // 123456 mV widens to six characters.
    QTest::newRow("pack voltage") << Readout([] { return R::packVoltage(13369); }) << "13.37 V"
                                  << "13,37 V";
    QTest::newRow("pack voltage zero padded to width 5")
        << Readout([] { return R::packVoltage(0); }) << " 0.00 V"
        << " 0,00 V";
    QTest::newRow("pack voltage over 100 V widens")
        << Readout([] { return R::packVoltage(123456); }) << "123.46 V"
        << "123,46 V";
    QTest::newRow("cell voltage") << Readout([] { return R::cellVoltage(3.34225); }) << "3.342 Vc"
                                  << "3,342 Vc";
    QTest::newRow("mean cell volts")
        << Readout([] { return R::cellVoltage(R::meanCellVolts(13369, 4)); }) << "3.342 Vc"
        << "3,342 Vc";
    // 13371 / 4 is 3342.75 mV, which rounds to 3.343 V here, while meanCellMillivolts truncates
    // the same input to 3342; 13369 / 4 is 3342.25 and gives 3.342 either way.
    QTest::newRow("mean cell volts rounds, not truncates")
        << Readout([] { return R::cellVoltage(R::meanCellVolts(13371, 4)); }) << "3.343 Vc"
        << "3,343 Vc";
    QTest::newRow("mean cell volts without cells")
        << Readout([] { return R::cellVoltage(R::meanCellVolts(13369, 0)); }) << "0.000 Vc"
        << "0,000 Vc";

    QTest::newRow("charge current")
        << Readout([] { return R::current(2294, Tervox3Data::Charge); }) << " 2.29 A"
        << " 2,29 A";
    QTest::newRow("discharge current negated")
        << Readout([] { return R::current(2294, Tervox3Data::Discharge); }) << "-2.29 A"
        << "-2,29 A";
    // 24998 mA rounds up to 25.00 A; the sign is negated only for discharge.
    QTest::newRow("balancing current")
        << Readout([] { return R::current(24998, Tervox3Data::Balancing); }) << "25.00 A"
        << "25,00 A";

    QTest::newRow("energy") << Readout([] { return R::energy(2069); }) << "2.069Ah"
                            << "2,069Ah";
    // Below 100 Ah three decimals are shown and from 100000 mAh only two, so both 99.999 and
    // 100.00 stay six characters wide.
    QTest::newRow("energy 99999 mAh keeps 3 decimals")
        << Readout([] { return R::energy(99999); }) << "99.999Ah"
        << "99,999Ah";
    QTest::newRow("energy 100000 mAh has 2 decimals")
        << Readout([] { return R::energy(100000); }) << "100.00Ah"
        << "100,00Ah";
    QTest::newRow("energy largest") << Readout([] { return R::energy(999990); }) << "999.99Ah"
                                    << "999,99Ah";

    QTest::newRow("time") << Readout([] { return R::time(1, 3, 14); }) << "01:03:14"
                          << "01:03:14";
    QTest::newRow("time zero") << Readout([] { return R::time(0, 0, 0); }) << "00:00:00"
                               << "00:00:00";
    QTest::newRow("time over 99 hours widens")
        << Readout([] { return R::time(100, 0, 5); }) << "100:00:05"
        << "100:00:05";

    // The value is in tenths of a degree, so 193 reads as 19.3; 0 means no reading and gives
    // dashes.
    QTest::newRow("temperature") << Readout([] { return R::temperature(193); })
                                 << "19.3 " + degree + "C"
                                 << "19,3 " + degree + "C";
    QTest::newRow("temperature below 10 degrees padded")
        << Readout([] { return R::temperature(5); }) << " 0.5 " + degree + "C"
        << " 0,5 " + degree + "C";
    QTest::newRow("temperature below zero")
        << Readout([] { return R::temperature(-52); }) << "-5.2 " + degree + "C"
        << "-5,2 " + degree + "C";
    // The dashes take the system locale's decimal comma whatever the default locale.
    QTest::newRow("no temperature reading")
        << Readout([] { return R::temperature(0); }) << "--,- " + degree + "C"
        << "--,- " + degree + "C";

    // The value is shown with three decimals, so 64 reads as 0.064; 0 means not measured, and as
    // with temperature the placeholder keeps a comma even in the C row.
    QTest::newRow("resistance") << Readout([] { return R::resistance(64); }) << "Ri 0.064"
                                << "Ri 0,064";
    QTest::newRow("resistance over 1 ohm")
        << Readout([] { return R::resistance(1234); }) << "Ri 1.234"
        << "Ri 1,234";
    QTest::newRow("resistance not measured")
        << Readout([] { return R::resistance(0); }) << "Ri -,---"
        << "Ri -,---";

    QTest::newRow("balancing level") << Readout([] { return R::balancingLevel(40); }) << "B: 40 %"
                                     << "B: 40 %";
    QTest::newRow("balancing level full")
        << Readout([] { return R::balancingLevel(100); }) << "B: 100 %"
        << "B: 100 %";

    QTest::newRow("volts") << Readout([] { return R::volts(3.34); }) << "3.340 V"
                           << "3,340 V";
    // The cell number is padded to two characters and the mV value shown as volts with three
    // decimals; 0 mV prints as 0.000, not as a placeholder.
    QTest::newRow("first cell") << Readout([] { return R::cellReadout(1, 3345); }) << " 1: 3.345"
                                << " 1: 3,345";
    QTest::newRow("twelfth cell") << Readout([] { return R::cellReadout(12, 2852); }) << "12: 2.852"
                                  << "12: 2,852";
    QTest::newRow("empty cell") << Readout([] { return R::cellReadout(16, 0); }) << "16: 0.000"
                                << "16: 0,000";
}

void TestReadoutFormat::readouts()
{
    QFETCH(Readout, readout);

    // The same lambda runs twice: first under init's C default, then after the default becomes
    // German, while the system locale stays German throughout.
    QTEST(readout(), "inC");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTEST(readout(), "inGerman");
}

void TestReadoutFormat::meanCellMillivoltsTruncates()
{
    QCOMPARE(ReadoutFormat::meanCellMillivolts(13369, 4), 3342);
    QCOMPARE(ReadoutFormat::meanCellMillivolts(13371, 4), 3342);
    // Zero cells give 0 rather than a division by zero.
    QCOMPARE(ReadoutFormat::meanCellMillivolts(13369, 0), 0);
}

void TestReadoutFormat::cellStyleSheets_data()
{
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<QList<int>>("millivolts");
    QTest::addColumn<QString>("colours");

    // The highest cell gets yellow, the lowest cyan and the rest white; on ties the higher cell
    // number takes the colour, and when all cells are equal only the last one gets cyan.
    QTest::newRow("first balancing line") << 4 << QList<int> {3345, 3340, 3341, 3343} << "YCWW";
    QTest::newRow("highest shared: the higher cell number wins")
        << 4 << QList<int> {3345, 3340, 3345, 3343} << "WCYW";
    QTest::newRow("lowest shared: the higher cell number wins")
        << 4 << QList<int> {3340, 3345, 3340, 3343} << "WYCW";
    QTest::newRow("all equal: last cell cyan, none yellow")
        << 4 << QList<int> {3300, 3300, 3300, 3300} << "WWWC";
    QTest::newRow("one cell") << 1 << QList<int> {3300} << "C";
    QTest::newRow("two levels only") << 3 << QList<int> {3300, 3400, 3400} << "CWY";
    QTest::newRow("sixteen cells") << 16
                                   << QList<int> {3300, 3301, 3302, 3303, 3304, 3305, 3306, 3307,
                                          3308, 3309, 3310, 3311, 3312, 3313, 3314, 3315}
                                   << "CWWWWWWWWWWWWWWY";
    // A count of 0 gives no styles even though a voltage is supplied.
    QTest::newRow("no cells") << 0 << QList<int> {3300} << "";
    // The header has room for 99 cells; the record holds 16.
    QTest::newRow("cell count beyond the record")
        << 20
        << QList<int> {3300, 3301, 3302, 3303, 3304, 3305, 3306, 3307, 3308, 3309, 3310, 3311, 3312,
               3313, 3314, 3290}
        << "WWWWWWWWWWWWWWYC";
}

void TestReadoutFormat::cellStyleSheets()
{
    QFETCH(int, cellCount);
    QFETCH(QList<int>, millivolts);

    // recordWithCells goes through the parser, so the highest and lowest cells are those it finds;
    // with a count of 20 only the record's 16 cells get styles.
    const Tervox3Data data = recordWithCells(cellCount, millivolts);
    QTEST(styleLetters(ReadoutFormat::cellStyleSheets(data)), "colours");
}

QTEST_GUILESS_MAIN(TestReadoutFormat)
#include "tst_readoutformat.moc"
