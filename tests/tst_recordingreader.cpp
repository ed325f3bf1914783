/*
 * Tests RecordingReader over in-memory QBuffer data: how it splits and trims lines, how it keeps
 * binary bytes, how it joins lines that straddle its reads, how it cuts over-long lines, how
 * rewind works, and how resolve maps recording names. The readAll helper drives every reading
 * test. It reads to the end and checks that lineNumber stays in step with the lines returned, and
 * textsOf keeps only their text.
 */
#include "recordingreader.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Line
{
    QString text;
    bool truncated;
};

// The buffer is opened before the reader is built over it, and both live only for this call, so
// only copied text and flags leave it.
QVector<Line> readAll(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordingReader reader(&buffer);
    QVector<Line> lines;
    while (reader.readLine()) {
        lines.append({reader.text(), reader.isTruncated()});
        // Numbering counts from 1, so after the second line it must read 2; qFatal stops the whole
        // run rather than one test.
        if (reader.lineNumber() != lines.size())
            qFatal("line number out of step");
    }
    return lines;
}

QStringList textsOf(const QVector<Line> &lines)
{
    QStringList texts;
    for (const Line &line : lines)
        texts << line.text;
    return texts;
}

} // namespace

class TestRecordingReader : public QObject
{
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void keepsBinaryBytes();
    void lineAcrossChunks();
    void cutsLongLines_data();
    void cutsLongLines();
    void rewind();
    void resolve();
};

void TestRecordingReader::splitsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty input") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("#a\r\n#b\r\n") << QStringList {"#a", "#b"};
    QTest::newRow("LF") << QByteArray("#a\n#b\n") << QStringList {"#a", "#b"};
    QTest::newRow("no final line feed") << QByteArray("#a\r\n#b") << QStringList {"#a", "#b"};
    // Every line feed ends a line, even an empty one, but nothing after the last feed adds a line:
    // four lines, not five.
    QTest::newRow("empty lines count")
        << QByteArray("\n\r\n#a\n\n") << QStringList {"", "", "#a", ""};
    // Spaces, tabs and the stray CR before CR LF are all trimmed off.
    QTest::newRow("trimmed like the demo") << QByteArray(" \t#a \r\r\n") << QStringList {"#a"};
    QTest::newRow("CR alone ends no line") << QByteArray("#a\r#b\n") << QStringList {"#a\r#b"};
}

void TestRecordingReader::splitsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(textsOf(readAll(bytes)), lines);
}

void TestRecordingReader::keepsBinaryBytes()
{
    // The explicit length keeps the NUL byte; each byte comes back as one QChar of the same value,
    // such as 0xFF.
    const QVector<Line> lines = readAll(QByteArray("#\0\x01\xff\xe9z\n", 7));
    QCOMPARE(lines.size(), 1);
    const QString expected
        = QStringLiteral("#") + QChar(0) + QChar(1) + QChar(0xFF) + QChar(0xE9) + QChar('z');
    QCOMPARE(lines.first().text, expected);
}

// Lines that straddle the reader's 64 KiB reads come out whole.
void TestRecordingReader::lineAcrossChunks()
{
    const QByteArray line = "#04B07____B1,00000,13369,00000,193";
    QByteArray bytes;
    QStringList expected;
    // Each round adds 36 + 3 = 39 bytes, so across 200 KiB the 64 KiB read boundaries fall at
    // shifting offsets inside lines.
    while (bytes.size() < 200 * 1024) {
        bytes += line + "\r\n";
        expected << QString::fromLatin1(line);
        bytes += "x\n";
        expected << QStringLiteral("x");
    }
    QCOMPARE(textsOf(readAll(bytes)), expected);
}

void TestRecordingReader::cutsLongLines_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("limit") << RecordingReader::MaxLineLength;
    QTest::newRow("one over") << RecordingReader::MaxLineLength + 1;
    QTest::newRow("within one read") << 10000;
    // A 300 KiB line spans several reads; the rest past the limit must be skipped so "#b" still
    // follows as the third line.
    QTest::newRow("over several reads") << 300 * 1024;
}

void TestRecordingReader::cutsLongLines()
{
    QFETCH(int, length);
    const QByteArray bytes = "#a\n" + QByteArray(length, 'x') + "\n#b";
    const QVector<Line> lines = readAll(bytes);
    QCOMPARE(lines.size(), 3);
    // For MaxLineLength + 1 the text holds MaxLineLength characters and truncated is true; at the
    // limit itself it is false.
    QCOMPARE(lines.at(1).text.size(), qMin(length, int(RecordingReader::MaxLineLength)));
    QCOMPARE(lines.at(1).truncated, length > RecordingReader::MaxLineLength);
    QCOMPARE(lines.at(0).text, QStringLiteral("#a"));
    QVERIFY(!lines.at(0).truncated);
    QCOMPARE(lines.at(2).text, QStringLiteral("#b"));
    QVERIFY(!lines.at(2).truncated);
}

void TestRecordingReader::rewind()
{
    QBuffer buffer;
    buffer.setData("#a\n#b\n");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecordingReader reader(&buffer);
    // Reading to the end first shows that rewind resets both the position and the line count.
    while (reader.readLine()) { }
    QCOMPARE(reader.lineNumber(), 2);
    QVERIFY(reader.rewind());
    QVERIFY(reader.readLine());
    QCOMPARE(reader.lineNumber(), 1);
    QCOMPARE(reader.text(), QStringLiteral("#a"));
}

void TestRecordingReader::resolve()
{
    QCOMPARE(
        RecordingReader::resolve(QStringLiteral("B04-7")), QStringLiteral(":/files/B04-7.acp"));
    QCOMPARE(
        RecordingReader::resolve(QStringLiteral("C08-1")), QStringLiteral(":/files/C08-1.acp"));
    QCOMPARE(RecordingReader::resolve(QStringLiteral("no-such-recording")),
        QStringLiteral("no-such-recording"));
    // A file of that name comes before the embedded recording.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // resolve looks in the current directory, so the test moves there; the guard moves back even
    // when a later check fails.
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    QFile own(QStringLiteral("B04-7"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.close();
    QCOMPARE(RecordingReader::resolve(QStringLiteral("B04-7")), QStringLiteral("B04-7"));
}

QTEST_GUILESS_MAIN(TestRecordingReader)
#include "tst_recordingreader.moc"
