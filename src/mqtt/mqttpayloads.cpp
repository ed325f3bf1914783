/*
 * Builds the JSON objects published over MQTT from status lines, process summaries and guard
 * crossings, turning the line's integer figures into V, A and °C through the small helpers in the
 * anonymous namespace. state() maps one Tervox3Data line. processStarted(), processEnded(),
 * guard(), linkLost() and linkBack() each start from event()'s "event" and "time" pair.
 * processEnded() puts the summary fields at its top level, and processSoFar() nests the same
 * fields; both get them from insertSummary(). toBytes() serialises any of these objects. Every
 * function is static and keeps no state, so the calls may come in any order.
 */
#include "mqttpayloads.h"

#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

double volts(int millivolts)
{
    // Dividing by the double 1000.0 keeps the fraction: 12345 mV gives 12.345 V, where integer
    // division would give 12.
    return millivolts / 1000.0;
}

double amperes(int milliamperes)
{
    return milliamperes / 1000.0;
}

double degrees(int tenths)
{
    // Tenths of a degree: 253 gives 25.3.
    return tenths / 10.0;
}

// Gives how many cellVoltage entries may be read. qBound keeps the count in 0..MaxCells, so a bad
// cellCount never indexes past the array and a negative count reads no cell.
int cellCountOf(const Tervox3Data &line)
{
    // Only a line flagged 'B' carries cell voltages; the others keep stale values.
    return line.flag5 == 'B' ? qBound(0, int(line.cellCount), int(Tervox3Data::MaxCells)) : 0;
}

// One V figure per readable cell, in cell order. A line without per-cell data gives an empty
// array, not null, so cell_voltages in state() is always an array.
QJsonArray cellVoltages(const Tervox3Data &line)
{
    QJsonArray cells;
    const int count = cellCountOf(line);
    for (int cell = 0; cell < count; ++cell)
        cells.append(volts(line.cellVoltage[cell]));
    return cells;
}

// lowest, highest and spread of the line's cells in V; null without per-cell data.
QJsonObject cellRange(const Tervox3Data &line)
{
    const int count = cellCountOf(line);
    // All three keys are present either way, so a subscriber sees null instead of a missing field.
    if (count == 0)
        return {{QStringLiteral("lowest_cell"), QJsonValue()},
            {QStringLiteral("highest_cell"), QJsonValue()},
            {QStringLiteral("cell_spread"), QJsonValue()}};
    const auto *first = line.cellVoltage;
    // count is at least 1 here, so both iterators can be dereferenced. For example, 3801, 3795 and
    // 3810 mV give 3.795, 3.810 and a spread of 15 mV, which becomes 0.015 V.
    const auto range = std::minmax_element(first, first + count);
    return {{QStringLiteral("lowest_cell"), volts(*range.first)},
        {QStringLiteral("highest_cell"), volts(*range.second)},
        {QStringLiteral("cell_spread"), volts(*range.second - *range.first)}};
}

QString actionKey(ProcessGuard::Action action)
{
    // Any action other than WarnAndStop is reported as "warn".
    return action == ProcessGuard::WarnAndStop ? QStringLiteral("warn_and_stop")
                                               : QStringLiteral("warn");
}

// A guard's value or limit in the unit the payload names.
double guardFigure(ProcessGuard::Guard guard, int figure)
{
    // ProcessTime and GuardCount fall through and return the figure unchanged, in seconds.
    switch (guard) {
    case ProcessGuard::Temperature: return degrees(figure);
    case ProcessGuard::CellVoltage:
    case ProcessGuard::CellSpread: return volts(figure);
    case ProcessGuard::ProcessTime:
    case ProcessGuard::GuardCount: break;
    }
    return figure;
}

QString guardUnit(ProcessGuard::Guard guard)
{
    // Must stay in step with guardFigure(): the unit named here is the one that function converted
    // to, and anything it leaves unconverted is seconds.
    switch (guard) {
    case ProcessGuard::Temperature: return QStringLiteral("\u00b0C");
    case ProcessGuard::CellVoltage:
    case ProcessGuard::CellSpread: return QStringLiteral("V");
    case ProcessGuard::ProcessTime:
    case ProcessGuard::GuardCount: break;
    }
    return QStringLiteral("s");
}

} // namespace

