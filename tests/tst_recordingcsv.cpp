/*
 * Tests RecordingCsv::write, which reads a recording's status lines from one device, writes a CSV
 * table to another and returns a Result with ok, error and counts of lines, rows and cell columns.
 * csvOf runs it over in-memory buffers and readCsv parses the output back into records, so each
 * test compares whole rows field by field. The inputs mix good lines with noise, a broken
 * sixteen-cell line and odd flag characters; resource files supply real recordings. PipeDevice
 * feeds its input in pieces without seeking, to show that the cell columns are known without
 * reading the input twice.
 */
#include "recordingcsv.h"
#include "statuslines.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {

// Latin-1 bytes of the shared status lines, as they stand in a recording file.
const QByteArray balancingLine = StatusLines::balancingLine.toLatin1();
const QByteArray twelveCellLine = StatusLines::twelveCellBalancingLine.toLatin1();
const QByteArray dischargeLine = StatusLines::dischargeEndLine.toLatin1();
// Per-cell data for 16 cells, but a bad voltage: it must not widen the table.
const QByteArray brokenSixteenCellLine
    = "#16C07____B4,00640,41581,24998,304,03774,00088,34x4,0,3456,0,3458,0,3456,0,3457,0,3460,0,"
      "3463,0,3461,0,3460,0,3464,0,3466,0,3474,1,3000,0,3000,0,3000,0,3000,0";
// flag1 a letter, flag3 a double quote, flag4 a Latin-1 letter; temperature below zero,
// resistance 64.
const QByteArray oddFlagsLine
    = "#04C07A_\"\xe9"
      "B2,03794,14584,00247,-05,02069,00064,3649,0,3651,0,3650,0,3644,:,0000,0,"
      "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0";

