/*
 * Bridges one charger to MQTT through a client of its own: the constructor sets the "offline" will
 * and the subscriptions, the publish calls forward state, lines, process, link and events, and
 * announce() runs on each connected() to mark the charger online and publish the discovery
 * configurations and the last retained values it kept. Incoming messages pass through
 * takeMessage(): Home Assistant's "online" brings the configurations again, and "stop" on the
 * command topic, once allowRemoteStop() has run, emits stopRequested().
 */
#include "mqttchargerchannel.h"

#include "mqttclient.h"
#include "mqtttopics.h"

#include <QtDebug>

namespace {

// Status, configurations and events must not be lost on the way; a state that is
// lost is replaced by the next line's.
constexpr int reliable = 1;
constexpr int cheap = 0;

const QByteArray online = QByteArrayLiteral("online");
const QByteArray offline = QByteArrayLiteral("offline");

} // namespace

MqttChargerChannel::MqttChargerChannel(MqttClient *client, const QString &charger, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_charger(charger)
{
    // The client reads the will at each connection attempt, so it must be set before connecting;
    // retained, so a subscriber that comes later still sees "offline".
    m_client->setWill(MqttTopics::status(m_charger), offline, true);
    m_client->subscribe(HomeAssistantDiscovery::statusTopic, reliable);
    connect(m_client, &MqttClient::connected, this, &MqttChargerChannel::announce);
    connect(m_client, &MqttClient::messageReceived, this, &MqttChargerChannel::takeMessage);
}

void MqttChargerChannel::allowRemoteStop()
{
    if (m_remoteStop)
        return;
    m_remoteStop = true;
    m_client->subscribe(MqttTopics::command(m_charger), reliable);
}

void MqttChargerChannel::publishState(
    const Tervox3Data &line, MqttPayloads::ProcessState process, const QDateTime &time)
{
    // A count of 0 means the line told none and keeps the sensors as they are; going from 4 to 3
    // cells publishes configurations for cells 1 to 3 and removes cell 4 and above.
    if (line.cellCount > 0 && line.cellCount != m_cells) {
        m_cells = line.cellCount;
        publishConfigs(HomeAssistantDiscovery::cellsChanged(m_charger, m_cells));
    }
    // Kept so that announce() can publish it again after a reconnect.
    m_lastState = MqttPayloads::toBytes(MqttPayloads::state(line, process, time));
    m_client->publish(MqttTopics::state(m_charger), m_lastState, cheap, true);
}

void MqttChargerChannel::publishEvent(const QJsonObject &event)
{
    m_client->publish(MqttTopics::event(m_charger), MqttPayloads::toBytes(event), reliable, false);
}

// The line goes before the process that holds it, so that the first process a new
// subscriber gets holds every line it did not get on its own (docs/mqtt.md).
void MqttChargerChannel::publishLine(const QString &line, const QJsonObject &processSoFar)
{
    m_client->publish(MqttTopics::line(m_charger), line.toLatin1(), reliable, false);
    m_lastProcess = MqttPayloads::toBytes(processSoFar);
    publishRetained(MqttTopics::process(m_charger), m_lastProcess);
}

void MqttChargerChannel::publishLink(bool connected)
{
    const QByteArray link
        = connected ? QByteArrayLiteral("connected") : QByteArrayLiteral("disconnected");
    // Only a change goes out: calling publishLink(true) twice sends "connected" once.
    if (link == m_link)
        return;
    m_link = link;
    publishRetained(MqttTopics::link(m_charger), m_link);
}

void MqttChargerChannel::publishOffline()
{
    publishRetained(MqttTopics::status(m_charger), offline);
}

void MqttChargerChannel::announce()
{
    publishRetained(MqttTopics::status(m_charger), online);
    publishConfigs(HomeAssistantDiscovery::configs(m_charger, m_cells, m_remoteStop));
    // An empty buffer means nothing was published yet; sending it retained would clear the topic
    // instead.
    if (!m_lastState.isEmpty())
        m_client->publish(MqttTopics::state(m_charger), m_lastState, cheap, true);
    if (!m_lastProcess.isEmpty())
        publishRetained(MqttTopics::process(m_charger), m_lastProcess);
    if (!m_link.isEmpty())
        publishRetained(MqttTopics::link(m_charger), m_link);
}

void MqttChargerChannel::publishConfigs(const QVector<HomeAssistantDiscovery::Config> &configs)
{
    for (const auto &config : configs)
        publishRetained(config.topic,
            config.payload.isEmpty() ? QByteArray() : MqttPayloads::toBytes(config.payload));
}

void MqttChargerChannel::publishRetained(const QString &topic, const QByteArray &payload)
{
    m_client->publish(topic, payload, reliable, true);
}

void MqttChargerChannel::takeMessage(const QString &topic, const QByteArray &payload)
{
    // Home Assistant forgets what it was told before it started: told again, as other
    // bridges do.
    if (topic == HomeAssistantDiscovery::statusTopic && payload == online) {
        publishConfigs(HomeAssistantDiscovery::configs(m_charger, m_cells, m_remoteStop));
        return;
    }
    // Commands act only after allowRemoteStop(), whatever else the client has subscribed to.
    if (m_remoteStop && topic == MqttTopics::command(m_charger))
        takeCommand(payload);
}

void MqttChargerChannel::takeCommand(const QByteArray &payload)
{
    // The payload must be exactly "stop"; "STOP" or "stop\n" is logged as ignored, at most 64
    // bytes of it.
    if (payload == "stop") {
        qInfo().noquote() << m_charger << "- remote stop requested";
        emit stopRequested();
        return;
    }
    // Quoted: the payload is anybody's text.
    (qWarning().noquote() << m_charger << "- ignored command").quote()
        << QString::fromUtf8(payload.left(64));
}
