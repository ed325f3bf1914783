/*
 * Derives views of one recordings-list entry: the error's text, the start as a date, the ending
 * read from the end marker, and the pack and ending texts shown in lists. An unreadable entry
 * gives an empty pack text and the ending "Unreadable".
 */
#include "processentry.h"

#include "readfailure.h"
#include "tervox3data.h"

bool ProcessEntry::operator==(const ProcessEntry &other) const
{
    // Every field counts, label included, so the list model's diff treats a relabelled process as
    // a changed row.
    return fileName == other.fileName && process == other.process && error == other.error
        && startMs == other.startMs && mode == other.mode && cellType == other.cellType
        && cellCount == other.cellCount && durationSeconds == other.durationSeconds
        && chargeMah == other.chargeMah && energyWh == other.energyWh
        && hasTemperature == other.hasTemperature && maxTemperature == other.maxTemperature
        && hasCells == other.hasCells && cellSpread == other.cellSpread
        && finalInternalResistance == other.finalInternalResistance && endMarker == other.endMarker
        && firstLine == other.firstLine && lastLine == other.lastLine && label == other.label;
}

QString ProcessEntry::errorText() const
{
    return ReadFailure::text(error);
}

QDateTime ProcessEntry::startTime() const
{
    // NoStart becomes an invalid QDateTime instead of being converted as a number of milliseconds.
    return startMs == NoStart ? QDateTime() : QDateTime::fromMSecsSinceEpoch(startMs);
}

ProcessEntry::Ending ProcessEntry::ending() const
{
    // 'E', 'M' and 'S' are the only known markers. The default '_' and any other byte mean
    // Unfinished.
    switch (endMarker) {
    case 'E': return Completed;
    case 'M': return Aborted;
    case 'S': return Error;
    default: return Unfinished;
    }
}

QString ProcessEntry::packText() const
{
    if (!isReadable())
        return QString();
    // For example, 4 cells of type 12 give "4S " followed by that cell type's name.
    return tr("%1S %2").arg(cellCount).arg(Tervox3Data::cellTypeName(cellType));
}

QString ProcessEntry::endingText() const
{
    return isReadable() ? endingText(ending()) : tr("Unreadable");
}

QString ProcessEntry::endingText(Ending ending)
{
    switch (ending) {
    case Completed: return tr("Completed");
    case Aborted: return tr("Aborted");
    case Error: return tr("Error");
    case Unfinished: break;
    }
    // No end marker: the link was lost or the recording stopped mid-process.
    return tr("Unfinished");
}
