#ifndef RECORDINGFOLDER_H
#define RECORDINGFOLDER_H

#include "statuslines.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// Small recordings written into a folder for the tests of the recordings list.
namespace RecordingFolder {

// Writes the lines with CR LF, as the recorder does. Returns the file's path.
inline QString write(const QString &folder, const QString &fileName, const QStringList &lines)
{
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    for (const QString &line : lines)
        file.write(line.toLatin1() + "\r\n");
    return path;
}

// A 4-cell LiFe charge of `lines` lines, 5 s apart, ending with the end marker 'E':
// the charge counter reaches `chargeMah`, the temperature peaks at `maxTemperature`
// (0.1 degree Celsius) and the last cells are 3600 and 3600 + spread mV.
inline QStringList charge(int lines, int chargeMah, int maxTemperature = 300, int spread = 10)
{
    QStringList result;
    for (int i = 0; i < lines; ++i) {
        const bool last = i == lines - 1;
        const int cell = 3300 + 300 * i / qMax(lines - 1, 1);
        const QList<int> cells {cell, cell, cell, last ? cell + spread : cell};
        const QString header
            = last ? QStringLiteral("#04C07__EEB2") : QStringLiteral("#04C07____B2");
        const int temperature = 250 + (maxTemperature - 250) * i / qMax(lines - 1, 1);
        result << StatusLines::line(
            header, 5 * i, 4 * cell, cells, 2000, temperature, chargeMah * i / qMax(lines - 1, 1));
    }
    return result;
}

// A 4-cell LiFe discharge, without per-cell data, aborted by the user at its end.
inline QStringList discharge(int lines, int chargeMah)
{
    QStringList result;
    for (int i = 0; i < lines; ++i) {
        const QString flags = i == lines - 1 ? QStringLiteral("__M__") : QStringLiteral("_____");
        result << StatusLines::line(QStringLiteral("#04D07") + flags + QStringLiteral("1"), 5 * i,
            13200 - i, {}, 2000, 260, chargeMah * i / qMax(lines - 1, 1));
    }
    return result;
}

// A charge as a charger runs it, `lines` lines 5 s apart: constant current until the
// pack reaches its end voltage, then a falling current at that voltage, the cells
// drifting apart a little, the temperature following the current; `seed` varies the
// capacity, current and resistance from pack to pack. Ends with the end marker 'E'.
inline QStringList realisticCharge(int lines, int cellCount, uint seed)
{
    const int current = 1800 + int(seed * 37 % 800); // mA while constant
    const int resistance = 40 + int(seed * 13 % 30); // milliohms
    const int constantLines = lines * (70 + int(seed % 10)) / 100;
    const QString running = QStringLiteral("#%1C07____B2").arg(cellCount, 2, 10, QLatin1Char('0'));
    const QString ended = QStringLiteral("#%1C07__EEB2").arg(cellCount, 2, 10, QLatin1Char('0'));
    QStringList result;
    double charge = 0; // mAh
    for (int i = 0; i < lines; ++i) {
        const double progress = double(i) / qMax(lines - 1, 1);
        const bool constant = i < constantLines;
        const int amps = constant
            ? current
            : int(current * (1.0 - double(i - constantLines) / qMax(lines - constantLines, 1)))
                + 100;
        const int cell
            = constant ? 3200 + int(400 * progress * lines / qMax(constantLines, 1)) : 3600;
        QList<int> cells;
        for (int k = 0; k < cellCount; ++k)
            cells << qMin(cell + (k * 7 + int(seed)) % 11 - 5 + int(progress * k * 2), 3650);
        const int temperature = 220 + int(60.0 * amps / current * progress) + int(seed % 20);
        charge += amps * 5.0 / 3600.0;
        QString line = StatusLines::line(i == lines - 1 ? ended : running, 5 * i, cell * cellCount,
            cells, amps, temperature, int(charge));
        line = StatusLines::withField(
            line, 6, QStringLiteral("%1").arg(resistance, 5, 10, QLatin1Char('0')));
        result << line;
    }
    return result;
}

// Two files named like recordings that a reader must never open as one: a FIFO
// without a writer (its open would wait for ever) and a link to /dev/zero (its read
// would never end). Returns their names, or none where the system has no such things.
inline QStringList writeSpecialFiles(const QString &folder)
{
    const QString fifo = QStringLiteral("2026-06-01_10-00-00_fifo.acp");
    const QString zeros = QStringLiteral("2026-06-02_10-00-00_zeros.acp");
    if (::mkfifo(QFile::encodeName(QDir(folder).filePath(fifo)).constData(), 0600) != 0
        || !QFile::link(QStringLiteral("/dev/zero"), QDir(folder).filePath(zeros)))
        return {};
    return {fifo, zeros};
}

} // namespace RecordingFolder

#endif // RECORDINGFOLDER_H
