/*
 * Exercises ProcessGuard, which checks charger status lines against limits for temperature, cell
 * voltage, cell spread and process time, together with GuardSettings, which loads and saves those
 * limits in QSettings, and the guard section of ProcessSummary. Each test builds status lines with
 * line(), passes them to ProcessGuard::check and compares the guards named in the returned
 * crossings. startProcess is called between processes: it lets every guard fire again, and
 * crossing times then count from the first line of the new process. Settings tests start from a
 * store cleared by init, so every load sees only what the test itself wrote.
 */
#include "guardsettings.h"
#include "processguard.h"
#include "processsummary.h"
#include "settingskeys.h"
#include "testsupport.h"

#include <QLocale>
#include <QSettings>
#include <QtTest>

// Declared so that these types can fill data-driven test columns read by QFETCH and be compared
// with QCOMPARE.
Q_DECLARE_METATYPE(ProcessGuard::Guard)
Q_DECLARE_METATYPE(ProcessGuard::Action)
Q_DECLARE_METATYPE(Tervox3Data)

namespace {

using Guards = QVector<ProcessGuard::Guard>;

// A charge line at the given time (s) and temperature (0.1 degree Celsius) with the
// given cell voltages (mV) as per-cell data; no cells gives a line without them.
Tervox3Data line(int time, int temperature, std::initializer_list<int> cells = {},
    Tervox3Data::CellType cellType = Tervox3Data::LiPo)
{
    Tervox3Data data;
    data.mode = Tervox3Data::Charge;
    data.cellType = cellType;
    // Both flags are fixed characters; only flag5 and cellCount differ between lines with and
    // without cells.
    data.flag3 = '_';
    data.time = time;
    data.temperature = temperature;
    data.flag5 = cells.size() > 0 ? 'B' : '_';
    // A line without cells still reports 4 cells and writes no cellVoltage entry, so the guard
    // cannot rely on cellCount alone to know that per-cell data is absent.
    data.cellCount = cells.size() > 0 ? int(cells.size()) : 4;
    int k = 0;
    for (int cell : cells)
        data.cellVoltage[k++] = cell;
    if (cells.size() > 0) {
        // Max and min come from the given cells, so a single cell gives a spread of zero, as the
        // row "spread of one cell" expects.
        data.maxCellVoltage = *std::max_element(cells.begin(), cells.end());
        data.minCellVoltage = *std::min_element(cells.begin(), cells.end());
    } else {
        // Left over from an earlier line with cells: a line without them must not
        // be judged by these.
        data.maxCellVoltage = 9000;
        data.minCellVoltage = 1000;
    }
    return data;
}

// Every guard warns; process time after 10 minutes.
ProcessGuard::Limits allWarn()
{
    ProcessGuard::Limits limits;
    // Sets the action of every guard to Warn, so any exceeded limit shows up in the result of
    // check.
    std::fill(std::begin(limits.action), std::end(limits.action), ProcessGuard::Warn);
    // In minutes: 10 gives the 600 s at which "time at limit" passes, while "time above" at 601 s
    // crosses.
    limits.maxProcessTime = 10;
    return limits;
}

// Keeps only the guard of each crossing, in the order check returned them, so tests compare which
// limits fired without their values or times.
Guards guardsOf(const QVector<ProcessGuard::Crossing> &crossings)
{
    Guards guards;
    for (const ProcessGuard::Crossing &crossing : crossings)
        guards << crossing.guard;
    return guards;
}

const int lipoTop = 4250; // mV: the default LiPo limit, 50 mV above a full cell

} // namespace

// Each _data slot fills columns that QFETCH reads in the slot of the same name, which runs once
// per row.
class TestProcessGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaults();
    void defaultCellVoltages_data();
    void defaultCellVoltages();
    void limits_data();
    void limits();
    void actions_data();
    void actions();
    void oncePerProcess();
    void chemistryOfEachProcess();
    void describe_data();
    void describe();
    void summaryListsCrossings();
    void settingsRoundTrip();
    void storedCellVoltageLimit_data();
    void storedCellVoltageLimit();
    void settingsRefuseInvalidValues_data();
    void settingsRefuseInvalidValues();
};

