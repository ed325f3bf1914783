/*
 * Tests Tervox3Data, the record of one status line, and its static helpers. parse fills the
 * record's fields from a comma-separated line of 39 fields, and the helpers name the mode and cell
 * type codes and give a cell type's voltage scale. StatusLines supplies a valid balancingLine,
 * withField to replace one field by index, and withHeader to put another header in. Many tests
 * start from sentinelRecord, so a field that a parse left alone keeps a value no line writes and
 * shows. The last test checks that parsing the same bytes as QLatin1String and as QString gives
 * equal records and results.
 */
#include "statuslines.h"
#include "tervox3data.h"

#include <QtTest>

namespace {

using StatusLines::balancingLine;
using StatusLines::withField;
using StatusLines::withHeader;

// A record whose every field differs from what any test line writes, so a test
// can tell which fields a failed parse touched.
Tervox3Data sentinelRecord()
{
    Tervox3Data data;
    data.mode = Tervox3Data::Discharge;
    data.cellType = Tervox3Data::LiPo;
    data.flag1 = data.flag2 = data.flag3 = data.flag4 = data.flag5 = 'x';
    data.ballansingCurrent = 999;
    data.time = data.hour = data.minute = data.second = 999;
    data.voltage = data.current = data.temperature = data.energy = data.internalResistance = 999;
    data.cellCount = 99;
    // Every one of the MaxCells slots is set, including those beyond any pair a test line makes
    // the parse read, so a stray write past the read pairs shows.
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        data.cellVoltage[k] = 999;
        data.cellBalance[k] = 999;
    }
    data.maxCellVoltage = data.minCellVoltage = data.maxCellBalance = 999;
    return data;
}

// toString covers the mode, type, flags and scalar fields but not the per-cell arrays or the cell
// summary, so those are compared here separately.
bool sameRecord(const Tervox3Data &a, const Tervox3Data &b)
{
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        if (a.cellVoltage[k] != b.cellVoltage[k] || a.cellBalance[k] != b.cellBalance[k])
            return false;
    }
    return a.toString() == b.toString() && a.maxCellVoltage == b.maxCellVoltage
        && a.minCellVoltage == b.minCellVoltage && a.maxCellBalance == b.maxCellBalance;
}

} // namespace

class TestTervox3Data : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord();
    void parsesBalancingLine();
    void timeSplitsIntoHoursMinutesSeconds();
    void rejectedLinesLeaveRecordUntouched_data();
    void rejectedLinesLeaveRecordUntouched();
    void failedParseWritesUpToTheFailingStep_data();
    void failedParseWritesUpToTheFailingStep();
    void energyInTensOfMilliampHours();
    void balanceCharacters_data();
    void balanceCharacters();
    void readsCellCountPlusOnePairs();
    void trailingCharactersInLastFieldAreIgnored();
    void cellCountOutOfRange_data();
    void cellCountOutOfRange();
    void cellSummaryOnlyOnBalancerLines();
    void names_data();
    void names();
    void toStringOfDefaultRecord();
    void toStringOfParsedLine();
    void toStringWithUnknownMode();
    void voltageScale_data();
    void voltageScale();
    void bytesParseAsText_data();
    void bytesParseAsText();
};

void TestTervox3Data::defaultRecord()
{
    const Tervox3Data data;
    QCOMPARE(data.mode, Tervox3Data::ModeNone);
    QCOMPARE(data.cellType, Tervox3Data::CellTypeNone);
    for (char flag : {data.flag1, data.flag2, data.flag3, data.flag4, data.flag5})
        QCOMPARE(flag, '_');
    QCOMPARE(data.cellCount, 0);
    QCOMPARE(data.voltage, 0);
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        QCOMPARE(data.cellVoltage[k], 0);
        QCOMPARE(data.cellBalance[k], 0);
    }
}

