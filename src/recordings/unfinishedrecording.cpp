/*
 * Finds a recording the charger left open and tells whether the charger's next line extends it.
 * find looks at the folder's .acp files newest first by modification time, and readLastLine
 * recovers the last status line from the file's tail.
 */
#include "unfinishedrecording.h"

#include "processrecorder.h"
#include "processstart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

UnfinishedRecording UnfinishedRecording::find(
    const QString &folder, const QString &chargerName, const QDateTime &now)
{
    // Symbolic links are left out: only the recorder's own files are taken up.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.acp")}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo &info : files) {
        if (!ProcessRecorder::isRecordingOf(info.fileName(), chargerName))
            continue;
        UnfinishedRecording found;
        found.modified = info.lastModified();
        // Only the first file of this charger is judged: a stale, unreadable or ended file means
        // no recording, with no fall back to an older one. qAbs also rejects times far in the
        // future.
        if (qAbs(found.modified.secsTo(now)) > MaxAgeSeconds
            || !readLastLine(info.filePath(), &found.lastLine)
            || ProcessStart::hasEndMarker(found.lastLine))
            return UnfinishedRecording();
        found.fileName = info.filePath();
        return found;
    }
    return UnfinishedRecording();
}

bool UnfinishedRecording::continuesWith(const Tervox3Data &firstLine, const QDateTime &now) const
{
    return isValid() && !ProcessStart::hasEndMarker(lastLine)
        && qAbs(modified.secsTo(now)) <= MaxAgeSeconds && firstLine.mode == lastLine.mode
        && firstLine.cellType == lastLine.cellType && firstLine.cellCount == lastLine.cellCount
        && firstLine.time > lastLine.time;
}

bool UnfinishedRecording::readLastLine(const QString &path, Tervox3Data *last)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than TailBytes is read from its start.
    if (!file.seek(qMax<qint64>(0, file.size() - TailBytes)))
        return false;
    const QList<QByteArray> lines = file.read(TailBytes).split('\n');
    // Searched from the end, so the last line that parses wins; a line cut by the seek point just
    // fails to parse.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        Tervox3Data data;
        const QByteArray text = line->trimmed();
        if (data.parse(QLatin1String(text.constData(), text.size()))) {
            *last = data;
            return true;
        }
    }
    return false;
}
