#ifndef DAEMONOPTIONS_H
#define DAEMONOPTIONS_H

#include "daemonstartoptions.h"
#include "programoptions.h"

#include <QCoreApplication>
#include <QStringList>

// The command line of tervox3d, the recorder without a window: parsing, the texts it
// answers with and its exit status, apart from main() so each option is a plain call.
class DaemonOptions : public ProgramOptions
{
    Q_DECLARE_TR_FUNCTIONS(DaemonOptions)

public:
    // The program's name in its answers: the daemon shares the monitor's application
    // name, and with it the settings and the recordings folder.
    static const QString programName;

    DaemonOptions();

    // arguments as QCoreApplication::arguments() gives them, program name first.
    // The default recordings folder is the monitor's: set the application's identity
    // first.
    Outcome parse(const QStringList &arguments);

    const DaemonStartOptions &startOptions() const { return options; }

    // The charger's name for a device given with --port: its file name in lower case,
    // every character but a-z, 0-9, '_' and '-' made '_' ("/dev/ttyUSB0": "ttyusb0").
    static QString chargerNameFor(const QString &device);
    static bool isChargerName(const QString &name);

private:
    bool takeChargers();
    bool addCharger(const QString &name, const QString &device);
    bool takeRecordingsFolder();
    bool takeMqtt();
    bool refuseMqttOptionsWithoutBroker();
    bool takePassword();
    bool takeCaFile();
    QString nameInAnswers() const override;
    QString versionInAnswers() const override;

    QCommandLineOption chargerOption;
    QCommandLineOption portOption;
    QCommandLineOption recordingsOption;
    QCommandLineOption mqttOption;
    QCommandLineOption mqttUserOption;
    QCommandLineOption mqttPasswordFileOption;
    QCommandLineOption mqttCaOption;
    QCommandLineOption remoteStopOption;
    DaemonStartOptions options;
};

#endif // DAEMONOPTIONS_H
