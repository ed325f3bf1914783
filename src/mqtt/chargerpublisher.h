#ifndef CHARGERPUBLISHER_H
#define CHARGERPUBLISHER_H

#include "chargercore.h"

#include <QJsonArray>
#include <QObject>

class MqttBroker;
class MqttChargerChannel;
class MqttClient;

// Publishes one charger's core over MQTT, on a broker connection of its own (a
// connection carries a single last will): the state and the text of every status
// line, the process so far, the start and end of each process, guard crossings and
// the serial link's state; and, when allowed, obeys a remote stop while a process
// runs.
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
    void publishLine(const QString &line);
    void publishLink();
    void onProcessStarted(const Tervox3Data &firstLine);
    void onProcessEnded(ChargerCore::Outcome outcome, const ProcessSummary &summary);
    void onGuardsCrossed(const QVector<ProcessGuard::Crossing> &crossings, bool stopSent);
    void onStopRequested();

    ChargerCore *m_core;
    MqttClient *m_client;
    MqttChargerChannel *m_channel;
    // The guards the running process crossed, as its end will tell them.
    QJsonArray m_guards;
    // The link went silent during a process and has not spoken since.
    bool m_silent = false;
};

#endif // CHARGERPUBLISHER_H
