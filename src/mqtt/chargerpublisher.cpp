#include "chargerpublisher.h"

#include "mqttchargerchannel.h"
#include "mqttclient.h"
#include "mqttpayloads.h"
#include "seriallinesource.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPublisher, "tervox3.mqtt.charger", QtInfoMsg)

MqttPayloads::ProcessState stateOfOutcome(ChargerCore::Outcome outcome)
{
    switch (outcome) {
    case ChargerCore::Error: return MqttPayloads::ProcessState::Error;
    case ChargerCore::Aborted: return MqttPayloads::ProcessState::Aborted;
    case ChargerCore::Completed: break;
    }
    return MqttPayloads::ProcessState::Completed;
}

QDateTime now()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace

ChargerPublisher::ChargerPublisher(ChargerCore *core, const MqttBroker &broker,
    const QString &charger, bool remoteStop, QObject *parent)
    : QObject(parent)
    , m_core(core)
    , m_client(new MqttClient(this))
    // Sets the client's last will: made before the client ever connects.
    , m_channel(new MqttChargerChannel(m_client, charger, this))
{
    m_client->setBroker(broker);
    if (remoteStop)
        m_channel->allowRemoteStop();
    connect(core, &ChargerCore::recordUpdated, this, &ChargerPublisher::publishState);
    connect(core, &ChargerCore::processStarted, this, &ChargerPublisher::onProcessStarted);
    connect(core, &ChargerCore::processEnded, this, &ChargerPublisher::onProcessEnded);
    connect(core, &ChargerCore::guardCrossed, this, &ChargerPublisher::onGuardCrossed);
    connect(core, &ChargerCore::linkLost, this,
        [this] { m_channel->publishEvent(MqttPayloads::linkLost(now())); });
    connect(core, &ChargerCore::linkBack, this,
        [this] { m_channel->publishEvent(MqttPayloads::linkBack(now())); });
    connect(
        m_channel, &MqttChargerChannel::stopRequested, this, &ChargerPublisher::onStopRequested);
}

void ChargerPublisher::start()
{
    publishState();
    m_client->connectToBroker();
}

void ChargerPublisher::stop()
{
    m_channel->publishOffline();
    m_client->disconnectFromBroker();
}

void ChargerPublisher::publishState()
{
    const Tervox3Data &record = m_core->record();
    m_channel->publishState(
        record, MqttPayloads::processStateOf(record, m_core->processRunning()), now());
}

void ChargerPublisher::onProcessStarted(const Tervox3Data &firstLine)
{
    m_channel->publishEvent(MqttPayloads::processStarted(firstLine, now()));
}

void ChargerPublisher::onProcessEnded(ChargerCore::Outcome outcome, const ProcessSummary &summary)
{
    m_channel->publishEvent(MqttPayloads::processEnded(stateOfOutcome(outcome), summary, now()));
}

void ChargerPublisher::onGuardCrossed(const QString &text, bool stopSent)
{
    m_channel->publishEvent(MqttPayloads::guard(text, stopSent, now()));
}

// Only a running process can be stopped; a stop for an idle charger would be read
// by it as the stop of the next process.
void ChargerPublisher::onStopRequested()
{
    const QString name = m_channel->charger();
    if (!m_core->processRunning() || !m_core->link().isOpen()) {
        qCInfo(lcPublisher).noquote() << name << "remote stop ignored: no process is running";
        return;
    }
    m_core->stop();
    qCInfo(lcPublisher).noquote() << name << "remote stop: the stop command was sent";
}