// Runs once before all tests, ahead of init, which clears the settings before each test.
void TestProcessGuard::initTestCase()
{
    TestSupport::isolateSettings();
}

// Runs before each test: every test starts from an empty store, and the C locale fixes the decimal
// point that describe's texts are compared against.
void TestProcessGuard::init()
{
    TestSupport::clearSettings();
    QLocale::setDefault(QLocale::c());
}

void TestProcessGuard::defaults()
{
    // A Limits built without settings watches only temperature and cell voltage; temperature is in
    // tenths of a degree (500 is 50.0 °C) and spread in mV.
    const ProcessGuard::Limits limits;
    QCOMPARE(limits.action[ProcessGuard::Temperature], ProcessGuard::Warn);
    QCOMPARE(limits.action[ProcessGuard::CellVoltage], ProcessGuard::Warn);
    QCOMPARE(limits.action[ProcessGuard::CellSpread], ProcessGuard::Off);
    QCOMPARE(limits.action[ProcessGuard::ProcessTime], ProcessGuard::Off);
    QCOMPARE(limits.maxTemperature, 500);
    QCOMPARE(limits.maxCellSpread, 100);
}

void TestProcessGuard::defaultCellVoltages_data()
{
    QTest::addColumn<int>("cellType");
    QTest::addColumn<int>("limit");
    QTest::newRow("LiPo") << int(Tervox3Data::LiPo) << 4250;
    QTest::newRow("LiHV") << int(Tervox3Data::LiHV) << 4400;
    QTest::newRow("LiFe") << int(Tervox3Data::LiFe) << 3700;
    QTest::newRow("LiIo") << int(Tervox3Data::LiIo) << 4150;
    QTest::newRow("LiTa") << int(Tervox3Data::LiTa) << 2900;
    QTest::newRow("Pb") << int(Tervox3Data::Pb) << 2500;
    QTest::newRow("NiCd") << int(Tervox3Data::NiCd) << ProcessGuard::NoLimit;
    QTest::newRow("NiMh") << int(Tervox3Data::NiMh) << ProcessGuard::NoLimit;
    QTest::newRow("LiS") << int(Tervox3Data::LiS) << ProcessGuard::NoLimit;
    QTest::newRow("LiXX") << int(Tervox3Data::LiXX) << ProcessGuard::NoLimit;
}

// Nothing stored: each chemistry is held to its full-charge voltage plus 50 mV, and a
// chemistry whose voltage is no safe criterion is not watched, however high it goes.
void TestProcessGuard::defaultCellVoltages()
{
    QFETCH(int, cellType);
    QFETCH(int, limit);
    // With the store emptied by init, load returns the built-in table for each chemistry.
    const ProcessGuard::Limits limits = GuardSettings::load(QSettings());
    QCOMPARE(limits.maxCellVoltage[cellType], limit);

    ProcessGuard guard(limits);
    // For a watched chemistry the probe is 1 mV over the limit, 4251 for LiPo; for an unwatched
    // one it is 5000 mV, above every limit in the table, so no crossing proves the chemistry is
    // not watched.
    const int above = limit == ProcessGuard::NoLimit ? 5000 : limit + 1;
    QCOMPARE(guardsOf(guard.check(line(0, 0, {above, above}, Tervox3Data::CellType(cellType)))),
        limit == ProcessGuard::NoLimit ? Guards() : Guards {ProcessGuard::CellVoltage});
    // The guard has already fired for CellVoltage; startProcess lets it fire again, so the
    // following check tests the comparison itself rather than the once-per-process rule.
    guard.startProcess();
    // A value equal to the limit is not above it: limits are exclusive.
    if (limit != ProcessGuard::NoLimit)
        QVERIFY(guard.check(line(0, 0, {limit, limit}, Tervox3Data::CellType(cellType))).isEmpty());
}

