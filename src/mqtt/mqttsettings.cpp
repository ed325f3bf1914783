/*
 * Reads the MQTT settings and checks them in order: the URL, the charger name, then the password
 * file. The first failure leaves its text in *error and returns a default, disabled value.
 */
#include "mqttsettings.h"

#include "mqttpasswordfile.h"
#include "settingskeys.h"

#include <QRegularExpression>
#include <QSettings>

MqttSettings MqttSettings::load(const QSettings &settings, QString *error)
{
    MqttSettings loaded;
    error->clear();
    const QString url = settings.value(SettingsKeys::mqttUrl).toString().trimmed();
    // With no URL, MQTT stays off and the error text stays empty; this is not a failure.
    if (url.isEmpty())
        return loaded;
    if (!MqttBroker::fromUrl(url, &loaded.broker, error))
        return MqttSettings();
    loaded.charger
        = settings.value(SettingsKeys::mqttCharger, SettingsKeys::mqttChargerDefault).toString();
    // The pattern is anchored, so the whole name must match, and an empty name fails because +
    // needs at least one character.
    if (!QRegularExpression(QStringLiteral("^[a-z0-9_-]+$")).match(loaded.charger).hasMatch()) {
        *error = tr("The charger's name '%1' may hold only a-z, 0-9, '_' and '-'.")
                     .arg(loaded.charger);
        return MqttSettings();
    }
    loaded.broker.user = settings.value(SettingsKeys::mqttUser).toString();
    loaded.broker.caFile = settings.value(SettingsKeys::mqttCaFile).toString();
    const QString passwordFile = settings.value(SettingsKeys::mqttPasswordFile).toString();
    if (!passwordFile.isEmpty()
        && !MqttPasswordFile::read(passwordFile, &loaded.broker.password, error))
        return MqttSettings();
    loaded.remoteStop
        = settings.value(SettingsKeys::mqttRemoteStop, SettingsKeys::mqttRemoteStopDefault)
              .toBool();
    // enabled is set last, so every earlier return yields enabled false.
    loaded.enabled = true;
    return loaded;
}
