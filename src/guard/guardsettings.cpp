/*
 * Maps ProcessGuard::Limits to and from QSettings. load starts from the defaults of a fresh Limits
 * and replaces a value only when its stored form parses and lies in range, and save writes the
 * same keys back. Actions are stored by name and the temperature in whole degrees, while Limits
 * keeps tenths. Each chemistry's cell voltage limit has its own key, with "off" standing for
 * NoLimit.
 */
#include "guardsettings.h"

#include "settingskeys.h"

#include <QSettings>

#include <iterator>

namespace {

// Indexed by the Action's value, so the order must stay Off, Warn, WarnAndStop; readAction turns a
// stored name back into that index.
const char *const actionNames[] = {"off", "warn", "stop"}; // by ProcessGuard::Action

// A chemistry whose cell voltage is not watched; an older program reads it as no
// number and keeps its own default.
const QString noLimitName = QStringLiteral("off");

constexpr int TenthsPerDegree = 10;

const QString &actionKey(ProcessGuard::Guard guard)
{
    switch (guard) {
    case ProcessGuard::Temperature: return SettingsKeys::guardTemperature;
    case ProcessGuard::CellVoltage: return SettingsKeys::guardCellVoltage;
    case ProcessGuard::CellSpread: return SettingsKeys::guardCellSpread;
    case ProcessGuard::ProcessTime:
    case ProcessGuard::GuardCount: break;
    }
    // ProcessTime lands here, and so does GuardCount, which load and save never pass.
    return SettingsKeys::guardProcessTime;
}

ProcessGuard::Action readAction(
    const QSettings &settings, const QString &key, ProcessGuard::Action fallback)
{
    // A missing key or an unknown name matches none of the names and keeps the fallback.
    const QString name = settings.value(key).toString();
    for (int i = 0; i < int(std::size(actionNames)); ++i) {
        if (name == QLatin1String(actionNames[i]))
            return ProcessGuard::Action(i);
    }
    return fallback;
}

int readLimit(
    const QSettings &settings, const QString &key, GuardSettings::Range range, int fallback)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    // toInt fails on text such as "off", and a number outside the range is refused as well: with
    // TemperatureRange, 200 falls back while 60 is kept.
    return ok && value >= range.minimum && value <= range.maximum ? value : fallback;
}

int readCellVoltageLimit(const QSettings &settings, int cellType)
{
    const QString key = GuardSettings::cellVoltageKey(cellType);
    const int fallback = ProcessGuard::defaultMaxCellVoltage(cellType);
    // Checked before readLimit, which would take "off" as no number and return the chemistry's
    // default. A stored 0 lies below CellVoltageRange, so NoLimit comes only from "off".
    if (settings.value(key).toString() == noLimitName)
        return ProcessGuard::NoLimit;
    return readLimit(settings, key, GuardSettings::CellVoltageRange, fallback);
}

} // namespace

ProcessGuard::Limits GuardSettings::load(const QSettings &settings)
{
    ProcessGuard::Limits limits;
    for (int i = 0; i < ProcessGuard::GuardCount; ++i) {
        const auto guard = ProcessGuard::Guard(i);
        limits.action[i] = readAction(settings, actionKey(guard), limits.action[i]);
    }
    // The fallback and the range are in whole degrees and the result is scaled back: the default
    // 500 tenths is offered as 50, and a stored 60 gives 600.
    limits.maxTemperature = TenthsPerDegree
        * readLimit(settings, SettingsKeys::guardTemperatureMax, TemperatureRange,
            limits.maxTemperature / TenthsPerDegree);
    for (int cellType = 0; cellType < ProcessGuard::ChemistryCount; ++cellType)
        limits.maxCellVoltage[cellType] = readCellVoltageLimit(settings, cellType);
    limits.maxCellSpread = readLimit(
        settings, SettingsKeys::guardCellSpreadMax, CellSpreadRange, limits.maxCellSpread);
    limits.maxProcessTime = readLimit(
        settings, SettingsKeys::guardProcessTimeMax, ProcessTimeRange, limits.maxProcessTime);
    return limits;
}

void GuardSettings::save(QSettings &settings, const ProcessGuard::Limits &limits)
{
    for (int i = 0; i < ProcessGuard::GuardCount; ++i)
        settings.setValue(
            actionKey(ProcessGuard::Guard(i)), QLatin1String(actionNames[limits.action[i]]));
    settings.setValue(SettingsKeys::guardTemperatureMax, limits.maxTemperature / TenthsPerDegree);
    for (int cellType = 0; cellType < ProcessGuard::ChemistryCount; ++cellType) {
        const int limit = limits.maxCellVoltage[cellType];
        settings.setValue(cellVoltageKey(cellType),
            limit == ProcessGuard::NoLimit ? QVariant(noLimitName) : QVariant(limit));
    }
    settings.setValue(SettingsKeys::guardCellSpreadMax, limits.maxCellSpread);
    settings.setValue(SettingsKeys::guardProcessTimeMax, limits.maxProcessTime);
}

QString GuardSettings::cellVoltageKey(int cellType)
{
    return SettingsKeys::guardCellVoltageMaxPrefix + Tervox3Data::cellTypeName(cellType).toLower();
}
