#ifndef DAEMONSTARTOPTIONS_H
#define DAEMONSTARTOPTIONS_H

#include "mqttbroker.h"

#include <QString>
#include <QVector>

// What the command line asks of one run of the recorder daemon.
struct DaemonStartOptions
{
    struct Charger
    {
        // Lower-case letters, digits, '_' and '-': it names the charger's topics and
        // goes into its recordings' file names.
        QString name;
        QString device;
    };

    QVector<Charger> chargers;
    QString recordingsFolder;
    // Publish over MQTT to broker (with its user, password and CA file).
    bool mqtt = false;
    MqttBroker broker;
    // Subscribe to each charger's command topic and obey "stop".
    bool remoteStop = false;
};

#endif // DAEMONSTARTOPTIONS_H
