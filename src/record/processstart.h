#ifndef PROCESSSTART_H
#define PROCESSSTART_H

#include "tervox3data.h"

// Where one charge, discharge or balancing process ends and the next begins. The
// monitor and the recording tool share this decision, so a recording splits into
// processes exactly where the monitor started them.
class ProcessStart
{
public:
    enum Decision {
        Continues, // the line belongs to the running process
        Starts,    // first line, or the first line after an end marker
        LostEnd    // cells, chemistry or mode changed, or time went back, without an end marker
    };

    // The fields of the previous line that the decision compares.
    struct Previous
    {
        int cellType;
        int cellCount;
        int mode;
        int time;
    };

    static Previous previousOf(const Tervox3Data &data);

    // waiting: no process runs (start, after an end marker or a lost end).
    static Decision decide(bool waiting, const Previous &previous, const Tervox3Data &line);

    // 'E' completed, 'M' aborted by the user, 'S' error.
    static bool hasEndMarker(const Tervox3Data &line);
};

#endif // PROCESSSTART_H
