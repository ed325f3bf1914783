#include "recordedprocess.h"

#include "recordingprocesses.h"
#include "recordingreader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

QVector<Tervox3Data> RecordedProcess::records(const QString &folder, const ProcessEntry &entry)
{
    QFile file(QDir(folder).filePath(entry.fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    RecordingReader reader(&file);
    const QVector<RecordingProcesses::Process> processes
        = RecordingProcesses::split(reader, RecordingProcesses::WithRecords);
    if (entry.process < 1 || entry.process > processes.size())
        return {};
    return processes.at(entry.process - 1).records;
}

RecordingCsv::Result RecordedProcess::writeCsv(
    const QString &folder, const ProcessEntry &entry, QIODevice *output)
{
    QFile file(QDir(folder).filePath(entry.fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        RecordingCsv::Result result;
        result.error = file.errorString();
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
