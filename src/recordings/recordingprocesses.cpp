#include "recordingprocesses.h"

#include "processstart.h"
#include "recordingreader.h"

// One record is parsed in place as in the intake, so that a line that fails half-way
// weighs on the next decision in the same way.
QVector<RecordingProcesses::Process> RecordingProcesses::split(RecordingReader &reader, Keep keep)
{
    QVector<Process> processes;
    Tervox3Data data;
    bool waiting = true;
    while (reader.readLine()) {
        if (reader.isTruncated())
            continue;
        const ProcessStart::Previous previous = ProcessStart::previousOf(data);
        if (!data.parse(reader.text()))
            continue;
        if (ProcessStart::decide(waiting, previous, data) != ProcessStart::Continues) {
            processes.append(Process());
            processes.last().firstLine = reader.lineNumber();
            waiting = false;
        }
        Process &process = processes.last();
        process.summary.addLine(data);
        process.lastLine = reader.lineNumber();
        if (data.internalResistance != 0)
            process.finalInternalResistance = data.internalResistance;
        if (keep == WithRecords)
            process.records.append(data);
        if (ProcessStart::hasEndMarker(data))
            waiting = true;
    }
    return processes;
}
