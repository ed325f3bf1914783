#ifndef CHARGERPUBLISHER_H
#define CHARGERPUBLISHER_H

#include "chargercore.h"

#include <QObject>

class MqttChargerChannel;

// Publishes what one charger's core tells on its MQTT channel: the state of every
// status line, the start and end of each process, guard crossings and the link's
// losses; and obeys a remote stop while a process runs.
class ChargerPublisher : public QObject
{
    Q_OBJECT

public:
    ChargerPublisher(ChargerCore *core, MqttChargerChannel *channel, QObject *parent = nullptr);

    // The state when no line has come yet: "idle".
    void publishCurrentState();

private:
    void publishState();
    void onProcessStarted(const Tervox3Data &firstLine);
    void onProcessEnded(ChargerCore::Outcome outcome, const ProcessSummary &summary);
    void onGuardCrossed(const QString &text, bool stopSent);
    void onStopRequested();

    ChargerCore *m_core;
    MqttChargerChannel *m_channel;
};

#endif // CHARGERPUBLISHER_H
