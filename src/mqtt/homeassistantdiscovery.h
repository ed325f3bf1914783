#ifndef HOMEASSISTANTDISCOVERY_H
#define HOMEASSISTANTDISCOVERY_H

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

// The retained configurations through which Home Assistant finds a charger by
// itself, all of one device per charger and unavailable while its status is
// "offline": sensors read from its state (pack voltage, current, charge,
// temperature, elapsed time, each cell, the lowest and highest cell and their
// spread, the process and the mode), a binary sensor "running", the serial link as
// a connectivity sensor and, when remote stop is allowed, a stop button.
class HomeAssistantDiscovery
{
public:
    // What Home Assistant publishes when it starts: every configuration again.
    static const QString statusTopic;

    // An empty payload removes the entity: Home Assistant forgets a configuration
    // whose retained message is empty.
    struct Config
    {
        QString topic;
        QJsonObject payload;
    };

    // The configurations of a charger with cells cells (none while no line told
    // them) and the stop button, or its removal when remote stop is not allowed.
    static QVector<Config> configs(const QString &charger, int cells = 0, bool stopButton = false);

    // For a line that tells another cell count: the configurations of cells 1 ... cells
    // and the removal of every cell above, up to the most a charger has, so that a cell
    // of an earlier process, also one before a restart, goes.
    static QVector<Config> cellsChanged(const QString &charger, int cells);
};

#endif // HOMEASSISTANTDISCOVERY_H