QString MqttPayloads::processStateName(ProcessState state)
{
    // Idle falls through to the return after the switch, and so does any value outside the enum.
    switch (state) {
    case ProcessState::Running: return QStringLiteral("running");
    case ProcessState::Completed: return QStringLiteral("completed");
    case ProcessState::Aborted: return QStringLiteral("aborted");
    case ProcessState::Error: return QStringLiteral("error");
    case ProcessState::Idle: break;
    }
    return QStringLiteral("idle");
}

MqttPayloads::ProcessState MqttPayloads::processStateOf(
    const Tervox3Data &line, bool processRunning)
{
    // An end marker in flag3 wins over processRunning, so the line that closes a process reports
    // its outcome even when processRunning is true. These are the same three markers that
    // ProcessStart::hasEndMarker() tests.
    switch (line.flag3) {
    case 'E': return ProcessState::Completed;
    case 'M': return ProcessState::Aborted;
    case 'S': return ProcessState::Error;
    default: break;
    }
    return processRunning ? ProcessState::Running : ProcessState::Idle;
}

QString MqttPayloads::modeName(int mode)
{
    // mode is a plain int, so any value that is not one of the three modes, ModeNone included,
    // yields "none".
    switch (mode) {
    case Tervox3Data::Charge: return QStringLiteral("charge");
    case Tervox3Data::Discharge: return QStringLiteral("discharge");
    case Tervox3Data::Balancing: return QStringLiteral("balancing");
    default: break;
    }
    return QStringLiteral("none");
}

QJsonObject MqttPayloads::state(
    const Tervox3Data &line, ProcessState process, const QDateTime &time)
{
    // cells is the line's raw cellCount, not the clamped count behind cell_voltages, so the two
    // can differ. charge and elapsed copy energy and time unconverted.
    QJsonObject object {
        {QStringLiteral("time"), timeText(time)},
        {QStringLiteral("mode"), modeName(line.mode)},
        {QStringLiteral("cells"), int(line.cellCount)},
        {QStringLiteral("cell_type"), Tervox3Data::cellTypeName(line.cellType)},
        {QStringLiteral("pack_voltage"), volts(line.voltage)},
        {QStringLiteral("current"), amperes(line.current)},
        {QStringLiteral("charge"), int(line.energy)},
        // The charger sends 0 when no sensor is attached: no reading, not 0 °C.
        {QStringLiteral("temperature"),
            line.temperature == 0 ? QJsonValue() : QJsonValue(degrees(line.temperature))},
        {QStringLiteral("elapsed"), int(line.time)},
        {QStringLiteral("cell_voltages"), cellVoltages(line)},
        {QStringLiteral("process"), processStateName(process)},
    };
    // The range keys are merged in afterwards because cellRange() returns them as one object.
    // insert() would overwrite, but none of the three keys occurs above.
    const QJsonObject range = cellRange(line);
    for (auto field = range.begin(); field != range.end(); ++field)
        object.insert(field.key(), field.value());
    return object;
}

QJsonObject MqttPayloads::processStarted(const Tervox3Data &firstLine, const QDateTime &time)
{
    // Starts from the shared event and time pair. The rest are the given first line's values, with
    // cells uncapped as in state().
    QJsonObject object = event("process_started", time);
    object.insert(QStringLiteral("mode"), modeName(firstLine.mode));
    object.insert(QStringLiteral("cells"), int(firstLine.cellCount));
    object.insert(QStringLiteral("cell_type"), Tervox3Data::cellTypeName(firstLine.cellType));
    return object;
}

QJsonObject MqttPayloads::processEnded(ProcessState outcome, const ProcessSummary &summary,
    const QJsonArray &guards, const QDateTime &time)
{
    // mode, cells and cell_type come from the summary, which took them from the process's first
    // line, not from its final line.
    QJsonObject object = event("process_ended", time);
    object.insert(QStringLiteral("outcome"), processStateName(outcome));
    object.insert(QStringLiteral("mode"), modeName(summary.mode()));
    object.insert(QStringLiteral("cells"), summary.cellCount());
    object.insert(QStringLiteral("cell_type"), Tervox3Data::cellTypeName(summary.cellType()));
    insertSummary(&object, summary, guards);
    return object;
}

