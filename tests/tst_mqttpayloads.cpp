#include "homeassistantdiscovery.h"
#include "mqttbroker.h"
#include "mqttpayloads.h"
#include "mqtttopics.h"
#include "statuslines.h"
#include "translations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTranslator>
#include <QtTest>

using ProcessState = MqttPayloads::ProcessState;
using Crossings = QVector<ProcessGuard::Crossing>;
Q_DECLARE_METATYPE(MqttPayloads::ProcessState)
Q_DECLARE_METATYPE(ProcessGuard::Crossing)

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
    void guardEvent_data();
    void guardEvent();
    void processSoFar();
    void discoveryConfigs_data();
    void discoveryConfigs();
    void discoveryIsOneDevicePerCharger();
    void stopButton_data();
    void stopButton();
    void cellsChanged();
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
                    "cell_voltages":[3.345,3.34,3.341,3.343],"process":"running",
                    "lowest_cell":3.34,"highest_cell":3.345,"cell_spread":0.005})");
    QTest::newRow("charge completed")
        << StatusLines::chargeEndLine << ProcessState::Completed
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"charge","cells":4,"cell_type":"LiFe",
                    "pack_voltage":14.584,"current":0.247,"charge":2069,"temperature":19.5,
                    "elapsed":3794,"cell_voltages":[3.649,3.651,3.65,3.644],
                    "process":"completed","lowest_cell":3.644,"highest_cell":3.651,
                    "cell_spread":0.007})");
    // A line without per-cell data leaves the record's cells as the last line had them.
    QTest::newRow("discharge without per-cell data")
        << StatusLines::dischargeEndLine << ProcessState::Aborted
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"discharge","cells":4,"cell_type":"LiFe",
                    "pack_voltage":12.98,"current":2.294,"charge":173,"temperature":19.6,
                    "elapsed":303,"cell_voltages":[],"process":"aborted","lowest_cell":null,
                    "highest_cell":null,"cell_spread":null})");
    QTest::newRow("no temperature sensor")
        << StatusLines::nimhEndLine << ProcessState::Completed
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"charge","cells":8,"cell_type":"NiMh",
                    "pack_voltage":11.515,"current":1.995,"charge":1758,"temperature":null,
                    "elapsed":3556,"cell_voltages":[],"process":"completed","lowest_cell":null,
                    "highest_cell":null,"cell_spread":null})");
    QTest::newRow("energy counted in 10 mAh")
        << StatusLines::line(QStringLiteral("#02C04_1__B2"), 65, 8012, {4006, 4006}, 1500, 250, 150)
        << ProcessState::Running
        << json(R"({"time":"2026-05-01T12:30:05Z","mode":"charge","cells":2,"cell_type":"LiIo",
                    "pack_voltage":8.012,"current":1.5,"charge":1500,"temperature":25,
                    "elapsed":65,"cell_voltages":[4.006,4.006],"process":"running",
                    "lowest_cell":4.006,"highest_cell":4.006,"cell_spread":0})");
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
    QTest::addColumn<Crossings>("guards");
    QTest::addColumn<QJsonObject>("expected");

    using StatusLines::line;
    // 8 V at 2 A for an hour: 16 Wh.
    QTest::newRow("charge with cells and temperature")
        << QStringList {line(QStringLiteral("#02C04____B2"), 0, 8000, {4000, 4000}, 2000, 250, 0),
               line(QStringLiteral("#02C04____B2"), 3600, 8000, {4000, 4020}, 2000, 312, 2000),
               line(QStringLiteral("#02C04__E_B2"), 3605, 8400, {4190, 4210}, 0, 300, 2001)}
        << ProcessState::Completed
        << Crossings {{ProcessGuard::Temperature, ProcessGuard::Warn, 312, 300, 3600}}
        << json(R"({"event":"process_ended","time":"2026-05-01T12:30:05Z","outcome":"completed",
                    "mode":"charge","cells":2,"cell_type":"LiIo","duration":3605,"charge":2001,
                    "energy":16.011,"max_temperature":31.2,"lowest_cell_voltage":4.19,
                    "highest_cell_voltage":4.21,"cell_spread":0.02,
                    "guards":[{"guard":"temperature","action":"warn","cell":null,"value":31.2,
                               "limit":30,"unit":"°C","after":3600,
                               "text":"Temperature 31.2 °C above the limit of 30.0 °C"}]})");
    QTest::newRow("aborted without cells or temperature")
        << QStringList {line(QStringLiteral("#08C01_____4"), 0, 11000, {}, 1000, 0, 0),
               line(QStringLiteral("#08C01__M__4"), 10, 11000, {}, 0, 0, 3)}
        << ProcessState::Aborted << Crossings()
        << json(R"({"event":"process_ended","time":"2026-05-01T12:30:05Z","outcome":"aborted",
                    "mode":"charge","cells":8,"cell_type":"NiMh","duration":10,"charge":3,
                    "energy":0.015,"guards":[]})");
}

