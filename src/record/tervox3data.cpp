#include "tervox3data.h"

#include "logcategories.h"

#include <QDebug>
#include <QObject>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>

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

// Balancing level of one cell: '0'..'9' are tens of percent, ':' is 100 %.
int balanceFromField(QStringView field)
{
    const ushort c = field.isEmpty() ? 0 : field.at(0).unicode();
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
    hour = time / 3600;
    minute = (time % 3600) / 60;
    second = (time % 3600) % 60;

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
        cellBalance[k] = balanceFromField(fields.at(8 + 2 * k));
    }

    if (flag5 == 'B') {
        minCellVoltage = maxCellVoltage = cellVoltage[0];
        maxCellBalance = cellBalance[0];
        for (int i = 1; i < cellCount && i < MaxCells; ++i) {
            maxCellVoltage = std::max(maxCellVoltage, cellVoltage[i]);
            minCellVoltage = std::min(minCellVoltage, cellVoltage[i]);
            maxCellBalance = std::max(maxCellBalance, cellBalance[i]);
        }
    }
    return true;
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
