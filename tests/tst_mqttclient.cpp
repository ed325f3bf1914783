/*
 * Runs an MQTT client and a per-charger channel against a real mosquitto broker to check what
 * reaches other subscribers and when. Each test gets a new broker from init, which cleanup
 * destroys. A Recorder pairs a client with one charger's channel. A Watcher connects separately
 * and collects payloads per topic: on() gives every payload seen so far and latest() gives the
 * last one. Tests connect watchers before or after publishing to tell live delivery from
 * retention. They bound every wait with brokerWait and check failure reasons through the
 * connectionFailed signal's text.
 */
#include "homeassistantdiscovery.h"
#include "mosquittobroker.h"
#include "mqttchargerchannel.h"
#include "mqttclient.h"
#include "mqtttopics.h"
#include "mqttwatcher.h"
#include "statuslines.h"

#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// One charger's channel on a client of its own, logged in as the recorder.
struct Recorder
{
    // Only the broker settings are applied here. Each test calls connectToBroker itself, so spies,
    // subscriptions or other settings can be put in place first. The password defaults to the
    // right one, and a test passes a wrong one to check refusal.
    Recorder(const QString &url, const QString &charger,
        const QString &password = MosquittoBroker::recorderPassword)
        : channel(&client, charger)
    {
        client.setBroker(login(url, MosquittoBroker::recorderUser, password));
    }

    // client is declared before channel, so it is built before the channel receives its address
    // and is destroyed after it.
    MqttClient client;
    MqttChargerChannel channel;
};

// A payload that is not a JSON object, such as an empty removal, gives an empty object, so
// comparisons fail instead of crashing.
QJsonObject jsonOf(const QByteArray &payload)
{
    return QJsonDocument::fromJson(payload).object();
}

} // namespace

// QtTest runs each private slot in turn, calling init before and cleanup after each test function
// and each data row.
class TestMqttClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void retainedStatusStateAndDiscovery();
    void eventsAreNotRetained();
    void lastWillWhenTheRecorderIsKilled();
    void offlineOnACleanEnd();
    void goodbyeAfterTheLastAcknowledgement();
    void wrongPasswordIsRefused();
    void brokerCertificate_data();
    void brokerCertificate();
    void latestStateAfterTheBrokerRestarted();
    void queueKeepsTheLatestStateAndTheNewestEvents();
    void remoteStop_data();
    void remoteStop();
    void cellSensorsFollowTheProcess();
    void configsAgainWhenHomeAssistantStarts();
    void failureToReachIsTold_data();
    void failureToReachIsTold();

private:
    // Replaced in every init, so no test sees another test's broker or its retained messages.
    std::unique_ptr<MosquittoBroker> broker;
};

void TestMqttClient::initTestCase()
{
    // Skipping here skips every test, because each one needs the broker processes.
    if (!MosquittoBroker::available())
        QSKIP("mosquitto, mosquitto_passwd or openssl is not installed");
}

void TestMqttClient::init()
{
    broker = std::make_unique<MosquittoBroker>();
    // A failed start stops the test with the broker's own error text.
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
}

void TestMqttClient::cleanup()
{
    broker.reset();
}

