/*
 * Splits a recording into processes with visit(), which parses each line in place, lets
 * ProcessStart decide where a process begins, and adds each line to the running process's summary.
 * It hands each line and each finished process to two callbacks. split() builds on visit(),
 * collecting the processes and, when asked, their records.
 */
#include "recordingprocesses.h"

#include "processstart.h"
#include "recordingreader.h"

QVector<RecordingProcesses::Process> RecordingProcesses::split(RecordingReader &reader, Keep keep)
{
    QVector<Process> processes;
    QVector<Tervox3Data> records;
    visit(
        reader,
        [&](const Tervox3Data &record, int) {
            if (keep == WithRecords)
                records.append(record);
            return true;
        },
        [&](int, const Process &process, bool) {
            processes.append(process);
            // onEnd comes before the next process's first onLine, so records holds exactly the
            // ended process's lines. The swap moves them in and leaves records empty. With
            // SummariesOnly it stays empty throughout.
            processes.last().records.swap(records);
            return true;
        });
    return processes;
}

// One record is parsed in place as in the intake, so that a line that fails half-way
// weighs on the next decision in the same way.
void RecordingProcesses::visit(
    RecordingReader &reader, const LineVisitor &onLine, const EndVisitor &onEnd)
{
    Process process;
    int number = 0;
    Tervox3Data data;
    bool waiting = true;
    while (reader.readLine()) {
        // A cut line is never parsed, yet the reader has still counted it, so line numbers keep
        // matching the file.
        if (reader.isTruncated())
            continue;
        // Taken before parse() overwrites data with the new line.
        const ProcessStart::Previous previous = ProcessStart::previousOf(data);
        if (!data.parse(reader.line()))
            continue;
        if (ProcessStart::decide(waiting, previous, data) != ProcessStart::Continues) {
            // number 0 means no process has begun yet, so there is nothing to end.
            if (number > 0 && !onEnd(number, process, false))
                return;
            process = Process();
            process.firstLine = reader.lineNumber();
            ++number;
            waiting = false;
        }
        process.summary.addLine(data);
        process.lastLine = reader.lineNumber();
        // 0 counts as not measured, so it never erases an earlier reading.
        if (data.internalResistance != 0)
            process.finalInternalResistance = data.internalResistance;
        if (!onLine(data, number))
            return;
        if (ProcessStart::hasEndMarker(data))
            waiting = true;
    }
    // Reached only when reading ran out, not when a visitor stopped it. There is no onEnd when no
    // line parsed.
    if (number > 0)
        onEnd(number, process, true);
}
