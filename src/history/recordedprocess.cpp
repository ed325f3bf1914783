/*
 * Reads one listed process back from its recording by line numbers. chartRecords parses and thins
 * the lines in range into records, while writeCsv copies them raw into a temporary file and hands
 * that to RecordingCsv. Both count only lines from entry.firstLine and stop reading once past
 * entry.lastLine.
 */
#include "recordedprocess.h"

#include "readfailure.h"
#include "recordingreader.h"
#include "recordthinner.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

QVector<Tervox3Data> RecordedProcess::chartRecords(
    const QString &folder, const ProcessEntry &entry, const std::atomic<bool> *stop)
{
    QFile file;
    if (!RegularFile::open(file, QDir(folder).filePath(entry.fileName)))
        return {};
    RecordingReader reader(&file);
    reader.setStopFlag(stop);
    RecordThinner thinner;
    // Parsed in place as RecordingProcesses::split does, so the records are the same.
    Tervox3Data data;
    // The line number is checked after readLine, so reading ends at the first line beyond lastLine
    // rather than at the end of the file.
    while (reader.readLine() && reader.lineNumber() <= entry.lastLine) {
        // Lines the reader marks as truncated are skipped.
        if (reader.lineNumber() >= entry.firstLine && !reader.isTruncated()
            && data.parse(reader.line()))
            thinner.add(data);
    }
    // A read error discards whatever was thinned so far.
    if (reader.hasError())
        return {};
    return thinner.records();
}

RecordingCsv::Result RecordedProcess::writeCsv(
    const QString &folder, const ProcessEntry &entry, QIODevice *output)
{
    RecordingCsv::Result failed;
    QFile file;
    QString failure;
    if (!RegularFile::open(file, QDir(folder).filePath(entry.fileName), &failure)) {
        failed.error = ReadFailure::text(failure);
        return failed;
    }
    // The process's lines go to a temporary file rather than to memory, so that a
    // process of millions of lines exports at a bounded cost.
    QTemporaryFile lines;
    if (!lines.open()) {
        failed.error = lines.errorString();
        return failed;
    }
    RecordingReader reader(&file);
    bool copied = true;
    while (copied && reader.readLine() && reader.lineNumber() <= entry.lastLine) {
        if (reader.lineNumber() >= entry.firstLine)
            copied
                = lines.write(QByteArray(reader.line().data(), reader.line().size()) + "\r\n") >= 0;
    }
    if (!copied || !lines.flush() || reader.hasError()) {
        failed.error = reader.hasError() ? reader.errorString() : lines.errorString();
        return failed;
    }
    // Rewinds so that RecordingCsv reads the copied lines from the start.
    lines.seek(0);
    return RecordingCsv::write(&lines, output);
}
