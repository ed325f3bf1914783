#ifndef PROCESSGUARD_H
#define PROCESSGUARD_H

#include "tervox3data.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QVector>

// Watches the lines of one live process against limits the user sets: pack
// temperature, highest cell voltage per chemistry, cell spread and process time.
// Each guard reports a process once, on the first line that goes above its limit, so
// a pack that stays hot raises one alarm and not one per line.
class ProcessGuard
{
    Q_DECLARE_TR_FUNCTIONS(ProcessGuard)

public:
    enum Guard { Temperature, CellVoltage, CellSpread, ProcessTime, GuardCount };
    enum Action { Off, Warn, WarnAndStop };

    static constexpr int ChemistryCount = Tervox3Data::CellTypeNone;
    // A chemistry's cell voltage limit that watches nothing: Off for that chemistry.
    static constexpr int NoLimit = 0;

    struct Limits
    {
        Limits();

        Action action[GuardCount];
        int maxTemperature;                 // 0.1 degree Celsius
        int maxCellVoltage[ChemistryCount]; // mV, by Tervox3Data::CellType; or NoLimit
        int maxCellSpread;                  // mV
        int maxProcessTime;                 // minutes
    };

    // A guard that a line goes above. Values and limits in the guard's unit: 0.1
    // degree Celsius, mV, mV or seconds.
    struct Crossing
    {
        Guard guard;
        Action action;
        int value;
        int limit;
        int time;     // seconds since the first line of the process
        int cell = 0; // the cell the value is of, from 1; 0 for a value of the pack
    };

    explicit ProcessGuard(const Limits &limits = Limits());

    void setLimits(const Limits &limits);
    const Limits &limits() const { return m_limits; }

    // Every guard may alarm again, from the next line on.
    void startProcess();

    // The guards this line goes above that have not alarmed in this process yet.
    QVector<Crossing> check(const Tervox3Data &line);

    // The usual full-charge cell voltage plus 50 mV; NoLimit where the voltage tells
    // nothing safe about the charge (nickel cells, whose end is a voltage drop) or the
    // chemistry is not known well enough (LiS, LiXX).
    static int defaultMaxCellVoltage(int cellType);

    static bool asksToStop(const QVector<Crossing> &crossings);

    // "Cell voltage 4.262 V above the limit of 4.250 V", numbers in the default locale.
    static QString describe(const Crossing &crossing);
    // The same in English with '.' as the decimal point, whatever the session's
    // language: for programs and logs that others read.
    static QString describeInEnglish(const Crossing &crossing);
    static QString guardName(Guard guard);
    // "temperature", "cell_voltage", "cell_spread", "process_time": never translated.
    static QString guardKey(Guard guard);

private:
    static QString describe(const Crossing &crossing, bool translated, const QLocale &locale);
    static QString guardName(Guard guard, bool translated);
    inline bool measure(Guard guard, const Tervox3Data &line, int *value, int *limit) const;

    Limits m_limits;
    bool m_alarmed[GuardCount] = {};
    bool m_hasFirstLine = false;
    int m_firstTime = 0;
};

#endif // PROCESSGUARD_H