void TestMqttPayloads::processEnded()
{
    QFETCH(QStringList, lines);
    QFETCH(ProcessState, outcome);
    QFETCH(Crossings, guards);
    QFETCH(QJsonObject, expected);

    ProcessSummary summary;
    for (const QString &line : lines)
        summary.addLine(StatusLines::parsed(line));
    QJsonArray crossed;
    for (const ProcessGuard::Crossing &guard : guards)
        crossed.append(MqttPayloads::guardCrossing(guard));
    QCOMPARE(MqttPayloads::processEnded(outcome, summary, crossed, lineTime), expected);
}

void TestMqttPayloads::otherEvents()
{
    const Tervox3Data first = StatusLines::parsed(StatusLines::twelveCellLine);
    QCOMPARE(MqttPayloads::processStarted(first, lineTime),
        json(R"({"event":"process_started","time":"2026-05-01T12:30:05Z","mode":"charge",
                 "cells":12,"cell_type":"LiFe"})"));
    QCOMPARE(MqttPayloads::linkLost(lineTime),
        json(R"({"event":"link_lost","time":"2026-05-01T12:30:05Z"})"));
    QCOMPARE(MqttPayloads::linkBack(lineTime),
        json(R"({"event":"link_back","time":"2026-05-01T12:30:05Z"})"));
}

void TestMqttPayloads::guardEvent_data()
{
    QTest::addColumn<ProcessGuard::Crossing>("crossing");
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("temperature") << ProcessGuard::Crossing {ProcessGuard::Temperature,
        ProcessGuard::Warn, 523, 500,
        754} << json(R"({"guard":"temperature","action":"warn","cell":null,"value":52.3,"limit":50,
                    "unit":"°C","after":754,
                    "text":"Temperature 52.3 °C above the limit of 50.0 °C"})");
    QTest::newRow("cell voltage, with its cell") << ProcessGuard::Crossing {
        ProcessGuard::CellVoltage, ProcessGuard::WarnAndStop, 3720, 3700, 60,
        3} << json(R"({"guard":"cell_voltage","action":"warn_and_stop","cell":3,"value":3.72,
                    "limit":3.7,"unit":"V","after":60,
                    "text":"Cell voltage 3.720 V above the limit of 3.700 V"})");
    QTest::newRow("cell spread") << ProcessGuard::Crossing {ProcessGuard::CellSpread,
        ProcessGuard::Warn, 120, 100,
        5} << json(R"({"guard":"cell_spread","action":"warn","cell":null,"value":0.12,
                    "limit":0.1,"unit":"V","after":5,
                    "text":"Cell spread 120 mV above the limit of 100 mV"})");
    QTest::newRow("process time") << ProcessGuard::Crossing {ProcessGuard::ProcessTime,
        ProcessGuard::Warn, 3605, 3600,
        3605} << json(R"({"guard":"process_time","action":"warn","cell":null,"value":3605,
                    "limit":3600,"unit":"s","after":3605,
                    "text":"Process time 1:00:05 above the limit of 1:00:00"})");
}

// What a program matches on reads the same in every language the program speaks.
void TestMqttPayloads::guardEvent()
{
    QFETCH(ProcessGuard::Crossing, crossing);
    QFETCH(QJsonObject, expected);

    QJsonObject event = json(R"({"event":"guard","time":"2026-05-01T12:30:05Z",
                                 "stop_sent":true})");
    event.insert("guards", QJsonArray {expected});
    event.insert("text", expected.value("text"));
    QCOMPARE(MqttPayloads::guard({crossing}, true, lineTime), event);

    QTranslator german;
    QVERIFY(german.load(Translations::cataloguePath(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&german);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString told = ProcessGuard::describe(crossing);
    const QJsonObject inGerman = MqttPayloads::guard({crossing}, true, lineTime);
    QCoreApplication::removeTranslator(&german);
    QLocale::setDefault(before);
    QVERIFY2(!told.contains("above the limit"), qPrintable(told));
    QCOMPARE(inGerman, event);
}

void TestMqttPayloads::processSoFar()
{
    using StatusLines::line;
    const QStringList lines {
        line(QStringLiteral("#02C04____B2"), 0, 8000, {4000, 4000}, 2000, 250, 0),
        line(QStringLiteral("#02C04____B2"), 3600, 8010, {4000, 4010}, 2000, 312, 2000)};
    ProcessSummary summary;
    for (const QString &each : lines)
        summary.addLine(StatusLines::parsed(each));
    const QJsonArray guards {MqttPayloads::guardCrossing(
        {ProcessGuard::Temperature, ProcessGuard::Warn, 312, 300, 3600})};
    const QJsonObject expected = json(
        R"({"time":"2026-05-01T12:30:05Z","process":"running","mode":"charge","cells":2,
            "cell_type":"LiIo","lines":2,"first_sample":7,"samples":[4,4.005],
            "summary":{"duration":3600,"charge":2000,"energy":16.01,"max_temperature":31.2,
                       "lowest_cell_voltage":4,"highest_cell_voltage":4.01,"cell_spread":0.01}})");
    QJsonObject summaryExpected = expected.value("summary").toObject();
    summaryExpected.insert("guards", guards);
    QJsonObject full = expected;
    full.insert("summary", summaryExpected);
    QCOMPARE(MqttPayloads::processSoFar(
                 ProcessState::Running, summary, {4000, 4005}, 7, guards, lineTime),
        full);
}

