#include "tervox3data.h"

#include "logcategories.h"

#include <QDebug>
#include <QObject>
#include <QStringView>
#include <QVarLengthArray>
#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

struct VoltageScale
{
    int top;    // top edge of the graph
    int bottom; // time axis
    int full;   // upper dotted line: a charged cell
    int empty;  // lower dotted line: a discharged cell
};

// Indexed by cell type, in mV per cell.
constexpr VoltageScale voltageScales[] = {
    {1850, 600, 1650, 850},   // NiCd
    {1850, 850, 1650, 1000},  // NiMh
    {2550, 1800, 2450, 1800}, // Pb
    {1850, 1000, 1650, 1000}, // RAM
    {4300, 2700, 4100, 3000}, // LiIo
    {4350, 3000, 4200, 3300}, // LiPo
    {3600, 2400, 3450, 2400}, // LiTa
    {3800, 2200, 3650, 2800}, // LiFe
    {2850, 1200, 2500, 1700}, // LiS
    {1980, 1000, 1900, 1100}, // NiZn
    {4750, 2500, 4500, 2800}, // LiXX
    {4550, 3000, 4350, 3300}, // LiHV
};

const VoltageScale *scaleFor(int cellType)
{
    if (cellType < 0 || cellType >= int(std::size(voltageScales)))
        return nullptr;
    return &voltageScales[cellType];
}

const char *const cellTypeNames[]
    = {"NiCd", "NiMh", "Pb", "RAM", "LiIo", "LiPo", "LiTa", "LiFe", "LiS", "NiZn", "LiXX", "LiHV"};

int balancingCurrentFromCode(QChar code)
{
    switch (code.unicode()) {
    case '1': return 250;
    case '2': return 500;
    case '3': return 750;
    case '4': return 1000;
    default: return 0;
    }
}

// Balancing level of one cell from the first character of its field (0 for an empty
// one): '0'..'9' are tens of percent, ':' is 100 %.
constexpr int balanceFromCharacter(ushort c)
{
    if (c == ':')
        return 100;
    if (c >= '0' && c <= '9')
        return (c - '0') * 10;
    return 0;
}

// Stores the converted value even on failure (as 0), as the record's readers
// expect the partial writes of a failed line.
bool convertInto(QStringView text, qint32 &target)
{
    bool ok = false;
    target = text.toInt(&ok, 10);
    return ok;
}

using Fields = QVarLengthArray<QStringView, Tervox3Data::FieldCount>;

// The comma-separated fields of a line, empty ones kept, as views into its text.
// Every line goes through here: a well-formed one fills the array's own room, with
// no allocation per line or per field (Qt 5's QList would allocate every view).
Fields fieldsOf(QStringView line)
{
    Fields fields;
    qsizetype start = 0;
    for (qsizetype comma = line.indexOf(QLatin1Char(',')); comma >= 0;
         comma = line.indexOf(QLatin1Char(','), start)) {
        fields.append(line.mid(start, comma - start));
        start = comma + 1;
    }
    fields.append(line.mid(start));
    return fields;
}

// What the bytes of a field tell about its conversion, without building a text.
// Unsure: the field holds a byte whose meaning to the text conversion is subtle (white
// space, a sign, a control or non-ASCII byte); the caller then asks the text parser.
enum class Number { Converted, Failed, Unsure };

// Printable ASCII that the text conversion never accepts in a decimal number.
bool neverInNumber(uchar c)
{
    return c > ' ' && c < 0x7f && c != '+' && c != '-' && (c < '0' || c > '9');
}

Number classifyRest(const char *at, const char *end)
{
    for (; at != end; ++at) {
        if (neverInNumber(uchar(*at)))
            return Number::Failed;
    }
    return Number::Unsure;
}

// Converts the bytes [begin, end) as QString::toInt(&ok, 10) would. The value is
// stored also on failure (as 0), as the text parser stores it.
Number convertBytes(const char *begin, const char *end, qint32 &target)
{
    target = 0;
    if (begin == end)
        return Number::Failed;
    quint64 value = 0;
    const char *at = begin;
    for (; at != end; ++at) {
        const unsigned digit = uchar(*at) - unsigned('0');
        if (digit > 9)
            break;
        // Saturates just above the largest int: any longer number is too large.
        value = std::min<quint64>(value * 10 + digit, quint64(INT_MAX) + 1);
    }
    if (at != end)
        return classifyRest(at, end);
    if (value > quint64(INT_MAX))
        return Number::Failed;
    target = qint32(value);
    return Number::Converted;
}

