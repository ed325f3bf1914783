/*
 * Decides whether a status line continues the running process by comparing it with the previous
 * line's cell type, cell count, mode and elapsed time. previousOf() extracts those fields so the
 * caller can keep them for the next decide().
 */
#include "processstart.h"

ProcessStart::Previous ProcessStart::previousOf(const Tervox3Data &data)
{
    return {data.cellType, data.cellCount, data.mode, data.time};
}

ProcessStart::Decision ProcessStart::decide(
    bool waiting, const Previous &previous, const Tervox3Data &line)
{
    if (waiting)
        return Starts;
    // Before any valid line the record holds no cell type to compare with.
    if (previous.cellType == Tervox3Data::CellTypeNone)
        return Continues;
    // Elapsed time may stay the same but not go back: a smaller time with everything else equal
    // counts as a lost end.
    if (line.cellCount == previous.cellCount && line.cellType == previous.cellType
        && line.mode == previous.mode && line.time >= previous.time)
        return Continues;
    return LostEnd;
}

bool ProcessStart::hasEndMarker(const Tervox3Data &line)
{
    return line.flag3 == 'S' || line.flag3 == 'M' || line.flag3 == 'E';
}