void TestProcessGuard::limits_data()
{
    QTest::addColumn<Tervox3Data>("data");
    QTest::addColumn<Guards>("crossed");

    const Guards none;
    QTest::newRow("temperature below") << line(0, 499) << none;
    QTest::newRow("temperature at limit") << line(0, 500) << none;
    QTest::newRow("temperature above") << line(0, 501) << Guards {ProcessGuard::Temperature};
    QTest::newRow("no temperature reading") << line(0, 0, {3000, 3000}) << none;
    // The highest cell decides: max is 4250, exactly the limit, and the spread of 50 mV stays
    // under 100.
    QTest::newRow("cell at limit") << line(0, 0, {lipoTop, lipoTop - 50}) << none;
    // The cells are 4190, 4251 and 4190, a spread of 61 mV, so only CellVoltage fires.
    QTest::newRow("cell above") << line(0, 0, {lipoTop - 60, lipoTop + 1, lipoTop - 60})
                                << Guards {ProcessGuard::CellVoltage};
    QTest::newRow("LiPo overcharged to 4.30 V")
        << line(0, 0, {4300, 4200}, Tervox3Data::LiPo) << Guards {ProcessGuard::CellVoltage};
    QTest::newRow("LiFe cell above its own limit")
        << line(0, 0, {3701, 3701}, Tervox3Data::LiFe) << Guards {ProcessGuard::CellVoltage};
    // The placeholder max of 9000 and min of 1000 of a line without cells would cross both
    // CellVoltage and CellSpread if the guard read them.
    QTest::newRow("line without cells") << line(0, 300) << none;
    // Spread is max minus min: 3400 - 3300 = 100 equals maxCellSpread and passes, while 3401 in
    // the next row gives 101.
    QTest::newRow("spread at limit") << line(0, 0, {3300, 3400}) << none;
    QTest::newRow("spread above") << line(0, 0, {3300, 3401, 3350})
                                  << Guards {ProcessGuard::CellSpread};
    QTest::newRow("spread of one cell") << line(0, 0, {3300}) << none;
    // Time is in seconds, compared against maxProcessTime of 10 minutes, which is 600 s.
    QTest::newRow("time at limit") << line(600, 0) << none;
    QTest::newRow("time above") << line(601, 0) << Guards {ProcessGuard::ProcessTime};
    // 4251 and 3000 cross the voltage limit and give a spread of 1251; the crossings come back in
    // the order Temperature, CellVoltage, CellSpread, ProcessTime.
    QTest::newRow("all at once") << line(601, 501, {lipoTop + 1, 3000})
                                 << Guards {ProcessGuard::Temperature, ProcessGuard::CellVoltage,
                                        ProcessGuard::CellSpread, ProcessGuard::ProcessTime};
}

void TestProcessGuard::limits()
{
    QFETCH(Tervox3Data, data);
    QFETCH(Guards, crossed);
    // allWarn switches every guard on, so the expected list is exactly the limits that were
    // exceeded.
    ProcessGuard guard(allWarn());
    QCOMPARE(guardsOf(guard.check(data)), crossed);
}

void TestProcessGuard::actions_data()
{
    QTest::addColumn<ProcessGuard::Action>("action");
    QTest::addColumn<bool>("alarms");
    QTest::addColumn<bool>("stops");

    QTest::newRow("off") << ProcessGuard::Off << false << false;
    QTest::newRow("warn") << ProcessGuard::Warn << true << false;
    QTest::newRow("warn and stop") << ProcessGuard::WarnAndStop << true << true;
}

