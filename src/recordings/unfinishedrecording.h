#ifndef UNFINISHEDRECORDING_H
#define UNFINISHEDRECORDING_H

#include "tervox3data.h"

#include <QDateTime>
#include <QString>

// A charge outlives the program: after a restart the charger's next line belongs to
// the process recorded before. This finds that recording, so that the recorder goes
// on in the same file instead of splitting one charge into two.
class UnfinishedRecording
{
public:
    // A recording written to longer ago than this is not taken up again.
    static constexpr qint64 MaxAgeSeconds = 10 * 60;
    // Only the end of a file is read for its last line; a status line has 158 bytes.
    static constexpr qint64 TailBytes = 16 * 1024;

    QString fileName; // empty: none found
    Tervox3Data lastLine;
    QDateTime modified;

    bool isValid() const { return !fileName.isEmpty(); }

    // The newest recording of the charger in the folder (by the recorder's names, see
    // ProcessRecorder::isRecordingOf), when its last status line has no end marker and
    // it was written to within MaxAgeSeconds of now. A newer recording of the charger
    // that has ended means the charge before it cannot go on.
    static UnfinishedRecording find(const QString &folder, const QString &chargerName,
        const QDateTime &now = QDateTime::currentDateTime());

    // Whether the line is the next line of the recording's process: same mode, cell
    // type and cell count, a later process time, the file fresh and not ended.
    bool continuesWith(const Tervox3Data &firstLine, const QDateTime &now) const;

    // The last status line that parses within the file's last TailBytes; false when
    // there is none or the file is not a regular file.
    static bool readLastLine(const QString &path, Tervox3Data *last);
};

#endif // UNFINISHEDRECORDING_H
