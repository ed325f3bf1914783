#ifndef BENCHRECORDER_H
#define BENCHRECORDER_H

#include "daemonstartoptions.h"

#include <QList>
#include <QObject>

class ChargerCore;
class ChargerPublisher;
class QTimer;

// Every charger on the bench, watched without a window: one core each, recording
// every process into the recordings folder under the charger's name, holding it to
// the guards of the settings and, with a broker, publishing it over MQTT.
class BenchRecorder : public QObject
{
    Q_OBJECT

public:
    // A port that is missing at start (a Bluetooth link not bound yet) is tried
    // again this often, ms.
    static constexpr int RetryOpenIntervalMs = 5000;
    // How long the goodbye to the broker may take at the end, ms.
    static constexpr int GoodbyeTimeoutMs = 3000;

    explicit BenchRecorder(const DaemonStartOptions &options, QObject *parent = nullptr);
    ~BenchRecorder() override;

    void start();
    // Closes every recording with what it has, publishes "offline" and ends the
    // broker connections; finished() follows.
    void stop();

    QList<ChargerCore *> chargers() const;

signals:
    void finished();

private:
    struct Charger
    {
        QString name;
        QString device;
        ChargerCore *core = nullptr;
        ChargerPublisher *publisher = nullptr;
        bool openFailureLogged = false;
    };

    void addCharger(const DaemonStartOptions::Charger &charger);
    void addPublisher(Charger &charger);
    void logEvents(const Charger &charger);
    void openMissingPorts();
    void finishWhenAllGone();

    DaemonStartOptions m_options;
    QList<Charger> m_chargers;
    QTimer *m_retryTimer;
    bool m_stopping = false;
};

#endif // BENCHRECORDER_H