// The line describes four cells; the summary of 3340 to 3345 comes from those four voltages, not
// from the zero of the fifth pair that is also read.
void TestTervox3Data::parsesBalancingLine()
{
    Tervox3Data data;
    QVERIFY(data.parse(balancingLine));
    QCOMPARE(data.mode, Tervox3Data::Balancing);
    QCOMPARE(data.cellType, Tervox3Data::LiFe);
    QCOMPARE(data.cellCount, 4);
    QCOMPARE(data.flag1, '_');
    QCOMPARE(data.flag4, '_');
    QCOMPARE(data.flag5, 'B');
    QCOMPARE(data.ballansingCurrent, 250);
    QCOMPARE(data.time, 0);
    QCOMPARE(data.voltage, 13369);
    QCOMPARE(data.current, 0);
    QCOMPARE(data.temperature, 193);
    QCOMPARE(data.energy, 0);
    QCOMPARE(data.internalResistance, 0);
    const int cells[] = {3345, 3340, 3341, 3343};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(data.cellVoltage[k], cells[k]);
        QCOMPARE(data.cellBalance[k], 0);
    }
    QCOMPARE(data.maxCellVoltage, 3345);
    QCOMPARE(data.minCellVoltage, 3340);
    QCOMPARE(data.maxCellBalance, 0);
}

// 3794 seconds split as 3794 / 3600 = 1 hour with 194 left, which is 3 minutes and 14 seconds.
void TestTervox3Data::timeSplitsIntoHoursMinutesSeconds()
{
    Tervox3Data data;
    QVERIFY(data.parse(withField(balancingLine, 1, QStringLiteral("03794"))));
    QCOMPARE(data.time, 3794);
    QCOMPARE(data.hour, 1);
    QCOMPARE(data.minute, 3);
    QCOMPARE(data.second, 14);
}

void TestTervox3Data::rejectedLinesLeaveRecordUntouched_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << QString();
    QTest::newRow("no hash") << QString(balancingLine).replace(0, 1, QLatin1Char('$'));
    // Even one blank before the '#' rejects the line: the line is not trimmed before its first
    // character is checked.
    QTest::newRow("leading blank") << QLatin1Char(' ') + balancingLine;
    // section keeps fields 0 to 37, one short of the 39 a line needs; the next row has a fortieth.
    QTest::newRow("38 fields") << balancingLine.section(QLatin1Char(','), 0, 37);
    QTest::newRow("40 fields") << balancingLine + QStringLiteral(",0");
    // Headers of 11 and 13 characters are rejected; every accepted header in these tests has 12.
    QTest::newRow("header of 11") << withHeader(QStringLiteral("#04B07____B"));
    QTest::newRow("header of 13") << withHeader(QStringLiteral("#04B07____B11"));
}

void TestTervox3Data::rejectedLinesLeaveRecordUntouched()
{
    QFETCH(QString, line);
    // A rejected line here must be turned away before any field is written, since the record is
    // compared with a fresh sentinel afterwards.
    Tervox3Data data = sentinelRecord();
    QVERIFY(!data.parse(line));
    QVERIFY(sameRecord(data, sentinelRecord()));
}

// Each step stores what it converted before it fails; everything after it keeps
// the previous value.
void TestTervox3Data::failedParseWritesUpToTheFailingStep_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cellType");
    QTest::addColumn<char>("flag5");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("cell4");

    // Sentinel values are 999 for numbers, 'x' for flags, 1 (Discharge) and 5 (LiPo).
    QTest::newRow("bad cell count") << withHeader(QStringLiteral("#0xB07____B1")) << 0 << 1 << 5
                                    << 'x' << 999 << 999 << 999 << 999;
    // The rows show the order of the steps. The cell count is read first: '0x' stores 0 and stops
    // with the mode still at its sentinel. The mode comes next: 'X' stores 3, None, and stops
    // before the type.
    QTest::newRow("mode X") << withHeader(QStringLiteral("#04X07____B1")) << 4 << 3 << 5 << 'x'
                            << 999 << 999 << 999 << 999;
    // Cell type 12 is stored as read and rejected, and 99 is stored as 12 as well. A type that
    // does not convert at all, "0A", leaves the sentinel 5 in place. The flags come after the
    // type, so flag5 is still 'x'.
    QTest::newRow("cell type 12") << withHeader(QStringLiteral("#04B12____B1")) << 4 << 2 << 12
                                  << 'x' << 999 << 999 << 999 << 999;
    QTest::newRow("cell type 99") << withHeader(QStringLiteral("#04B99____B1")) << 4 << 2 << 12
                                  << 'x' << 999 << 999 << 999 << 999;
    QTest::newRow("cell type 0A") << withHeader(QStringLiteral("#04B0A____B1")) << 4 << 2 << 5
                                  << 'x' << 999 << 999 << 999 << 999;
    // From the time on, the header has been taken in full (type 7, flag5 'B'). A bad or empty
    // numeric field stores 0 and stops the parse, so the fields after it keep 999.
    QTest::newRow("bad time") << withField(balancingLine, 1, QStringLiteral("0x000")) << 4 << 2 << 7
                              << 'B' << 0 << 999 << 999 << 999;
    QTest::newRow("empty voltage")
        << withField(balancingLine, 2, QString()) << 4 << 2 << 7 << 'B' << 0 << 0 << 999 << 999;
    QTest::newRow("bad temperature") << withField(balancingLine, 4, QStringLiteral("1.3")) << 4 << 2
                                     << 7 << 'B' << 0 << 13369 << 0 << 999;
    // Field 7 + 2 × 4 = 15 is the voltage of the fifth pair, which a four-cell line still reads.
    // Its failure stores 0 in cellVoltage[4] after voltage and temperature have their parsed
    // values.
    QTest::newRow("bad voltage of pair 4")
        << withField(balancingLine, 7 + 2 * 4, QStringLiteral("abcd")) << 4 << 2 << 7 << 'B' << 0
        << 13369 << 193 << 0;
}