void TestMqttPayloads::discoveryConfigs_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("stateTopic");
    QTest::addColumn<QString>("stateField");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("deviceClass");

    const QString sensor = QStringLiteral("homeassistant/sensor/tervox3_bench-2/");
    const QString binary = QStringLiteral("homeassistant/binary_sensor/tervox3_bench-2/");
    const QString state = QStringLiteral("tervox3/bench-2/state");
    const QString volt = QStringLiteral("V");
    const QString voltage = QStringLiteral("voltage");
    QTest::newRow("pack voltage") << sensor + "pack_voltage/config" << state << "pack_voltage"
                                  << volt << voltage;
    QTest::newRow("current") << sensor + "current/config" << state << "current"
                             << "A"
                             << "current";
    QTest::newRow("charge") << sensor + "charge/config" << state << "charge"
                            << "mAh" << QString();
    QTest::newRow("temperature") << sensor + "temperature/config" << state << "temperature"
                                 << QString::fromUtf8("°C") << "temperature";
    QTest::newRow("elapsed") << sensor + "elapsed/config" << state << "elapsed"
                             << "s"
                             << "duration";
    QTest::newRow("lowest cell") << sensor + "lowest_cell/config" << state << "lowest_cell" << volt
                                 << voltage;
    QTest::newRow("highest cell") << sensor + "highest_cell/config" << state << "highest_cell"
                                  << volt << voltage;
    QTest::newRow("cell spread") << sensor + "cell_spread/config" << state << "cell_spread" << volt
                                 << voltage;
    QTest::newRow("cell 3") << sensor + "cell_3/config" << state << "cell_voltages[2]" << volt
                            << voltage;
    QTest::newRow("process") << sensor + "process/config" << state << "process" << QString()
                             << "enum";
    QTest::newRow("mode") << sensor + "mode/config" << state << "mode" << QString() << "enum";
    QTest::newRow("running") << binary + "running/config" << state << "process" << QString()
                             << "running";
    QTest::newRow("charger link") << binary + "link/config"
                                  << "tervox3/bench-2/link" << QString() << QString()
                                  << "connectivity";
}

void TestMqttPayloads::discoveryConfigs()
{
    QFETCH(QString, topic);
    QFETCH(QString, stateTopic);
    QFETCH(QString, stateField);
    QFETCH(QString, unit);
    QFETCH(QString, deviceClass);

    const auto configs = HomeAssistantDiscovery::configs(QStringLiteral("bench-2"), 4);
    const auto config = std::find_if(configs.cbegin(), configs.cend(),
        [&](const HomeAssistantDiscovery::Config &each) { return each.topic == topic; });
    QVERIFY2(config != configs.cend(), qPrintable(topic));
    const QJsonObject payload = config->payload;
    QCOMPARE(payload.value("state_topic").toString(), stateTopic);
    QCOMPARE(
        payload.value("availability_topic").toString(), QStringLiteral("tervox3/bench-2/status"));
    QCOMPARE(payload.value("payload_not_available").toString(), QStringLiteral("offline"));
    QCOMPARE(payload.value("unit_of_measurement").toString(), unit);
    QCOMPARE(payload.contains("unit_of_measurement"), !unit.isEmpty());
    QCOMPARE(payload.value("device_class").toString(), deviceClass);
    QCOMPARE(payload.contains("device_class"), !deviceClass.isEmpty());
    // Home Assistant names the entity after the device and ignores object_id.
    const QString component = topic.section('/', 1, 1);
    const QString field = topic.section('/', 3, 3);
    QCOMPARE(
        payload.value("default_entity_id").toString(), component + ".tervox3_bench_2_" + field);
    QCOMPARE(payload.value("unique_id").toString(), "tervox3_bench-2_" + field);
    QVERIFY(!payload.contains("object_id"));
    QCOMPARE(payload.value("has_entity_name").toBool(), true);
    QVERIFY(!payload.value("origin").toObject().value("name").toString().isEmpty());
    if (deviceClass == QLatin1String("enum")) {
        const QStringList options = payload.value("options").toVariant().toStringList();
        const QString name = field == QLatin1String("mode")
            ? MqttPayloads::modeName(Tervox3Data::Discharge)
            : MqttPayloads::processStateName(ProcessState::Aborted);
        QVERIFY2(options.contains(name), qPrintable(options.join(',')));
    }
    if (stateField.isEmpty())
        return;
    QVERIFY(payload.value("value_template").toString().contains("value_json." + stateField));
    // The state published for this field carries it under the name the template reads.
    const QJsonObject state = MqttPayloads::state(
        StatusLines::parsed(StatusLines::balancingLine), ProcessState::Running, lineTime);
    QVERIFY(state.contains(stateField.section('[', 0, 0)));
}

