/*
 * Replays progress reports through ProgressThrottle::admits, with done counting from 1 and each
 * report's time in ms, and collects the done values let through. The rows expect the first report
 * and the one reaching total to pass, and in between only those at least 100 ms after the last
 * admitted one, so 350 reports a millisecond apart yield 1, 101, 201, 301 and 350.
 */
#include "progressthrottle.h"

#include <QtTest>

// The throttle between a scan's files and the window's progress bar.
class TestProgressThrottle : public QObject
{
    Q_OBJECT

private slots:
    void admitsTenASecondAndTheLast_data();
    void admitsTenASecondAndTheLast();
};

void TestProgressThrottle::admitsTenASecondAndTheLast_data()
{
    QTest::addColumn<QVector<qint64>>("times"); // ms of each report, done = 1, 2, ...
    QTest::addColumn<int>("total");
    QTest::addColumn<QVector<int>>("admitted"); // the done values let through

    QTest::newRow("one file") << QVector<qint64> {5} << 1 << QVector<int> {1};
    QTest::newRow("a burst: the first and the last")
        << QVector<qint64> {0, 1, 2, 3, 4, 5} << 6 << QVector<int> {1, 6};
    QTest::newRow("one a millisecond for a third of a second") << [] {
        QVector<qint64> times;
        for (int ms = 0; ms < 350; ++ms)
            times << ms;
        return times;
    }() << 350 << QVector<int> {1, 101, 201, 301, 350};
    QTest::newRow("slow files pass each")
        << QVector<qint64> {0, 150, 300, 450} << 4 << QVector<int> {1, 2, 3, 4};
    // At 150 ms, 150 ms have passed since the first report but only 30 since the one admitted at
    // 120 ms, so done 4 is held back.
    QTest::newRow("the interval counts from the last admitted")
        << QVector<qint64> {0, 60, 120, 150, 230} << 10 << QVector<int> {1, 3, 5};
}

void TestProgressThrottle::admitsTenASecondAndTheLast()
{
    QFETCH(QVector<qint64>, times);
    QFETCH(int, total);
    QFETCH(QVector<int>, admitted);
    ProgressThrottle throttle;
    QVector<int> passed;
    for (int i = 0; i < times.size(); ++i) {
        if (throttle.admits(i + 1, total, times.at(i)))
            passed << i + 1;
    }
    QCOMPARE(passed, admitted);
}

QTEST_GUILESS_MAIN(TestProgressThrottle)
#include "tst_progressthrottle.moc"
