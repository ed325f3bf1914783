/*
 * Builds the Home Assistant MQTT discovery messages for one charger, each a Config that pairs a
 * discovery topic with a JSON payload. Tables of numeric sensors and enum choices, plus the
 * running, link and stop entities, are turned into payloads through common, which adds the name,
 * ids, availability topic, device and origin blocks they all share. configs returns the full set
 * for a given cell count. cellsChanged returns configs for cells 1 up to the count and
 * empty-payload entries for every higher cell up to Tervox3Data::MaxCells.
 */
#include "homeassistantdiscovery.h"

#include "mqtttopics.h"
#include "tervox3data.h"

#include <QJsonArray>
#include <QStringList>

// Home Assistant publishes its own online and offline state on this topic by default.
const QString HomeAssistantDiscovery::statusTopic = QStringLiteral("homeassistant/status");

namespace {

// One numeric field of the state payload, with its display name, unit and device class.
struct Sensor
{
    const char *field;
    const char *name;
    const char *unit;
    const char *deviceClass; // empty: Home Assistant has none for it
};

// A cell sensor keeps its value over a line without per-cell data, which carries
// none, rather than turning unknown every other line.
const char keepWhenNull[] = "{{ value_json.%1 if value_json.%1 is not none else this.state }}";

// Units as the state publishes them.
const Sensor sensors[] = {
    {"pack_voltage", "Pack voltage", "V", "voltage"},
    {"current", "Current", "A", "current"},
    {"charge", "Charge", "mAh", ""},
    {"temperature", "Temperature", "\u00b0C", "temperature"},
    {"elapsed", "Elapsed", "s", "duration"},
    {"lowest_cell", "Lowest cell", "V", "voltage"},
    {"highest_cell", "Highest cell", "V", "voltage"},
    {"cell_spread", "Cell spread", "V", "voltage"},
};

// An enum sensor: options lists every value Home Assistant will accept for the field.
struct Choice
{
    const char *field;
    const char *name;
    QStringList options;
};

// The option texts are compared with the values the state payload carries in "process" and "mode".
const Choice choices[] = {
    {"process", "Process",
        {QStringLiteral("idle"), QStringLiteral("running"), QStringLiteral("completed"),
            QStringLiteral("aborted"), QStringLiteral("error")}},
    {"mode", "Mode",
        {QStringLiteral("none"), QStringLiteral("charge"), QStringLiteral("discharge"),
            QStringLiteral("balancing")}},
};

QString slug(const QString &charger, const QString &field)
{
    // For example ("bench", "current") gives "tervox3_bench_current". This serves as the unique_id
    // with the charger name unchanged, so "bench-2" keeps its '-' here.
    return QStringLiteral("tervox3_") + charger + QLatin1Char('_') + field;
}

// An entity id holds lower-case letters, digits and '_' only: a charger's '-' becomes
// '_' there ("sensor.tervox3_bench_2_current" for "bench-2").
QString entityId(const QString &component, const QString &charger, const QString &field)
{
    // The charger name is copied before replace, because the caller's string is const. Only '-' is
    // replaced; any other character passes through as given.
    return component + QLatin1Char('.')
        + slug(QString(charger).replace(QLatin1Char('-'), QLatin1Char('_')), field);
}

QString version()
{
    // The version comes from the TERVOX3_VERSION macro set at build time.
    return QStringLiteral(TERVOX3_VERSION);
}

QJsonObject device(const QString &charger)
{
    // Every entity of a charger carries the same identifier, "tervox3_" plus the name, which is
    // what groups them under one device in Home Assistant.
    return QJsonObject {
        {QStringLiteral("identifiers"), QJsonArray {QStringLiteral("tervox3_") + charger}},
        {QStringLiteral("name"), QStringLiteral("Tervox 3 ") + charger},
        {QStringLiteral("manufacturer"), QStringLiteral("Kavrin")},
        {QStringLiteral("model"), QStringLiteral("Tervox 3")},
        {QStringLiteral("sw_version"), version()},
    };
}

QJsonObject origin()
{
    return QJsonObject {
        {QStringLiteral("name"), QStringLiteral("tervox3-monitor")},
        {QStringLiteral("sw_version"), version()},
    };
}

// The entity's name is the device's name followed by name (has_entity_name), and
// default_entity_id, "sensor.tervox3_bench_pack_voltage", is its id in Home
// Assistant.
QJsonObject common(
    const QString &component, const QString &charger, const QString &field, const QString &name)
{
    // Every entity shares the charger's status topic for availability, so "offline" published
    // there marks all of them unavailable at once.
    return QJsonObject {
        {QStringLiteral("name"), name},
        {QStringLiteral("has_entity_name"), true},
        {QStringLiteral("unique_id"), slug(charger, field)},
        {QStringLiteral("default_entity_id"), entityId(component, charger, field)},
        {QStringLiteral("availability_topic"), MqttTopics::status(charger)},
        {QStringLiteral("payload_available"), QStringLiteral("online")},
        {QStringLiteral("payload_not_available"), QStringLiteral("offline")},
        {QStringLiteral("device"), device(charger)},
        {QStringLiteral("origin"), origin()},
    };
}

HomeAssistantDiscovery::Config stateSensor(
    const QString &charger, const QString &field, const QString &name, const QString &valueTemplate)
{
    const QString component = QStringLiteral("sensor");
    QJsonObject payload = common(component, charger, field, name);
    // All state sensors read the one state topic, and each picks its own field through
    // value_template.
    payload.insert(QStringLiteral("state_topic"), MqttTopics::state(charger));
    payload.insert(QStringLiteral("value_template"), valueTemplate);
    return {MqttTopics::discovery(component, charger, field), payload};
}

HomeAssistantDiscovery::Config measurement(const QString &charger, const QString &field,
    const QString &name, const QString &valueTemplate, const Sensor &kind)
{
    HomeAssistantDiscovery::Config config = stateSensor(charger, field, name, valueTemplate);
    config.payload.insert(QStringLiteral("unit_of_measurement"), QString::fromUtf8(kind.unit));
    config.payload.insert(QStringLiteral("state_class"), QStringLiteral("measurement"));
    // The first character tells an empty device class apart, so "charge" in mAh gets no
    // device_class key.
    if (*kind.deviceClass)
        config.payload.insert(QStringLiteral("device_class"), QLatin1String(kind.deviceClass));
    return config;
}

HomeAssistantDiscovery::Config sensorConfig(const QString &charger, const Sensor &sensor)
{
    const QString field = QLatin1String(sensor.field);
    // True for lowest_cell, highest_cell and cell_spread: any field name that contains "cell".
    const bool cellRange = field.contains(QLatin1String("cell"));
    // For "lowest_cell" this gives "{{ value_json.lowest_cell if value_json.lowest_cell is not
    // none else this.state }}"; other fields read their value plainly.
    const QString valueTemplate = cellRange ? QString::fromLatin1(keepWhenNull).arg(field)
                                            : QStringLiteral("{{ value_json.%1 }}").arg(field);
    return measurement(charger, field, QLatin1String(sensor.name), valueTemplate, sensor);
}

HomeAssistantDiscovery::Config choiceConfig(const QString &charger, const Choice &choice)
{
    const QString field = QLatin1String(choice.field);
    HomeAssistantDiscovery::Config config = stateSensor(charger, field, QLatin1String(choice.name),
        QStringLiteral("{{ value_json.%1 }}").arg(field));
    // The enum class together with options tells Home Assistant the state is one of a fixed set of
    // texts, not a number.
    config.payload.insert(QStringLiteral("device_class"), QStringLiteral("enum"));
    config.payload.insert(QStringLiteral("options"), QJsonArray::fromStringList(choice.options));
    return config;
}

// cell counts from 1, as the charger's display does.
HomeAssistantDiscovery::Config cellConfig(const QString &charger, int cell)
{
    // measurement uses only the unit and device class from this Sensor; the field and name come
    // separately.
    const Sensor voltage {"", "", "V", "voltage"};
    // The list index is cell - 1: for cell 3 the template reads cell_voltages[2] when the list is
    // longer than 2, and otherwise keeps the previous state.
    const QString valueTemplate = QStringLiteral(
        "{{ value_json.cell_voltages[%1] if value_json.cell_voltages | length > %1 "
        "else this.state }}")
                                      .arg(cell - 1);
    // For cell 3 this gives field "cell_3", name "Cell 3" and the unique id
    // "tervox3_<charger>_cell_3".
    return measurement(charger, QStringLiteral("cell_%1").arg(cell),
        QStringLiteral("Cell %1").arg(cell), valueTemplate, voltage);
}

HomeAssistantDiscovery::Config removal(
    const QString &component, const QString &charger, const QString &field)
{
    // Uses the same discovery topic as the entity's config, but with an empty QJsonObject in place
    // of its payload.
    return {MqttTopics::discovery(component, charger, field), QJsonObject()};
}

HomeAssistantDiscovery::Config runningConfig(const QString &charger)
{
    const QString component = QStringLiteral("binary_sensor");
    const QString field = QStringLiteral("running");
    QJsonObject payload = common(component, charger, field, QStringLiteral("Running"));
    payload.insert(QStringLiteral("state_topic"), MqttTopics::state(charger));
    // The binary sensor is ON only while process is "running"; idle, completed, aborted and error
    // all give OFF.
    payload.insert(QStringLiteral("value_template"),
        QStringLiteral("{{ 'ON' if value_json.process == 'running' else 'OFF' }}"));
    payload.insert(QStringLiteral("device_class"), QStringLiteral("running"));
    return {MqttTopics::discovery(component, charger, field), payload};
}

// The serial link to the charger, which may be down while the program publishing it
// is online.
HomeAssistantDiscovery::Config linkConfig(const QString &charger)
{
    const QString component = QStringLiteral("binary_sensor");
    const QString field = QStringLiteral("link");
    QJsonObject payload = common(component, charger, field, QStringLiteral("Charger link"));
    // The link state comes from its own topic, not the state topic: the text "connected" turns it
    // on and "disconnected" turns it off.
    payload.insert(QStringLiteral("state_topic"), MqttTopics::link(charger));
    payload.insert(QStringLiteral("payload_on"), QStringLiteral("connected"));
    payload.insert(QStringLiteral("payload_off"), QStringLiteral("disconnected"));
    payload.insert(QStringLiteral("device_class"), QStringLiteral("connectivity"));
    return {MqttTopics::discovery(component, charger, field), payload};
}

HomeAssistantDiscovery::Config stopButtonConfig(const QString &charger, bool allowed)
{
    const QString component = QStringLiteral("button");
    const QString field = QStringLiteral("stop");
    // When remote stop is not allowed, the button's topic gets removal's empty payload in place of
    // a config.
    if (!allowed)
        return removal(component, charger, field);
    QJsonObject payload = common(component, charger, field, QStringLiteral("Stop"));
    payload.insert(QStringLiteral("command_topic"), MqttTopics::command(charger));
    // Pressing the button publishes "stop" on the charger's command topic.
    payload.insert(QStringLiteral("payload_press"), QStringLiteral("stop"));
    return {MqttTopics::discovery(component, charger, field), payload};
}

} // namespace