void TestMqttClient::retainedStatusStateAndDiscovery()
{
    Recorder recorder(broker->url(), QStringLiteral("bench"));
    Watcher early(*broker);
    QVERIFY(early.connect());
    recorder.client.connectToBroker();
    // Parsed before the wait only to have it ready; it is published once the client reports being
    // connected.
    const Tervox3Data line = StatusLines::parsed(StatusLines::fullBalanceLine);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.client.isConnected(), brokerWait);
    recorder.channel.publishState(line, MqttPayloads::ProcessState::Running);
    // Once the early watcher has the state, it is on the broker, so anything the late watcher gets
    // can only come from retention.
    QTRY_VERIFY_WITH_TIMEOUT(!early.on("tervox3/bench/state").isEmpty(), brokerWait);

    // Who subscribes later gets what is retained.
    Watcher late(*broker);
    QVERIFY(late.connect());
    QTRY_VERIFY_WITH_TIMEOUT(!late.on("tervox3/bench/state").isEmpty(), brokerWait);
    QTRY_COMPARE_WITH_TIMEOUT(
        late.latest("tervox3/bench/status"), QByteArray("online"), brokerWait);
    const QJsonObject state = jsonOf(late.latest("tervox3/bench/state"));
    // 13.941 is the pack voltage carried by the fullBalanceLine fixture.
    QCOMPARE(state.value("pack_voltage").toDouble(), 13.941);
    QCOMPARE(state.value("process").toString(), QStringLiteral("running"));
    // Every discovery config with a payload must be retained and must match what
    // HomeAssistantDiscovery builds.
    for (const auto &config : HomeAssistantDiscovery::configs(QStringLiteral("bench"))) {
        // A removal leaves nothing retained.
        if (config.payload.isEmpty())
            continue;
        QTRY_VERIFY2_WITH_TIMEOUT(
            !late.on(config.topic).isEmpty(), qPrintable(config.topic), brokerWait);
        QCOMPARE(jsonOf(late.latest(config.topic)), config.payload);
    }
    // Remote stop is not allowed: no button.
    QVERIFY(late.on("homeassistant/button/tervox3_bench/stop/config").isEmpty());
}

void TestMqttClient::eventsAreNotRetained()
{
    Recorder recorder(broker->url(), QStringLiteral("bench"));
    Watcher early(*broker);
    QVERIFY(early.connect());
    recorder.client.connectToBroker();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.client.isConnected(), brokerWait);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    recorder.channel.publishEvent(MqttPayloads::linkLost(now));
    // The early watcher is subscribed live, so it sees the first event.
    QTRY_COMPARE_WITH_TIMEOUT(early.on("tervox3/bench/event").size(), 1, brokerWait);
    QCOMPARE(jsonOf(early.latest("tervox3/bench/event")).value("event").toString(),
        QStringLiteral("link_lost"));

    Watcher late(*broker);
    QVERIFY(late.connect());
    recorder.channel.publishEvent(MqttPayloads::linkBack(now));
    // Waiting for early to have both events makes sure late, subscribed by then, has had its
    // chance to receive them.
    QTRY_COMPARE_WITH_TIMEOUT(early.on("tervox3/bench/event").size(), 2, brokerWait);
    QTRY_VERIFY_WITH_TIMEOUT(!late.on("tervox3/bench/event").isEmpty(), brokerWait);
    // Exactly one: the link_lost event published before late subscribed is not replayed to it.
    QCOMPARE(late.on("tervox3/bench/event").size(), 1);
    QCOMPARE(jsonOf(late.latest("tervox3/bench/event")).value("event").toString(),
        QStringLiteral("link_back"));
}

void TestMqttClient::lastWillWhenTheRecorderIsKilled()
{
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    // A separate process holds the channel so it can be killed without a clean MQTT disconnect.
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The password goes through the environment while the URL, user and charger "lab" are
    // arguments.
    environment.insert(QStringLiteral("MQTT_TEST_PASSWORD"), MosquittoBroker::recorderPassword);
    holder.setProcessEnvironment(environment);
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(TERVOX3_CHANNEL_HOLDER),
        {broker->url(), MosquittoBroker::recorderUser, QStringLiteral("lab")});
    QByteArray said;
    // Each evaluation appends new output, so "online" is found even if it arrives split across
    // reads. An exited process ends the wait early.
    QTRY_VERIFY_WITH_TIMEOUT((said += holder.readAllStandardOutput()).contains("online")
            || holder.state() == QProcess::NotRunning,
        brokerWait);
    // Tells a holder that exited without connecting apart from one that reported "online".
    QVERIFY(said.contains("online"));
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/lab/status"), QByteArray("online"), brokerWait);
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.on("tervox3/lab/state").isEmpty(), brokerWait);

    // QProcess::kill sends SIGKILL on Unix, so the broker sees a broken connection and publishes
    // the last will.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/lab/status"), QByteArray("offline"), brokerWait);
    // And retained for whoever looks later.
    Watcher late(*broker);
    QVERIFY(late.connect());
    QTRY_COMPARE_WITH_TIMEOUT(late.latest("tervox3/lab/status"), QByteArray("offline"), brokerWait);
}