// RFC 4180 reading, enough to check the writer: quoted fields with doubled quotes,
// records ended by CR LF.
QList<QStringList> readCsv(const QByteArray &csv)
{
    // Decoded as UTF-8, so a writer that put out a Latin-1 byte for an accented flag would not
    // compare equal to that letter.
    const QString text = QString::fromUtf8(csv);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote: "b""c" reads as b"c, and the
            // second quote is skipped.
            if (c == QLatin1Char('"') && i + 1 < text.size()
                && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size()
            && text.at(i + 1) == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

QByteArray csvOf(const QByteArray &recording, RecordingCsv::Result *result = nullptr)
{
    QBuffer input;
    input.setData(recording);
    input.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    // The write result is passed out only when asked for; the bytes written are returned either
    // way.
    const RecordingCsv::Result written = RecordingCsv::write(&input, &output);
    if (result)
        *result = written;
    return output.data();
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The twelve columns every row has before any per-cell columns.
QStringList baseHeader()
{
    return QStringLiteral(
        "time_s,mode,cell_type,cell_count,flag1,flag3,flag4,voltage_mV,current_mA,"
        "temperature_C,energy_mAh,resistance_mOhm")
        .split(QLatin1Char(','));
}

QStringList fields(const QString &commaSeparated)
{
    return commaSeparated.split(QLatin1Char(','));
}

// Padding for cell columns that a row has no data for.
QStringList empty(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString();
    return list;
}

// Gives its bytes once and in small pieces, as a pipe does: it cannot seek back.
class PipeDevice : public QIODevice
{
public:
    explicit PipeDevice(const QByteArray &content)
        : content(content)
    {
    }
    // Sequential, so a reader cannot seek back or reset to read the input a second time.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // Adds the bytes QIODevice has already buffered to the part not yet handed out.
        return content.size() - position + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // At most 1000 bytes per call, and 0 once the content is used up.
        const qint64 count = std::min({maxSize, qint64(content.size() - position), qint64(1000)});
        std::memcpy(data, content.constData() + position, size_t(count));
        position += count;
        return count;
    }
    // Writing always fails.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray content;
    qint64 position = 0;
};

} // namespace

class TestRecordingCsv : public QObject
{
    Q_OBJECT

private slots:
    void fixture();
    void lineEnds();
    void recording_data();
    void recording();
    void binaryInput();
    void pipedInput();
};

void TestRecordingCsv::fixture()
{
    // Seven lines: balancing, twelve cells, noise, an empty line, the broken line, discharge, and
    // the odd-flags line with no line end; four of them become rows, the last included.
    const QByteArray recording = balancingLine + "\r\n" + twelveCellLine + "\r\n" + "not a line\r\n"
        + "\r\n" + brokenSixteenCellLine + "\r\n" + dischargeLine + "\r\n" + oddFlagsLine;
    RecordingCsv::Result result;
    const QList<QStringList> rows = readCsv(csvOf(recording, &result));
    QVERIFY(result.ok);
    QCOMPARE(result.lines, qint64(7));
    QCOMPARE(result.rows, qint64(4));
    // The twelve-cell line sets the width; the broken sixteen-cell line does not widen it.
    QCOMPARE(result.cellColumns, 12);
    QCOMPARE(rows.size(), 5);

    QStringList header = baseHeader();
    for (int cell = 1; cell <= 12; ++cell)
        header << QStringLiteral("cell%1_mV").arg(cell)
               << QStringLiteral("cell%1_balance_pct").arg(cell);
    QCOMPARE(rows.at(0), header);
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), 12 + 2 * 12);

    QCOMPARE(rows.at(1),
        fields("0,Balancing,LiFe,4,_,_,_,13369,0,19.3,0,,3345,0,3340,0,3341,0,3343,0") + empty(16));
    QCOMPARE(rows.at(2),
        fields("635,Charge,LiFe,12,_,_,_,41581,24998,30.4,3774,88,3464,0,3456,0,3458,0,3456,0,"
               "3457,0,3460,0,3463,0,3461,0,3460,0,3464,0,3466,0,3474,10"));
    // A line with no cell data gets all 24 cell fields empty.
    QCOMPARE(rows.at(3), fields("303,Discharge,LiFe,4,_,M,_,12980,2294,19.6,173,") + empty(24));
    const QStringList oddRow {"3794", "Charge", "LiFe", "4", "A", "\"", QStringLiteral("\u00e9"),
        "14584", "247", "-0.5", "2069", "64", "3649", "0", "3651", "0", "3650", "0", "3644", "100"};
    QCOMPARE(rows.at(4), oddRow + empty(16));
}

// Every record ends with CR LF; the quote of a flag is written as RFC 4180 wants it.
void TestRecordingCsv::lineEnds()
{
    const QByteArray csv = csvOf(balancingLine + "\n" + oddFlagsLine + "\n");
    QCOMPARE(csv.count("\r\n"), 3);
    // Three records from LF-only input: the header and two rows, with no bare LF anywhere.
    QCOMPARE(csv.count('\n'), 3);
    QVERIFY(csv.endsWith("\r\n"));
    // The quote flag is written as four quotes, and the Latin-1 letter as its two UTF-8 bytes.
    QVERIFY(csv.contains("3794,Charge,LiFe,4,A,\"\"\"\",\xc3\xa9,14584,"));
}

