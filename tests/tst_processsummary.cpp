/*
 * Checks ProcessSummary by feeding it Tervox3Data lines, parsed from recorded charge files or
 * built by the helpers below, then reading back duration, charge, energy, temperature and cell
 * extremes. For the recordings, energy and duration are also worked out straight from the
 * comma-separated text, so the class is checked against numbers it did not produce. The text()
 * checks follow the default locale, so init resets it to C before each test and textOfCharge sets
 * it per row.
 */
#include "processsummary.h"
#include "recordingfiles.h"
#include "tervox3data.h"

#include <QLocale>
#include <QtTest>

namespace {

using RecordingFiles::recordingLines;

// A line of a 4-cell charge with the given values (mV, mA, 0.1 degree Celsius, mAh).
Tervox3Data chargeLine(int time, int voltage, int current, int temperature = 0, int energy = 0)
{
    Tervox3Data data;
    data.mode = Tervox3Data::Charge;
    data.cellType = Tervox3Data::LiFe;
    data.cellCount = 4;
    data.time = time;
    data.voltage = voltage;
    data.current = current;
    data.temperature = temperature;
    data.energy = energy;
    return data;
}

Tervox3Data cellLine(int time, std::initializer_list<int> cells)
{
    // Starts from chargeLine's 13000 mV, 1000 mA line and replaces its cell count of 4 with the
    // list length, so {3300, 3310, 3290} gives three cells stored in cellVoltage from index 0 in
    // that order.
    Tervox3Data data = chargeLine(time, 13000, 1000);
    data.flag5 = 'B';
    data.cellCount = int(cells.size());
    int k = 0;
    for (int cell : cells)
        data.cellVoltage[k++] = cell;
    return data;
}

// The energy worked out apart from the class under test, from the raw fields: each
// line's power weighted by half the time to its neighbours (the trapezoid rule
// regrouped per sample), in Wh.
double independentEnergyWh(const QList<QByteArray> &lines)
{
    QVector<double> times;
    QVector<double> powers;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        times << fields.at(1).toInt();
        // Fields 1, 2 and 3 are read as the time in seconds, the voltage in mV and the current in
        // mA; the voltage becomes a double before the product, so 12000 mV times 2000 mA gives 24
        // W without integer arithmetic.
        powers << double(fields.at(2).toInt()) * fields.at(3).toInt() / 1e6; // W
    }
    double joules = 0;
    for (int i = 0; i < times.size(); ++i) {
        // The first and last samples clamp to their own index, so they weigh half of their single
        // interval: times 0 and 3600 at 10 W and 30 W give 10·3600/2 + 30·3600/2 = 72000 J, which
        // is 20 Wh.
        const double before = times.at(qMax(i - 1, 0));
        const double after = times.at(qMin(i + 1, times.size() - 1));
        joules += powers.at(i) * (after - before) / 2;
    }
    return joules / 3600;
}

int independentDuration(const QList<QByteArray> &lines)
{
    return lines.last().split(',').at(1).toInt() - lines.first().split(',').at(1).toInt();
}

} // namespace

class TestProcessSummary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recording_data();
    void recording();
    void textOfCharge_data();
    void textOfCharge();
    void processWithoutTemperatureOrCells();
    void energyIsTrapezoid();
    void temperatureIgnoresMissingReadings();
    void cellsFromLastLineWithCellData();
    void reset();
};

void TestProcessSummary::init()
{
    // textOfCharge leaves a German default locale behind, and the later text checks expect a
    // decimal point.
    QLocale::setDefault(QLocale::c());
}

void TestProcessSummary::recording_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("charge");
    QTest::addColumn<bool>("hasTemperature");
    QTest::addColumn<int>("maxTemperature");
    QTest::addColumn<bool>("hasCells");
    QTest::addColumn<int>("lowestCell");
    QTest::addColumn<int>("highestCell");
    // Charge is in mAh, temperature in tenths of a degree (236 reads as 23.6 °C) and cells in mV;
    // C08-1 has neither temperature nor cell data, so its zeros are never compared.
    QTest::newRow("C04-7") << QStringLiteral(":/files/C04-7.acp") << 2069 << true << 236 << true
                           << 3644 << 3651;
    QTest::newRow("C08-1") << QStringLiteral(":/files/C08-1.acp") << 1758 << false << 0 << false
                           << 0 << 0;
}