constexpr int Separators = Tervox3Data::FieldCount - 1;

// Where each field of the line ends: the positions of its commas, found 16 bytes at a
// time. False when the line has another number of fields than a status line.
bool findCommas(const char *line, qsizetype size, qsizetype (&commas)[Separators])
{
    int count = 0;
    qsizetype at = 0;
#ifdef __SSE2__
    const __m128i comma = _mm_set1_epi8(',');
    for (; at + 16 <= size; at += 16) {
        __m128i block;
        std::memcpy(&block, line + at, sizeof block);
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, comma)));
        for (; mask != 0; mask &= mask - 1) {
            if (count == Separators)
                return false;
            commas[count++] = at + qCountTrailingZeroBits(mask);
        }
    }
#endif
    for (; at < size; ++at) {
        if (line[at] != ',')
            continue;
        if (count == Separators)
            return false;
        commas[count++] = at;
    }
    return count == Separators;
}

// The layout in which the charger sends every line: 158 bytes, the numbers zero-padded
// to fixed widths, so each field starts at a fixed place.
constexpr int StandardLength = 158;
constexpr int FieldPlaces[7][2] = {{0, 12}, {13, 5}, {19, 5}, {25, 5}, {31, 3}, {35, 5}, {41, 5}};
constexpr int FirstCell = 47; // the voltage of cell k at FirstCell + 7k, 4 digits, then
constexpr int CellStep = 7;   // a comma and its balance character
constexpr int CellDigits = 4;

// One bit for each byte of a line in that layout.
struct LineBits
{
    quint64 words[3] = {};

    constexpr void set(int at, int count = 1)
    {
        for (int i = at; i < at + count; ++i)
            words[i / 64] |= quint64(1) << (i % 64);
    }
    bool operator==(const LineBits &other) const
    {
        return words[0] == other.words[0] && words[1] == other.words[1]
            && words[2] == other.words[2];
    }
    // Every bit of `needed` is set here too.
    bool covers(const LineBits &needed) const
    {
        return ((needed.words[0] & ~words[0]) | (needed.words[1] & ~words[1])
                   | (needed.words[2] & ~words[2]))
            == 0;
    }
};

constexpr LineBits standardCommas()
{
    LineBits bits;
    for (int field = 1; field < 7; ++field)
        bits.set(FieldPlaces[field][0] - 1);
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        bits.set(FirstCell + CellStep * k - 1);
        bits.set(FirstCell + CellStep * k + CellDigits);
    }
    return bits;
}

constexpr LineBits StandardCommas = standardCommas();

// The digits of the header: the cell count and the cell type code.
constexpr LineBits headerDigits()
{
    LineBits bits;
    bits.set(1, 2);
    bits.set(4, 2);
    return bits;
}

constexpr LineBits HeaderDigits = headerDigits();

// The bytes that must be digits for a line whose first `cells` cells are converted:
// the header's numbers, fields 1 to 6 and those cells' voltages.
struct NeededDigits
{
    LineBits forCells[Tervox3Data::MaxCells + 1];
};

constexpr NeededDigits neededDigits()
{
    NeededDigits needed;
    LineBits bits = HeaderDigits;
    for (int field = 1; field < 7; ++field)
        bits.set(FieldPlaces[field][0], FieldPlaces[field][1]);
    needed.forCells[0] = bits;
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        bits.set(FirstCell + CellStep * k, CellDigits);
        needed.forCells[k + 1] = bits;
    }
    return needed;
}

constexpr NeededDigits NeededDigitsOf = neededDigits();

struct ScannedLine
{
    LineBits commas;
    LineBits digits;
};

#ifdef __SSE2__
// The commas and the digits among 16 bytes, a bit for each.
void scan16(const char *bytes, quint64 &commas, quint64 &digits)
{
    __m128i block;
    std::memcpy(&block, bytes, sizeof block);
    const __m128i fromZero = _mm_sub_epi8(block, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero);
    commas = quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(',')))));
    digits = quint64(unsigned(_mm_movemask_epi8(isDigit)));
}
#endif

