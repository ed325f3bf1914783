/*
 * Builds each per-charger topic as "tervox3/" + charger + "/" + leaf, so the state topic for a
 * charger named bench1 is "tervox3/bench1/state". discovery() instead builds a configuration topic
 * under "homeassistant/". The charger name is inserted as given, with no check here.
 */
#include "mqtttopics.h"

namespace {

QString chargerTopic(const QString &charger, const char *leaf)
{
    return QStringLiteral("tervox3/") + charger + QLatin1Char('/') + QLatin1String(leaf);
}

} // namespace

QString MqttTopics::status(const QString &charger)
{
    return chargerTopic(charger, "status");
}

QString MqttTopics::state(const QString &charger)
{
    return chargerTopic(charger, "state");
}

QString MqttTopics::event(const QString &charger)
{
    return chargerTopic(charger, "event");
}

QString MqttTopics::command(const QString &charger)
{
    return chargerTopic(charger, "command");
}

QString MqttTopics::link(const QString &charger)
{
    return chargerTopic(charger, "link");
}

QString MqttTopics::line(const QString &charger)
{
    return chargerTopic(charger, "line");
}

QString MqttTopics::process(const QString &charger)
{
    return chargerTopic(charger, "process");
}

QString MqttTopics::discovery(
    const QString &component, const QString &charger, const QString &field)
{
    // The multi-argument arg() fills %1, %2 and %3 in one pass, so a % inside a component or
    // charger name is not taken as another placeholder.
    return QStringLiteral("homeassistant/%1/tervox3_%2/%3/config").arg(component, charger, field);
}