void TestTervox3Data::failedParseWritesUpToTheFailingStep()
{
    QFETCH(QString, line);
    Tervox3Data data = sentinelRecord();
    QVERIFY(!data.parse(line));
    // Each value is cast to int because QTEST compares it with a column declared as int.
    QTEST(int(data.cellCount), "cellCount");
    QTEST(int(data.mode), "mode");
    QTEST(int(data.cellType), "cellType");
    QTEST(data.flag5, "flag5");
    QTEST(int(data.time), "time");
    QTEST(int(data.voltage), "voltage");
    QTEST(int(data.temperature), "temperature");
    QTEST(int(data.cellVoltage[4]), "cell4");
    // The summary is only computed by a line that parses.
    QCOMPARE(data.maxCellVoltage, 999);
}

void TestTervox3Data::energyInTensOfMilliampHours()
{
    Tervox3Data data;
    const QString line = withField(balancingLine, 5, QStringLiteral("00150"));
    QVERIFY(data.parse(line));
    QCOMPARE(data.energy, 150);
    // A '1' in the header's second flag position makes the same energy field count ten times as
    // much: 150 becomes 1500.
    QVERIFY(data.parse(withField(line, 0, QStringLiteral("#04B07_1__B1"))));
    QCOMPARE(data.energy, 1500);
}

void TestTervox3Data::balanceCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("balance");
    // The balance is ten times the character's distance from '0': '5' gives 50, and ':', the code
    // right after '9', gives 100. A letter or an empty field gives 0 rather than a failed parse,
    // and only the first character counts, so "7x" gives 70.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("5") << "5" << 50;
    QTest::newRow("9") << "9" << 90;
    QTest::newRow(":") << ":" << 100;
    QTest::newRow("A") << "A" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("first character only") << "7x" << 70;
}

void TestTervox3Data::balanceCharacters()
{
    QFETCH(QString, character);
    Tervox3Data data;
    // Field 8 + 2 × 1 = 10 is the balance of the second pair, read into cellBalance[1].
    QVERIFY(data.parse(withField(balancingLine, 8 + 2 * 1, character)));
    QTEST(int(data.cellBalance[1]), "balance");
}

void TestTervox3Data::readsCellCountPlusOnePairs()
{
    Tervox3Data data = sentinelRecord();
    // Pair 5 is beyond the cellCount + 1 pairs that are read: garbage there is fine.
    QVERIFY(data.parse(withField(balancingLine, 7 + 2 * 5, QStringLiteral("abcd"))));
    // With four cells, pairs 0 to 4 are read. The fifth, index 4, stores the line's zeros, while
    // index 5 keeps the sentinel, so reading stops at cellCount + 1 pairs.
    QCOMPARE(data.cellVoltage[4], 0);
    QCOMPARE(data.cellBalance[4], 0);
    QCOMPARE(data.cellVoltage[5], 999);
    QCOMPARE(data.cellBalance[5], 999);
}

