#include "mqttpayloads.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

double volts(int millivolts)
{
    return millivolts / 1000.0;
}

double amperes(int milliamperes)
{
    return milliamperes / 1000.0;
}

double degrees(int tenths)
{
    return tenths / 10.0;
}

QJsonArray cellVoltages(const Tervox3Data &line)
{
    QJsonArray cells;
    // Only a line flagged 'B' carries cell voltages; the others keep stale values.
    if (line.flag5 != 'B')
        return cells;
    const int count = qBound(0, int(line.cellCount), int(Tervox3Data::MaxCells));
    for (int cell = 0; cell < count; ++cell)
        cells.append(volts(line.cellVoltage[cell]));
    return cells;
}

} // namespace

QString MqttPayloads::processStateName(ProcessState state)
{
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
    return QJsonObject {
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
}

QJsonObject MqttPayloads::processStarted(const Tervox3Data &firstLine, const QDateTime &time)
{
    QJsonObject object = event("process_started", time);
    object.insert(QStringLiteral("mode"), modeName(firstLine.mode));
    object.insert(QStringLiteral("cells"), int(firstLine.cellCount));
    object.insert(QStringLiteral("cell_type"), Tervox3Data::cellTypeName(firstLine.cellType));
    return object;
}

QJsonObject MqttPayloads::processEnded(
    ProcessState outcome, const ProcessSummary &summary, const QDateTime &time)
{
    QJsonObject object = event("process_ended", time);
    object.insert(QStringLiteral("outcome"), processStateName(outcome));
    object.insert(QStringLiteral("mode"), modeName(summary.mode()));
    object.insert(QStringLiteral("cells"), summary.cellCount());
    object.insert(QStringLiteral("cell_type"), Tervox3Data::cellTypeName(summary.cellType()));
    object.insert(QStringLiteral("duration"), summary.durationSeconds());
    object.insert(QStringLiteral("charge"), summary.chargeMah());
    // Watt-hours to the milliwatt-hour, as precise as the line's figures allow.
    object.insert(QStringLiteral("energy"), std::round(summary.energyWh() * 1000) / 1000);
    if (summary.hasTemperature())
        object.insert(QStringLiteral("max_temperature"), degrees(summary.maxTemperature()));
    if (summary.hasCells()) {
        object.insert(QStringLiteral("lowest_cell_voltage"), volts(summary.lowestCellVoltage()));
        object.insert(QStringLiteral("highest_cell_voltage"), volts(summary.highestCellVoltage()));
        object.insert(QStringLiteral("cell_spread"), volts(summary.cellSpread()));
    }
    object.insert(QStringLiteral("guards"), QJsonArray::fromStringList(summary.guardCrossings()));
    return object;
}

QJsonObject MqttPayloads::guard(const QString &text, bool stopSent, const QDateTime &time)
{
    QJsonObject object = event("guard", time);
    object.insert(QStringLiteral("text"), text);
    object.insert(QStringLiteral("stop_sent"), stopSent);
    return object;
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
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString MqttPayloads::timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QJsonObject MqttPayloads::event(const char *name, const QDateTime &time)
{
    return QJsonObject {
        {QStringLiteral("event"), QLatin1String(name)},
        {QStringLiteral("time"), timeText(time)},
    };
}