void TestMqttClient::offlineOnACleanEnd()
{
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    Recorder recorder(broker->url(), QStringLiteral("bench"));
    recorder.client.connectToBroker();
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/bench/status"), QByteArray("online"), brokerWait);

    QSignalSpy disconnected(&recorder.client, &MqttClient::disconnected);
    // The explicit offline publish comes before the disconnect, so the status changes even though
    // a clean end triggers no will.
    recorder.channel.publishOffline();
    recorder.client.disconnectFromBroker();
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, brokerWait);
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/bench/status"), QByteArray("offline"), brokerWait);
    QVERIFY(!recorder.client.isConnected());
}

// What goes out just before the goodbye arrives, and the goodbye is one: the broker
// never sees a broken connection, so the last will stays unsaid.
void TestMqttClient::goodbyeAfterTheLastAcknowledgement()
{
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    Recorder recorder(broker->url(), QStringLiteral("bench"));
    recorder.client.connectToBroker();
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/bench/status"), QByteArray("online"), brokerWait);

    QSignalSpy disconnected(&recorder.client, &MqttClient::disconnected);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int event = 0; event < 5; ++event)
        recorder.channel.publishEvent(MqttPayloads::linkLost(now));
    recorder.channel.publishLink(false);
    recorder.channel.publishOffline();
    recorder.client.disconnectFromBroker();
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, brokerWait);
    // Whatever the broker does about the recorder's end comes before this.
    watcher.client.publish(watcher.probeTopic, "after", 1, false);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.latest(watcher.probeTopic), QByteArray("after"), brokerWait);
    // All five events arrive even though the disconnect was requested right after them.
    QCOMPARE(watcher.on("tervox3/bench/event").size(), 5);
    // Exactly "online" then "offline": a will firing on the disconnect would have added a second
    // "offline".
    QCOMPARE(watcher.on("tervox3/bench/status"), QList<QByteArray>({"online", "offline"}));
}

void TestMqttClient::wrongPasswordIsRefused()
{
    Recorder recorder(broker->url(), QStringLiteral("bench"), QStringLiteral("not-the-password"));
    QSignalSpy connected(&recorder.client, &MqttClient::connected);
    QSignalSpy failed(&recorder.client, &MqttClient::connectionFailed);
    recorder.client.connectToBroker();
    QVERIFY(failed.wait(brokerWait));
    // "authori" matches both spellings of authorised. The reason is printed on failure.
    QVERIFY2(failed.first().first().toString().contains("authori"),
        qPrintable(failed.first().first().toString()));
    // The failure text must not echo the password given.
    QVERIFY(!failed.first().first().toString().contains("not-the-password"));
    QCOMPARE(connected.count(), 0);
    QVERIFY(!recorder.client.isConnected());
}

void TestMqttClient::brokerCertificate_data()
{
    QTest::addColumn<bool>("trusted");

    QTest::newRow("signed by the given authority") << true;
    QTest::newRow("signed by another authority") << false;
}

void TestMqttClient::brokerCertificate()
{
    QFETCH(bool, trusted);

    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    // Built with the TLS URL, then given settings that also carry a CA file, replacing those set
    // in the constructor.
    Recorder recorder(broker->tlsUrl(), QStringLiteral("secure"));
    MqttBroker settings
        = login(broker->tlsUrl(), MosquittoBroker::recorderUser, MosquittoBroker::recorderPassword);
    // The untrusted row uses an authority other than the one that signed the broker's certificate.
    settings.caFile = trusted ? broker->caFile() : broker->otherCaFile();
    recorder.client.setBroker(settings);
    QSignalSpy connected(&recorder.client, &MqttClient::connected);
    QSignalSpy failed(&recorder.client, &MqttClient::connectionFailed);
    recorder.client.connectToBroker();
    // Waits for either outcome, so the untrusted row does not spend the full timeout.
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() + failed.count() > 0, brokerWait);
    if (!trusted) {
        QCOMPARE(connected.count(), 0);
        QVERIFY2(failed.first().first().toString().contains("certificate", Qt::CaseInsensitive),
            qPrintable(failed.first().first().toString()));
        return;
    }
    QCOMPARE(failed.count(), 0);
    // Success is judged by the status the watcher receives over the broker, not only by the
    // client's signal.
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/secure/status"), QByteArray("online"), brokerWait);
}