void TestProcessGuard::actions()
{
    QFETCH(ProcessGuard::Action, action);
    QFETCH(bool, alarms);
    QFETCH(bool, stops);
    ProcessGuard::Limits limits;
    limits.action[ProcessGuard::Temperature] = action;
    // CellVoltage is switched off so that the 4350 mV cell cannot add a second crossing; only the
    // temperature action varies between rows.
    limits.action[ProcessGuard::CellVoltage] = ProcessGuard::Off;
    ProcessGuard guard(limits);

    // 650 is 65.0 °C, above the default limit of 50.0 °C.
    const QVector<ProcessGuard::Crossing> crossings = guard.check(line(0, 650, {lipoTop + 100}));
    // Off yields no crossing at all, rather than a crossing whose action is Off.
    QCOMPARE(crossings.size(), alarms ? 1 : 0);
    QCOMPARE(ProcessGuard::asksToStop(crossings), stops);
    if (alarms) {
        // Each crossing carries its action, the measured value and the limit it exceeded, in the
        // guard's own units.
        QCOMPARE(crossings.first().action, action);
        QCOMPARE(crossings.first().value, 650);
        QCOMPARE(crossings.first().limit, 500);
    }
}

void TestProcessGuard::oncePerProcess()
{
    ProcessGuard guard(allWarn());
    QVERIFY(guard.check(line(100, 300)).isEmpty());
    // 510 exceeds 500 and fires Temperature; the lines at 165 s (still above) and 170 s (back
    // below) stay silent.
    QCOMPARE(guardsOf(guard.check(line(160, 510))), Guards {ProcessGuard::Temperature});
    QVERIFY(guard.check(line(165, 520)).isEmpty());
    QVERIFY(guard.check(line(170, 300)).isEmpty());
    // A second guard in the same process still alarms, once.
    QCOMPARE(
        guardsOf(guard.check(line(175, 530, {lipoTop + 5}))), Guards {ProcessGuard::CellVoltage});
    // The cell voltage stays over its limit, but CellVoltage does not fire twice in one process.
    QVERIFY(guard.check(line(180, 530, {lipoTop + 5})).isEmpty());

    // After startProcess every guard may fire again, and crossing times count from the first line
    // of the new process: 65 - 5 = 60 s.
    guard.startProcess();
    // This line crosses nothing but starts the new process's clock at 5 s.
    const QVector<ProcessGuard::Crossing> again = guard.check(line(5, 0));
    QVERIFY(again.isEmpty());
    const QVector<ProcessGuard::Crossing> next = guard.check(line(65, 505));
    QCOMPARE(guardsOf(next), Guards {ProcessGuard::Temperature});
    QCOMPARE(next.first().time, 60);
}

void TestProcessGuard::chemistryOfEachProcess()
{
    ProcessGuard guard(allWarn());
    const int cell = 3900; // below the LiPo limit, above the LiFe one
    QVERIFY(cell > 3700);
    // The cell type is read from each line: the same cells pass as LiPo and cross as LiFe once
    // startProcess has begun a new process.
    QVERIFY(guard.check(line(0, 0, {cell, cell}, Tervox3Data::LiPo)).isEmpty());
    guard.startProcess();
    const QVector<ProcessGuard::Crossing> crossings
        = guard.check(line(0, 0, {cell, cell}, Tervox3Data::LiFe));
    QCOMPARE(guardsOf(crossings), Guards {ProcessGuard::CellVoltage});
    // The limit reported is the one for the chemistry of the line.
    QCOMPARE(crossings.first().limit, 3700);
}

void TestProcessGuard::describe_data()
{
    QTest::addColumn<ProcessGuard::Guard>("guard");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");

    // Formatting depends on the guard: tenths of a degree with one decimal, mV as volts with three
    // decimals, spread in whole mV, seconds as h:mm:ss, so 3605 s becomes 1:00:05.
    QTest::newRow("temperature") << ProcessGuard::Temperature << 523 << 500
                                 << "Temperature 52.3 °C above the limit of 50.0 °C";
    QTest::newRow("cell voltage") << ProcessGuard::CellVoltage << 4262 << 4250
                                  << "Cell voltage 4.262 V above the limit of 4.250 V";
    QTest::newRow("cell spread") << ProcessGuard::CellSpread << 130 << 100
                                 << "Cell spread 130 mV above the limit of 100 mV";
    QTest::newRow("process time") << ProcessGuard::ProcessTime << 3605 << 3600
                                  << "Process time 1:00:05 above the limit of 1:00:00";
}

