#include "homeassistantdiscovery.h"

#include "mqtttopics.h"

#include <QJsonArray>

namespace {

struct Sensor
{
    const char *field;
    const char *name;
    const char *unit;
    const char *deviceClass; // empty: Home Assistant has none for it
};

// Units as the state publishes them.
const Sensor sensors[] = {
    {"pack_voltage", "Pack voltage", "V", "voltage"},
    {"current", "Current", "A", "current"},
    {"charge", "Charge", "mAh", ""},
    {"temperature", "Temperature", "\u00b0C", "temperature"},
    {"elapsed", "Elapsed", "s", "duration"},
};

QString uniqueId(const QString &charger, const QString &field)
{
    return QStringLiteral("tervox3_") + charger + QLatin1Char('_') + field;
}

QJsonObject device(const QString &charger)
{
    return QJsonObject {
        {QStringLiteral("identifiers"), QJsonArray {QStringLiteral("tervox3_") + charger}},
        {QStringLiteral("name"), QStringLiteral("Tervox 3 ") + charger},
        {QStringLiteral("model"), QStringLiteral("Tervox 3")},
    };
}

QJsonObject common(const QString &charger, const QString &field, const QString &name)
{
    return QJsonObject {
        {QStringLiteral("name"), name},
        {QStringLiteral("unique_id"), uniqueId(charger, field)},
        {QStringLiteral("object_id"), uniqueId(charger, field)},
        {QStringLiteral("state_topic"), MqttTopics::state(charger)},
        {QStringLiteral("availability_topic"), MqttTopics::status(charger)},
        {QStringLiteral("payload_available"), QStringLiteral("online")},
        {QStringLiteral("payload_not_available"), QStringLiteral("offline")},
        {QStringLiteral("device"), device(charger)},
    };
}

HomeAssistantDiscovery::Config sensorConfig(const QString &charger, const Sensor &sensor)
{
    const QString field = QLatin1String(sensor.field);
    QJsonObject payload = common(charger, field, QLatin1String(sensor.name));
    payload.insert(
        QStringLiteral("value_template"), QStringLiteral("{{ value_json.%1 }}").arg(field));
    payload.insert(QStringLiteral("unit_of_measurement"), QString::fromUtf8(sensor.unit));
    payload.insert(QStringLiteral("state_class"), QStringLiteral("measurement"));
    if (*sensor.deviceClass)
        payload.insert(QStringLiteral("device_class"), QLatin1String(sensor.deviceClass));
    return {MqttTopics::discovery(QStringLiteral("sensor"), charger, field), payload};
}

HomeAssistantDiscovery::Config runningConfig(const QString &charger)
{
    const QString field = QStringLiteral("running");
    QJsonObject payload = common(charger, field, QStringLiteral("Running"));
    payload.insert(QStringLiteral("value_template"),
        QStringLiteral("{{ 'ON' if value_json.process == 'running' else 'OFF' }}"));
    payload.insert(QStringLiteral("device_class"), QStringLiteral("running"));
    return {MqttTopics::discovery(QStringLiteral("binary_sensor"), charger, field), payload};
}

} // namespace

QVector<HomeAssistantDiscovery::Config> HomeAssistantDiscovery::configs(const QString &charger)
{
    QVector<Config> all;
    for (const Sensor &sensor : sensors)
        all.append(sensorConfig(charger, sensor));
    all.append(runningConfig(charger));
    return all;
}
