#include "homeassistantdiscovery.h"
#include "mqttbroker.h"
#include "mqttpayloads.h"
#include "mqtttopics.h"
#include "statuslines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using ProcessState = MqttPayloads::ProcessState;
Q_DECLARE_METATYPE(MqttPayloads::ProcessState)

namespace {

const QDateTime lineTime = QDateTime(QDate(2026, 5, 1), QTime(14, 30, 5), Qt::OffsetFromUTC, 7200);

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

class TestMqttPayloads : public QObject
{
    Q_OBJECT

private slots:
    void state_data();
    void state();
    void stateNumbersAreWrittenShort();
    void processStateOf_data();
    void processStateOf();
    void processEnded_data();
    void processEnded();
    void otherEvents();
    void discoveryConfigs_data();
    void discoveryConfigs();
    void discoveryIsOneDevicePerCharger();
    void topics();
    void brokerUrl_data();
    void brokerUrl();
};

void TestMqttPayloads::state_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<ProcessState>("process");
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("balancing, four cells with per-cell data")
        << StatusLines::balancingLine << ProcessState::Running
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"balancing","cells":4,"cell_type":"LiFe",
                    "pack_voltage":13.369,"current":0,"charge":0,"temperature":19.3,"elapsed":0,
                    "cell_voltages":[3.345,3.34,3.341,3.343],"process":"running"})");
    QTest::newRow("charge completed")
        << StatusLines::chargeEndLine << ProcessState::Completed
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"charge","cells":4,"cell_type":"LiFe",
                    "pack_voltage":14.584,"current":0.247,"charge":2069,"temperature":19.5,
                    "elapsed":3794,"cell_voltages":[3.649,3.651,3.65,3.644],
                    "process":"completed"})");
    // A line without per-cell data leaves the record's cells as the last line had them.
    QTest::newRow("discharge without per-cell data")
        << StatusLines::dischargeEndLine << ProcessState::Aborted
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"discharge","cells":4,"cell_type":"LiFe",
                    "pack_voltage":12.98,"current":2.294,"charge":173,"temperature":19.6,
                    "elapsed":303,"cell_voltages":[],"process":"aborted"})");
    QTest::newRow("no temperature sensor")
        << StatusLines::nimhEndLine << ProcessState::Completed
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"charge","cells":8,"cell_type":"NiMh",
                    "pack_voltage":11.515,"current":1.995,"charge":1758,"temperature":null,
                    "elapsed":3556,"cell_voltages":[],"process":"completed"})");
    QTest::newRow("energy counted in 10 mAh")
        << StatusLines::line(QStringLiteral("#02C04_1__B2"), 65, 8012, {4006, 4006}, 1500, 250, 150)
        << ProcessState::Running
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"charge","cells":2,"cell_type":"LiIo",
                    "pack_voltage":8.012,"current":1.5,"charge":1500,"temperature":25,
                    "elapsed":65,"cell_voltages":[4.006,4.006],"process":"running"})");
}

void TestMqttPayloads::state()
{
    QFETCH(QString, line);
    QFETCH(ProcessState, process);
    QFETCH(QJsonObject, expected);

    // The record has just parsed a balancer line: its stale cells must not show.
    Tervox3Data data = StatusLines::parsed(StatusLines::twelveCellLine);
    QVERIFY(data.parse(line));
    QCOMPARE(MqttPayloads::state(data, process, lineTime), expected);
}

void TestMqttPayloads::stateNumbersAreWrittenShort()
{
    const Tervox3Data data = StatusLines::parsed(StatusLines::twelveCellBalancingLine);
    const QByteArray text
        = MqttPayloads::toBytes(MqttPayloads::state(data, ProcessState::Running, lineTime));
    QVERIFY2(text.contains("\"pack_voltage\":41.581,"), text);
    QVERIFY2(text.contains("\"current\":24.998,"), text);
    QVERIFY2(text.contains("\"temperature\":30.4,"), text);
    QVERIFY2(!text.contains('\n'), text);
}

void TestMqttPayloads::processStateOf_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("processRunning");
    QTest::addColumn<QString>("expected");

    QTest::newRow("running") << "#04C07____B2" << true << "running";
    QTest::newRow("between processes") << "#04C07____B2" << false << "idle";
    QTest::newRow("completed") << "#04C07__EEB2" << true << "completed";
    QTest::newRow("aborted by the user") << "#04C07__M_B2" << true << "aborted";
    QTest::newRow("error") << "#04C07__S_B2" << true << "error";
    QTest::newRow("end marker after the end") << "#04C07__E_B2" << false << "completed";
}

void TestMqttPayloads::processStateOf()
{
    QFETCH(QString, header);
    QFETCH(bool, processRunning);
    QFETCH(QString, expected);

    const Tervox3Data data = StatusLines::parsed(StatusLines::withHeader(header));
    QCOMPARE(MqttPayloads::processStateName(MqttPayloads::processStateOf(data, processRunning)),
        expected);
}

