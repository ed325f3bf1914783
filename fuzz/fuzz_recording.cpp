// Bytes as a recording file, through what reads recordings: the reader, the line
// check, the splitting into processes (the tool's summary), the CSV export and the
// recordings list's reading of a file in the folder.

#include "recordingcsv.h"
#include "recordingindex.h"
#include "recordingprocesses.h"
#include "recordingreader.h"
#include "statuslinecheck.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The list reads recordings by their path: the input becomes a file in a folder of
// its own. Its name carries no start time, so the start comes from the processes'
// durations, counted back from the file's time.
void readAsListed(const QByteArray &bytes)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.acp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return;
    file.close();
    RecordingIndex::readRecording(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);

    RecordingReader reader(&input);
    while (reader.readLine()) {
        if (!reader.isTruncated())
            StatusLineCheck::firstProblem(reader.text());
    }
    reader.rewind();
    for (const RecordingProcesses::Process &process :
        RecordingProcesses::split(reader, RecordingProcesses::WithRecords))
        process.summary.text();

    input.seek(0);
    QByteArray csv;
    QBuffer output(&csv);
    output.open(QIODevice::WriteOnly);
    RecordingCsv::write(&input, &output);

    readAsListed(bytes);
    return 0;
}
