#ifndef PROCESSENTRY_H
#define PROCESSENTRY_H

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <limits>

// One row of the recordings list: one process of one recording file, with the
// figures of its summary, or a file that could not be read with its error.
struct ProcessEntry
{
    Q_DECLARE_TR_FUNCTIONS(ProcessEntry)

public:
    enum Ending { Completed, Aborted, Error, Unfinished };
    static constexpr qint64 NoStart = std::numeric_limits<qint64>::min();

    QString fileName; // in the recordings folder
    int process = 1;  // 1-based within the file
    // The file could not be read, why as a ReadFailure key; the figures are then empty.
    QString error;

    // When the process started, in ms since 1970-01-01 UTC: a number, so that the list
    // sorts by it without converting dates; NoStart when the file could not be looked at.
    qint64 startMs = NoStart;
    int mode = 3;      // Tervox3Data::Mode
    int cellType = 12; // Tervox3Data::CellType
    int cellCount = 0;
    int durationSeconds = 0;
    int chargeMah = 0;
    double energyWh = 0;
    bool hasTemperature = false;
    int maxTemperature = 0; // 0.1 degree Celsius
    bool hasCells = false;
    int cellSpread = 0;              // mV, of the last line with per-cell data
    int finalInternalResistance = 0; // milliohms, 0 when never measured
    char endMarker = '_';
    qint64 firstLine = 0; // 1-based lines of the file
    qint64 lastLine = 0;
    QString label; // the pack, as the user named it

    bool isReadable() const { return error.isEmpty(); }
    // Why the file could not be read, in the program's language.
    QString errorText() const;
    // The start in local time; invalid for NoStart.
    QDateTime startTime() const;
    bool operator==(const ProcessEntry &other) const;
    bool operator!=(const ProcessEntry &other) const { return !(*this == other); }
    Ending ending() const;
    // "4S LiPo"
    QString packText() const;
    QString endingText() const;
    static QString endingText(Ending ending);
};

Q_DECLARE_METATYPE(ProcessEntry)
Q_DECLARE_METATYPE(QVector<ProcessEntry>)

#endif // PROCESSENTRY_H