#ifdef __SSE2__
// The bytes from `Offset` on; the last block, which would pass the end of the line, is
// read as the 16 bytes that end it, and the bytes read twice are dropped.
template<int Offset> void scanBlock(const char *line, ScannedLine &scanned)
{
    constexpr int start = std::min(Offset, StandardLength - 16);
    constexpr int dropped = Offset - start;
    quint64 commas = 0;
    quint64 digits = 0;
    scan16(line + start, commas, digits);
    scanned.commas.words[Offset / 64] |= commas >> dropped << (Offset % 64);
    scanned.digits.words[Offset / 64] |= digits >> dropped << (Offset % 64);
}

template<int... Offsets>
void scanBlocks(const char *line, ScannedLine &scanned, std::integer_sequence<int, Offsets...>)
{
    (scanBlock<Offsets * 16>(line, scanned), ...);
}
#endif

ScannedLine scanStandardLine(const char *line)
{
    ScannedLine scanned;
#ifdef __SSE2__
    scanBlocks(line, scanned, std::make_integer_sequence<int, (StandardLength + 15) / 16>());
#else
    for (int at = 0; at < StandardLength; ++at) {
        const uchar c = uchar(line[at]);
        scanned.commas.words[at / 64] |= quint64(c == ',') << (at % 64);
        scanned.digits.words[at / 64] |= quint64(c >= '0' && c <= '9') << (at % 64);
    }
#endif
    return scanned;
}

// Numbers whose bytes are known to be digits, all digits at once in one word (the
// first byte is its lowest), added up pairwise: 2, then 4, then 8 digits.
constexpr quint64 Zeros = 0x3030303030303030;

qint32 valueOfEight(quint64 word)
{
    quint64 x = word - Zeros;
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FF;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFF;
    x = (x * 10000 + (x >> 32)) & 0xFFFFFFFF;
    return qint32(x);
}

// A number of 3 to 7 digits; 8 bytes from its start must lie in the line. The bytes
// after it are pushed out and zeros go before it.
template<int Width> qint32 wideNumber(const char *at)
{
    static_assert(Width >= 3 && Width < 8, "a word holds 8 bytes");
    return valueOfEight(qFromLittleEndian<quint64>(at) << (8 * (8 - Width)) | Zeros >> (8 * Width));
}

// A cell's 4 digits in a 32-bit word: the last cell ends too near the end of the line
// for a 64-bit read.
qint32 cellNumber(const char *at)
{
    static_assert(CellDigits == 4, "a 32-bit word holds the 4 digits");
    quint32 x = qFromLittleEndian<quint32>(at) - quint32(Zeros);
    x = (x * 10 + (x >> 8)) & 0x00FF00FF;
    x = (x * 100 + (x >> 16)) & 0xFFFF;
    return qint32(x);
}

// The balancing level of every byte, looked up rather than decided.
constexpr auto balanceOfBytes()
{
    std::array<qint8, 256> levels {};
    for (int c = 0; c < 256; ++c)
        levels[size_t(c)] = qint8(balanceFromCharacter(ushort(c)));
    return levels;
}

constexpr std::array<qint8, 256> BalanceOfByte = balanceOfBytes();

qint32 twoDigits(const char *at)
{
    return (at[0] - '0') * 10 + (at[1] - '0');
}

} // namespace

Tervox3Data::Tervox3Data()
    : mode(ModeNone)
    , cellType(CellTypeNone)
    , flag1('_')
    , flag2('_')
    , flag3('_')
    , flag4('_')
    , flag5('_')
    , ballansingCurrent(0)
    , time(0)
    , hour(0)
    , minute(0)
    , second(0)
    , voltage(0)
    , current(0)
    , temperature(0)
    , energy(0)
    , internalResistance(0)
    , cellCount(0)
    , cellVoltage {}
    , cellBalance {}
    , maxCellVoltage(0)
    , minCellVoltage(0)
    , maxCellBalance(0)
{
}

