#include "recordingcsv.h"

#include "recordingreader.h"
#include "tervox3data.h"

#include <QIODevice>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

constexpr int FlushSize = 256 * 1024; // bytes of rows collected before a write
constexpr int SpoolChunk = 64 * 1024; // bytes copied from a pipe at a time

// A name of a row padded to a fixed size, so that it is written with one copy of
// that size rather than a call for its length.
struct Name
{
    char text[12] = {};
    int size = 0;
};

Name nameOf(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    Name name;
    name.size = std::min(int(bytes.size()), int(sizeof name.text));
    std::memcpy(name.text, bytes.constData(), size_t(name.size));
    return name;
}

// The mode and cell type names once, so that a row needs no conversion.
struct Names
{
    Names()
    {
        const char *const modes[] = {"Charge", "Discharge", "Balancing", "None"};
        for (int mode = 0; mode <= Tervox3Data::ModeNone; ++mode)
            modeNames[mode] = nameOf(QLatin1String(modes[mode]));
        for (int type = 0; type <= Tervox3Data::CellTypeNone; ++type)
            cellTypeNames[type] = nameOf(Tervox3Data::cellTypeName(type));
    }

    Name modeNames[Tervox3Data::ModeNone + 1];
    Name cellTypeNames[Tervox3Data::CellTypeNone + 1];
};

const Names &names()
{
    static const Names names;
    return names;
}

// A row is written into a buffer on the stack with a cursor and appended once: one
// append per field would cost more than parsing the line. The longest row: 45 numbers
// of at most 11 characters, their commas and the line end.
constexpr int MaxRowLength = 1024;

// "00" to "99": the numbers of a row are written two digits at a time.
constexpr auto digitPairs()
{
    std::array<char, 200> pairs {};
    for (int n = 0; n < 100; ++n) {
        pairs[size_t(2 * n)] = char('0' + n / 10);
        pairs[size_t(2 * n + 1)] = char('0' + n % 10);
    }
    return pairs;
}

constexpr std::array<char, 200> DigitPairs = digitPairs();

Q_ALWAYS_INLINE char *putPair(char *at, unsigned n)
{
    std::memcpy(at, DigitPairs.data() + 2 * n, 2);
    return at + 2;
}

// Most numbers of a row have at most five digits: written without a division loop,
// and in place rather than called, as a row has up to 45 of them.
Q_ALWAYS_INLINE char *putNumber(char *at, qint32 value)
{
    const auto n = unsigned(value);
    if (value < 0 || n >= 100000)
        return std::to_chars(at, at + 11, value).ptr;
    if (n < 10) {
        *at = char('0' + n);
        return at + 1;
    }
    if (n < 100)
        return putPair(at, n);
    if (n < 1000) {
        *at = char('0' + n / 100);
        return putPair(at + 1, n % 100);
    }
    if (n >= 10000)
        *at++ = char('0' + n / 10000);
    return putPair(putPair(at, n / 100 % 100), n % 100);
}

// Tenths as a decimal with one place: 236 -> "23.6", -5 -> "-0.5".
char *putTenths(char *at, qint32 tenths)
{
    const qint64 value = tenths;
    const qint64 magnitude = value < 0 ? -value : value;
    if (value < 0)
        *at++ = '-';
    at = std::to_chars(at, at + 11, magnitude / 10).ptr;
    *at++ = '.';
    *at++ = char('0' + magnitude % 10);
    return at;
}

char *putName(char *at, const Name &name)
{
    std::memcpy(at, name.text, sizeof name.text);
    return at + name.size;
}

// A flag is one Latin-1 character, written as UTF-8; quoted when it is a separator,
// a quote or a line break. A flag 0 (no Latin-1 character) gives an empty field.
char *putFlag(char *at, char flag)
{
    const uchar c = uchar(flag);
    if (c > ' ' && c < 0x7f && c != ',' && c != '"') {
        *at++ = char(c);
        return at;
    }
    if (c == 0)
        return at;
    const bool quote = c == ',' || c == '"' || c == '\r' || c == '\n';
    if (quote)
        *at++ = '"';
    if (c == '"') {
        *at++ = '"';
        *at++ = '"';
    } else if (c < 0x80) {
        *at++ = char(c);
    } else {
        *at++ = char(0xC0 | (c >> 6));
        *at++ = char(0x80 | (c & 0x3F));
    }
    if (quote)
        *at++ = '"';
    return at;
}

int cellsInUse(const Tervox3Data &data)
{
    if (data.flag5 != 'B')
        return 0;
    return std::clamp(data.cellCount, 0, int(Tervox3Data::MaxCells));
}

// The cell count in header positions 1-2 when both are digits, else -1.
int quickCellCount(QLatin1String line)
{
    const char tens = line.at(1).toLatin1();
    const char ones = line.at(2).toLatin1();
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return -1;
    return (tens - '0') * 10 + (ones - '0');
}

