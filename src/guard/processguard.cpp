/*
 * Checks each line of a live process against the user's limits, turns the lines that go above them
 * into Crossing records, and words those records for people and logs. check keeps per-process
 * state: the first line's time and one flag per guard, set when that guard alarms. Both are
 * cleared by startProcess, which must run before a new process so that every guard can alarm
 * again. measure picks each guard's value and limit from the line, and describe and guardName
 * format them either translated or in English with the C locale.
 */
#include "processguard.h"

#include "processsummary.h"

#include <QLocale>

#include <algorithm>

namespace {

constexpr int DefaultMaxTemperature = 500; // 50 degrees Celsius
constexpr int DefaultMaxCellSpread = 100;  // mV
constexpr int DefaultMaxProcessTime = 600; // minutes, used once the guard is switched on
constexpr int SecondsPerMinute = 60;

QString localeNumber(double value, int decimals, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// A text of the guard's for a person in the session's language, or as written.
QString say(const char *text, bool translated)
{
    // QT_TR_NOOP at the callers only marks the texts for extraction; the translation itself
    // happens here, when asked for.
    return translated ? ProcessGuard::tr(text) : QString::fromUtf8(text);
}

// From 1; the first of the highest cells when several share the voltage.
int highestCell(const Tervox3Data &line)
{
    // Only reached for CellVoltage after measure found cells, so count is at least 1. With
    // voltages 4100, 4200, 4200, max_element points at the second cell, which gives 2.
    const int count = std::min(int(line.cellCount), int(Tervox3Data::MaxCells));
    const auto *first = line.cellVoltage;
    return int(std::max_element(first, first + count) - first) + 1;
}

} // namespace

// Temperature and cell voltage warn by default; cell spread and process time stay Off until the
// user switches them on.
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
    // The first line checked since startProcess or construction sets the start that each
    // Crossing's time counts from.
    if (!m_hasFirstLine) {
        m_firstTime = line.time;
        m_hasFirstLine = true;
    }
    QVector<Crossing> crossings;
    for (int i = 0; i < GuardCount; ++i) {
        const auto guard = Guard(i);
        // A guard that has alarmed stays silent for the rest of the process, even if its value
        // drops and rises again.
        if (m_alarmed[guard] || m_limits.action[guard] == Off)
            continue;
        int value = 0;
        int limit = 0;
        // Only a value strictly above the limit counts: with the default 500 tenths, a temperature
        // of 500 passes and 501 crosses.
        if (!measure(guard, line, &value, &limit) || value <= limit)
            continue;
        m_alarmed[guard] = true;
        // Both values are widened before subtracting, so the difference itself cannot overflow
        // int.
        const int sinceStart = int(qint64(line.time) - m_firstTime);
        // Which cell only once it crossed: a summary checks millions of lines.
        const int cell = guard == CellVoltage ? highestCell(line) : 0;
        crossings.append({guard, m_limits.action[guard], value, limit, sinceStart, cell});
    }
    return crossings;
}

// The line's value for the guard and the limit it is held to; false when the line
// carries no such value (no temperature reading, no per-cell data, unknown chemistry).
bool ProcessGuard::measure(Guard guard, const Tervox3Data &line, int *value, int *limit) const
{
    // Per-cell values are taken as present only when flag5 is 'B' and at least one cell is
    // counted.
    const bool hasCells = line.flag5 == 'B' && line.cellCount >= 1;
    switch (guard) {
    case Temperature:
        *value = line.temperature;
        *limit = m_limits.maxTemperature;
        // A reading of exactly 0 is taken as no reading, so it never crosses.
        return line.temperature != 0;
    case CellVoltage:
        if (!hasCells || line.cellType < 0 || line.cellType >= ChemistryCount)
            return false;
        *value = line.maxCellVoltage;
        *limit = m_limits.maxCellVoltage[line.cellType];
        // A chemistry whose limit is NoLimit, whether by default or by the user's "off", never
        // crosses.
        return *limit != NoLimit;
    case CellSpread:
        *value = int(qint64(line.maxCellVoltage) - line.minCellVoltage);
        *limit = m_limits.maxCellSpread;
        // A spread needs at least two cells; the difference is computed in qint64 before
        // narrowing.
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
    // An empty list never asks to stop; a single WarnAndStop crossing among warnings is enough.
    return std::any_of(crossings.begin(), crossings.end(),
        [](const Crossing &crossing) { return crossing.action == WarnAndStop; });
}

QString ProcessGuard::describe(const Crossing &crossing)
{
    return describe(crossing, true, QLocale());
}

QString ProcessGuard::describeInEnglish(const Crossing &crossing)
{
    return describe(crossing, false, QLocale::c());
}

QString ProcessGuard::describe(const Crossing &crossing, bool translated, const QLocale &locale)
{
    QString value;
    QString limit;
    switch (crossing.guard) {
    case Temperature:
        value = say(QT_TR_NOOP("%1 °C"), translated)
                    .arg(localeNumber(crossing.value / 10.0, 1, locale));
        limit = say(QT_TR_NOOP("%1 °C"), translated)
                    .arg(localeNumber(crossing.limit / 10.0, 1, locale));
        break;
    case CellVoltage:
        value = say(QT_TR_NOOP("%1 V"), translated)
                    .arg(localeNumber(crossing.value / 1000.0, 3, locale));
        limit = say(QT_TR_NOOP("%1 V"), translated)
                    .arg(localeNumber(crossing.limit / 1000.0, 3, locale));
        break;
    case CellSpread:
        value = say(QT_TR_NOOP("%1 mV"), translated).arg(crossing.value);
        limit = say(QT_TR_NOOP("%1 mV"), translated).arg(crossing.limit);
        break;
    case ProcessTime:
    case GuardCount:
        // Both numbers are seconds: the value from line.time, and the limit from the minute limit
        // times 60.
        value = ProcessSummary::formatDuration(crossing.value);
        limit = ProcessSummary::formatDuration(crossing.limit);
        break;
    }
    return say(QT_TR_NOOP("%1 %2 above the limit of %3"), translated)
        .arg(guardName(crossing.guard, translated), value, limit);
}

QString ProcessGuard::guardName(Guard guard)
{
    return guardName(guard, true);
}

QString ProcessGuard::guardName(Guard guard, bool translated)
{
    switch (guard) {
    case Temperature: return say(QT_TR_NOOP("Temperature"), translated);
    case CellVoltage: return say(QT_TR_NOOP("Cell voltage"), translated);
    case CellSpread: return say(QT_TR_NOOP("Cell spread"), translated);
    case ProcessTime: return say(QT_TR_NOOP("Process time"), translated);
    case GuardCount: break;
    }
    return QString();
}

QString ProcessGuard::guardKey(Guard guard)
{
    switch (guard) {
    case Temperature: return QStringLiteral("temperature");
    case CellVoltage: return QStringLiteral("cell_voltage");
    case CellSpread: return QStringLiteral("cell_spread");
    case ProcessTime: return QStringLiteral("process_time");
    case GuardCount: break;
    }
    return QString();
}
