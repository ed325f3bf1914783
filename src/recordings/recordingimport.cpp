/*
 * Copies a recording file into a folder under a name not yet taken there, and tells by its suffix
 * alone whether a path is a recording. The source is first checked to be a regular file. A source
 * that already lies in the target folder is returned as it is, without a copy.
 */
#include "recordingimport.h"

#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int MaxSuffix = 9999; // bounds the search for a free name

} // namespace

bool RecordingImport::isRecording(const QString &path)
{
    return path.endsWith(QLatin1String(".acp"), Qt::CaseInsensitive);
}

QString RecordingImport::copyInto(const QString &folder, const QString &source, QString *error)
{
    const QFileInfo from(source);
    // A FIFO or a device would make the copy wait or never end.
    if (!RegularFile::isRegular(source)) {
        *error = tr("%1 is not a file").arg(source);
        return QString();
    }
    const QDir target(folder);
    if (from.absoluteDir() == QDir(target.absolutePath()))
        return from.absoluteFilePath();
    if (!QDir().mkpath(folder)) {
        *error = tr("cannot create the folder %1").arg(folder);
        return QString();
    }
    const QString base = from.completeBaseName();
    // Suffix 1 means no number: for "run.ACP" the names tried are "run.acp", then "run-2.acp",
    // "run-3.acp" and so on. The suffix always becomes lower-case ".acp".
    for (int suffix = 1; suffix <= MaxSuffix; ++suffix) {
        const QString name = suffix == 1 ? base + QLatin1String(".acp")
                                         : QStringLiteral("%1-%2.acp").arg(base).arg(suffix);
        const QString path = target.filePath(name);
        if (QFile::exists(path))
            continue;
        QFile file(source);
        if (file.copy(path))
            return path;
        *error = tr("cannot copy %1: %2").arg(source, file.errorString());
        // The first failed copy ends the search, with no other name tried.
        return QString();
    }
    *error = tr("no free name for %1").arg(from.fileName());
    return QString();
}