// Copies what is left of a sequential input into the temporary file and goes back to
// the file's start; the reason when that fails.
QString spoolInto(QIODevice *input, QTemporaryFile &spool)
{
    if (!spool.open())
        return RecordingCsv::tr("cannot create a temporary file: %1").arg(spool.errorString());
    QByteArray chunk(SpoolChunk, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 count = input->read(chunk.data(), chunk.size());
        if (count < 0)
            return RecordingCsv::tr("cannot read: %1").arg(input->errorString());
        if (count == 0 && (input->atEnd() || !input->waitForReadyRead(-1)))
            break;
        total += count;
        if (total > RecordingCsv::MaxPipedInput)
            return RecordingCsv::tr("the piped input is longer than %1 MiB; save it to a file "
                                    "and export the file")
                .arg(RecordingCsv::MaxPipedInput / (1024 * 1024));
        if (spool.write(chunk.constData(), count) != count)
            return RecordingCsv::tr("cannot write a temporary file: %1").arg(spool.errorString());
    }
    if (!spool.seek(0))
        return RecordingCsv::tr("cannot read a temporary file: %1").arg(spool.errorString());
    return QString();
}

} // namespace

RecordingCsv::Result RecordingCsv::write(QIODevice *input, QIODevice *output)
{
    if (!input->isSequential())
        return writeSeekable(input, output);
    // A pipe gives its bytes once: they go to a temporary file first, which keeps
    // the memory bounded; the copy is bounded too, so an endless pipe cannot fill the disk.
    QTemporaryFile spool;
    const QString problem = spoolInto(input, spool);
    if (problem.isEmpty())
        return writeSeekable(&spool, output);
    Result result;
    result.error = problem;
    return result;
}

RecordingCsv::Result RecordingCsv::writeSeekable(QIODevice *input, QIODevice *output)
{
    Result result;
    RecordingReader reader(input);
    result.cellColumns = cellColumns(reader);
    if (!reader.rewind()) {
        result.error = tr("the input cannot be read twice: %1").arg(input->errorString());
        return result;
    }
    QByteArray buffer = header(result.cellColumns);
    buffer.reserve(FlushSize + 4096);
    Tervox3Data data;
    bool written = true;
    while (written && reader.readLine()) {
        ++result.lines;
        if (reader.isTruncated())
            continue;
        if (!data.parse(reader.line()))
            continue;
        appendRow(buffer, data, result.cellColumns);
        ++result.rows;
        if (buffer.size() >= FlushSize) {
            written = output->write(buffer) == buffer.size();
            buffer.clear();
        }
    }
    if (written && !buffer.isEmpty())
        written = output->write(buffer) == buffer.size();
    if (!written) {
        result.error = tr("cannot write: %1").arg(output->errorString());
        return result;
    }
    if (reader.hasError()) {
        result.error = tr("cannot read: %1").arg(reader.errorString());
        return result;
    }
    result.ok = true;
    return result;
}

int RecordingCsv::cellColumns(RecordingReader &reader)
{
    int columns = 0;
    Tervox3Data data;
    while (columns < Tervox3Data::MaxCells && reader.readLine()) {
        const QLatin1String line = reader.line();
        // flag5 is header position 10; only a parsing line with 'B' there counts.
        if (reader.isTruncated() || line.size() <= 10 || line.at(10) != QLatin1Char('B'))
            continue;
        // Parsing only the lines that could raise the count keeps this pass cheap.
        const int quick = quickCellCount(line);
        if (quick >= 0 && std::min(quick, int(Tervox3Data::MaxCells)) <= columns)
            continue;
        if (data.parse(line))
            columns = std::max(columns, cellsInUse(data));
    }
    return columns;
}

QByteArray RecordingCsv::header(int cellColumns)
{
    QByteArray out("time_s,mode,cell_type,cell_count,flag1,flag3,flag4,voltage_mV,current_mA,"
                   "temperature_C,energy_mAh,resistance_mOhm");
    for (int cell = 1; cell <= cellColumns; ++cell) {
        out.append(",cell").append(QByteArray::number(cell)).append("_mV");
        out.append(",cell").append(QByteArray::number(cell)).append("_balance_pct");
    }
    out.append("\r\n");
    return out;
}

void RecordingCsv::appendRow(QByteArray &out, const Tervox3Data &data, int cellColumns)
{
    const Names &known = names();
    char row[MaxRowLength];
    char *at = putNumber(row, data.time);
    *at++ = ',';
    if (data.mode >= Tervox3Data::Charge && data.mode <= Tervox3Data::ModeNone)
        at = putName(at, known.modeNames[data.mode]);
    *at++ = ',';
    const bool knownType = data.cellType >= 0 && data.cellType <= Tervox3Data::CellTypeNone;
    at = putName(at, known.cellTypeNames[knownType ? data.cellType : Tervox3Data::CellTypeNone]);
    *at++ = ',';
    at = putNumber(at, data.cellCount);
    *at++ = ',';
    // The two status flags and the end marker; flag2 is folded into the energy and
    // flag5 shows as the cell columns being filled.
    for (char flag : {data.flag1, data.flag3, data.flag4}) {
        at = putFlag(at, flag);
        *at++ = ',';
    }
    at = putNumber(at, data.voltage);
    *at++ = ',';
    at = putNumber(at, data.current);
    *at++ = ',';
    if (data.temperature != 0)
        at = putTenths(at, data.temperature);
    *at++ = ',';
    at = putNumber(at, data.energy);
    *at++ = ',';
    if (data.internalResistance != 0)
        at = putNumber(at, data.internalResistance);
    const int cells = std::min(cellsInUse(data), cellColumns);
    for (int k = 0; k < cellColumns; ++k) {
        *at++ = ',';
        if (k < cells)
            at = putNumber(at, data.cellVoltage[k]);
        *at++ = ',';
        if (k < cells)
            at = putNumber(at, data.cellBalance[k]);
    }
    *at++ = '\r';
    *at++ = '\n';
    out.append(row, int(at - row));
}