void TestTervox3Data::trailingCharactersInLastFieldAreIgnored()
{
    Tervox3Data data;
    QString line = withHeader(QStringLiteral("#16B07____B1"));
    // Pairs 0 to 15 sit at fields 7 to 37 and get a voltage of 3300 each.
    for (int k = 0; k < 16; ++k)
        line = withField(line, 7 + 2 * k, QStringLiteral("3300"));
    // A 16-cell line would need 17 pairs under cellCount + 1, but the parse still succeeds, so
    // reading is bounded by the 16 pairs a line holds. Field 38's balance is taken from its first
    // character '9' and is 90 despite the trailing text.
    QVERIFY(data.parse(withField(line, 38, QStringLiteral("9 trailing"))));
    QCOMPARE(data.cellBalance[15], 90);
    QCOMPARE(data.cellCount, 16);
    QCOMPARE(data.cellVoltage[15], 3300);
}

void TestTervox3Data::cellCountOutOfRange_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("pairsRead");
    QTest::addColumn<int>("minCell");
    QTest::addColumn<int>("maxCell");
    // Cells 5 to 16 of the line are "0000": they count only when the cell count covers them.
    QTest::newRow("negative") << "#-1B07____B1" << -1 << 0 << 999 << 999;
    QTest::newRow("zero") << "#00B07____B1" << 0 << 1 << 3345 << 3345;
    QTest::newRow("over 16") << "#99B07____B1" << 99 << 16 << 0 << 3345;
}

void TestTervox3Data::cellCountOutOfRange()
{
    QFETCH(QString, header);
    QFETCH(int, pairsRead);
    Tervox3Data data = sentinelRecord();
    // Out-of-range counts still parse and are stored as read, -1 and 99 alike; only the number of
    // pairs read is bounded.
    QVERIFY(data.parse(withHeader(header)));
    QTEST(int(data.cellCount), "cellCount");
    // Exactly the first pairsRead voltages leave the sentinel 999, which shows how far the parse
    // wrote.
    for (int k = 0; k < Tervox3Data::MaxCells; ++k)
        QCOMPARE(data.cellVoltage[k] != 999, k < pairsRead);
    // The summary covers the stored cells only, never beyond the 16 of the line.
    QTEST(int(data.minCellVoltage), "minCell");
    QTEST(int(data.maxCellVoltage), "maxCell");
}

void TestTervox3Data::cellSummaryOnlyOnBalancerLines()
{
    Tervox3Data data = sentinelRecord();
    // This header has mode letter D and no 'B' among its flags; parsing it leaves the summary at
    // its sentinel. The one-cell balancing header after it sets minimum and maximum to cell 0's
    // 3345.
    QVERIFY(data.parse(withHeader(QStringLiteral("#04D07_____1"))));
    QCOMPARE(data.maxCellVoltage, 999);
    QCOMPARE(data.minCellVoltage, 999);

    QVERIFY(data.parse(withHeader(QStringLiteral("#01B07____B1"))));
    QCOMPARE(data.maxCellVoltage, 3345);
    QCOMPARE(data.minCellVoltage, 3345);
}

void TestTervox3Data::names_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("modeName");
    QTest::addColumn<QString>("cellTypeName");
    // The same numbers serve as mode and as cell type codes. Mode names stop at 3, None, so 7, 11,
    // 12 and -1 give an empty mode name; cell type 12 and -1 both name None.
    QTest::newRow("0") << 0 << "Charge"
                       << "NiCd";
    QTest::newRow("1") << 1 << "Discharge"
                       << "NiMh";
    QTest::newRow("2") << 2 << "Balancing"
                       << "Pb";
    QTest::newRow("3") << 3 << "None"
                       << "RAM";
    QTest::newRow("7") << 7 << ""
                       << "LiFe";
    QTest::newRow("11") << 11 << ""
                        << "LiHV";
    QTest::newRow("12") << 12 << ""
                        << "None";
    QTest::newRow("-1") << -1 << ""
                        << "None";
}

void TestTervox3Data::names()
{
    QFETCH(int, value);
    QTEST(Tervox3Data::modeName(value), "modeName");
    QTEST(Tervox3Data::cellTypeName(value), "cellTypeName");
}

