#ifndef SETTINGSKEYS_H
#define SETTINGSKEYS_H

#include <QString>

// The keys of the per-user settings store and the defaults of their readers. Some
// keys have more than one reader, each with a default of its own: on a first run
// the settings dialog preselects "COM1" while the serial link opens "COM2".
class SettingsKeys
{
public:
    static inline const QString btPort = QStringLiteral("bt_port");
    static inline const QString graphTime = QStringLiteral("graph_time");
    static inline const QString demoMode = QStringLiteral("demo_mode");
    static inline const QString vibratorAtEnd = QStringLiteral("vibrator_at_end");
    static inline const QString userWave = QStringLiteral("user_wave");
    static inline const QString testData = QStringLiteral("test_data");
    static inline const QString recordProcesses = QStringLiteral("record_processes");
    static inline const QString connectAtStart = QStringLiteral("connect_at_start");
    // The window above all others, and its size: "small" (240 x 320, as the charger's
    // own display) or "large" (480 x 640).
    static inline const QString stayOnTop = QStringLiteral("stay_on_top");
    static inline const QString windowSize = QStringLiteral("window_size");
    // Publishing the monitor's charger over MQTT, off while no URL is set. The password
    // is never stored: it comes from a file its owner alone can read.
    static inline const QString mqttUrl = QStringLiteral("mqtt/url");
    static inline const QString mqttUser = QStringLiteral("mqtt/user");
    static inline const QString mqttPasswordFile = QStringLiteral("mqtt/password_file");
    static inline const QString mqttCaFile = QStringLiteral("mqtt/ca_file");
    static inline const QString mqttCharger = QStringLiteral("mqtt/charger");
    static inline const QString mqttRemoteStop = QStringLiteral("mqtt/allow_remote_stop");
    // The recordings window's size and position and its splitters, as saved by Qt.
    static inline const QString recordingsGeometry = QStringLiteral("recordings_geometry");
    static inline const QString recordingsSplitter = QStringLiteral("recordings_splitter");
    static inline const QString packHistorySplitter = QStringLiteral("pack_history_splitter");

    // The guards of a live process, in a group of their own. Each guard has an action
    // ("off", "warn" or "stop") and a limit; the cell voltage has one limit per
    // chemistry, named by the chemistry in lower case.
    static inline const QString guardTemperature = QStringLiteral("guard/temperature");
    static inline const QString guardTemperatureMax = QStringLiteral("guard/temperature_max_c");
    static inline const QString guardCellVoltage = QStringLiteral("guard/cell_voltage");
    static inline const QString guardCellVoltageMaxPrefix
        = QStringLiteral("guard/cell_voltage_max_mv_");
    static inline const QString guardCellSpread = QStringLiteral("guard/cell_spread");
    static inline const QString guardCellSpreadMax = QStringLiteral("guard/cell_spread_max_mv");
    static inline const QString guardProcessTime = QStringLiteral("guard/process_time");
    static inline const QString guardProcessTimeMax = QStringLiteral("guard/process_time_max_min");

    static inline const QString btPortDialogDefault = QStringLiteral("COM1");
    static inline const QString btPortLinkDefault = QStringLiteral("COM2");
    static inline const QString graphTimeDefault = QStringLiteral("60min");
    static constexpr bool demoModeDefault = false;
    static constexpr bool vibratorAtEndDefault = false;
    static constexpr bool userWaveDefault = false;
    static inline const QString testDataDefault = QStringLiteral("Balancing 4xLiFe");
    static constexpr bool recordProcessesDefault = true;
    static constexpr bool connectAtStartDefault = false;
    static constexpr bool stayOnTopDefault = true;
    static inline const QString windowSizeSmall = QStringLiteral("small");
    static inline const QString windowSizeLarge = QStringLiteral("large");
    static inline const QString windowSizeDefault = windowSizeSmall;
    static inline const QString mqttChargerDefault = QStringLiteral("monitor");
    static constexpr bool mqttRemoteStopDefault = false;
};

#endif // SETTINGSKEYS_H