void TestMqttClient::latestStateAfterTheBrokerRestarted()
{
    Recorder recorder(broker->url(), QStringLiteral("bench"));
    QSignalSpy connected(&recorder.client, &MqttClient::connected);
    recorder.client.connectToBroker();
    // The spy keeps counting, so the wait at the reconnect below looks for a second connected
    // emission.
    QVERIFY(connected.wait(brokerWait));
    recorder.channel.publishState(
        StatusLines::parsed(StatusLines::balancingLine), MqttPayloads::ProcessState::Running);

    // The broker keeps nothing across the restart: what it has afterwards, the
    // recorder published again.
    QSignalSpy disconnected(&recorder.client, &MqttClient::disconnected);
    // The state published above is lost with the broker. Only what is published or queued
    // afterwards can reach the restarted one.
    broker->kill();
    QVERIFY(disconnected.wait(brokerWait));
    // Published while disconnected, so the client queues it and sends it after reconnecting.
    recorder.channel.publishState(
        StatusLines::parsed(StatusLines::fullBalanceLine), MqttPayloads::ProcessState::Running);
    recorder.channel.publishEvent(MqttPayloads::linkBack(QDateTime::currentDateTimeUtc()));
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
    QVERIFY(connected.wait(brokerWait));

    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.on("tervox3/bench/state").isEmpty(), brokerWait);
    // 3520 is the elapsed value in fullBalanceLine, so the retained state is the one queued during
    // the outage.
    QCOMPARE(watcher.on("tervox3/bench/state").size(), 1);
    QCOMPARE(jsonOf(watcher.latest("tervox3/bench/state")).value("elapsed").toInt(), 3520);
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/bench/status"), QByteArray("online"), brokerWait);
    // Discovery configs also reappear after the reconnect without the test publishing them.
    QTRY_VERIFY_WITH_TIMEOUT(
        !watcher.on("homeassistant/sensor/tervox3_bench/pack_voltage/config").isEmpty(),
        brokerWait);
}

// The client never connects until every publish has been made, so all of them go into its queue.
void TestMqttClient::queueKeepsTheLatestStateAndTheNewestEvents()
{
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    MqttClient client;
    client.setBroker(
        login(broker->url(), MosquittoBroker::recorderUser, MosquittoBroker::recorderPassword));
    const int events = MqttClient::MaxQueuedEvents + 5;
    // A state is queued at events 0, 400, 800 and so on. The expected "state 800" means 800 is the
    // last such event below the count.
    for (int event = 0; event < events; ++event) {
        client.publish("tervox3/queue/event", QByteArray::number(event), 1, false);
        if (event % 400 == 0)
            client.publish("tervox3/queue/state", "state " + QByteArray::number(event), 1, true);
    }
    // The queue holds MaxQueuedEvents events plus one state: the five oldest events are dropped
    // and the queued states count as one.
    QCOMPARE(client.queuedCount(), MqttClient::MaxQueuedEvents + 1);

    client.connectToBroker();
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/queue/event"), QByteArray::number(events - 1), brokerWait);
    const QList<QByteArray> received = watcher.on("tervox3/queue/event");
    QCOMPARE(received.size(), int(MqttClient::MaxQueuedEvents));
    // Events 0 to 4 were dropped, so the first one delivered is "5".
    QCOMPARE(received.first(), QByteArray("5"));
    // Only the last queued state is sent, not one per state published.
    QCOMPARE(watcher.on("tervox3/queue/state"), QList<QByteArray> {"state 800"});
    // The queue is empty once the connection has flushed it.
    QCOMPARE(client.queuedCount(), 0);
}

void TestMqttClient::remoteStop_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<int>("stops");

    // Only the exact word "stop" counts. Upper case, extra words, empty payloads and other
    // commands are ignored, so five commands give one stop.
    QTest::newRow("allowed: stop") << true << QByteArrayList {"stop"} << 1;
    QTest::newRow("allowed: other words ignored")
        << true << QByteArrayList {"STOP", "start", "stop now", "", "stop"} << 1;
    QTest::newRow("not allowed") << false << QByteArrayList {"stop", "stop"} << 0;
}