void TestTervox3Data::toStringOfDefaultRecord()
{
    QCOMPARE(Tervox3Data().toString(),
        QStringLiteral("Tervox3Data [mode=None, cellType=None, flag1=_, flag2=_, flag3=_, "
                       "flag4=_, flag5=_, ballansingCurrent=0, time=0, hour=0, minute=0, "
                       "second=0, voltage=0, current=0, temperature=0, energy=0, "
                       "internalResistance=0, cellCount=0]"));
}

void TestTervox3Data::toStringOfParsedLine()
{
    Tervox3Data data;
    QVERIFY(data.parse(withField(balancingLine, 1, QStringLiteral("03794"))));
    data.current = -5;
    QCOMPARE(data.toString(),
        QStringLiteral("Tervox3Data [mode=Balancing, cellType=LiFe, flag1=_, flag2=_, "
                       "flag3=_, flag4=_, flag5=B, ballansingCurrent=250, time=3794, hour=1, "
                       "minute=3, second=14, voltage=13369, current=-5, temperature=193, "
                       "energy=0, internalResistance=0, cellCount=4]"));
}

void TestTervox3Data::toStringWithUnknownMode()
{
    Tervox3Data data;
    data.mode = static_cast<Tervox3Data::Mode>(7);
    data.flag1 = '\0';
    const QString text = data.toString();
    // A mode without a name leaves an empty text after "mode=", and a NUL flag goes into the text
    // as a character.
    QVERIFY(text.startsWith(QStringLiteral("Tervox3Data [mode=, cellType=None, flag1=")));
    // The character six places after the start of "flag1=" is the one right after the '=', here
    // the NUL itself.
    QCOMPARE(text.at(text.indexOf(QStringLiteral("flag1=")) + 6), QChar(0));
}

void TestTervox3Data::voltageScale_data()
{
    QTest::addColumn<int>("cellType");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("empty");
    // Each cell type has four voltage levels: the graph's top and bottom, and the full and empty
    // levels.
    QTest::newRow("NiCd") << 0 << 1850 << 600 << 1650 << 850;
    QTest::newRow("Pb") << 2 << 2550 << 1800 << 2450 << 1800;
    QTest::newRow("LiFe") << 7 << 3800 << 2200 << 3650 << 2800;
    QTest::newRow("LiHV") << 11 << 4550 << 3000 << 4350 << 3300;
    // A type without a scale, 12 or a negative code, gives 0 for all four levels.
    QTest::newRow("unknown") << 12 << 0 << 0 << 0 << 0;
    QTest::newRow("negative") << -1 << 0 << 0 << 0 << 0;
}

void TestTervox3Data::voltageScale()
{
    QFETCH(int, cellType);
    QTEST(Tervox3Data::graphTopVoltage(cellType), "top");
    QTEST(Tervox3Data::graphBottomVoltage(cellType), "bottom");
    QTEST(Tervox3Data::fullVoltage(cellType), "full");
    QTEST(Tervox3Data::emptyVoltage(cellType), "empty");
}

