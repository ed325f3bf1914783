#ifndef STATUSLINES_H
#define STATUSLINES_H

#include "tervox3data.h"

#include <QString>
#include <QStringList>

// Status lines as the charger sends them (without the line end), for tests: lines of
// the demo recordings, and lines built from given values.
namespace StatusLines {

// Lines of the embedded demo recordings, as the charger sent them.
// "B04-7" line 0: balancing, four cells with per-cell data.
const QString balancingLine = QStringLiteral(
    "#04B07____B1,00000,13369,00000,193,00000,00000,3345,0,3340,0,3341,0,3343,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
// "C04-7" line 704: charging, cell 4 at the full balancing level ':'.
const QString fullBalanceLine = QStringLiteral(
    "#04C07____B2,03520,13941,02296,197,02003,00051,3483,0,3484,0,3483,0,3502,:,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
// "C04-7" line 769: the charge completed.
const QString chargeEndLine = QStringLiteral(
    "#04C07__EEB2,03794,14584,00247,195,02069,00064,3649,0,3651,0,3650,0,3644,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
// "D04-7" line 61: the discharge aborted by the user, no per-cell data.
const QString dischargeEndLine = QStringLiteral(
    "#04D07__M__1,00303,12980,02294,196,00173,00000,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
// "C12-7" line 0: twelve cells at rest.
const QString twelveCellLine = QStringLiteral(
    "#12C07____B4,00000,34460,00000,209,00000,00000,2854,0,2847,0,2897,0,2831,0,2885,0,2887,0,"
    "2836,0,2874,0,2846,0,2876,0,2903,0,2852,0,0000,0,0000,0,0000,0,0000,0");
// "C12-7" line 127: twelve cells charging, cell 12 balancing.
const QString twelveCellBalancingLine = QStringLiteral(
    "#12C07____B4,00635,41581,24998,304,03774,00088,3464,0,3456,0,3458,0,3456,0,3457,0,3460,0,"
    "3463,0,3461,0,3460,0,3464,0,3466,0,3474,1,0000,0,0000,0,0000,0,0000,0");
// "C08-1" line 712: the NiMH charge completed, no temperature, no per-cell data.
const QString nimhEndLine = QStringLiteral(
    "#08C01__EE_4,03556,11515,01995,000,01758,00723,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");

// The line with field `index` (0: the header) replaced.
inline QString withField(const QString &line, int index, const QString &value)
{
    QStringList fields = line.split(QLatin1Char(','));
    fields[index] = value;
    return fields.join(QLatin1Char(','));
}

// The balancing line under another header.
inline QString withHeader(const QString &header)
{
    return withField(balancingLine, 0, header);
}

// The record of a test line, which must parse: one that does not ends the test program.
inline Tervox3Data parsed(const QString &line)
{
    Tervox3Data data;
    if (!data.parse(line))
        qFatal("test line does not parse: %s", qPrintable(line));
    return data;
}

// header like "#04B07____B1"; cell voltages in mV for the first cells, "0000" after.
inline QString line(const QString &header, int time, int voltage, const QList<int> &cells = {},
    int current = 0, int temperature = 193, int energy = 0)
{
    QStringList fields {header, QStringLiteral("%1").arg(time, 5, 10, QLatin1Char('0')),
        QStringLiteral("%1").arg(voltage, 5, 10, QLatin1Char('0')),
        QStringLiteral("%1").arg(current, 5, 10, QLatin1Char('0')),
        QStringLiteral("%1").arg(temperature, 3, 10, QLatin1Char('0')),
        QStringLiteral("%1").arg(energy, 5, 10, QLatin1Char('0')), QStringLiteral("00000")};
    for (int k = 0; k < 16; ++k) {
        const int cell = k < cells.size() ? cells.at(k) : 0;
        fields << QStringLiteral("%1").arg(cell, 4, 10, QLatin1Char('0')) << QStringLiteral("0");
    }
    return fields.join(QLatin1Char(','));
}

inline QString balancing(int time, const QString &flags = QStringLiteral("____B"))
{
    return line(QStringLiteral("#04B07") + flags + QStringLiteral("1"), time, 13369,
        {3345, 3340, 3341, 3343});
}

inline QString discharge(int time, const QString &flags = QStringLiteral("_____"))
{
    return line(QStringLiteral("#04D07") + flags + QStringLiteral("1"), time, 13364, {}, 2293);
}

// A balancing line with the cell count in its header and the given cell voltages and
// pack voltage (mV).
inline QString withCells(int cellCount, const QList<int> &cells, int voltage)
{
    return line(
        QStringLiteral("#%1B07____B1").arg(cellCount, 2, 10, QLatin1Char('0')), 0, voltage, cells);
}

} // namespace StatusLines

#endif // STATUSLINES_H
