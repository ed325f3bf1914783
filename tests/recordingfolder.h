#ifndef RECORDINGFOLDER_H
#define RECORDINGFOLDER_H

#include "statuslines.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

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

} // namespace RecordingFolder

#endif // RECORDINGFOLDER_H
