#ifndef MQTTCHARGERCHANNEL_H
#define MQTTCHARGERCHANNEL_H

#include "mqttpayloads.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

class MqttClient;

// The topics of one charger on one broker connection: its status "online" /
// "offline" (the last will covers a connection that breaks), its Home Assistant
// configurations on every connection, its state and events, and, when allowed,
// the "stop" command. A connection carries a single last will, so each charger
// needs a client of its own.
class MqttChargerChannel : public QObject
{
    Q_OBJECT

public:
    // Sets the client's last will: create the channel before connecting the client.
    MqttChargerChannel(MqttClient *client, const QString &charger, QObject *parent = nullptr);

    QString charger() const { return m_charger; }

    // Subscribes to the command topic, now and on every connection.
    void allowRemoteStop();

    // Retained; also published again on every connection, so a broker that lost
    // its retained messages gets the latest state back.
    void publishState(const Tervox3Data &line, MqttPayloads::ProcessState process,
        const QDateTime &time = QDateTime::currentDateTimeUtc());
    void publishEvent(const QJsonObject &event);
    // "offline", for a clean end: the broker keeps the will for broken connections.
    void publishOffline();

signals:
    // The payload "stop" arrived on the command topic.
    void stopRequested();

private:
    void announce();
    void takeMessage(const QString &topic, const QByteArray &payload);

    MqttClient *m_client;
    QString m_charger;
    bool m_remoteStop = false;
    QByteArray m_lastState;
};

#endif // MQTTCHARGERCHANNEL_H
