#include "mqttchargerchannel.h"

#include "homeassistantdiscovery.h"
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
    m_client->setWill(MqttTopics::status(m_charger), offline, true);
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
    m_lastState = MqttPayloads::toBytes(MqttPayloads::state(line, process, time));
    m_client->publish(MqttTopics::state(m_charger), m_lastState, cheap, true);
}

void MqttChargerChannel::publishEvent(const QJsonObject &event)
{
    m_client->publish(MqttTopics::event(m_charger), MqttPayloads::toBytes(event), reliable, false);
}

void MqttChargerChannel::publishOffline()
{
    m_client->publish(MqttTopics::status(m_charger), offline, reliable, true);
}

void MqttChargerChannel::announce()
{
    m_client->publish(MqttTopics::status(m_charger), online, reliable, true);
    const auto configs = HomeAssistantDiscovery::configs(m_charger);
    for (const auto &config : configs)
        m_client->publish(config.topic, MqttPayloads::toBytes(config.payload), reliable, true);
    if (!m_lastState.isEmpty())
        m_client->publish(MqttTopics::state(m_charger), m_lastState, cheap, true);
}

void MqttChargerChannel::takeMessage(const QString &topic, const QByteArray &payload)
{
    if (!m_remoteStop || topic != MqttTopics::command(m_charger))
        return;
    if (payload == "stop") {
        qInfo().noquote() << m_charger << "- remote stop requested";
        emit stopRequested();
        return;
    }
    // Quoted: the payload is anybody's text.
    (qWarning().noquote() << m_charger << "- ignored command").quote()
        << QString::fromUtf8(payload.left(64));
}