void TestMqttPayloads::discoveryIsOneDevicePerCharger()
{
    const auto bench = HomeAssistantDiscovery::configs(QStringLiteral("bench"), 4, true);
    const auto lab = HomeAssistantDiscovery::configs(QStringLiteral("lab"), 4, true);
    // 8 measurements, 2 choices, running, link, the stop button and 4 cells.
    QCOMPARE(bench.size(), 17);
    QSet<QString> uniqueIds;
    for (const auto &config : bench + lab)
        uniqueIds.insert(config.payload.value("unique_id").toString());
    QCOMPARE(uniqueIds.size(), 34);
    for (const auto &config : bench)
        QCOMPARE(config.payload.value("device"), bench.first().payload.value("device"));
    QVERIFY(bench.first().payload.value("device") != lab.first().payload.value("device"));
    const QJsonObject device = bench.first().payload.value("device").toObject();
    QCOMPARE(device.value("identifiers").toArray(), QJsonArray {QStringLiteral("tervox3_bench")});
    for (const char *field : {"manufacturer", "model", "sw_version", "name"})
        QVERIFY2(!device.value(field).toString().isEmpty(), field);
}

void TestMqttPayloads::stopButton_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("remote stop allowed") << true;
    QTest::newRow("not allowed: removed") << false;
}

void TestMqttPayloads::stopButton()
{
    QFETCH(bool, allowed);
    const QString topic = QStringLiteral("homeassistant/button/tervox3_bench/stop/config");
    const auto configs = HomeAssistantDiscovery::configs(QStringLiteral("bench"), 2, allowed);
    const auto button = std::find_if(configs.cbegin(), configs.cend(),
        [&](const HomeAssistantDiscovery::Config &each) { return each.topic == topic; });
    QVERIFY(button != configs.cend());
    QCOMPARE(button->payload.isEmpty(), !allowed);
    if (!allowed)
        return;
    QCOMPARE(button->payload.value("command_topic").toString(),
        MqttTopics::command(QStringLiteral("bench")));
    QCOMPARE(button->payload.value("payload_press").toString(), QStringLiteral("stop"));
}

void TestMqttPayloads::cellsChanged()
{
    const auto configs = HomeAssistantDiscovery::cellsChanged(QStringLiteral("bench"), 2);
    QCOMPARE(configs.size(), int(Tervox3Data::MaxCells));
    for (int cell = 1; cell <= Tervox3Data::MaxCells; ++cell) {
        const auto &config = configs.at(cell - 1);
        QCOMPARE(config.topic,
            QStringLiteral("homeassistant/sensor/tervox3_bench/cell_%1/config").arg(cell));
        QCOMPARE(config.payload.isEmpty(), cell > 2);
    }
    QCOMPARE(configs.first().payload.value("name").toString(), QStringLiteral("Cell 1"));
}

void TestMqttPayloads::topics()
{
    QCOMPARE(MqttTopics::status("lab_1"), QStringLiteral("tervox3/lab_1/status"));
    QCOMPARE(MqttTopics::state("lab_1"), QStringLiteral("tervox3/lab_1/state"));
    QCOMPARE(MqttTopics::event("lab_1"), QStringLiteral("tervox3/lab_1/event"));
    QCOMPARE(MqttTopics::command("lab_1"), QStringLiteral("tervox3/lab_1/command"));
    QCOMPARE(MqttTopics::line("lab_1"), QStringLiteral("tervox3/lab_1/line"));
    QCOMPARE(MqttTopics::process("lab_1"), QStringLiteral("tervox3/lab_1/process"));
    QCOMPARE(MqttTopics::link("lab_1"), QStringLiteral("tervox3/lab_1/link"));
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