// The parse of bytes must give the record and the result of the parse of text for
// every input: here the inputs whose numbers the text conversion reads in its own way
// (signs, white space, leading zeros, overflow, non-ASCII bytes), each from a record
// that differs in every field, so a write that one parse makes and the other does not
// shows. Run under Qt 5 and Qt 6, whose conversions both must be matched.
void TestTervox3Data::bytesParseAsText_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray balancing = balancingLine.toLatin1();
    // field builds a balancing line with one field replaced and keeps it as Latin-1 bytes, so
    // every byte of the value stays one character in both parses.
    const auto field = [&](int index, const QByteArray &value) {
        return withField(balancingLine, index, QString::fromLatin1(value)).toLatin1();
    };
    QTest::newRow("balancing") << balancing;
    QTest::newRow("full balance") << StatusLines::fullBalanceLine.toLatin1();
    QTest::newRow("energy in tens") << withHeader(QStringLiteral("#04B07_1__B1")).toLatin1();
    QTest::newRow("twelve cells") << StatusLines::twelveCellBalancingLine.toLatin1();
    QTest::newRow("no cell data") << StatusLines::dischargeEndLine.toLatin1();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only hash") << QByteArray("#");
    QTest::newRow("no hash") << balancing.mid(1);
    QTest::newRow("38 fields") << balancing.left(balancing.lastIndexOf(','));
    QTest::newRow("40 fields") << balancing + ",0";
    QTest::newRow("header 13") << field(0, "#04B07_____B1");
    QTest::newRow("mode X") << field(0, "#04X07____B1");
    // The literal is split after the escape so that the hex escape ends at \xe9 and "07" stay
    // ordinary digits.
    QTest::newRow("mode non-ASCII") << field(0, "#04\xe9" "07____B1");
    QTest::newRow("cell type 12") << field(0, "#04B12____B1");
    QTest::newRow("cell type 0A") << field(0, "#04B0A____B1");
    QTest::newRow("cell type +1") << field(0, "#04B+1____B1");
    QTest::newRow("cell type space") << field(0, "#04B 7____B1");
    QTest::newRow("cell count -1") << field(0, "#-1B07____B1");
    QTest::newRow("cell count +4") << field(0, "#+4B07____B1");
    QTest::newRow("cell count blank") << field(0, "# 4B07____B1");
    QTest::newRow("cell count 99") << field(0, "#99B07____B1");
    QTest::newRow("non-ASCII flags") << field(0, "#04B07\xff\x80\xa0\x85\xe9\xb2");
    QTest::newRow("balancing code") << field(0, "#04B07____B:");
    // Adjacent literals keep a hex escape from swallowing the digit after it, as with "\xa0" then
    // "5". The last entry is built with its length so that its NUL byte is kept.
    const QByteArray numbers[]
        = {"", "0", "00000", "-5", "+5", "-0", "--5", "+-5", "5-", " 5", "5 ", "\t5\r", "5 5",
            "\xa0"
            "5",
            "5\x85", "\xb2", "0x10", "1e3", "1.0", "5a", "a5", ":", "2147483647", "2147483648",
            "-2147483648", "-2147483649", "00000000000000000000000000012", "99999999999999999999",
            "\x01", QByteArray("5\0", 2)};
    // Fields 1, 2, 5 and 6 come before the cell pairs. Fields 7, 13 and 15 are the voltages of
    // pairs 0, 3 and 4, the last read only because a four-cell line reads cellCount + 1 pairs.
    // Field 37 is the voltage of pair 15, which such a line does not read.
    for (int index : {1, 2, 5, 6, 7, 13, 15, 37}) {
        for (const QByteArray &number : numbers) {
            // Percent encoding keeps NUL, control and non-ASCII bytes out of the row names printed
            // in the test log, and keeps each name distinct.
            QTest::addRow("field %d \"%s\"", index, number.toPercentEncoding().constData())
                << field(index, number);
        }
    }
    // Field 8 is the first pair's balance, read from its first character.
    for (const QByteArray balance : {"", ":", "9", "A", "\xe9", " 1", "10"})
        QTest::addRow("balance \"%s\"", balance.toPercentEncoding().constData())
            << field(8, balance);
    QTest::newRow("trailing blank field") << field(38, "9 trailing");
    // The header is given with its length, so the NUL stays in it as the eighth of its twelve
    // bytes.
    QTest::newRow("embedded NUL in header") << field(0, QByteArray("#04B07_\0__B1", 12));
}

void TestTervox3Data::bytesParseAsText()
{
    QFETCH(QByteArray, line);
    Tervox3Data byText = sentinelRecord();
    Tervox3Data byBytes = sentinelRecord();
    // fromLatin1 turns each byte into the character of the same code, so both parses are given the
    // same characters.
    const bool textParsed = byText.parse(QString::fromLatin1(line));
    const bool bytesParsed = byBytes.parse(QLatin1String(line.constData(), line.size()));
    QCOMPARE(bytesParsed, textParsed);
    // On a difference, both records are printed through toString to show which scalar field
    // diverged.
    QVERIFY2(byBytes == byText,
        qPrintable(byBytes.toString() + QLatin1String(" != ") + byText.toString()));
}

QTEST_GUILESS_MAIN(TestTervox3Data)
#include "tst_tervox3data.moc"
