#include "recordthinner.h"
#include "statuslines.h"

#include <QtTest>

#include <algorithm>

namespace {

// A record of a 4-cell charge at time t (s) with the given pack voltage (mV).
Tervox3Data record(int time, int voltage, int current = 2000, int temperature = 250)
{
    static const Tervox3Data charging = StatusLines::parsed(StatusLines::line(
        QStringLiteral("#04C07____B2"), 0, 13000, {3300, 3300, 3300, 3300}, 2000, 250));
    Tervox3Data data = charging;
    data.time = time;
    data.voltage = voltage;
    data.current = current;
    data.temperature = temperature;
    return data;
}

} // namespace

// The thinned series of a process: bounded however long the process, and still
// showing its first and last moments and every peak and dip.
class TestRecordThinner : public QObject
{
    Q_OBJECT

private slots:
    void shortProcessKeepsEveryRecord();
    void longProcessIsBoundedAndKeepsItsExtremes_data();
    void longProcessIsBoundedAndKeepsItsExtremes();
};

void TestRecordThinner::shortProcessKeepsEveryRecord()
{
    RecordThinner thinner;
    for (int i = 0; i < 500; ++i)
        thinner.add(record(5 * i, 13000 + i));
    const QVector<Tervox3Data> kept = thinner.records();
    QCOMPARE(kept.size(), 500);
    QCOMPARE(kept.at(123).voltage, 13123);
}

void TestRecordThinner::longProcessIsBoundedAndKeepsItsExtremes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("perSecond");
    QTest::newRow("a day, one line a second") << 86400 << 1;
    // The charger's clock counts to 99999 s: a longer source repeats its seconds.
    QTest::newRow("two million lines, 20 a second") << 2000000 << 20;
}

void TestRecordThinner::longProcessIsBoundedAndKeepsItsExtremes()
{
    QFETCH(int, count);
    QFETCH(int, perSecond);
    const int spike = count / 3;
    const int dip = 2 * count / 3;
    RecordThinner thinner;
    for (int i = 0; i < count; ++i) {
        const int voltage = i == spike ? 16900 : i == dip ? 9000 : 13000 + (i % 7);
        const int temperature = i == dip + 11 ? 555 : 250;
        thinner.add(record(i / perSecond, voltage, 2000 + (i % 3), temperature));
    }
    const QVector<Tervox3Data> kept = thinner.records();
    // First, last and the extremes of voltage, current, temperature and four cells.
    const int mostPerBucket = 2 + 2 * (3 + 4);
    QVERIFY2(kept.size() <= RecordThinner::MaxBuckets * mostPerBucket,
        qPrintable(QString::number(kept.size())));
    QCOMPARE(kept.first().time, 0);
    QCOMPARE(kept.last().time, (count - 1) / perSecond);
    QVERIFY(std::is_sorted(kept.cbegin(), kept.cend(),
        [](const Tervox3Data &a, const Tervox3Data &b) { return a.time < b.time; }));
    const auto has
        = [&](auto predicate) { return std::any_of(kept.cbegin(), kept.cend(), predicate); };
    QVERIFY(has([](const Tervox3Data &r) { return r.voltage == 16900; }));
    QVERIFY(has([](const Tervox3Data &r) { return r.voltage == 9000; }));
    QVERIFY(has([](const Tervox3Data &r) { return r.temperature == 555; }));
    QVERIFY(has([](const Tervox3Data &r) { return r.current == 2002; }));
}

QTEST_GUILESS_MAIN(TestRecordThinner)
#include "tst_recordthinner.moc"
