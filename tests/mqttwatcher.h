#ifndef MQTTWATCHER_H
#define MQTTWATCHER_H

#include "mosquittobroker.h"
#include "mqttbroker.h"
#include "mqttclient.h"

#include <QList>
#include <QPair>
#include <QSignalSpy>
#include <QTest>

// Long enough for a reconnect after the broker came back (at most the reconnect
// delay reached meanwhile), short enough to end a hung test.
inline constexpr int brokerWait = 40000;

inline MqttBroker login(const QString &url, const QString &user, const QString &password)
{
    MqttBroker broker;
    QString error;
    if (!MqttBroker::fromUrl(url, &broker, &error))
        qFatal("%s", qPrintable(error));
    broker.user = user;
    broker.password = password;
    return broker;
}

// A subscriber to everything a recorder publishes, as a person's phone or Home
// Assistant would be.
class Watcher
{
public:
    // A topic the watcher may both send to and read, and no recorder reads.
    const QString probeTopic = QStringLiteral("tervox3/watcher-probe/command");

    explicit Watcher(const MosquittoBroker &broker)
    {
        client.setBroker(
            login(broker.url(), MosquittoBroker::watcherUser, MosquittoBroker::watcherPassword));
        client.subscribe(QStringLiteral("tervox3/#"));
        client.subscribe(QStringLiteral("homeassistant/#"));
        QObject::connect(&client, &MqttClient::messageReceived,
            [this](const QString &topic, const QByteArray &payload) {
                received.append({topic, payload});
            });
    }

    // Returns once the subscriptions are in place: the watcher hears its own probe.
    bool connect()
    {
        QSignalSpy connected(&client, &MqttClient::connected);
        client.connectToBroker();
        if (!connected.wait(brokerWait))
            return false;
        client.publish(probeTopic, "probe", 1, false);
        return QTest::qWaitFor([this] { return !on(probeTopic).isEmpty(); }, brokerWait);
    }

    QList<QByteArray> on(const QString &topic) const
    {
        QList<QByteArray> payloads;
        for (const auto &message : received) {
            if (message.first == topic)
                payloads.append(message.second);
        }
        return payloads;
    }

    QByteArray latest(const QString &topic) const
    {
        const auto payloads = on(topic);
        return payloads.isEmpty() ? QByteArray() : payloads.last();
    }

    MqttClient client;
    QList<QPair<QString, QByteArray>> received;
};

#endif // MQTTWATCHER_H