bool Tervox3Data::parse(QString line)
{
    if (line.isEmpty() || line.at(0) != QLatin1Char('#'))
        return false;
    try {
        return parseFields(line);
    } catch (...) {
        qCWarning(lcRecord) << "Błąd parsowania: " << line;
        return false;
    }
}

bool Tervox3Data::parse(QLatin1String line)
{
    if (line.size() == StandardLength && parseStandardLayout(line.data()))
        return true;
    switch (parseBytes(line.data(), line.size())) {
    case Outcome::Parsed: return true;
    case Outcome::Failed: return false;
    case Outcome::Unsure: break;
    }
    // The fields written so far hold what the text parser writes too, so it can
    // start again from the first.
    return parse(QString(line));
}

// A line in the charger's own layout whose every field that the parse converts holds
// only digits, and whose mode and cell type are known: it parses, and is checked whole
// before a field is written. Anything else is left to parseBytes(), with nothing
// written.
bool Tervox3Data::parseStandardLayout(const char *line)
{
    if (line[0] != '#')
        return false;
    const ScannedLine scanned = scanStandardLine(line);
    if (!(scanned.commas == StandardCommas) || !scanned.digits.covers(HeaderDigits))
        return false;
    const qint32 count = twoDigits(line + 1);
    const qint32 typeCode = twoDigits(line + 4);
    const char modeLetter = line[3];
    const int cells = std::min(count + 1, int(MaxCells));
    if (typeCode > LiHV || (modeLetter != 'C' && modeLetter != 'D' && modeLetter != 'B')
        || !scanned.digits.covers(NeededDigitsOf.forCells[cells]))
        return false;

    cellCount = count;
    mode = modeLetter == 'C' ? Charge : modeLetter == 'D' ? Discharge : Balancing;
    cellType = static_cast<CellType>(typeCode);
    setFlags(line);
    time = wideNumber<5>(line + FieldPlaces[1][0]);
    splitTime();
    voltage = wideNumber<5>(line + FieldPlaces[2][0]);
    current = wideNumber<5>(line + FieldPlaces[3][0]);
    temperature = wideNumber<3>(line + FieldPlaces[4][0]);
    const qint32 charge = wideNumber<5>(line + FieldPlaces[5][0]);
    energy = flag2 == '1' ? charge * 10 : charge;
    internalResistance = wideNumber<5>(line + FieldPlaces[6][0]);
    // The cell summary of summariseCells(), gathered while the cells are read.
    const int summarised = std::max(1, std::min(count, int(MaxCells)));
    qint32 lowest = INT_MAX;
    qint32 highest = INT_MIN;
    qint32 fullest = INT_MIN;
    for (int k = 0; k < cells; ++k) {
        const char *cell = line + FirstCell + CellStep * k;
        const qint32 volts = cellNumber(cell);
        const qint32 balance = BalanceOfByte[uchar(cell[CellDigits + 1])];
        cellVoltage[k] = volts;
        cellBalance[k] = balance;
        if (k < summarised) {
            lowest = std::min(lowest, volts);
            highest = std::max(highest, volts);
            fullest = std::max(fullest, balance);
        }
    }
    if (flag5 == 'B') {
        minCellVoltage = lowest;
        maxCellVoltage = highest;
        maxCellBalance = fullest;
    }
    return true;
}