QVector<HomeAssistantDiscovery::Config> HomeAssistantDiscovery::configs(
    const QString &charger, int cells, bool stopButton)
{
    QVector<Config> all;
    // The order is eight sensors, two choices, running, link, the stop config or its removal, then
    // cells 1 to cells. That makes 13 + cells entries: 17 for 4 cells, and 13 when cells is 0 or
    // negative.
    for (const Sensor &sensor : sensors)
        all.append(sensorConfig(charger, sensor));
    for (const Choice &choice : choices)
        all.append(choiceConfig(charger, choice));
    all.append(runningConfig(charger));
    all.append(linkConfig(charger));
    all.append(stopButtonConfig(charger, stopButton));
    for (int cell = 1; cell <= cells; ++cell)
        all.append(cellConfig(charger, cell));
    return all;
}

QVector<HomeAssistantDiscovery::Config> HomeAssistantDiscovery::cellsChanged(
    const QString &charger, int cells)
{
    QVector<Config> all;
    for (int cell = 1; cell <= cells; ++cell)
        all.append(cellConfig(charger, cell));
    // With 3 cells this gives cell_1 to cell_3 configs, then removals from cell_4 up to MaxCells.
    // A count above MaxCells gives no removals, and every one of its cells is still announced.
    for (int cell = cells + 1; cell <= Tervox3Data::MaxCells; ++cell)
        all.append(removal(QStringLiteral("sensor"), charger, QStringLiteral("cell_%1").arg(cell)));
    return all;
}
