#ifndef RECORDEDPROCESS_H
#define RECORDEDPROCESS_H

#include "processentry.h"
#include "recordingcsv.h"
#include "tervox3data.h"

#include <QVector>

class QIODevice;

// What a chart or an export needs of one listed process, read again from its
// recording: its records, or its lines as CSV in the tool's format.
class RecordedProcess
{
public:
    // Empty when the file cannot be read or has no such process.
    static QVector<Tervox3Data> records(const QString &folder, const ProcessEntry &entry);

    // The lines from entry.firstLine to entry.lastLine as RecordingCsv writes them.
    static RecordingCsv::Result writeCsv(
        const QString &folder, const ProcessEntry &entry, QIODevice *output);
};

#endif // RECORDEDPROCESS_H
