#ifndef PACKLABELS_H
#define PACKLABELS_H

#include <QMap>
#include <QString>

// The pack labels of a recording's processes, kept in a small JSON file beside the
// recording ("NAME.acp.json"), so that they travel with the file and an index rebuilt
// from the folder finds them again. The recording itself is never rewritten.
class PackLabels
{
public:
    // Process number (1-based) to label; empty when there is no sidecar or it is unreadable.
    static QMap<int, QString> read(const QString &recordingPath);

    // Sets (or, with an empty label, removes) one process's label; the sidecar is removed
    // when no label is left. Returns false when the sidecar cannot be written.
    static bool write(const QString &recordingPath, int process, const QString &label);

    static QString sidecarPath(const QString &recordingPath);
};

#endif // PACKLABELS_H
