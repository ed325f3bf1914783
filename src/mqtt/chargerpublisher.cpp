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
    connect(core, &ChargerCore::statusLineTaken, this, &ChargerPublisher::publishLine);
    connect(core, &ChargerCore::processStarted, this, &ChargerPublisher::onProcessStarted);
    connect(core, &ChargerCore::processEnded, this, &ChargerPublisher::onProcessEnded);
    connect(core, &ChargerCore::guardsCrossed, this, &ChargerPublisher::onGuardsCrossed);
    connect(core, &ChargerCore::linkLost, this, [this] {
        m_silent = true;
        publishLink();
        m_channel->publishEvent(MqttPayloads::linkLost(now()));
    });
    connect(core, &ChargerCore::linkBack, this, [this] {
        m_silent = false;
        publishLink();
        m_channel->publishEvent(MqttPayloads::linkBack(now()));
    });
    // The port opens, closes or hangs up: each is told by a status text.
    connect(core, &ChargerCore::statusChanged, this, &ChargerPublisher::publishLink);
    connect(&core->link(), &SerialLineSource::hangUpChanged, this, &ChargerPublisher::publishLink);
    connect(
        m_channel, &MqttChargerChannel::stopRequested, this, &ChargerPublisher::onStopRequested);
}

void ChargerPublisher::start()
{
    publishState();
    publishLink();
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

// The core's samples and summary hold the line by now: the retained process is what
// a monitor there from the start shows after this line.
void ChargerPublisher::publishLine(const QString &line)
{
    const Tervox3Data &record = m_core->record();
    m_channel->publishLine(line,
        MqttPayloads::processSoFar(MqttPayloads::processStateOf(record, m_core->processRunning()),
            m_core->summary(), m_core->samples(), m_core->firstSampleNumber(), m_guards, now()));
}

// Up while the port is open and has not gone silent in the middle of a process.
void ChargerPublisher::publishLink()
{
    m_channel->publishLink(m_core->link().isOpen() && !m_silent);
}

void ChargerPublisher::onProcessStarted(const Tervox3Data &firstLine)
{
    m_guards = QJsonArray();
    m_channel->publishEvent(MqttPayloads::processStarted(firstLine, now()));
}

void ChargerPublisher::onProcessEnded(ChargerCore::Outcome outcome, const ProcessSummary &summary)
{
    m_channel->publishEvent(
        MqttPayloads::processEnded(stateOfOutcome(outcome), summary, m_guards, now()));
}

void ChargerPublisher::onGuardsCrossed(
    const QVector<ProcessGuard::Crossing> &crossings, bool stopSent)
{
    for (const ProcessGuard::Crossing &crossing : crossings)
        m_guards.append(MqttPayloads::guardCrossing(crossing));
    m_channel->publishEvent(MqttPayloads::guard(crossings, stopSent, now()));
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