void TestProcessGuard::describe()
{
    QFETCH(ProcessGuard::Guard, guard);
    QFETCH(int, value);
    QFETCH(int, limit);
    QFETCH(QString, text);
    // The braced values are the guard, an action, the value, the limit and a time of 0; the
    // expected text shows neither action nor time.
    QCOMPARE(ProcessGuard::describe({guard, ProcessGuard::Warn, value, limit, 0}), text);
}

void TestProcessGuard::summaryListsCrossings()
{
    ProcessSummary summary;
    summary.addLine(line(0, 300));
    // A summary with no crossings has no Guards section at all.
    QVERIFY(!summary.text().contains(QStringLiteral("Guards")));
    // The crossing time is given in seconds and shown as h:mm:ss: 754 s is 0:12:34, under a
    // heading at the end of the text.
    summary.addGuardCrossing(QStringLiteral("Temperature 52.3 °C above the limit of 50.0 °C"), 754);
    QVERIFY(summary.text().endsWith(QStringLiteral(
        "\nGuards crossed:\nafter 0:12:34: Temperature 52.3 °C above the limit of 50.0 °C")));
    // reset drops the crossings along with the rest of the summary.
    summary.reset();
    QVERIFY(summary.guardCrossings().isEmpty());
}

void TestProcessGuard::settingsRoundTrip()
{
    QSettings settings;
    // Loading first keeps the fields left untouched, such as the LiPo limit, at their defaults.
    ProcessGuard::Limits limits = GuardSettings::load(settings);
    QCOMPARE(limits.maxCellVoltage[Tervox3Data::LiPo], lipoTop);
    limits.action[ProcessGuard::CellSpread] = ProcessGuard::WarnAndStop;
    limits.action[ProcessGuard::Temperature] = ProcessGuard::Off;
    limits.maxTemperature = 420;
    limits.maxCellVoltage[Tervox3Data::LiFe] = 3650;
    limits.maxCellSpread = 40;
    limits.maxProcessTime = 90;
    GuardSettings::save(settings, limits);
    // Flushes the store before the keys are read back and a fresh QSettings loads them.
    settings.sync();

    // Actions are stored as words: WarnAndStop is written as "stop".
    QCOMPARE(
        settings.value(QStringLiteral("guard/cell_spread")).toString(), QStringLiteral("stop"));
    // Each chemistry has a key of its own, so changing LiFe leaves LiPo at its default.
    QCOMPARE(settings.value(QStringLiteral("guard/cell_voltage_max_mv_life")).toInt(), 3650);
    const ProcessGuard::Limits loaded = GuardSettings::load(QSettings());
    for (int i = 0; i < ProcessGuard::GuardCount; ++i)
        QCOMPARE(loaded.action[i], limits.action[i]);
    QCOMPARE(loaded.maxTemperature, 420);
    QCOMPARE(loaded.maxCellVoltage[Tervox3Data::LiFe], 3650);
    QCOMPARE(loaded.maxCellVoltage[Tervox3Data::LiPo], lipoTop);
    QCOMPARE(loaded.maxCellSpread, 40);
    QCOMPARE(loaded.maxProcessTime, 90);
}

