/*
 * Turns raw record values, given in milli-units or tenths, into fixed-width read-out texts. It
 * also picks the style sheets that colour the highest and lowest cells of the voltage grid. Each
 * value is divided into volts, amperes, ampere-hours or ohms in floating point and formatted with
 * a set width and number of decimals. A zero or no-mode value becomes a dashed placeholder.
 * cellStyleSheets reads the record's count and voltages directly.
 */
#include "readoutformat.h"

#include "tervox3data.h"

#include <QLocale>

#include <algorithm>

namespace {

const QChar degreeSign(0x00B0);

} // namespace

const QString ReadoutFormat::whiteStyle = QStringLiteral(" color: white;");
const QString ReadoutFormat::yellowStyle = QStringLiteral(" color: yellow;");
const QString ReadoutFormat::cyanStyle = QStringLiteral(" color: cyan;");

QString ReadoutFormat::systemDecimalPoint()
{
    return QLocale::system().decimalPoint();
}

QString ReadoutFormat::dashes()
{
    return QStringLiteral("-----");
}

QString ReadoutFormat::cellsAndType(int cellCount, int cellType)
{
    if (cellCount == 0)
        return dashes();
    return QStringLiteral("%1x%2").arg(cellCount, 2).arg(Tervox3Data::cellTypeName(cellType));
}

QString ReadoutFormat::mode(int mode)
{
    if (mode == Tervox3Data::ModeNone)
        return dashes();
    return Tervox3Data::modeName(mode);
}

QString ReadoutFormat::packVoltage(qint32 millivolts)
{
    // Dividing by 1000.0 keeps the fraction: 13370 mV gives 13.370, shown as "13.37"; integer
    // division would give 13.
    return QStringLiteral("%L1 V").arg(millivolts / 1000.0, 5, 'f', 2);
}

QString ReadoutFormat::cellVoltage(double volts)
{
    return QStringLiteral("%L1 Vc").arg(volts, 5, 'f', 3);
}

double ReadoutFormat::meanCellVolts(qint32 packMillivolts, qint32 cellCount)
{
    if (cellCount == 0)
        return 0.0;
    // Example: 13370 mV over 4 cells gives 3.3425 V, kept unrounded, while meanCellMillivolts
    // gives 3342.
    return packMillivolts / 1000.0 / cellCount;
}

qint32 ReadoutFormat::meanCellMillivolts(qint32 packMillivolts, qint32 cellCount)
{
    // In 64 bits: a garbled line with a negative cell count must not trap on
    // INT_MIN / -1.
    return cellCount == 0 ? 0 : qint32(qint64(packMillivolts) / cellCount);
}

QString ReadoutFormat::current(qint32 milliamps, int mode)
{
    const double amps = milliamps / 1000.0;
    // Only the sign changes: 1500 mA in Discharge mode gives "-1.50 A", in any other mode " 1.50
    // A".
    return QStringLiteral("%L1 A").arg(mode == Tervox3Data::Discharge ? -amps : amps, 5, 'f', 2);
}

QString ReadoutFormat::energy(qint32 milliampHours)
{
    // Above 99.999 Ah a third decimal would no longer fit the read-out.
    const int decimals = milliampHours <= 99999 ? 3 : 2;
    // Example: 99999 mAh gives "99.999Ah"; 123456 mAh gives "123.46Ah", rounded to two decimals.
    return QStringLiteral("%L1Ah").arg(milliampHours / 1000.0, 5, 'f', decimals);
}

QString ReadoutFormat::time(qint32 hour, qint32 minute, qint32 second)
{
    const QChar zero(QLatin1Char('0'));
    // Each part is zero-padded to two digits, so 1, 5, 9 gives "01:05:09"; values of 100 or more
    // widen the text.
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, zero)
        .arg(minute, 2, 10, zero)
        .arg(second, 2, 10, zero);
}

QString ReadoutFormat::temperature(qint32 tenths)
{
    // Zero means no reading, so a true 0.0 degrees also shows dashes.
    if (tenths == 0)
        return QStringLiteral("--%1- %2C").arg(systemDecimalPoint()).arg(degreeSign);
    // Example: 253 tenths gives "25.3" in width 4, then the degree sign and C.
    return QStringLiteral("%L1 %2C").arg(tenths / 10.0, 4, 'f', 1).arg(degreeSign);
}

QString ReadoutFormat::resistance(qint32 milliohms)
{
    if (milliohms == 0)
        return QStringLiteral("Ri -%1---").arg(systemDecimalPoint());
    // Example: 45 milliohms gives "Ri 0.045".
    return QStringLiteral("Ri %L1").arg(milliohms / 1000.0, 5, 'f', 3);
}

QString ReadoutFormat::balancingLevel(qint32 percent)
{
    return QStringLiteral("B: %1 %").arg(percent);
}

QString ReadoutFormat::volts(double volts)
{
    return QStringLiteral("%L1 V").arg(volts, 5, 'f', 3);
}

QString ReadoutFormat::cellReadout(int cellNumber, qint32 millivolts)
{
    return QStringLiteral("%1: %L2").arg(cellNumber, 2).arg(millivolts / 1000.0, 5, 'f', 3);
}

QStringList ReadoutFormat::cellStyleSheets(const Tervox3Data &data)
{
    // The clamp keeps a garbled count from indexing past the record's cell array or asking for a
    // negative reserve.
    const int cells = std::clamp(int(data.cellCount), 0, int(Tervox3Data::MaxCells));
    QStringList styles;
    styles.reserve(cells);
    for (int i = 0; i < cells; ++i)
        styles.append(whiteStyle);

    bool highestMarked = false;
    bool lowestMarked = false;
    for (int i = cells - 1; i >= 0; --i) {
        // Exact equality with the record's own maximum: if no shown cell equals it, no cell turns
        // yellow.
        if (data.cellVoltage[i] == data.maxCellVoltage && !highestMarked) {
            styles[i] = yellowStyle;
            highestMarked = true;
        }
        if (data.cellVoltage[i] == data.minCellVoltage && !lowestMarked) {
            styles[i] = cyanStyle;
            lowestMarked = true;
        }
    }
    return styles;
}