void TestRecordingCsv::recording_data()
{
    // rows is the expected data row count, cells the expected cell columns, lineIndex the
    // zero-based data row to check and row its expected fields.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("lineIndex");
    QTest::addColumn<QString>("row");
    QTest::newRow("C04-7, line 704")
        << QStringLiteral(":/files/C04-7.acp") << 770 << 4 << 704
        << QStringLiteral("3520,Charge,LiFe,4,_,_,_,13941,2296,19.7,2003,51,"
                          "3483,0,3484,0,3483,0,3502,100");
    QTest::newRow("C04-7, last line")
        << QStringLiteral(":/files/C04-7.acp") << 770 << 4 << 769
        << QStringLiteral("3794,Charge,LiFe,4,_,E,E,14584,247,19.5,2069,64,"
                          "3649,0,3651,0,3650,0,3644,0");
    QTest::newRow("C08-1, last line")
        << QStringLiteral(":/files/C08-1.acp") << 713 << 0 << 712
        << QStringLiteral("3556,Charge,NiMh,8,_,E,E,11515,1995,,1758,723");
    // flag4 comes up before the end marker.
    QTest::newRow("C08-1, line 646")
        << QStringLiteral(":/files/C08-1.acp") << 713 << 0 << 646
        << QStringLiteral("3226,Charge,NiMh,8,_,_,I,11456,1995,,1593,725");
    QTest::newRow("D04-7, first line")
        << QStringLiteral(":/files/D04-7.acp") << 62 << 0 << 0
        << QStringLiteral("0,Discharge,LiFe,4,_,_,_,13364,0,19.3,0,");
    QTest::newRow("C12-7, line 127")
        << QStringLiteral(":/files/C12-7.acp") << 179 << 12 << 127
        << QStringLiteral("635,Charge,LiFe,12,_,_,_,41581,24998,30.4,3774,88,3464,0,3456,0,3458,0,"
                          "3456,0,3457,0,3460,0,3463,0,3461,0,3460,0,3464,0,3466,0,3474,10");
}

void TestRecordingCsv::recording()
{
    QFETCH(QString, path);
    QFETCH(int, rows);
    QFETCH(int, cells);
    QFETCH(int, lineIndex);
    QFETCH(QString, row);
    const QByteArray recording = resource(path);
    QVERIFY2(!recording.isEmpty(), qPrintable(path));
    RecordingCsv::Result result;
    const QList<QStringList> records = readCsv(csvOf(recording, &result));
    QVERIFY(result.ok);
    QCOMPARE(result.cellColumns, cells);
    // One more record than rows, for the header.
    QCOMPARE(records.size(), rows + 1);
    QCOMPARE(records.first().size(), 12 + 2 * cells);
    QCOMPARE(records.first().mid(0, 12), baseHeader());
    // lineIndex + 1 skips the header.
    QCOMPARE(records.at(lineIndex + 1), row.split(QLatin1Char(',')));
}

// Garbage costs nothing but its own rows: a long run without line feeds, control and
// high bytes, and a good line after it.
void TestRecordingCsv::binaryInput()
{
    QByteArray garbage(1 << 20, Qt::Uninitialized);
    // A fixed seed gives the same garbage on every run.
    QRandomGenerator random(99);
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    const QByteArray recording
        = garbage + "\n" + QByteArray(100000, '#') + "\n" + balancingLine + "\r\n" + garbage;
    RecordingCsv::Result result;
    const QList<QStringList> rows = readCsv(csvOf(recording, &result));
    QVERIFY(result.ok);
    QCOMPARE(result.rows, qint64(1));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).first(), QStringLiteral("0"));
    // Field 12 is the first cell's voltage.
    QCOMPARE(rows.at(1).at(12), QStringLiteral("3345"));
}

// Read once only, yet the cell columns are known before the first row.
void TestRecordingCsv::pipedInput()
{
    const QByteArray recording = resource(QStringLiteral(":/files/C12-7.acp"));
    QVERIFY(!recording.isEmpty());
    PipeDevice pipe(recording);
    QVERIFY(pipe.open(QIODevice::ReadOnly));
    QBuffer output;
    QVERIFY(output.open(QIODevice::WriteOnly));
    const RecordingCsv::Result result = RecordingCsv::write(&pipe, &output);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.rows, qint64(179));
    QCOMPARE(result.cellColumns, 12);
    // Reading in pieces once gives the same bytes as reading the whole buffer.
    QCOMPARE(output.data(), csvOf(recording));
}

QTEST_GUILESS_MAIN(TestRecordingCsv)
#include "tst_recordingcsv.moc"
