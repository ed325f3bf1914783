/*
 * Turns a broker URL typed by the user into host, port and TLS flag, accepting only a scheme, a
 * host and an optional port, and turns those fields back into a URL for log lines.
 */
#include "mqttbroker.h"

#include <QUrl>

bool MqttBroker::fromUrl(const QString &url, MqttBroker *broker, QString *error)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    if (!parsed.isValid() || (scheme != QLatin1String("mqtt") && scheme != QLatin1String("mqtts"))
        || parsed.host().isEmpty()) {
        *error
            = tr("'%1' is not a broker URL: give mqtt://HOST:PORT or mqtts://HOST:PORT.").arg(url);
        return false;
    }
    if (!parsed.userInfo().isEmpty()) {
        *error = tr("The broker URL must not hold a user or password: give them with "
                    "'--mqtt-user' and '--mqtt-password-file'.");
        return false;
    }
    if ((!parsed.path().isEmpty() && parsed.path() != QLatin1String("/")) || parsed.hasQuery()
        || parsed.hasFragment() || parsed.port() == 0) {
        *error
            = tr("'%1' is not a broker URL: give mqtt://HOST:PORT or mqtts://HOST:PORT.").arg(url);
        return false;
    }
    broker->tls = scheme == QLatin1String("mqtts");
    broker->host = parsed.host();
    broker->port = quint16(parsed.port(broker->tls ? DefaultTlsPort : DefaultPort));
    return true;
}

QString MqttBroker::url() const
{
    const QString shownHost
        = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return (tls ? QStringLiteral("mqtts://") : QStringLiteral("mqtt://")) + shownHost
        + QLatin1Char(':') + QString::number(port);
}