void TestProcessSummary::recording()
{
    QFETCH(QString, path);
    QFETCH(int, charge);
    QFETCH(bool, hasTemperature);
    QFETCH(int, maxTemperature);
    QFETCH(bool, hasCells);
    QFETCH(int, lowestCell);
    QFETCH(int, highestCell);
    const QList<QByteArray> lines = recordingLines(path);
    QVERIFY2(!lines.isEmpty(), qPrintable(path));

    ProcessSummary summary;
    Tervox3Data data;
    for (const QByteArray &line : lines) {
        QVERIFY(data.parse(QString::fromLatin1(line.trimmed())));
        summary.addLine(data);
    }
    QCOMPARE(summary.lineCount(), lines.size());
    QCOMPARE(summary.durationSeconds(), independentDuration(lines));
    QCOMPARE(summary.chargeMah(), charge);
    const double energy = independentEnergyWh(lines);
    // Requiring more than 1 Wh keeps the relative tolerance from passing trivially on zero; one
    // part in 1e9 leaves room only for rounding from a different summation order.
    QVERIFY(energy > 1.0);
    QVERIFY2(qAbs(summary.energyWh() - energy) < 1e-9 * energy,
        qPrintable(QStringLiteral("%1 Wh, expected %2 Wh").arg(summary.energyWh()).arg(energy)));
    QCOMPARE(summary.hasTemperature(), hasTemperature);
    if (hasTemperature)
        QCOMPARE(summary.maxTemperature(), maxTemperature);
    QCOMPARE(summary.hasCells(), hasCells);
    if (hasCells) {
        QCOMPARE(summary.lowestCellVoltage(), lowestCell);
        QCOMPARE(summary.highestCellVoltage(), highestCell);
        QCOMPARE(summary.cellSpread(), highestCell - lowestCell);
    }
}

void TestProcessSummary::textOfCharge_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("temperatureLine");
    QTest::addColumn<QString>("cellsLine");
    QTest::addColumn<QChar>("decimalPoint");
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("Max temperature: 23.6 °C")
                       << QStringLiteral("Cells: 3.644 – 3.651 V (spread 7 mV)") << QChar('.');
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("Max temperature: 23,6 °C")
                           << QStringLiteral("Cells: 3,644 – 3,651 V (spread 7 mV)") << QChar(',');
}

void TestProcessSummary::textOfCharge()
{
    QFETCH(QString, locale);
    QFETCH(QString, temperatureLine);
    QFETCH(QString, cellsLine);
    QFETCH(QChar, decimalPoint);
    QLocale::setDefault(QLocale(locale));
    const QList<QByteArray> lines = recordingLines(QStringLiteral(":/files/C04-7.acp"));
    QVERIFY(!lines.isEmpty());
    ProcessSummary summary;
    Tervox3Data data;
    for (const QByteArray &line : lines) {
        QVERIFY(data.parse(QString::fromLatin1(line.trimmed())));
        summary.addLine(data);
    }
    // QString::number ignores the locale, so its point is swapped for the row's decimal character
    // to match what text() produces.
    const QString energy = QString::number(independentEnergyWh(lines), 'f', 1)
                               .replace(QLatin1Char('.'), decimalPoint);
    const QStringList expected {QStringLiteral("Duration: 1:03:14"),
        // No thousands separator, in any locale.
        QStringLiteral("Charge: 2069 mAh"), QStringLiteral("Energy: %1 Wh").arg(energy),
        temperatureLine, cellsLine};
    QCOMPARE(summary.text().split(QLatin1Char('\n')), expected);
}