void TestMqttPayloads::processEnded_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<ProcessState>("outcome");
    QTest::addColumn<QStringList>("guards");
    QTest::addColumn<QJsonObject>("expected");

    using StatusLines::line;
    // 8 V at 2 A for an hour: 16 Wh.
    QTest::newRow("charge with cells and temperature")
        << QStringList {line(QStringLiteral("#02C04____B2"), 0, 8000, {4000, 4000}, 2000, 250, 0),
               line(QStringLiteral("#02C04____B2"), 3600, 8000, {4000, 4020}, 2000, 312, 2000),
               line(QStringLiteral("#02C04__E_B2"), 3605, 8400, {4190, 4210}, 0, 300, 2001)}
        << ProcessState::Completed << QStringList {QStringLiteral("temperature 31.2 °C")}
        << json(R"({"event":"process_ended","time":"2026-05-01T12:30:05Z","outcome":"completed",
                    "mode":"charge","cells":2,"cell_type":"LiIo","duration":3605,"charge":2001,
                    "energy":16.011,"max_temperature":31.2,"lowest_cell_voltage":4.19,
                    "highest_cell_voltage":4.21,"cell_spread":0.02,
                    "guards":["after 1:00:00: temperature 31.2 °C"]})");
    QTest::newRow("aborted without cells or temperature")
        << QStringList {line(QStringLiteral("#08C01_____4"), 0, 11000, {}, 1000, 0, 0),
               line(QStringLiteral("#08C01__M__4"), 10, 11000, {}, 0, 0, 3)}
        << ProcessState::Aborted << QStringList()
        << json(R"({"event":"process_ended","time":"2026-05-01T12:30:05Z","outcome":"aborted",
                    "mode":"charge","cells":8,"cell_type":"NiMh","duration":10,"charge":3,
                    "energy":0.015,"guards":[]})");
}

void TestMqttPayloads::processEnded()
{
    QFETCH(QStringList, lines);
    QFETCH(ProcessState, outcome);
    QFETCH(QStringList, guards);
    QFETCH(QJsonObject, expected);

    ProcessSummary summary;
    for (const QString &line : lines)
        summary.addLine(StatusLines::parsed(line));
    for (const QString &guard : guards)
        summary.addGuardCrossing(guard, 3600);
    QCOMPARE(MqttPayloads::processEnded(outcome, summary, lineTime), expected);
}

void TestMqttPayloads::otherEvents()
{
    const Tervox3Data first = StatusLines::parsed(StatusLines::twelveCellLine);
    QCOMPARE(MqttPayloads::processStarted(first, lineTime),
        json(R"({"event":"process_started","time":"2026-05-01T12:30:05Z","mode":"charge",
                 "cells":12,"cell_type":"LiFe"})"));
    QCOMPARE(MqttPayloads::guard(QStringLiteral("Cell 3 at 3.80 V, above 3.65 V"), true, lineTime),
        json(R"({"event":"guard","time":"2026-05-01T12:30:05Z",
                 "text":"Cell 3 at 3.80 V, above 3.65 V","stop_sent":true})"));
    QCOMPARE(MqttPayloads::linkLost(lineTime),
        json(R"({"event":"link_lost","time":"2026-05-01T12:30:05Z"})"));
    QCOMPARE(MqttPayloads::linkBack(lineTime),
        json(R"({"event":"link_back","time":"2026-05-01T12:30:05Z"})"));
}

void TestMqttPayloads::discoveryConfigs_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("stateField");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("deviceClass");

    const QString sensor = QStringLiteral("homeassistant/sensor/tervox3_bench-2/");
    QTest::newRow("pack voltage") << sensor + "pack_voltage/config"
                                  << "pack_voltage"
                                  << "V"
                                  << "voltage";
    QTest::newRow("current") << sensor + "current/config"
                             << "current"
                             << "A"
                             << "current";
    QTest::newRow("charge") << sensor + "charge/config"
                            << "charge"
                            << "mAh" << QString();
    QTest::newRow("temperature") << sensor + "temperature/config"
                                 << "temperature" << QString::fromUtf8("°C") << "temperature";
    QTest::newRow("elapsed") << sensor + "elapsed/config"
                             << "elapsed"
                             << "s"
                             << "duration";
    QTest::newRow("running") << "homeassistant/binary_sensor/tervox3_bench-2/running/config"
                             << "process" << QString() << "running";
}

