/*
 * Checks how ReplayClock turns the time stamps of recorded lines, in seconds, into the wait in
 * milliseconds before each line is shown at a chosen speed. Each data row feeds stamps to one
 * clock in order and compares the waits it returns. Further cases cover changing the speed partway
 * through a wait, a restart that times the next line as a first line, and the display names of
 * speeds.
 */
#include "replayclock.h"

#include <QtTest>

using Delays = QVector<qint64>;
using TimeStamps = QVector<int>;

class TestReplayClock : public QObject
{
    Q_OBJECT

private slots:
    void delaysFollowTheTimeStamps_data();
    void delaysFollowTheTimeStamps();
    void speedChangeMidWait_data();
    void speedChangeMidWait();
    void restartTimesTheNextLineAsFirst();
    void speedNames_data();
    void speedNames();
};

void TestReplayClock::delaysFollowTheTimeStamps_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<TimeStamps>("times"); // s
    QTest::addColumn<Delays>("delays");    // ms before each line

    // At 1x a stamp step of 5 s is a 5000 ms wait. The first line never waits, whatever its stamp.
    QTest::newRow("true pace, 5 s steps")
        << 1.0 << TimeStamps {0, 5, 10, 15} << Delays {0, 5000, 5000, 5000};
    // 5 s at 60x is 83.3 ms, given as 83; the 60 s step from 10 to 70 is exactly 1000 ms.
    QTest::newRow("60x rounds to whole ms")
        << 60.0 << TimeStamps {0, 5, 10, 70} << Delays {0, 83, 83, 1000};
    QTest::newRow("10x irregular gaps and an equal stamp")
        << 10.0 << TimeStamps {0, 3, 7, 7, 20} << Delays {0, 300, 400, 0, 1300};
    QTest::newRow("a recording that starts late in its process")
        << 1.0 << TimeStamps {1200, 1205} << Delays {0, 5000};
    // There is no cap on long gaps: 3600 s at 60x still waits the full 60000 ms.
    QTest::newRow("a lost link: one long gap kept at its length")
        << 60.0 << TimeStamps {0, 3600, 3605} << Delays {0, 60000, 83};
    // 4 s at 60x is 66.7 ms and is expected as 67, so waits are rounded to the nearest millisecond
    // rather than cut off. A stamp lower than the one before waits 0, and later stamps are timed
    // from that lower stamp.
    QTest::newRow("time goes back: the next process starts at once")
        << 60.0 << TimeStamps {3790, 3794, 0, 5} << Delays {0, 67, 0, 83};
    // Even a one-second step back counts as a new start, and the following step of 5 s from 104 to
    // 109 waits in full.
    QTest::newRow("time goes back by one second only")
        << 1.0 << TimeStamps {100, 105, 104, 109} << Delays {0, 5000, 0, 5000};
    QTest::newRow("fastest never waits")
        << ReplayClock::Fastest << TimeStamps {0, 5, 3600} << Delays {0, 0, 0};
    QTest::newRow("a negative speed is the fastest") << -3.0 << TimeStamps {0, 5} << Delays {0, 0};
    // The span here is 4294967295 s. In milliseconds that needs 64-bit arithmetic, since int holds
    // neither the seconds nor the product.
    QTest::newRow("stamps at the ends of the int range do not overflow")
        << 1.0 << TimeStamps {-2147483647 - 1, 2147483647} << Delays {0, qint64(4294967295) * 1000};
}

void TestReplayClock::delaysFollowTheTimeStamps()
{
    QFETCH(double, speed);
    QFETCH(TimeStamps, times);
    QFETCH(Delays, delays);

    ReplayClock clock(speed);
    Delays got;
    // The same clock receives every stamp, so each wait depends on the stamp passed just before
    // it.
    for (const int time : times)
        got << clock.delayBefore(time);
    QCOMPARE(got, delays);
}

void TestReplayClock::speedChangeMidWait_data()
{
    QTest::addColumn<double>("oldSpeed");
    QTest::addColumn<qint64>("remainingMs"); // left of the wait at the old speed
    QTest::addColumn<double>("newSpeed");
    QTest::addColumn<qint64>("newRemainingMs");
    QTest::addColumn<qint64>("nextDelayMs"); // before a line 5 s later, at the new speed

    // Time left is scaled by old speed over new: 3000 ms at 1x becomes 3000 × 1 / 60 = 50 ms at
    // 60x.
    QTest::newRow("1x to 60x") << 1.0 << qint64(3000) << 60.0 << qint64(50) << qint64(83);
    QTest::newRow("60x to 1x") << 60.0 << qint64(50) << 1.0 << qint64(3000) << qint64(5000);
    QTest::newRow("10x to 10x") << 10.0 << qint64(123) << 10.0 << qint64(123) << qint64(500);
    QTest::newRow("10x to fastest")
        << 10.0 << qint64(400) << ReplayClock::Fastest << qint64(0) << qint64(0);
    QTest::newRow("fastest to 1x")
        << ReplayClock::Fastest << qint64(0) << 1.0 << qint64(0) << qint64(5000);
    QTest::newRow("nothing left") << 1.0 << qint64(0) << 60.0 << qint64(0) << qint64(83);
    // A negative remainder means the wait is already past its end; it comes back as 0 instead of
    // being scaled.
    QTest::newRow("overdue counts as nothing left")
        << 1.0 << qint64(-20) << 10.0 << qint64(0) << qint64(500);
}

void TestReplayClock::speedChangeMidWait()
{
    QFETCH(double, oldSpeed);
    QFETCH(qint64, remainingMs);
    QFETCH(double, newSpeed);
    QFETCH(qint64, newRemainingMs);
    QFETCH(qint64, nextDelayMs);

    ReplayClock clock(oldSpeed);
    // This gives the clock a previous stamp, so that the call with 105 below measures a 5 s step
    // at the new speed.
    clock.delayBefore(100);
    QCOMPARE(clock.changeSpeed(newSpeed, remainingMs), newRemainingMs);
    // The expected speed is the new one raised to at least Fastest, so a speed below Fastest reads
    // back as Fastest.
    QCOMPARE(clock.speed(), qMax(newSpeed, ReplayClock::Fastest));
    QCOMPARE(clock.delayBefore(105), nextDelayMs);
}

void TestReplayClock::restartTimesTheNextLineAsFirst()
{
    ReplayClock clock(1);
    clock.delayBefore(0);
    QCOMPARE(clock.delayBefore(5), qint64(5000));
    // After restart the next stamp counts as a first line: 500 waits 0 even though it is far past
    // 5.
    clock.restart();
    QCOMPARE(clock.delayBefore(500), qint64(0));
    QCOMPARE(clock.delayBefore(505), qint64(5000));
}

void TestReplayClock::speedNames_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("name");
    // Names end in the multiplication sign, keep a fractional part as written (2.5), and Fastest
    // has a word of its own.
    QTest::newRow("1x") << 1.0 << QStringLiteral("1×");
    QTest::newRow("60x") << 60.0 << QStringLiteral("60×");
    QTest::newRow("fraction") << 2.5 << QStringLiteral("2.5×");
    QTest::newRow("fastest") << ReplayClock::Fastest << QStringLiteral("fastest");
}

void TestReplayClock::speedNames()
{
    QFETCH(double, speed);
    QFETCH(QString, name);
    QCOMPARE(ReplayClock::speedName(speed), name);
}

// The guiless main is enough here, because no widget is created.
QTEST_GUILESS_MAIN(TestReplayClock)
#include "tst_replayclock.moc"
