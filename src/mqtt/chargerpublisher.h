#ifndef CHARGERPUBLISHER_H
#define CHARGERPUBLISHER_H

#include "chargercore.h"

#include <QObject>

class MqttBroker;
class MqttChargerChannel;
class MqttClient;

// Publishes one charger's core over MQTT, on a broker connection of its own (a
// connection carries a single last will): the state of every status line, the start
// and end of each process, guard crossings and the link's losses; and, when allowed,
// obeys a remote stop while a process runs.
class ChargerPublisher : public QObject
{
    Q_OBJECT

public:
    ChargerPublisher(ChargerCore *core, const MqttBroker &broker, const QString &charger,
        bool remoteStop, QObject *parent = nullptr);

    // For the connection's signals.
    MqttClient &client() { return *m_client; }

    // Connects (and reconnects whenever needed) and publishes the current state:
    // "idle" before any line came.
    void start();
    // "offline" and a goodbye to the broker; the client's disconnected() follows.
    void stop();

private:
    void publishState();
    void onProcessStarted(const Tervox3Data &firstLine);
    void onProcessEnded(ChargerCore::Outcome outcome, const ProcessSummary &summary);
    void onGuardCrossed(const QString &text, bool stopSent);
    void onStopRequested();

    ChargerCore *m_core;
    MqttClient *m_client;
    MqttChargerChannel *m_channel;
};

#endif // CHARGERPUBLISHER_H