void TestMqttPayloads::discoveryConfigs()
{
    QFETCH(QString, topic);
    QFETCH(QString, stateField);
    QFETCH(QString, unit);
    QFETCH(QString, deviceClass);

    const auto configs = HomeAssistantDiscovery::configs(QStringLiteral("bench-2"));
    const auto config = std::find_if(configs.cbegin(), configs.cend(),
        [&](const HomeAssistantDiscovery::Config &each) { return each.topic == topic; });
    QVERIFY2(config != configs.cend(), qPrintable(topic));
    const QJsonObject payload = config->payload;
    QCOMPARE(payload.value("state_topic").toString(), QStringLiteral("tervox3/bench-2/state"));
    QCOMPARE(
        payload.value("availability_topic").toString(), QStringLiteral("tervox3/bench-2/status"));
    QCOMPARE(payload.value("payload_not_available").toString(), QStringLiteral("offline"));
    QVERIFY(payload.value("value_template").toString().contains("value_json." + stateField));
    QCOMPARE(payload.value("unit_of_measurement").toString(), unit);
    QCOMPARE(payload.contains("unit_of_measurement"), !unit.isEmpty());
    QCOMPARE(payload.value("device_class").toString(), deviceClass);
    QCOMPARE(payload.contains("device_class"), !deviceClass.isEmpty());
    // The state published for this field carries it under the name the template reads.
    const QJsonObject state = MqttPayloads::state(
        StatusLines::parsed(StatusLines::balancingLine), ProcessState::Running, lineTime);
    QVERIFY(state.contains(stateField));
}

void TestMqttPayloads::discoveryIsOneDevicePerCharger()
{
    const auto bench = HomeAssistantDiscovery::configs(QStringLiteral("bench"));
    const auto lab = HomeAssistantDiscovery::configs(QStringLiteral("lab"));
    QCOMPARE(bench.size(), 6);
    QSet<QString> uniqueIds;
    for (const auto &config : bench + lab)
        uniqueIds.insert(config.payload.value("unique_id").toString());
    QCOMPARE(uniqueIds.size(), 12);
    for (const auto &config : bench)
        QCOMPARE(config.payload.value("device"), bench.first().payload.value("device"));
    QVERIFY(bench.first().payload.value("device") != lab.first().payload.value("device"));
    QCOMPARE(bench.first().payload.value("device").toObject().value("identifiers").toArray(),
        QJsonArray {QStringLiteral("tervox3_bench")});
}

void TestMqttPayloads::topics()
{
    QCOMPARE(MqttTopics::status("lab_1"), QStringLiteral("tervox3/lab_1/status"));
    QCOMPARE(MqttTopics::state("lab_1"), QStringLiteral("tervox3/lab_1/state"));
    QCOMPARE(MqttTopics::event("lab_1"), QStringLiteral("tervox3/lab_1/event"));
    QCOMPARE(MqttTopics::command("lab_1"), QStringLiteral("tervox3/lab_1/command"));
}

void TestMqttPayloads::brokerUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("tls");

    QTest::newRow("plain with port")
        << "mqtt://broker.lan:1884" << true << "broker.lan" << 1884 << false;
    QTest::newRow("plain, default port")
        << "mqtt://broker.lan" << true << "broker.lan" << 1883 << false;
    QTest::newRow("TLS, default port")
        << "mqtts://broker.lan/" << true << "broker.lan" << 8883 << true;
    QTest::newRow("TLS with port")
        << "mqtts://10.0.0.5:18883" << true << "10.0.0.5" << 18883 << true;
    QTest::newRow("IPv6") << "mqtt://[::1]:1883" << true << "::1" << 1883 << false;
    QTest::newRow("other scheme") << "http://broker.lan" << false << QString() << 0 << false;
    QTest::newRow("no scheme") << "broker.lan:1883" << false << QString() << 0 << false;
    QTest::newRow("no host") << "mqtt://:1883" << false << QString() << 0 << false;
    QTest::newRow("port out of range")
        << "mqtt://broker.lan:70000" << false << QString() << 0 << false;
    QTest::newRow("port zero") << "mqtt://broker.lan:0" << false << QString() << 0 << false;
    QTest::newRow("path") << "mqtt://broker.lan/tervox3" << false << QString() << 0 << false;
    QTest::newRow("password in the URL")
        << "mqtt://user:secret@broker.lan" << false << QString() << 0 << false;
    QTest::newRow("empty") << "" << false << QString() << 0 << false;
}

void TestMqttPayloads::brokerUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, tls);

    MqttBroker broker;
    QString error;
    QCOMPARE(MqttBroker::fromUrl(url, &broker, &error), valid);
    QCOMPARE(error.isEmpty(), valid);
    QVERIFY2(!error.contains("secret"), qPrintable(error));
    if (!valid)
        return;
    QCOMPARE(broker.host, host);
    QCOMPARE(int(broker.port), port);
    QCOMPARE(broker.tls, tls);
}

QTEST_GUILESS_MAIN(TestMqttPayloads)
#include "tst_mqttpayloads.moc"
