/*
 * Checks that StatusLineCheck::firstProblem returns an empty string exactly when
 * Tervox3Data::parse accepts a line, and otherwise a message naming the first problem. The lines
 * come from three sources: lines built from the StatusLines samples and damaged by hand, every
 * line of the embedded recordings, and 20000 lines mutated at random from a fixed seed. The
 * message rows show the check going field by field: header length, cell count, mode letter, cell
 * type code, then the numeric fields. It stops at the first problem it finds.
 */
#include "recordingreader.h"
#include "statuslinecheck.h"
#include "statuslines.h"
#include "tervox3data.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

using StatusLines::balancingLine;
using StatusLines::nimhEndLine;
using StatusLines::twelveCellLine;
using StatusLines::withField;
using StatusLines::withHeader;

// A fresh record for each call, so no earlier line's state can affect the result.
bool parses(const QString &line)
{
    Tervox3Data data;
    return data.parse(line);
}

} // namespace

class TestStatusLineCheck : public QObject
{
    Q_OBJECT

private slots:
    void reason_data();
    void reason();
    void agreesOnRecording_data();
    void agreesOnRecording();
    void agreesOnMutatedLines();
};

void TestStatusLineCheck::reason_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("good balancing line") << balancingLine << QString();
    QTest::newRow("good 12-cell line") << twelveCellLine << QString();
    QTest::newRow("good line without cells") << nimhEndLine << QString();
    QTest::newRow("empty") << QString() << QStringLiteral("empty line");
    QTest::newRow("no hash") << QString(balancingLine).replace(0, 1, QLatin1Char('$'))
                             << QStringLiteral("does not start with '#'");
    QTest::newRow("leading blank")
        << QLatin1Char(' ') + balancingLine << QStringLiteral("does not start with '#'");
    // Fields are counted between commas, and exactly 39 are required.
    QTest::newRow("38 fields") << balancingLine.left(balancingLine.size() - 2)
                               << QStringLiteral("wrong field count: 38 (expected 39)");
    QTest::newRow("40 fields") << balancingLine + QStringLiteral(",0")
                               << QStringLiteral("wrong field count: 40 (expected 39)");
    QTest::newRow("line cut short")
        << balancingLine.left(60) << QStringLiteral("wrong field count: 11 (expected 39)");
    // The header is the first field and must be exactly 12 characters long.
    QTest::newRow("header 11") << withHeader(QStringLiteral("#04B07___B1"))
                               << QStringLiteral("header length 11 (expected 12)");
    QTest::newRow("header 13") << withHeader(QStringLiteral("#04B07_____B1"))
                               << QStringLiteral("header length 13 (expected 12)");
    QTest::newRow("cell count 0x")
        << withHeader(QStringLiteral("#0xB07____B1")) << QStringLiteral("bad cell count");
    QTest::newRow("mode X") << withHeader(QStringLiteral("#04X07____B1"))
                            << QStringLiteral("unknown mode letter 'X'");
    // A non-printable mode character is reported by its code point rather than printed.
    QTest::newRow("mode control byte") << withHeader(QStringLiteral("#04\x01"
                                                                    "07____B1"))
                                       << QStringLiteral("unknown mode letter U+0001");
    QTest::newRow("cell type 0A") << withHeader(QStringLiteral("#04B0A____B1"))
                                  << QStringLiteral("bad cell type code");
    QTest::newRow("cell type 12") << withHeader(QStringLiteral("#04B12____B1"))
                                  << QStringLiteral("cell type code 12 out of range");
    QTest::newRow("cell type 99") << withHeader(QStringLiteral("#04B99____B1"))
                                  << QStringLiteral("cell type code 99 out of range");
    QTest::newRow("time") << withField(balancingLine, 1, QStringLiteral("0000x"))
                          << QStringLiteral("bad number in field 1 (time)");
    QTest::newRow("voltage empty") << withField(balancingLine, 2, QString())
                                   << QStringLiteral("bad number in field 2 (voltage)");
    QTest::newRow("temperature") << withField(balancingLine, 4, QStringLiteral("1.9"))
                                 << QStringLiteral("bad number in field 4 (temperature)");
    QTest::newRow("resistance") << withField(balancingLine, 6, QStringLiteral("abcde"))
                                << QStringLiteral("bad number in field 6 (resistance)");
    // Fields 3 and 5 are both damaged; the lower-numbered field is the one reported.
    QTest::newRow("first problem wins")
        << withField(withField(balancingLine, 3, QStringLiteral("x")), 5, QStringLiteral("y"))
        << QStringLiteral("bad number in field 3 (current)");
    // A 4-cell line converts cell pairs 0 to 4, not more.
    QTest::newRow("cell pair 4 read") << withField(balancingLine, 15, QStringLiteral("????"))
                                      << QStringLiteral("bad number in field 15 (cell 5 voltage)");
    // For four cells, field 17 lies beyond the pairs that are converted, so damage there passes
    // both the check and the parser.
    QTest::newRow("cell pair 5 not read")
        << withField(balancingLine, 17, QStringLiteral("????")) << QString();
    // Field 8 holds the balance, and its content is never rejected.
    QTest::newRow("balance never fails")
        << withField(balancingLine, 8, QStringLiteral("A")) << QString();
    // Text added to the last field is still accepted.
    QTest::newRow("trailing text") << balancingLine + QStringLiteral("xyz") << QString();
    QTest::newRow("20 cells, pair 16 read") << withField(withHeader(QStringLiteral("#20B07____B1")),
        37, QStringLiteral("-")) << QStringLiteral("bad number in field 37 (cell 16 voltage)");
    // A cell count of -1 converts no cell pairs, so damage in field 7 goes unnoticed.
    QTest::newRow("negative cell count reads no pair")
        << withField(withHeader(QStringLiteral("#-1B07____B1")), 7, QStringLiteral("-"))
        << QString();
}

