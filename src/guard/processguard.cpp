#include "processguard.h"

#include "processsummary.h"

#include <QLocale>

#include <algorithm>

namespace {

constexpr int DefaultMaxTemperature = 500; // 50 degrees Celsius
constexpr int DefaultMaxCellSpread = 100;  // mV
constexpr int DefaultMaxProcessTime = 600; // minutes, used once the guard is switched on
constexpr int SecondsPerMinute = 60;

QString localeNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace

ProcessGuard::Limits::Limits()
    : action {Warn, Warn, Off, Off}
    , maxTemperature(DefaultMaxTemperature)
    , maxCellSpread(DefaultMaxCellSpread)
    , maxProcessTime(DefaultMaxProcessTime)
{
    for (int cellType = 0; cellType < ChemistryCount; ++cellType)
        maxCellVoltage[cellType] = defaultMaxCellVoltage(cellType);
}

int ProcessGuard::defaultMaxCellVoltage(int cellType)
{
    switch (cellType) {
    case Tervox3Data::Pb: return 2500;
    case Tervox3Data::RAM: return 1700;
    case Tervox3Data::LiIo: return 4150;
    case Tervox3Data::LiPo: return 4250;
    case Tervox3Data::LiTa: return 2900;
    case Tervox3Data::LiFe: return 3700;
    case Tervox3Data::NiZn: return 1950;
    case Tervox3Data::LiHV: return 4400;
    default: return NoLimit; // NiCd, NiMh, LiS, LiXX
    }
}

ProcessGuard::ProcessGuard(const Limits &limits)
    : m_limits(limits)
{
}

void ProcessGuard::setLimits(const Limits &limits)
{
    m_limits = limits;
}

void ProcessGuard::startProcess()
{
    std::fill(std::begin(m_alarmed), std::end(m_alarmed), false);
    m_hasFirstLine = false;
}

QVector<ProcessGuard::Crossing> ProcessGuard::check(const Tervox3Data &line)
{
    if (!m_hasFirstLine) {
        m_firstTime = line.time;
        m_hasFirstLine = true;
    }
    QVector<Crossing> crossings;
    for (int i = 0; i < GuardCount; ++i) {
        const auto guard = Guard(i);
        int value = 0;
        int limit = 0;
        if (m_alarmed[guard] || m_limits.action[guard] == Off
            || !measure(guard, line, &value, &limit) || value <= limit)
            continue;
        m_alarmed[guard] = true;
        const int sinceStart = int(qint64(line.time) - m_firstTime);
        crossings.append({guard, m_limits.action[guard], value, limit, sinceStart});
    }
    return crossings;
}

// The line's value for the guard and the limit it is held to; false when the line
// carries no such value (no temperature reading, no per-cell data, unknown chemistry).
bool ProcessGuard::measure(Guard guard, const Tervox3Data &line, int *value, int *limit) const
{
    const bool hasCells = line.flag5 == 'B' && line.cellCount >= 1;
    switch (guard) {
    case Temperature:
        *value = line.temperature;
        *limit = m_limits.maxTemperature;
        return line.temperature != 0;
    case CellVoltage:
        if (!hasCells || line.cellType < 0 || line.cellType >= ChemistryCount)
            return false;
        *value = line.maxCellVoltage;
        *limit = m_limits.maxCellVoltage[line.cellType];
        return *limit != NoLimit;
    case CellSpread:
        *value = int(qint64(line.maxCellVoltage) - line.minCellVoltage);
        *limit = m_limits.maxCellSpread;
        return hasCells && line.cellCount >= 2;
    case ProcessTime:
        *value = line.time;
        *limit = m_limits.maxProcessTime * SecondsPerMinute;
        return true;
    case GuardCount: break;
    }
    return false;
}

bool ProcessGuard::asksToStop(const QVector<Crossing> &crossings)
{
    return std::any_of(crossings.begin(), crossings.end(),
        [](const Crossing &crossing) { return crossing.action == WarnAndStop; });
}

QString ProcessGuard::describe(const Crossing &crossing)
{
    QString value;
    QString limit;
    switch (crossing.guard) {
    case Temperature:
        value = tr("%1 °C").arg(localeNumber(crossing.value / 10.0, 1));
        limit = tr("%1 °C").arg(localeNumber(crossing.limit / 10.0, 1));
        break;
    case CellVoltage:
        value = tr("%1 V").arg(localeNumber(crossing.value / 1000.0, 3));
        limit = tr("%1 V").arg(localeNumber(crossing.limit / 1000.0, 3));
        break;
    case CellSpread:
        value = tr("%1 mV").arg(crossing.value);
        limit = tr("%1 mV").arg(crossing.limit);
        break;
    case ProcessTime:
    case GuardCount:
        value = ProcessSummary::formatDuration(crossing.value);
        limit = ProcessSummary::formatDuration(crossing.limit);
        break;
    }
    return tr("%1 %2 above the limit of %3").arg(guardName(crossing.guard), value, limit);
}

QString ProcessGuard::guardName(Guard guard)
{
    switch (guard) {
    case Temperature: return tr("Temperature");
    case CellVoltage: return tr("Cell voltage");
    case CellSpread: return tr("Cell spread");
    case ProcessTime: return tr("Process time");
    case GuardCount: break;
    }
    return QString();
}
