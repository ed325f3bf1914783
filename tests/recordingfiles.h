#ifndef RECORDINGFILES_H
#define RECORDINGFILES_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Reads recording files back in tests, byte for byte.
namespace RecordingFiles {

// The file's lines split at LF, each keeping its CR, without the empty piece after
// the last LF; empty when the file cannot be read.
inline QList<QByteArray> recordingLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace RecordingFiles

#endif // RECORDINGFILES_H