void TestStatusLineCheck::reason()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(StatusLineCheck::firstProblem(line), expected);
    // The parser must reject the line exactly when the check reports a problem.
    QCOMPARE(parses(line), expected.isEmpty());
}

void TestStatusLineCheck::agreesOnRecording_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("lines");
    // Each row's number is the line count the reader must reach for that recording.
    QTest::newRow("B04-7") << QStringLiteral(":/files/B04-7.acp") << 62;
    QTest::newRow("C04-7") << QStringLiteral(":/files/C04-7.acp") << 770;
    QTest::newRow("D04-7") << QStringLiteral(":/files/D04-7.acp") << 62;
    QTest::newRow("C12-7") << QStringLiteral(":/files/C12-7.acp") << 179;
    QTest::newRow("C08-1") << QStringLiteral(":/files/C08-1.acp") << 713;
}

// Every line of the embedded recordings parses, and the check says so too.
void TestStatusLineCheck::agreesOnRecording()
{
    QFETCH(QString, path);
    QFETCH(int, lines);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    RecordingReader reader(&file);
    while (reader.readLine()) {
        const QString line = reader.text();
        QCOMPARE(StatusLineCheck::firstProblem(line), QString());
        QVERIFY(parses(line));
    }
    // After the loop, lineNumber holds the number of lines read.
    QCOMPARE(reader.lineNumber(), qint64(lines));
}

// Random damage to good lines: the check finds a problem exactly when the parser fails.
void TestStatusLineCheck::agreesOnMutatedLines()
{
    // The alphabet holds the characters of valid lines plus NUL and one non-ASCII character.
    const QString alphabet = QStringLiteral("#,0123456789:BCDMXE_ -+.\t") + QChar(0) + QChar(0xE9);
    const QStringList seeds {balancingLine, twelveCellLine, nimhEndLine};
    // A fixed seed makes every run produce the same 20000 lines.
    QRandomGenerator random(4711);
    int failing = 0;
    for (int i = 0; i < 20000; ++i) {
        QString line = seeds.at(random.bounded(seeds.size()));
        const int edits = 1 + random.bounded(3);
        // Once a line has been edited down to nothing, there is no position left to edit.
        for (int e = 0; e < edits && !line.isEmpty(); ++e) {
            const int at = random.bounded(line.size());
            const QChar c = alphabet.at(random.bounded(alphabet.size()));
            // 0 replaces a character, 1 inserts one and 2 deletes one.
            switch (random.bounded(3)) {
            case 0: line[at] = c; break;
            case 1: line.insert(at, c); break;
            default: line.remove(at, 1); break;
            }
        }
        const QString problem = StatusLineCheck::firstProblem(line);
        QVERIFY2(
            problem.isEmpty() == parses(line), qPrintable(line + QLatin1String(" / ") + problem));
        failing += problem.isEmpty() ? 0 : 1;
    }
    // Both outcomes must have been exercised for the comparison to mean anything.
    QVERIFY(failing > 1000);
    QVERIFY(failing < 19000);
}

QTEST_GUILESS_MAIN(TestStatusLineCheck)
#include "tst_statuslinecheck.moc"
