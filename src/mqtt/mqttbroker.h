#ifndef MQTTBROKER_H
#define MQTTBROKER_H

#include <QCoreApplication>
#include <QString>

// Where the MQTT broker is and how to log in to it. The password is held here only
// to hand it to the broker: nothing writes it to a log or a settings file.
class MqttBroker
{
    Q_DECLARE_TR_FUNCTIONS(MqttBroker)

public:
    static constexpr quint16 DefaultPort = 1883;
    static constexpr quint16 DefaultTlsPort = 8883;

    // "mqtt://host[:port]" or "mqtts://host[:port]". A URL with a user or password in
    // it is refused: the password must come from a file, never from the command line.
    // Returns false and sets *error to a text for the user when the URL is not one.
    static bool fromUrl(const QString &url, MqttBroker *broker, QString *error);

    // "mqtts://host:8883": for log lines, without credentials.
    QString url() const;

    QString host;
    quint16 port = DefaultPort;
    bool tls = false;
    QString user;
    QString password;
    // The certificate of the authority that signed the broker's certificate; empty
    // trusts the system's authorities.
    QString caFile;
};

#endif // MQTTBROKER_H
