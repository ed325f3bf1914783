#ifndef MQTTPASSWORDFILE_H
#define MQTTPASSWORDFILE_H

#include <QCoreApplication>
#include <QString>

// The broker's password, from a file that its owner alone can read: never from a
// command line or a settings file, where others could read it.
class MqttPasswordFile
{
    Q_DECLARE_TR_FUNCTIONS(MqttPasswordFile)

public:
    // The file's first line without its line end. False, with a text for the user in
    // *error, for a file that others can read, cannot be read or is empty.
    static bool read(const QString &path, QString *password, QString *error);
};

#endif // MQTTPASSWORDFILE_H
