#ifndef MQTTTOPICS_H
#define MQTTTOPICS_H

#include <QString>

// The topics of one charger, named NAME on the command line: everything it
// publishes is under "tervox3/NAME/", its Home Assistant configurations under
// "homeassistant/".
class MqttTopics
{
public:
    static QString status(const QString &charger);
    static QString state(const QString &charger);
    static QString event(const QString &charger);
    static QString command(const QString &charger);
    static QString link(const QString &charger);
    static QString line(const QString &charger);
    static QString process(const QString &charger);
    // "homeassistant/sensor/tervox3_NAME/pack_voltage/config" for component "sensor".
    static QString discovery(
        const QString &component, const QString &charger, const QString &field);
};

#endif // MQTTTOPICS_H