void TestProcessGuard::storedCellVoltageLimit_data()
{
    QTest::addColumn<int>("cellType");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("loaded");
    // Stored values may be ints or strings; the string "off" loads as NoLimit, and a stored LiPo
    // value is used instead of the default.
    QTest::newRow("an older default stays") << int(Tervox3Data::LiPo) << QVariant(4350) << 4350;
    QTest::newRow("the user's own limit")
        << int(Tervox3Data::LiFe) << QVariant(QStringLiteral("3650")) << 3650;
    QTest::newRow("a watched chemistry switched off")
        << int(Tervox3Data::LiPo) << QVariant(QStringLiteral("off")) << ProcessGuard::NoLimit;
    // NiMh, unwatched by default, is watched once a limit is stored for it.
    QTest::newRow("an unwatched chemistry given a limit")
        << int(Tervox3Data::NiMh) << QVariant(1850) << 1850;
}

// A value in the store is kept as it was written, whatever the defaults are now; and a
// chemistry switched off is written so that loading it gives Off again.
void TestProcessGuard::storedCellVoltageLimit()
{
    QFETCH(int, cellType);
    QFETCH(QVariant, stored);
    QFETCH(int, loaded);
    QSettings settings;
    // cellVoltageKey gives the key of one chemistry, the same key that save writes.
    settings.setValue(GuardSettings::cellVoltageKey(cellType), stored);
    ProcessGuard::Limits limits = GuardSettings::load(settings);
    QCOMPARE(limits.maxCellVoltage[cellType], loaded);

    GuardSettings::save(settings, limits);
    QCOMPARE(GuardSettings::load(settings).maxCellVoltage[cellType], loaded);
    // Compared as strings because the value may have been stored either as an int or as text.
    QCOMPARE(settings.value(GuardSettings::cellVoltageKey(cellType)).toString(), stored.toString());
}

void TestProcessGuard::settingsRefuseInvalidValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");

    // Each row stores one bad value; load must ignore it, leaving that setting and all the others
    // at their defaults.
    QTest::newRow("action unknown") << SettingsKeys::guardTemperature << QVariant("loud");
    QTest::newRow("temperature not a number")
        << SettingsKeys::guardTemperatureMax << QVariant("hot");
    QTest::newRow("temperature zero") << SettingsKeys::guardTemperatureMax << QVariant(0);
    // The rows probe both ends of the ranges: zero, and a value just past a maximum.
    QTest::newRow("temperature too high") << SettingsKeys::guardTemperatureMax << QVariant(151);
    QTest::newRow("cell voltage negative")
        << GuardSettings::cellVoltageKey(Tervox3Data::LiPo) << QVariant(-4200);
    // A voltage written in volts is not a whole number of mV and is refused.
    QTest::newRow("cell voltage in volts")
        << GuardSettings::cellVoltageKey(Tervox3Data::LiPo) << QVariant("4.2");
    QTest::newRow("spread too high") << SettingsKeys::guardCellSpreadMax << QVariant(2001);
    QTest::newRow("time zero") << SettingsKeys::guardProcessTimeMax << QVariant(0);
}

void TestProcessGuard::settingsRefuseInvalidValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QSettings settings;
    settings.setValue(key, stored);
    const ProcessGuard::Limits loaded = GuardSettings::load(settings);
    // Compared against a default-constructed Limits, so a refused value must leave every field as
    // if nothing had been stored.
    const ProcessGuard::Limits defaults;
    for (int i = 0; i < ProcessGuard::GuardCount; ++i)
        QCOMPARE(loaded.action[i], defaults.action[i]);
    QCOMPARE(loaded.maxTemperature, defaults.maxTemperature);
    QCOMPARE(loaded.maxCellVoltage[Tervox3Data::LiPo], defaults.maxCellVoltage[Tervox3Data::LiPo]);
    QCOMPARE(loaded.maxCellSpread, defaults.maxCellSpread);
    QCOMPARE(loaded.maxProcessTime, defaults.maxProcessTime);
}

// Runs the tests without a GUI application; the moc include supplies the meta-object of the test
// class declared in this file.
QTEST_GUILESS_MAIN(TestProcessGuard)
#include "tst_processguard.moc"