// The steps of parseFields() on bytes, in the same order and with the same writes.
Tervox3Data::Outcome Tervox3Data::parseBytes(const char *line, qsizetype size)
{
    if (size == 0 || line[0] != '#')
        return Outcome::Failed;
    qsizetype commas[Separators];
    if (!findCommas(line, size, commas) || commas[0] != HeaderLength)
        return Outcome::Failed;
    const auto begin = [&](int field) { return line + (field == 0 ? 0 : commas[field - 1] + 1); };
    const auto end = [&](int field) { return line + (field == Separators ? size : commas[field]); };
    const auto convert
        = [&](int field, qint32 &target) { return convertBytes(begin(field), end(field), target); };
    const auto isUnsure = [](Number number) { return number == Number::Unsure; };
    const char *header = line;

    Number number = convertBytes(header + 1, header + 3, cellCount);
    if (number != Number::Converted)
        return isUnsure(number) ? Outcome::Unsure : Outcome::Failed;

    switch (header[3]) {
    case 'C': mode = Charge; break;
    case 'D': mode = Discharge; break;
    case 'B': mode = Balancing; break;
    default: mode = ModeNone; return Outcome::Failed;
    }

    qint32 typeCode = 0;
    number = convertBytes(header + 4, header + 6, typeCode);
    if (number != Number::Converted)
        return isUnsure(number) ? Outcome::Unsure : Outcome::Failed;
    if (typeCode > LiHV) {
        cellType = CellTypeNone;
        return Outcome::Failed;
    }
    cellType = static_cast<CellType>(typeCode);

    setFlags(header);

    number = convert(1, time);
    if (number != Number::Converted)
        return isUnsure(number) ? Outcome::Unsure : Outcome::Failed;
    splitTime();

    qint32 *const values[] = {&voltage, &current, &temperature, &energy, &internalResistance};
    for (int field = 2; field <= 6; ++field) {
        number = convert(field, *values[field - 2]);
        if (number != Number::Converted)
            return isUnsure(number) ? Outcome::Unsure : Outcome::Failed;
        if (field == 5 && flag2 == '1')
            energy = qint32(quint32(energy) * 10u);
    }

    for (int k = 0; k <= cellCount && k < MaxCells; ++k) {
        number = convert(7 + 2 * k, cellVoltage[k]);
        if (number != Number::Converted)
            return isUnsure(number) ? Outcome::Unsure : Outcome::Failed;
        const char *balance = begin(8 + 2 * k);
        cellBalance[k] = balanceFromCharacter(balance == end(8 + 2 * k) ? 0 : uchar(*balance));
    }

    if (flag5 == 'B')
        summariseCells();
    return Outcome::Parsed;
}

bool Tervox3Data::parseFields(const QString &line)
{
    const Fields fields = fieldsOf(line);
    if (fields.size() != FieldCount || fields.at(0).size() != HeaderLength)
        return false;
    const QStringView header = fields.at(0);

    if (!convertInto(header.mid(1, 2), cellCount))
        return false;

    switch (header.at(3).unicode()) {
    case 'C': mode = Charge; break;
    case 'D': mode = Discharge; break;
    case 'B': mode = Balancing; break;
    default: mode = ModeNone; return false;
    }

    bool ok = false;
    const int typeCode = header.mid(4, 2).toInt(&ok, 10);
    if (!ok)
        return false;
    if (typeCode < 0 || typeCode > LiHV) {
        cellType = CellTypeNone;
        return false;
    }
    cellType = static_cast<CellType>(typeCode);

    flag1 = header.at(6).toLatin1();
    flag2 = header.at(7).toLatin1();
    flag3 = header.at(8).toLatin1();
    flag4 = header.at(9).toLatin1();
    flag5 = header.at(10).toLatin1();
    ballansingCurrent = balancingCurrentFromCode(header.at(11));

    if (!convertInto(fields.at(1), time))
        return false;
    splitTime();

    if (!convertInto(fields.at(2), voltage) || !convertInto(fields.at(3), current)
        || !convertInto(fields.at(4), temperature) || !convertInto(fields.at(5), energy))
        return false;
    // In unsigned arithmetic: an absurd field wraps instead of being undefined.
    if (flag2 == '1')
        energy = qint32(quint32(energy) * 10u);
    if (!convertInto(fields.at(6), internalResistance))
        return false;

    // cellCount + 1 pairs are read (never more than the 16 the line holds).
    for (int k = 0; k <= cellCount && k < MaxCells; ++k) {
        if (!convertInto(fields.at(7 + 2 * k), cellVoltage[k]))
            return false;
        const QStringView balance = fields.at(8 + 2 * k);
        cellBalance[k] = balanceFromCharacter(balance.isEmpty() ? 0 : balance.at(0).unicode());
    }

    if (flag5 == 'B')
        summariseCells();
    return true;
}

// Header positions 6 to 11 of a line read as bytes: the five flags and the balancing
// current's code.
void Tervox3Data::setFlags(const char *header)
{
    flag1 = header[6];
    flag2 = header[7];
    flag3 = header[8];
    flag4 = header[9];
    flag5 = header[10];
    ballansingCurrent = balancingCurrentFromCode(QLatin1Char(header[11]));
}