void TestMqttClient::remoteStop()
{
    QFETCH(bool, allowed);
    QFETCH(QByteArrayList, commands);
    QFETCH(int, stops);

    Recorder recorder(broker->url(), QStringLiteral("bench"));
    if (allowed)
        recorder.channel.allowRemoteStop();
    // A second subscription of the client's own, so that the commands arrive at the
    // client either way and their arrival shows when to look.
    recorder.client.subscribe(MqttTopics::command(QStringLiteral("bench")));
    // Each command delivered to the client counts here, whether or not the channel acts on it.
    QSignalSpy arrived(&recorder.client, &MqttClient::messageReceived);
    QSignalSpy stopRequested(&recorder.channel, &MqttChargerChannel::stopRequested);
    QSignalSpy connected(&recorder.client, &MqttClient::connected);
    recorder.client.connectToBroker();
    QVERIFY(connected.wait(brokerWait));
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    // The subscription is in place once the recorder's own status comes back to it.
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest("tervox3/bench/status"), QByteArray("online"), brokerWait);
    for (const QByteArray &command : commands)
        watcher.client.publish(MqttTopics::command(QStringLiteral("bench")), command, 1, false);
    // All commands have reached the client before the stop count is read, so a late stopRequested
    // cannot be missed.
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), commands.size(), brokerWait);
    QCOMPARE(stopRequested.count(), stops);
}

// A 4-cell process and then a 2-cell one: Home Assistant is offered four cells, and
// then cells 3 and 4 go (an empty retained configuration), also for who looks later.
void TestMqttClient::cellSensorsFollowTheProcess()
{
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    Recorder recorder(broker->url(), QStringLiteral("bench"));
    recorder.client.connectToBroker();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.client.isConnected(), brokerWait);
    // Builds the discovery topic for one cell, so cell(4) ends in "cell_4/config".
    const auto cell = [](int number) {
        return QStringLiteral("homeassistant/sensor/tervox3_bench/cell_%1/config").arg(number);
    };
    recorder.channel.publishState(
        StatusLines::parsed(StatusLines::balancingLine), MqttPayloads::ProcessState::Running);
    // The balancing line has four cells, so configs up to cell 4 are published.
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.latest(cell(4)).isEmpty(), brokerWait);
    // Cell 5 was either never offered or was offered and then removed.
    QVERIFY(watcher.on(cell(5)).isEmpty() || watcher.latest(cell(5)).isEmpty());
    // The template reads index 3 only if the list is long enough, and otherwise keeps the sensor's
    // current state.
    QCOMPARE(jsonOf(watcher.latest(cell(4))).value("value_template").toString(),
        QStringLiteral("{{ value_json.cell_voltages[3] if value_json.cell_voltages | length > 3 "
                       "else this.state }}"));

    // A line with two cell values describes a 2-cell process.
    recorder.channel.publishState(
        StatusLines::parsed(
            StatusLines::line(QStringLiteral("#02C04____B2"), 0, 8000, {4000, 4000}, 2000, 250, 0)),
        MqttPayloads::ProcessState::Running);
    // Cell 4's topic has now carried the config and then the empty removal.
    QTRY_VERIFY_WITH_TIMEOUT(watcher.on(cell(4)).size() == 2, brokerWait);
    QCOMPARE(watcher.latest(cell(4)), QByteArray());
    QCOMPARE(watcher.latest(cell(3)), QByteArray());
    QVERIFY(!watcher.latest(cell(2)).isEmpty());

    Watcher late(*broker);
    QVERIFY(late.connect());
    QTRY_VERIFY_WITH_TIMEOUT(!late.on(cell(2)).isEmpty(), brokerWait);
    QVERIFY(!late.on(cell(1)).isEmpty());
    // An empty retained payload removes the retained message, so a late subscriber gets nothing
    // for cells 3 and 4.
    QVERIFY(late.on(cell(3)).isEmpty());
    QVERIFY(late.on(cell(4)).isEmpty());
}

