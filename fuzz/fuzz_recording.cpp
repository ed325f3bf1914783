// Bytes as a recording file, through what reads recordings: the reader, the line
// check, the splitting into processes (the tool's summary) and the CSV export.

#include "recordingcsv.h"
#include "recordingprocesses.h"
#include "recordingreader.h"
#include "statuslinecheck.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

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
    return 0;
}
