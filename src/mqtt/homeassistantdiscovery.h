#ifndef HOMEASSISTANTDISCOVERY_H
#define HOMEASSISTANTDISCOVERY_H

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

// The retained configurations through which Home Assistant finds a charger by
// itself: five sensors read from its state (pack voltage, current, charge,
// temperature, elapsed time) and a binary sensor "running", all of one device per
// charger and unavailable while its status is "offline".
class HomeAssistantDiscovery
{
public:
    struct Config
    {
        QString topic;
        QJsonObject payload;
    };

    static QVector<Config> configs(const QString &charger);
};

#endif // HOMEASSISTANTDISCOVERY_H