// Home Assistant forgets what it was told before it started, and says "online" when
// it has.
void TestMqttClient::configsAgainWhenHomeAssistantStarts()
{
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    Recorder recorder(broker->url(), QStringLiteral("bench"));
    recorder.client.connectToBroker();
    const QString running
        = QStringLiteral("homeassistant/binary_sensor/tervox3_bench/running/config");
    // One running config from the recorder's connection before Home Assistant's status is
    // simulated.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.on(running).size(), 1, brokerWait);

    // Only "online" asks: an "offline" Home Assistant is gone, not back.
    watcher.client.publish(HomeAssistantDiscovery::statusTopic, "offline", 1, false);
    watcher.client.publish(HomeAssistantDiscovery::statusTopic, "online", 1, false);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.on(running).size(), 2, brokerWait);
    const auto configs = HomeAssistantDiscovery::configs(QStringLiteral("bench"));
    for (const auto &config : configs) {
        // Every config, removals included, has been sent twice: once on connect and once after
        // "online".
        QTRY_COMPARE_WITH_TIMEOUT(watcher.on(config.topic).size(), 2, brokerWait);
        QCOMPARE(jsonOf(watcher.latest(config.topic)), config.payload);
    }
    // When the probe returns, anything "offline" might have triggered has already arrived, so the
    // count of two is final.
    watcher.client.publish(watcher.probeTopic, "after", 1, false);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.latest(watcher.probeTopic), QByteArray("after"), brokerWait);
    QCOMPARE(watcher.on(running).size(), 2);
}

// Each reason a connection does not come about is said, whatever the scheme.
void TestMqttClient::failureToReachIsTold_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("told");

    const QString right = MosquittoBroker::recorderPassword;
    // "CLOSED", "PLAIN", "TLS" and "UNTRUSTED" are placeholders, resolved in the test from the
    // broker that init creates.
    QTest::newRow("mqtt, nobody listening") << "CLOSED mqtt" << right << "refused";
    QTest::newRow("mqtts, nobody listening") << "CLOSED mqtts" << right << "refused";
    // The .invalid domain is reserved, so the name lookup fails.
    QTest::newRow("mqtt, no such name")
        << "mqtt://no-such-broker.invalid:1883" << right << "no address found";
    QTest::newRow("mqtts, no such name")
        << "mqtts://no-such-broker.invalid:8883" << right << "no address found";
    QTest::newRow("mqtt, login refused") << "PLAIN"
                                         << "wrong"
                                         << "not authori";
    QTest::newRow("mqtts, login refused") << "TLS"
                                          << "wrong"
                                          << "not authori";
    QTest::newRow("mqtts, certificate not trusted") << "UNTRUSTED" << right << "certificate";
}

void TestMqttClient::failureToReachIsTold()
{
    QFETCH(QString, url);
    QFETCH(QString, password);
    QFETCH(QString, told);

    QString caFile = broker->caFile();
    if (url.startsWith("CLOSED")) {
        const quint16 closed = broker->port();
        broker->kill();
        url = QStringLiteral("%1://127.0.0.1:%2").arg(url.section(' ', 1), QString::number(closed));
    } else if (url == "PLAIN") {
        url = broker->url();
    } else if (url == "TLS" || url == "UNTRUSTED") {
        // "TLS" keeps the broker's own authority, and "UNTRUSTED" uses the other one.
        caFile = url == "TLS" ? caFile : broker->otherCaFile();
        url = broker->tlsUrl();
    }
    MqttBroker settings = login(url, MosquittoBroker::recorderUser, password);
    // The CA file is set for every row, including plain and unresolved ones.
    settings.caFile = caFile;
    MqttClient client;
    client.setBroker(settings);
    QSignalSpy failed(&client, &MqttClient::connectionFailed);
    QSignalSpy connected(&client, &MqttClient::connected);
    client.connectToBroker();
    // Every row must end in connectionFailed within the timeout, never in a connection.
    QVERIFY(failed.wait(brokerWait));
    const QString reason = failed.first().first().toString();
    QVERIFY2(reason.contains(told, Qt::CaseInsensitive), qPrintable(reason));
    QCOMPARE(connected.count(), 0);
}

// Runs without a GUI event loop. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestMqttClient)
#include "tst_mqttclient.moc"
