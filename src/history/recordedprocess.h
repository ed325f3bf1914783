#ifndef RECORDEDPROCESS_H
#define RECORDEDPROCESS_H

#include "processentry.h"
#include "recordingcsv.h"
#include "tervox3data.h"

#include <QVector>

#include <atomic>

class QIODevice;

// What a chart or an export needs of one listed process, read again from its
// recording: its records, or its lines as CSV in the tool's format.
class RecordedProcess
{
public:
    // The records of the process as a chart needs them, thinned by RecordThinner while
    // the file is read line by line, so a recording of any length costs bounded
    // memory. Empty when the file cannot be read, has no such process or stop became
    // true.
    static QVector<Tervox3Data> chartRecords(
        const QString &folder, const ProcessEntry &entry, const std::atomic<bool> *stop = nullptr);

    // The lines from entry.firstLine to entry.lastLine as RecordingCsv writes them.
    static RecordingCsv::Result writeCsv(
        const QString &folder, const ProcessEntry &entry, QIODevice *output);
};

#endif // RECORDEDPROCESS_H
