// Connects one charger's MQTT channel, publishes one state, says "online" on its
// standard output and waits to be killed: the test of the broker's last will.
// Arguments: URL USER CHARGER; the password comes in MQTT_TEST_PASSWORD.

#include "mqttchargerchannel.h"
#include "mqttclient.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    MqttBroker broker;
    QString error;
    if (arguments.size() != 4 || !MqttBroker::fromUrl(arguments.at(1), &broker, &error)) {
        std::fprintf(stderr, "usage: mqtt-channel-holder URL USER CHARGER %s\n", qPrintable(error));
        return 2;
    }
    broker.user = arguments.at(2);
    broker.password = qEnvironmentVariable("MQTT_TEST_PASSWORD");
    MqttClient client;
    client.setBroker(broker);
    MqttChargerChannel channel(&client, arguments.at(3));
    QObject::connect(&client, &MqttClient::connectionFailed, [](const QString &reason) {
        std::fprintf(stderr, "mqtt-channel-holder: %s\n", qPrintable(reason));
    });
    QObject::connect(&client, &MqttClient::connected, [&channel] {
        Tervox3Data line;
        line.parse(QStringLiteral("#01C07____B2,00010,03300,01000,200,00001,00000,3300,0,0000,0,"
                                  "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
                                  "0000,0,0000,0,0000,0,0000,0,0000,0"));
        channel.publishState(line, MqttPayloads::ProcessState::Running);
        std::puts("online");
        std::fflush(stdout);
    });
    client.connectToBroker();
    return app.exec();
}