void TestProcessSummary::processWithoutTemperatureOrCells()
{
    ProcessSummary summary;
    // Two lines an hour apart at 12 V and 2 A: 24 W for 3600 s is 24.0 Wh, and Charge shows the
    // last line's 2010 mAh rather than the 2000 mAh rise; with temperature 0 and no cells only
    // three lines appear.
    summary.addLine(chargeLine(100, 12000, 2000, 0, 10));
    summary.addLine(chargeLine(3700, 12000, 2000, 0, 2010));
    QCOMPARE(summary.text().split(QLatin1Char('\n')),
        QStringList({QStringLiteral("Duration: 1:00:00"), QStringLiteral("Charge: 2010 mAh"),
            QStringLiteral("Energy: 24.0 Wh")}));
}

// 10 W at 0 s rising to 30 W at 3600 s: 20 Wh (10 Wh or 30 Wh with a rectangle rule).
// An interval of no time adds nothing.
void TestProcessSummary::energyIsTrapezoid()
{
    ProcessSummary summary;
    summary.addLine(chargeLine(0, 10000, 1000));
    summary.addLine(chargeLine(3600, 10000, 3000));
    QCOMPARE(summary.energyWh(), 20.0);
    // A second line at 3600 s: its zero-length interval keeps 20 Wh even though the power jumps to
    // 150 W.
    summary.addLine(chargeLine(3600, 50000, 3000));
    QCOMPARE(summary.energyWh(), 20.0);
    // 20 A at 100 V: the product of mV and mA does not fit 32 bits.
    summary.addLine(chargeLine(7200, 100000, 20000));
    // From 150 W at 3600 s to 2000 W at 7200 s the trapezoid adds their mean, 1075 W, for one
    // hour.
    QCOMPARE(summary.energyWh(), 20.0 + (150.0 + 2000.0) / 2);
}

void TestProcessSummary::temperatureIgnoresMissingReadings()
{
    ProcessSummary summary;
    // A temperature of 0 counts as no reading: the first line alone gives none, and the later 0
    // does not beat -3.5 °C as the maximum.
    summary.addLine(chargeLine(0, 12000, 0, 0));
    QVERIFY(!summary.hasTemperature());
    summary.addLine(chargeLine(5, 12000, 0, -50));
    summary.addLine(chargeLine(10, 12000, 0, 0));
    summary.addLine(chargeLine(15, 12000, 0, -35));
    QVERIFY(summary.hasTemperature());
    QCOMPARE(summary.maxTemperature(), -35);
    QVERIFY(summary.text().contains(QStringLiteral("Max temperature: -3.5 °C")));
}

void TestProcessSummary::cellsFromLastLineWithCellData()
{
    ProcessSummary summary;
    summary.addLine(cellLine(0, {3300, 3310, 3290}));
    summary.addLine(cellLine(5, {3401, 3420, 3399}));
    // This line comes from chargeLine without cell values, yet the extremes stay those of the
    // second line: 3399 and 3420 mV, spread 21.
    summary.addLine(chargeLine(10, 13000, 1000));
    QVERIFY(summary.hasCells());
    QCOMPARE(summary.lowestCellVoltage(), 3399);
    QCOMPARE(summary.highestCellVoltage(), 3420);
    QCOMPARE(summary.cellSpread(), 21);
    QVERIFY(summary.text().endsWith(QStringLiteral("Cells: 3.399 – 3.420 V (spread 21 mV)")));
}

void TestProcessSummary::reset()
{
    ProcessSummary summary;
    QVERIFY(summary.isEmpty());
    summary.addLine(cellLine(0, {3300, 3310}));
    summary.addLine(chargeLine(60, 10000, 1000, 250, 17));
    QVERIFY(!summary.isEmpty());
    summary.reset();
    QVERIFY(summary.isEmpty());
    summary.addLine(chargeLine(600, 10000, 1000));
    // Duration and energy of 0 show the earlier lines are gone; with the 60 s line kept the
    // duration would be 540 s.
    QCOMPARE(summary.durationSeconds(), 0);
    QCOMPARE(summary.energyWh(), 0.0);
    QVERIFY(!summary.hasTemperature());
    QVERIFY(!summary.hasCells());
}

QTEST_GUILESS_MAIN(TestProcessSummary)
#include "tst_processsummary.moc"