void MqttPayloads::insertSummary(
    QJsonObject *object, const ProcessSummary &summary, const QJsonArray &guards)
{
    // The optional keys below are left out entirely rather than set to null, unlike the null
    // fields of state().
    object->insert(QStringLiteral("duration"), summary.durationSeconds());
    object->insert(QStringLiteral("charge"), summary.chargeMah());
    // Watt-hours to the milliwatt-hour, as precise as the line's figures allow.
    object->insert(QStringLiteral("energy"), std::round(summary.energyWh() * 1000) / 1000);
    if (summary.hasTemperature())
        object->insert(QStringLiteral("max_temperature"), degrees(summary.maxTemperature()));
    if (summary.hasCells()) {
        object->insert(QStringLiteral("lowest_cell_voltage"), volts(summary.lowestCellVoltage()));
        object->insert(QStringLiteral("highest_cell_voltage"), volts(summary.highestCellVoltage()));
        object->insert(QStringLiteral("cell_spread"), volts(summary.cellSpread()));
    }
    object->insert(QStringLiteral("guards"), guards);
}

QJsonObject MqttPayloads::guard(
    const QVector<ProcessGuard::Crossing> &crossings, bool stopSent, const QDateTime &time)
{
    QJsonObject object = event("guard", time);
    QJsonArray guards;
    QStringList texts;
    // Each crossing adds one object to guards and one line to text, in the same order, so the nth
    // text line describes the nth entry.
    for (const ProcessGuard::Crossing &crossing : crossings) {
        guards.append(guardCrossing(crossing));
        texts << ProcessGuard::describeInEnglish(crossing);
    }
    object.insert(QStringLiteral("guards"), guards);
    object.insert(QStringLiteral("stop_sent"), stopSent);
    // Joined without a trailing newline. An empty crossings list gives an empty text and an empty
    // guards array.
    object.insert(QStringLiteral("text"), texts.join(QLatin1Char('\n')));
    return object;
}

QJsonObject MqttPayloads::guardCrossing(const ProcessGuard::Crossing &crossing)
{
    // cell counts from 1; a cell of 0 or below means the value belongs to the pack and becomes
    // null. value and limit go through the same conversion, so a Temperature crossing of 452
    // against 450 reads 45.2 and 45.0 °C.
    return QJsonObject {
        {QStringLiteral("guard"), ProcessGuard::guardKey(crossing.guard)},
        {QStringLiteral("action"), actionKey(crossing.action)},
        {QStringLiteral("cell"), crossing.cell > 0 ? QJsonValue(crossing.cell) : QJsonValue()},
        {QStringLiteral("value"), guardFigure(crossing.guard, crossing.value)},
        {QStringLiteral("limit"), guardFigure(crossing.guard, crossing.limit)},
        {QStringLiteral("unit"), guardUnit(crossing.guard)},
        {QStringLiteral("after"), crossing.time},
        {QStringLiteral("text"), ProcessGuard::describeInEnglish(crossing)},
    };
}

// Carries time but no event key, unlike the event payloads. Each sample is divided by 1000 into V.
// firstSample is passed through so a subscriber can place this window within the whole process.
QJsonObject MqttPayloads::processSoFar(ProcessState process, const ProcessSummary &summary,
    const QList<int> &samples, int firstSample, const QJsonArray &guards, const QDateTime &time)
{
    QJsonArray voltages;
    for (int sample : samples)
        voltages.append(volts(sample));
    QJsonObject summaryObject;
    insertSummary(&summaryObject, summary, guards);
    return QJsonObject {
        {QStringLiteral("time"), timeText(time)},
        {QStringLiteral("process"), processStateName(process)},
        {QStringLiteral("mode"), modeName(summary.mode())},
        {QStringLiteral("cells"), summary.cellCount()},
        {QStringLiteral("cell_type"), Tervox3Data::cellTypeName(summary.cellType())},
        {QStringLiteral("lines"), summary.lineCount()},
        {QStringLiteral("first_sample"), firstSample},
        {QStringLiteral("samples"), voltages},
        {QStringLiteral("summary"), summaryObject},
    };
}

QJsonObject MqttPayloads::linkLost(const QDateTime &time)
{
    return event("link_lost", time);
}

QJsonObject MqttPayloads::linkBack(const QDateTime &time)
{
    return event("link_back", time);
}

QByteArray MqttPayloads::toBytes(const QJsonObject &object)
{
    // Compact output holds no newlines, so each payload is a single line of JSON.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString MqttPayloads::timeText(const QDateTime &time)
{
    // Converted to UTC first, so the ISO text ends in Z whatever the local time zone.
    return time.toUTC().toString(Qt::ISODate);
}

QJsonObject MqttPayloads::event(const char *name, const QDateTime &time)
{
    // name is read as Latin-1, so it must be a plain ASCII literal.
    return QJsonObject {
        {QStringLiteral("event"), QLatin1String(name)},
        {QStringLiteral("time"), timeText(time)},
    };
}
