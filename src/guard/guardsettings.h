#ifndef GUARDSETTINGS_H
#define GUARDSETTINGS_H

#include "processguard.h"

#include <QString>

class QSettings;

// The guards' limits in the settings store. A value outside its range, or one that
// is no number, is never used: the guard keeps its default instead, so a hand-edited
// settings file cannot switch a guard to an absurd limit. A chemistry's cell voltage
// limit may also be "off" (ProcessGuard::NoLimit).
class GuardSettings
{
public:
    // The ranges a limit may take, in the units the user edits.
    struct Range
    {
        int minimum;
        int maximum;
    };
    static constexpr Range TemperatureRange = {1, 150};    // degrees Celsius
    static constexpr Range CellVoltageRange = {500, 5000}; // mV
    static constexpr Range CellSpreadRange = {1, 2000};    // mV
    static constexpr Range ProcessTimeRange = {1, 6000};   // minutes

    static ProcessGuard::Limits load(const QSettings &settings);
    static void save(QSettings &settings, const ProcessGuard::Limits &limits);

    static QString cellVoltageKey(int cellType);
};

#endif // GUARDSETTINGS_H
