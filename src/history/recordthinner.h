#ifndef RECORDTHINNER_H
#define RECORDTHINNER_H

#include "seriesthinner.h"

// The thinner of the Recordings window's chart: runs of time, so that processes
// overlaid from their start line up and a pause in the lines stays a gap, and every
// cell's own extremes, as the chart draws every cell. At most MaxBuckets runs: about
// one per pixel column of a wide chart.
class RecordThinner : public SeriesThinner
{
public:
    static constexpr int MaxBuckets = 1024;

    RecordThinner()
        : SeriesThinner(MaxBuckets, RunsOfTime, EveryCell)
    {
    }
};

#endif // RECORDTHINNER_H
