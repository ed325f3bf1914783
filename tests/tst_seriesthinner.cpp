#include "seriesthinner.h"
#include "statuslines.h"
#include "tervox3data.h"

#include <QtTest>

#include <algorithm>

namespace {

// A 4-cell charge line at `time` with the pack voltage, current, temperature and the
// voltage of cell 1 given; the other cells at 3300 mV. Filled in from one parsed line,
// as a million lines are made.
Tervox3Data record(
    int time, int voltage, int current = 2000, int temperature = 250, int cell = 3300)
{
    static const Tervox3Data charge = StatusLines::parsed(StatusLines::line(
        QStringLiteral("#04C07____B2"), 0, 13000, {3300, 3300, 3300, 3300}, 2000, 250));
    Tervox3Data data = charge;
    data.time = time;
    data.voltage = voltage;
    data.current = current;
    data.temperature = temperature;
    data.cellVoltage[0] = cell;
    data.minCellVoltage = qMin(cell, 3300);
    data.maxCellVoltage = qMax(cell, 3300);
    return data;
}

QVector<int> times(const QVector<Tervox3Data> &records)
{
    QVector<int> result;
    for (const Tervox3Data &r : records)
        result << r.time;
    return result;
}

} // namespace

class TestSeriesThinner : public QObject
{
    Q_OBJECT

private slots:
    void shortSeriesIsKeptWhole();
    void longSeriesKeepsItsShape_data();
    void longSeriesKeepsItsShape();
};

void TestSeriesThinner::shortSeriesIsKeptWhole()
{
    SeriesThinner thinner(10);
    for (int i = 0; i < 80; ++i)
        thinner.add(record(i, 13000 + i));
    // Ten runs of eight lines: each keeps all of its lines.
    QCOMPARE(thinner.records().size(), 80);
    QCOMPARE(thinner.addedCount(), 80);
    thinner.clear();
    QCOMPARE(thinner.records().size(), 0);
    thinner.add(record(7, 13000));
    QCOMPARE(times(thinner.records()), QVector<int> {7});
}

void TestSeriesThinner::longSeriesKeepsItsShape_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("buckets");
    QTest::newRow("a day in 1000 runs") << 43200 << 1000;
    QTest::newRow("a million lines in 1000 runs") << 1000000 << 1000;
    QTest::newRow("odd length, few runs") << 12345 << 7;
}

// A slow rise with one short spike of every quantity somewhere in it: the thinned
// series is bounded, in order, starts and ends where the series does, and still
// holds every spike.
void TestSeriesThinner::longSeriesKeepsItsShape()
{
    QFETCH(int, length);
    QFETCH(int, buckets);
    const int voltageSpike = length / 3;
    const int currentDip = length / 2 + 1;
    const int hot = length - 7;
    const int cellSpike = length / 5 + 3;
    SeriesThinner thinner(buckets);
    for (int i = 0; i < length; ++i) {
        const int voltage = i == voltageSpike ? 20000 : 13000 + i % 1000;
        const int current = i == currentDip ? 0 : 2000;
        // No sensor (0) most of the time: never taken for the lowest temperature.
        const int temperature = i == hot ? 600 : (i % 2 ? 250 : 0);
        const int cell = i == cellSpike ? 3900 : 3300;
        thinner.add(record(i, voltage, current, temperature, cell));
    }
    const QVector<Tervox3Data> kept = thinner.records();
    QVERIFY2(
        kept.size() <= buckets * SeriesThinner::MaxKept, qPrintable(QString::number(kept.size())));
    QVERIFY(kept.size() >= qMin(length, buckets));
    const QVector<int> keptTimes = times(kept);
    QVERIFY(std::is_sorted(keptTimes.cbegin(), keptTimes.cend()));
    QVERIFY(std::adjacent_find(keptTimes.cbegin(), keptTimes.cend()) == keptTimes.cend());
    QCOMPARE(keptTimes.first(), 0);
    QCOMPARE(keptTimes.last(), length - 1);
    for (int spike : {voltageSpike, currentDip, hot, cellSpike})
        QVERIFY2(keptTimes.contains(spike), qPrintable(QString::number(spike)));
    QCOMPARE(thinner.addedCount(), qint64(length));
}

QTEST_GUILESS_MAIN(TestSeriesThinner)
#include "tst_seriesthinner.moc"
