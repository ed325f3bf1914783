#include "mqttpasswordfile.h"

#include <QFile>
#include <QRegularExpression>

bool MqttPasswordFile::read(const QString &path, QString *password, QString *error)
{
    QFile file(path);
    // Anybody else who can read the file has the password.
    if (file.exists() && (file.permissions() & (QFile::ReadGroup | QFile::ReadOther))) {
        *error = tr("The password file '%1' can be read by others: make it readable by its "
                    "owner alone (chmod 600 '%1').")
                     .arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("Cannot read the password file '%1': %2.").arg(path, file.errorString());
        return false;
    }
    // The first line, without its line end: an editor adds one.
    *password
        = QString::fromUtf8(file.readLine()).remove(QRegularExpression(QStringLiteral("[\r\n]+$")));
    if (password->isEmpty()) {
        *error = tr("The password file '%1' holds no password.").arg(path);
        return false;
    }
    return true;
}
