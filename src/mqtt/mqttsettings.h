#ifndef MQTTSETTINGS_H
#define MQTTSETTINGS_H

#include "mqttbroker.h"

#include <QCoreApplication>
#include <QString>

class QSettings;

// Whether and where the monitor publishes its charger over MQTT, as its settings say.
struct MqttSettings
{
    Q_DECLARE_TR_FUNCTIONS(MqttSettings)

public:
    // Off (enabled false, no error) while no URL is set. A URL, charger name or
    // password file that cannot be used gives an error text and nothing enabled.
    static MqttSettings load(const QSettings &settings, QString *error);

    bool enabled = false;
    MqttBroker broker;
    QString charger;
    bool remoteStop = false;
};

#endif // MQTTSETTINGS_H
