#ifndef PACKLABELS_H
#define PACKLABELS_H

#include <QCoreApplication>
#include <QMap>
#include <QString>

// The pack labels of a recording's processes, kept in a small JSON file beside the
// recording ("NAME.acp.json"), so that they travel with the file and an index rebuilt
// from the folder finds them again. The recording itself is never rewritten.
//
// Only a regular file of at most MaxSidecarSize bytes is read, and it is opened
// without waiting: a FIFO or a device under the sidecar's name neither blocks nor
// floods the reader. A sidecar that cannot be read is never overwritten: it is kept
// aside before a new one is written.
class PackLabels
{
    Q_DECLARE_TR_FUNCTIONS(PackLabels)

public:
    static constexpr qint64 MaxSidecarSize = 64 * 1024; // a label file holds a few dozen bytes

    // Process number (1-based) to label; empty when there is no sidecar or it cannot be
    // read. *error: why a sidecar that is there cannot be read (not a regular file, too
    // large, does not parse), else empty.
    static QMap<int, QString> read(const QString &recordingPath, QString *error = nullptr);

    // Sets (or, with an empty label, removes) one process's label; the sidecar is removed
    // when no label is left. A sidecar that cannot be read is first renamed to
    // "<sidecar>.broken-<yyyyMMdd-HHmmss>". Returns false when the sidecar cannot be
    // written, with the reason in *message; on success *message tells of a sidecar kept
    // aside, else it is empty.
    static bool write(const QString &recordingPath, int process, const QString &label,
        QString *message = nullptr);

    static QString sidecarPath(const QString &recordingPath);
};

#endif // PACKLABELS_H
