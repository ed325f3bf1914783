#include "recordedprocess.h"

#include "recordingreader.h"
#include "recordthinner.h"
#include "regularfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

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
    while (reader.readLine() && reader.lineNumber() <= entry.lastLine) {
        if (reader.lineNumber() >= entry.firstLine && !reader.isTruncated()
            && data.parse(reader.text()))
            thinner.add(data);
    }
    if (reader.hasError())
        return {};
    return thinner.records();
}

RecordingCsv::Result RecordedProcess::writeCsv(
    const QString &folder, const ProcessEntry &entry, QIODevice *output)
{
    QFile file;
    QString error;
    if (!RegularFile::open(file, QDir(folder).filePath(entry.fileName), &error)) {
        RecordingCsv::Result result;
        result.error = error;
        return result;
    }
    RecordingReader reader(&file);
    QByteArray lines;
    while (reader.readLine() && reader.lineNumber() <= entry.lastLine) {
        if (reader.lineNumber() >= entry.firstLine)
            lines += QByteArray(reader.line().data(), reader.line().size()) + "\r\n";
    }
    QBuffer buffer(&lines);
    buffer.open(QIODevice::ReadOnly);
    return RecordingCsv::write(&buffer, output);
}
