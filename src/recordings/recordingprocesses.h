#ifndef RECORDINGPROCESSES_H
#define RECORDINGPROCESSES_H

#include "processsummary.h"
#include "tervox3data.h"

#include <QVector>

#include <functional>

class RecordingReader;

// Splits a recording into its processes where the monitor's intake starts a new one:
// the first line, the line after an end marker, and a lost end (cells, chemistry or
// mode changed, or time went back). The tool's summary, the recordings window and its
// charts all split with this one function, so their processes always agree.
class RecordingProcesses
{
public:
    // One process of a recording: its figures and the lines it spans (1-based).
    struct Process
    {
        ProcessSummary summary;
        qint64 firstLine = 0;
        qint64 lastLine = 0;
        // Every accepted line, in order; only when asked for (a chart needs them, a
        // summary does not).
        QVector<Tervox3Data> records;
        // From the last line that reported it, in milliohms; 0 when never measured.
        int finalInternalResistance = 0;
    };

    enum Keep { SummariesOnly, WithRecords };

    static QVector<Process> split(RecordingReader &reader, Keep keep = SummariesOnly);

    // The same split, streamed, for a recording of any size: onLine sees every line that
    // parses with the number (1-based) of its process; onEnd gets each process, without
    // records, once its last line has been read and before the next process's first
    // line; `last` tells the recording's last process. A visitor that returns false ends
    // the reading.
    using LineVisitor = std::function<bool(const Tervox3Data &record, int process)>;
    using EndVisitor = std::function<bool(int process, const Process &summary, bool last)>;
    static void visit(RecordingReader &reader, const LineVisitor &onLine, const EndVisitor &onEnd);
};

#endif // RECORDINGPROCESSES_H
