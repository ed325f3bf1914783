/*
 * Feeds byte deliveries into a LineSplitter and checks the lines it returns and the bytes it still
 * holds. feed returns the lines a delivery completes and keeps the unfinished tail, which pending
 * shows and clear discards. A line feed ends a line, a carriage return alone does not, and the
 * data rows pin which bytes are dropped on the way. The other tests check the cap MaxLineLength:
 * an over-long line is thrown away whole, a line of exactly the cap is kept, and the held bytes
 * never outgrow the cap.
 */
#include "linesplitter.h"

#include <QtTest>

class TestLineSplitter : public QObject
{
    Q_OBJECT

private slots:
    void splitsDeliveriesIntoLines_data();
    void splitsDeliveriesIntoLines();
    void overLongLineIsDroppedAndNextLineRead();
    void memoryStaysBoundedWithoutLineFeeds();
    void clearForgetsThePartialLine();
};

void TestLineSplitter::splitsDeliveriesIntoLines_data()
{
    // Each row lists the deliveries in order, the lines all of them yield together, and the bytes
    // still pending after the last delivery.
    QTest::addColumn<QByteArrayList>("deliveries");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("pending");

    QTest::newRow("one line") << QByteArrayList {"#04B07,1\r\n"} << QStringList {"#04B07,1"}
                              << QByteArray();
    QTest::newRow("split over deliveries")
        << QByteArrayList {"#04B", "07,", "1\r", "\n"} << QStringList {"#04B07,1"} << QByteArray();
    QTest::newRow("several in one delivery")
        << QByteArrayList {"a\r\nb\r\nc"} << QStringList {"a", "b"} << QByteArray("c");
    QTest::newRow("carriage return alone does not end a line")
        << QByteArrayList {"a\rb"} << QStringList() << QByteArray("ab");
    // A bare line feed yields one empty line, so empty lines are reported rather than skipped.
    QTest::newRow("empty line") << QByteArrayList {"\n"} << QStringList {QString()} << QByteArray();
    // The literal is split after the escapes because a hex escape takes every hex digit that
    // follows it: "\x1bc" would be one out-of-range escape, not two characters; the next two rows
    // split before "b" for the same reason.
    QTest::newRow("control bytes dropped") << QByteArrayList {QByteArray("a\tb\x01\x1b"
                                                                         "c\n")}
                                           << QStringList {"abc"} << QByteArray();
    QTest::newRow("DEL and C1 controls dropped") << QByteArrayList {QByteArray("a\x7f\x80\x9f"
                                                                               "b\n")}
                                                 << QStringList {"ab"} << QByteArray();
    QTest::newRow("soft hyphen dropped") << QByteArrayList {QByteArray("a\xad"
                                                                       "b\n")}
                                         << QStringList {"ab"} << QByteArray();
    QTest::newRow("other Latin-1 kept")
        << QByteArrayList {QByteArray("\xa0\xb0\xe9\xff\n")}
        << QStringList {QString::fromLatin1("\xa0\xb0\xe9\xff")} << QByteArray();
    // The length 6 is passed because the char-pointer constructor stops at the first NUL, which
    // would leave only "ab".
    QTest::newRow("NUL in the middle dropped")
        << QByteArrayList {QByteArray("ab\0cd\n", 6)} << QStringList {"abcd"} << QByteArray();
}

void TestLineSplitter::splitsDeliveriesIntoLines()
{
    QFETCH(QByteArrayList, deliveries);
    LineSplitter splitter;
    QStringList lines;
    // All deliveries go through one splitter, so a line cut across deliveries must be joined from
    // the pending tail.
    for (const QByteArray &delivery : deliveries)
        lines += splitter.feed(delivery);
    QTEST(lines, "lines");
    QTEST(splitter.pending(), "pending");
}

void TestLineSplitter::overLongLineIsDroppedAndNextLineRead()
{
    LineSplitter splitter;
    const QByteArray garbage(LineSplitter::MaxLineLength * 3, 'x');
    // Neither delivery contains a line feed, so neither returns a line, however many bytes arrive.
    QVERIFY(splitter.feed(garbage.left(5000)).isEmpty());
    QVERIFY(splitter.feed(garbage.mid(5000)).isEmpty());
    // The leading "\r\n" ends the over-long line, which is dropped instead of returned, so only
    // "#good" comes back; the carriage returns vanish like other dropped bytes.
    QCOMPARE(splitter.feed("\r\n#good\r\n"), QStringList {"#good"});

    // A line of exactly the cap is still a line.
    const QByteArray longest(LineSplitter::MaxLineLength, 'y');
    QCOMPARE(splitter.feed(longest + '\n'), QStringList {QString::fromLatin1(longest)});
}

void TestLineSplitter::memoryStaysBoundedWithoutLineFeeds()
{
    LineSplitter splitter;
    const QByteArray chunk(1000, 'z');
    // A thousand deliveries of 1000 bytes with no line feed, with the held bytes checked after
    // each delivery and not only at the end.
    for (int i = 0; i < 1000; ++i) {
        splitter.feed(chunk);
        QVERIFY(splitter.pending().size() <= LineSplitter::MaxLineLength);
    }
}

void TestLineSplitter::clearForgetsThePartialLine()
{
    LineSplitter splitter;
    splitter.feed("#partial");
    // Without clear, "#partial" would be prefixed to the next line.
    splitter.clear();
    QCOMPARE(splitter.feed("#next\n"), QStringList {"#next"});
}

QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_linesplitter.moc"
