#ifndef MQTTCHARGERCHANNEL_H
#define MQTTCHARGERCHANNEL_H

#include "homeassistantdiscovery.h"
#include "mqttpayloads.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

class MqttClient;

// The topics of one charger on one broker connection: its status "online" /
// "offline" (the last will covers a connection that breaks), its Home Assistant
// configurations on every connection and whenever Home Assistant starts, its state,
// serial link, status lines, process so far and events, and, when allowed, the
// "stop" command. A connection carries a single last will, so each charger needs a
// client of its own. docs/mqtt.md describes every topic.
class MqttChargerChannel : public QObject
{
    Q_OBJECT

public:
    // Sets the client's last will: create the channel before connecting the client.
    MqttChargerChannel(MqttClient *client, const QString &charger, QObject *parent = nullptr);

    QString charger() const { return m_charger; }

    // Subscribes to the command topic, now and on every connection, and offers Home
    // Assistant a stop button. Call before connecting.
    void allowRemoteStop();

    // Retained; also published again on every connection, so a broker that lost
    // its retained messages gets the latest state back. A line that tells another
    // cell count than the last one brings Home Assistant's cell sensors in line.
    void publishState(const Tervox3Data &line, MqttPayloads::ProcessState process,
        const QDateTime &time = QDateTime::currentDateTimeUtc());
    void publishEvent(const QJsonObject &event);
    // A status line exactly as the charger sent it, then what the process is so far
    // with it (retained): a subscriber that comes in the middle starts from the
    // latter and goes on with the lines after it.
    void publishLine(const QString &line, const QJsonObject &processSoFar);
    // Retained "connected" or "disconnected", when it changes.
    void publishLink(bool connected);
    // "offline", for a clean end: the broker keeps the will for broken connections.
    void publishOffline();

signals:
    // The payload "stop" arrived on the command topic.
    void stopRequested();

private:
    void announce();
    void publishConfigs(const QVector<HomeAssistantDiscovery::Config> &configs);
    void publishRetained(const QString &topic, const QByteArray &payload);
    void takeMessage(const QString &topic, const QByteArray &payload);
    void takeCommand(const QByteArray &payload);

    MqttClient *m_client;
    QString m_charger;
    bool m_remoteStop = false;
    int m_cells = 0;
    QByteArray m_lastState;
    QByteArray m_lastProcess;
    QByteArray m_link;
};

#endif // MQTTCHARGERCHANNEL_H