void Tervox3Data::splitTime()
{
    hour = time / 3600;
    minute = (time % 3600) / 60;
    second = (time % 3600) % 60;
}

void Tervox3Data::summariseCells()
{
    minCellVoltage = maxCellVoltage = cellVoltage[0];
    maxCellBalance = cellBalance[0];
    for (int i = 1; i < cellCount && i < MaxCells; ++i) {
        maxCellVoltage = std::max(maxCellVoltage, cellVoltage[i]);
        minCellVoltage = std::min(minCellVoltage, cellVoltage[i]);
        maxCellBalance = std::max(maxCellBalance, cellBalance[i]);
    }
}

bool operator==(const Tervox3Data &a, const Tervox3Data &b)
{
    const auto cellsEqual = [](const qint32 *x, const qint32 *y) {
        return std::equal(x, x + Tervox3Data::MaxCells, y);
    };
    return a.mode == b.mode && a.cellType == b.cellType && a.flag1 == b.flag1 && a.flag2 == b.flag2
        && a.flag3 == b.flag3 && a.flag4 == b.flag4 && a.flag5 == b.flag5
        && a.ballansingCurrent == b.ballansingCurrent && a.time == b.time && a.hour == b.hour
        && a.minute == b.minute && a.second == b.second && a.voltage == b.voltage
        && a.current == b.current && a.temperature == b.temperature && a.energy == b.energy
        && a.internalResistance == b.internalResistance && a.cellCount == b.cellCount
        && cellsEqual(a.cellVoltage, b.cellVoltage) && cellsEqual(a.cellBalance, b.cellBalance)
        && a.maxCellVoltage == b.maxCellVoltage && a.minCellVoltage == b.minCellVoltage
        && a.maxCellBalance == b.maxCellBalance;
}

QString Tervox3Data::toString() const
{
    const auto flag = [](char f) { return QString(QChar(uchar(f))); };
    const auto number = [](qint32 n) { return QString::number(n, 10); };
    return QLatin1String("Tervox3Data [mode=") + modeName(mode) + QLatin1String(", cellType=")
        + cellTypeName(cellType) + QLatin1String(", flag1=") + flag(flag1)
        + QLatin1String(", flag2=") + flag(flag2) + QLatin1String(", flag3=") + flag(flag3)
        + QLatin1String(", flag4=") + flag(flag4) + QLatin1String(", flag5=") + flag(flag5)
        + QLatin1String(", ballansingCurrent=") + number(ballansingCurrent)
        + QLatin1String(", time=") + number(time) + QLatin1String(", hour=") + number(hour)
        + QLatin1String(", minute=") + number(minute) + QLatin1String(", second=") + number(second)
        + QLatin1String(", voltage=") + number(voltage) + QLatin1String(", current=")
        + number(current) + QLatin1String(", temperature=") + number(temperature)
        + QLatin1String(", energy=") + number(energy) + QLatin1String(", internalResistance=")
        + number(internalResistance) + QLatin1String(", cellCount=") + number(cellCount)
        + QLatin1String("]");
}

QString Tervox3Data::cellTypeName(int cellType)
{
    if (cellType < 0 || cellType > LiHV)
        return QStringLiteral("None");
    return QLatin1String(cellTypeNames[cellType]);
}

QString Tervox3Data::modeName(int mode)
{
    switch (mode) {
    case Charge: return QObject::tr("Charge");
    case Discharge: return QObject::tr("Discharge");
    case Balancing: return QObject::tr("Balancing");
    case ModeNone: return QObject::tr("None");
    default: return QString();
    }
}

int Tervox3Data::graphTopVoltage(int cellType)
{
    const VoltageScale *scale = scaleFor(cellType);
    return scale ? scale->top : 0;
}

int Tervox3Data::graphBottomVoltage(int cellType)
{
    const VoltageScale *scale = scaleFor(cellType);
    return scale ? scale->bottom : 0;
}

int Tervox3Data::fullVoltage(int cellType)
{
    const VoltageScale *scale = scaleFor(cellType);
    return scale ? scale->full : 0;
}

int Tervox3Data::emptyVoltage(int cellType)
{
    const VoltageScale *scale = scaleFor(cellType);
    return scale ? scale->empty : 0;
}
