// tervox3d as a user runs it: chargers simulated by tervox3-tool over socat pty
// pairs, a real mosquitto broker, and a subscriber that reads what is published.
#include "homeassistantdiscovery.h"
#include "mosquittobroker.h"
#include "mqttcontract.h"
#include "mqttwatcher.h"
#include "ptypair.h"
#include "statuslines.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// The daemon and the tool come from the build folder, and the MQTT contract from the sources, all
// through build macros.
const QString daemonPath = QStringLiteral(TERVOX3_BINARY_DIR "/tervox3d");
const QString toolPath = QStringLiteral(TERVOX3_BINARY_DIR "/tools/tervox3-tool");
const QString contractPath = QStringLiteral(TERVOX3_SOURCE_DIR "/docs/mqtt.md");

QStringList balancingCharge(int lines, const QString &endFlags)
{
    QStringList charge;
    for (int i = 0; i < lines; ++i)
        charge << StatusLines::balancing(
            5 * i, i + 1 == lines ? endFlags : QStringLiteral("____B"));
    return charge;
}

QJsonObject json(const QByteArray &payload)
{
    // A payload that is no JSON object gives an empty object, so value() lookups on it return
    // undefined values.
    return QJsonDocument::fromJson(payload).object();
}

// A LiFe charge whose cells stand at cells (mV), 2 A at 25 °C.
QString lifeCharge(
    int time, const QList<int> &cells, const QString &flags = QStringLiteral("____B"))
{
    // The pack voltage is the sum of the cells, e.g. {3600, 3610, 3650, 3620} gives 14480.
    int pack = 0;
    for (int cell : cells)
        pack += cell;
    // The cell count padded to two digits, the flags, then 4 for more than four cells and 2
    // otherwise. Four cells with the default flags give "#04C07____B2".
    return StatusLines::line(QStringLiteral("#%1C07%2%3")
                                 .arg(cells.size(), 2, 10, QLatin1Char('0'))
                                 .arg(flags)
                                 .arg(cells.size() > 4 ? 4 : 2),
        time, pack, cells, 2000, 250, time / 2);
}

// The mean cell voltage (mV) of each line with cells, as the monitor's graph draws it.
QList<int> graphSamples(const QList<QByteArray> &lines)
{
    // Integer mean per line, as the monitor's graph draws it: cells 3300, 3310, 3305, 3320 give
    // 13235 / 4 = 3308. Lines that don't parse or carry no cells add nothing.
    QList<int> samples;
    Tervox3Data data;
    for (const QByteArray &line : lines) {
        if (data.parse(QString::fromLatin1(line)) && data.cellCount > 0)
            samples << data.voltage / data.cellCount;
    }
    return samples;
}

QList<int> millivolts(const QJsonArray &volts)
{
    QList<int> samples;
    for (const QJsonValue &value : volts)
        samples << qRound(value.toDouble() * 1000);
    return samples;
}

QStringList eventNames(const Watcher &watcher, const QString &charger)
{
    QStringList names;
    // The "event" field of each payload on the charger's event topic, in the order the watcher
    // received them.
    for (const QByteArray &payload : watcher.on(QStringLiteral("tervox3/%1/event").arg(charger)))
        names << json(payload).value(QStringLiteral("event")).toString();
    return names;
}

} // namespace

// Each test gets its own temporary folder, broker and connected watcher. Chargers, tool processes
// and the daemon are added by the tests themselves, and cleanup stops all of them.
class TestDaemonBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoChargersRecordedAndPublished();
    void brokerRestartLosesNoLine();
    void remoteStopOnlyWhenAllowed_data();
    void remoteStopOnlyWhenAllowed();
    void portThatDoesNotOpenIsNamed_data();
    void portThatDoesNotOpenIsNamed();
    void guardEventIsTheSameInEveryLanguage_data();
    void guardEventIsTheSameInEveryLanguage();
    void everyStatusLineAsReceived();
    void lateSubscriberDrawsTheSameGraph();
    void cellSensorsOfEachProcess();
    void hangingResolverHoldsNoLineBack();
    void documentedExamplesHoldToTheirFields();
    void publishedAsDocumented();

private:
    PtyPair *addCharger();
    QString writeRecording(const QString &name, const QStringList &lines);
    QProcess *play(PtyPair *pty, const QString &recording, int intervalMs);
    bool startDaemon(const QStringList &chargers, const QStringList &more = {});
    bool launchDaemon(const QStringList &arguments);
    QStringList recordedLines(const QString &charger) const;

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<MosquittoBroker> broker;
    QScopedPointer<Watcher> watcher;
    // Owned in the order they were made. A pair that failed to start stays here until cleanup too.
    std::vector<std::unique_ptr<PtyPair>> ptys;
    std::vector<std::unique_ptr<QProcess>> tools;
    QScopedPointer<QProcess> daemon;
    // Reset to the system environment in init, so a language or LD_PRELOAD set by one test does
    // not reach the next.
    QProcessEnvironment daemonEnvironment;
    // What the daemon said, shown when a test fails.
    QByteArray daemonLog;
};

void TestDaemonBench::initTestCase()
{
    // Stops the run before any test if socat, mosquitto or the built daemon is missing.
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    QVERIFY2(MosquittoBroker::available(), "mosquitto is needed: scripts/install-deps installs it");
    QVERIFY2(QFileInfo(daemonPath).isExecutable(), "build the target tervox3d before this test");
}

void TestDaemonBench::init()
{
    daemonEnvironment = QProcessEnvironment::systemEnvironment();
    daemonLog.clear();
    dir.reset(new QTemporaryDir);
    broker.reset(new MosquittoBroker);
    // A broker that does not start fails the test with the broker's own error text.
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
    watcher.reset(new Watcher(*broker));
    // The watcher is connected before the daemon exists, so it receives everything from the
    // daemon's first message on.
    QVERIFY(watcher->connect());
}

void TestDaemonBench::cleanup()
{
    // The daemon goes first, so it stops publishing and lets go of the ports. Its last stderr
    // joins the log, which is printed only when the test failed.
    if (daemon) {
        daemon->kill();
        daemon->waitForFinished(3000);
        daemonLog += daemon->readAllStandardError();
        daemon.reset();
    }
    if (QTest::currentTestFailed())
        qInfo().noquote() << "tervox3d said:\n" + QString::fromLocal8Bit(daemonLog);
    // Tools and pairs go next, then the watcher before the broker it is connected to.
    for (auto &tool : tools) {
        tool->kill();
        tool->waitForFinished(3000);
    }
    tools.clear();
    ptys.clear();
    watcher.reset();
    broker.reset();
}

PtyPair *TestDaemonBench::addCharger()
{
    // Each pair gets a numbered subfolder (0, 1, ...) from the count so far, so two chargers'
    // files do not clash. Returns null if the pair does not start, but keeps it either way.
    const QString folder = dir->filePath(QString::number(ptys.size()));
    QDir().mkpath(folder);
    ptys.push_back(std::make_unique<PtyPair>(folder));
    return ptys.back()->start() ? ptys.back().get() : nullptr;
}

QString TestDaemonBench::writeRecording(const QString &name, const QStringList &lines)
{
    QFile file(dir->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return file.fileName();
}

QProcess *TestDaemonBench::play(PtyPair *pty, const QString &recording, int intervalMs)
{
    // Kept in tools so that cleanup kills it. Returns null if it does not start within 5 s.
    tools.push_back(std::make_unique<QProcess>());
    QProcess *tool = tools.back().get();
    tool->start(toolPath,
        {QStringLiteral("play"), pty->chargerEnd, recording, QStringLiteral("--interval"),
            QString::number(intervalMs)});
    return tool->waitForStarted(5000) ? tool : nullptr;
}

// chargers: "NAME=DEVICE" each. Returns once every charger is online.
bool TestDaemonBench::startDaemon(const QStringList &chargers, const QStringList &more)
{
    QFile password(dir->filePath(QStringLiteral("password")));
    if (!password.open(QIODevice::WriteOnly))
        return false;
    // The password goes into a file readable only by its owner, and --mqtt-password-file points to
    // it.
    password.write(MosquittoBroker::recorderPassword.toUtf8() + '\n');
    password.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    password.close();
    // Recordings go under rec, and the daemon logs in to the broker's URL as the recorder user.
    QStringList arguments {QStringLiteral("--recordings"), dir->filePath(QStringLiteral("rec")),
        QStringLiteral("--mqtt"), broker->url(), QStringLiteral("--mqtt-user"),
        MosquittoBroker::recorderUser, QStringLiteral("--mqtt-password-file"), password.fileName()};
    for (const QString &charger : chargers)
        arguments << QStringLiteral("--charger") << charger;
    if (!launchDaemon(arguments + more))
        return false;
    // Polls until each charger's status topic holds "online", up to brokerWait. The name is the
    // part before the first '=', so "left=DEVICE" waits for tervox3/left/status.
    return QTest::qWaitFor(
        [&] {
            for (const QString &charger : chargers) {
                const QString name = charger.section(QLatin1Char('='), 0, 0);
                if (watcher->latest(QStringLiteral("tervox3/%1/status").arg(name)) != "online")
                    return false;
            }
            return true;
        },
        brokerWait);
}

bool TestDaemonBench::launchDaemon(const QStringList &arguments)
{
    daemon.reset(new QProcess);
    daemon->setProcessEnvironment(daemonEnvironment);
    // stderr collects into daemonLog as it arrives, so it is still there after the process is
    // killed.
    QObject::connect(daemon.data(), &QProcess::readyReadStandardError, daemon.data(),
        [this] { daemonLog += daemon->readAllStandardError(); });
    daemon->start(daemonPath, arguments);
    return daemon->waitForStarted(5000);
}

QStringList TestDaemonBench::recordedLines(const QString &charger) const
{
    // Every file in rec named *_<charger>.acp, in name order, with their lines concatenated. A
    // charger whose processes went into several files comes back as one list.
    const QDir folder(dir->filePath(QStringLiteral("rec")));
    const QStringList names
        = folder.entryList({QStringLiteral("*_%1.acp").arg(charger)}, QDir::Files, QDir::Name);
    QStringList lines;
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines << QString::fromLatin1(file.readAll())
                         .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    return lines;
}

void TestDaemonBench::twoChargersRecordedAndPublished()
{
    PtyPair *left = addCharger();
    PtyPair *right = addCharger();
    QVERIFY(left && right);
    QVERIFY(startDaemon({QStringLiteral("left=") + left->monitorEnd,
        QStringLiteral("right=") + right->monitorEnd}));
    // Left plays six balancing lines and ends completed. Right plays three discharge lines, and
    // the flags "__S__" on the last one make it end as an error.
    const QStringList leftCharge = balancingCharge(6, QStringLiteral("__E_B"));
    const QStringList rightCharge {StatusLines::discharge(0), StatusLines::discharge(5),
        StatusLines::discharge(10, QStringLiteral("__S__"))};
    QVERIFY(play(left, writeRecording(QStringLiteral("left.txt"), leftCharge), 50));
    QVERIFY(play(right, writeRecording(QStringLiteral("right.txt"), rightCharge), 50));

    // Both chargers play at once, so this waits for both ends together, up to 15 s.
    QTRY_VERIFY_WITH_TIMEOUT(eventNames(*watcher, QStringLiteral("left")).contains("process_ended")
            && eventNames(*watcher, QStringLiteral("right")).contains("process_ended"),
        15000);
    QCOMPARE(eventNames(*watcher, QStringLiteral("left")),
        QStringList({"process_started", "process_ended"}));
    const QJsonObject leftEnd = json(watcher->on(QStringLiteral("tervox3/left/event")).last());
    QCOMPARE(leftEnd.value(QStringLiteral("outcome")).toString(), QStringLiteral("completed"));
    QCOMPARE(leftEnd.value(QStringLiteral("duration")).toInt(), 25);
    const QJsonObject rightEnd = json(watcher->on(QStringLiteral("tervox3/right/event")).last());
    QCOMPARE(rightEnd.value(QStringLiteral("outcome")).toString(), QStringLiteral("error"));

    const QJsonObject leftState = json(watcher->latest(QStringLiteral("tervox3/left/state")));
    QCOMPARE(leftState.value(QStringLiteral("process")).toString(), QStringLiteral("completed"));
    QCOMPARE(leftState.value(QStringLiteral("cells")).toInt(), 4);
    QCOMPARE(leftState.value(QStringLiteral("cell_voltages")).toArray().size(), 4);
    // One state message more than the charge has lines.
    QCOMPARE(watcher->on(QStringLiteral("tervox3/left/state")).size(), 1 + leftCharge.size());
    // Each charger gets its own discovery configs: five sensors and the running binary sensor.
    for (const QString &charger : {QStringLiteral("left"), QStringLiteral("right")}) {
        const QString prefix = QStringLiteral("homeassistant/sensor/tervox3_%1/").arg(charger);
        for (const char *field : {"pack_voltage", "current", "charge", "temperature", "elapsed"})
            QVERIFY2(!watcher->latest(prefix + QLatin1String(field) + "/config").isEmpty(), field);
        QVERIFY(
            !watcher
                 ->latest(QStringLiteral("homeassistant/binary_sensor/tervox3_%1/running/config")
                              .arg(charger))
                 .isEmpty());
    }
    // Each charger's processes in files of their own, every line as sent.
    QCOMPARE(recordedLines(QStringLiteral("left")), leftCharge);
    QCOMPARE(recordedLines(QStringLiteral("right")), rightCharge);

    ::kill(pid_t(daemon->processId()), SIGTERM);
    // SIGTERM must end the daemon normally with status 0, and leave both status topics offline.
    QVERIFY(daemon->waitForFinished(10000));
    QCOMPARE(daemon->exitStatus(), QProcess::NormalExit);
    QCOMPARE(daemon->exitCode(), 0);
    QTRY_COMPARE(watcher->latest(QStringLiteral("tervox3/left/status")), QByteArray("offline"));
    QTRY_COMPARE(watcher->latest(QStringLiteral("tervox3/right/status")), QByteArray("offline"));
}

// The broker goes away in the middle of a charge: recording never waits for it, and
// the latest state is there again once it is back.
void TestDaemonBench::brokerRestartLosesNoLine()
{
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    QVERIFY(startDaemon({QStringLiteral("bench=") + pty->monitorEnd}));
    // 40 lines at 60 ms take about 2.4 s of playback, so the broker's outage falls in the middle
    // of the charge.
    const QStringList charge = balancingCharge(40, QStringLiteral("__E_B"));
    QProcess *tool = play(pty, writeRecording(QStringLiteral("charge.txt"), charge), 60);
    QVERIFY(tool);
    // More than five states show the charge is under way before the broker dies.
    QTRY_VERIFY(watcher->on(QStringLiteral("tervox3/bench/state")).size() > 5);

    broker->kill();
    // The broker stays down for 800 ms.
    QTest::qWait(800);
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
    // Every line must be recorded once the tool is done, whatever happened to the broker.
    QTRY_COMPARE_WITH_TIMEOUT(tool->state(), QProcess::NotRunning, 15000);
    QTRY_COMPARE(recordedLines(QStringLiteral("bench")), charge);
    // After the restart, the last state (completed) and the status online are there again.
    QTRY_VERIFY_WITH_TIMEOUT(json(watcher->latest(QStringLiteral("tervox3/bench/state")))
                                 .value(QStringLiteral("process"))
            == QStringLiteral("completed"),
        brokerWait);
    QCOMPARE(watcher->latest(QStringLiteral("tervox3/bench/status")), QByteArray("online"));
}

void TestDaemonBench::remoteStopOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("not allowed") << false;
}

void TestDaemonBench::remoteStopOnlyWhenAllowed()
{
    QFETCH(bool, allowed);
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    QVERIFY(startDaemon({QStringLiteral("bench=") + pty->monitorEnd},
        allowed ? QStringList {QStringLiteral("--allow-remote-stop")} : QStringList()));
    // 200 lines at 100 ms take 20 s, longer than this test waits, so only a stop can end the
    // charge in time.
    QProcess *tool
        = play(pty, writeRecording(QStringLiteral("long.txt"), balancingCharge(200, "__E_B")), 100);
    QVERIFY(tool);
    QTRY_VERIFY(eventNames(*watcher, QStringLiteral("bench")).contains("process_started"));

    // Home Assistant is offered a button only when it may stop the charger; pressed, it
    // publishes its payload to its command topic.
    const QString button = QStringLiteral("homeassistant/button/tervox3_bench/stop/config");
    QTRY_VERIFY(!watcher->on(button).isEmpty());
    // The button's latest config is empty exactly when remote stop is not allowed.
    const QJsonObject config = json(watcher->latest(button));
    QCOMPARE(config.isEmpty(), !allowed);
    // Without a button, the topic and payload the allowed case gets from the config are used
    // directly, so both rows send the same command.
    const QString commandTopic = allowed ? config.value(QStringLiteral("command_topic")).toString()
                                         : QStringLiteral("tervox3/bench/command");
    const QByteArray press
        = allowed ? config.value(QStringLiteral("payload_press")).toString().toUtf8() : "stop";
    QCOMPARE(commandTopic, QStringLiteral("tervox3/bench/command"));

    // Anything but "stop" is no command; then the stop itself.
    watcher->client.publish(commandTopic, "reboot", 1);
    // "reboot" is sent first and must do nothing. Then the stop follows.
    watcher->client.publish(commandTopic, press, 1);
    if (allowed) {
        QTRY_VERIFY(eventNames(*watcher, QStringLiteral("bench")).contains("process_ended"));
        const QJsonObject end = json(watcher->on(QStringLiteral("tervox3/bench/event")).last());
        QCOMPARE(end.value(QStringLiteral("outcome")).toString(), QStringLiteral("aborted"));
        QTRY_COMPARE(tool->state(), QProcess::NotRunning);
        // The tool's stdout must hold "<< #STOP", i.e. the stop reached the charger's end.
        QVERIFY(tool->readAllStandardOutput().contains("<< #STOP"));
    } else {
        // Leaves 1.5 s for a stop that must not come.
        QTest::qWait(1500);
        QCOMPARE(tool->state(), QProcess::Running);
        QVERIFY(!tool->readAllStandardOutput().contains("#STOP"));
        QVERIFY(!eventNames(*watcher, QStringLiteral("bench")).contains("process_ended"));
    }
}

// A path that exists but is no serial device is named as such; only a device that is
// not there yet (a Bluetooth charger not bound) is waited for.
void TestDaemonBench::portThatDoesNotOpenIsNamed_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("notTold");

    // told must appear in the daemon's output and notTold must not. Only a missing device makes
    // the daemon wait for it to appear.
    QTest::newRow("null device") << "/dev/null"
                                 << "cannot use /dev/null: it is no serial device"
                                 << "to appear";
    QTest::newRow("plain file") << "FILE"
                                << "it is no serial device"
                                << "to appear";
    QTest::newRow("folder") << "FOLDER"
                            << "it is no serial device"
                            << "to appear";
    QTest::newRow("missing device") << "/dev/tervox3-no-such-port"
                                    << "waits for /dev/tervox3-no-such-port to appear"
                                    << "no serial device";
}

void TestDaemonBench::portThatDoesNotOpenIsNamed()
{
    QFETCH(QString, device);
    QFETCH(QString, told);
    QFETCH(QString, notTold);
    // For FILE the device becomes a written recording, and for FOLDER a folder made here. told
    // then begins with "cannot use <path>: ".
    if (device == QLatin1String("FILE")) {
        device = writeRecording(QStringLiteral("plain.acp"), {StatusLines::balancing(0)});
        told.prepend(QStringLiteral("cannot use %1: ").arg(device));
    } else if (device == QLatin1String("FOLDER")) {
        device = dir->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(device));
        told.prepend(QStringLiteral("cannot use %1: ").arg(device));
    }
    QProcess recorder;
    // Merged channels, so the text is searched in stdout and stderr alike.
    recorder.setProcessChannelMode(QProcess::MergedChannels);
    recorder.start(daemonPath,
        {QStringLiteral("--recordings"), dir->filePath(QStringLiteral("rec")),
            QStringLiteral("--port"), device});
    QVERIFY(recorder.waitForStarted(5000));
    QByteArray log;
    // Polls the output for up to 10 s until told appears. The collected log is shown if it never
    // does.
    const bool seen = QTest::qWaitFor(
        [&] {
            log += recorder.readAll();
            return log.contains(told.toUtf8());
        },
        10000);
    recorder.kill();
    recorder.waitForFinished(3000);
    QVERIFY2(seen, log.constData());
    // notTold is checked against the output read up to that point.
    QVERIFY2(!log.contains(notTold.toUtf8()), log.constData());
}

void TestDaemonBench::guardEventIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("English") << "en"
                             << "en_GB.UTF-8" << QByteArray("Cell voltage 3.720 V above");
    // The German text is given as UTF-8 bytes and uses a decimal comma.
    QTest::newRow("German") << "de"
                            << "de_DE.UTF-8"
                            << QByteArray("Zellenspannung 3,720 V \xc3\xbc"
                                          "ber dem Grenzwert");
}

// A program matches a guard on keys and figures, whatever language the daemon speaks;
// only its own log is in that language.
void TestDaemonBench::guardEventIsTheSameInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QByteArray, logged);
    // LANGUAGE, LC_ALL and LANG are set for the daemon only, through daemonEnvironment.
    daemonEnvironment.insert(QStringLiteral("LANGUAGE"), language);
    daemonEnvironment.insert(QStringLiteral("LC_ALL"), locale);
    daemonEnvironment.insert(QStringLiteral("LANG"), locale);
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    QVERIFY(startDaemon({QStringLiteral("bench=") + pty->monitorEnd}));
    // The LiFe cells' limit is 3.700 V: cell 3 goes above it on the third line.
    const QStringList charge {lifeCharge(0, {3600, 3610, 3650, 3620}),
        lifeCharge(5, {3620, 3630, 3690, 3640}), lifeCharge(10, {3640, 3650, 3720, 3660}),
        lifeCharge(15, {3650, 3660, 3730, 3670}, QStringLiteral("__E_B"))};
    QVERIFY(play(pty, writeRecording(QStringLiteral("hot.txt"), charge), 50));
    QTRY_VERIFY(eventNames(*watcher, QStringLiteral("bench")).contains("process_ended"));

    const QString text = QStringLiteral("Cell voltage 3.720 V above the limit of 3.700 V");
    // The crossing: cell 3 at 3.720 V over the 3.700 V limit, after 10 s, with the action warn.
    // These keys and figures are the same in any language.
    const QJsonObject crossing {{"guard", "cell_voltage"}, {"action", "warn"}, {"cell", 3},
        {"value", 3.72}, {"limit", 3.7}, {"unit", "V"}, {"after", 10}, {"text", text}};
    const QList<QByteArray> events = watcher->on(QStringLiteral("tervox3/bench/event"));
    // Three events: process_started, guard and process_ended.
    QCOMPARE(events.size(), 3);
    QJsonObject guard = json(events.at(1));
    // The time differs on every run, so it is taken out after checking that it is there.
    QVERIFY(!guard.take(QStringLiteral("time")).toString().isEmpty());
    QCOMPARE(guard,
        QJsonObject({{"event", "guard"}, {"guards", QJsonArray {crossing}}, {"stop_sent", false},
            {"text", text}}));
    // The end event repeats the crossing in its guards.
    QCOMPARE(json(events.at(2)).value(QStringLiteral("guards")).toArray(), QJsonArray {crossing});
    // Only the daemon's log follows the language.
    QTRY_VERIFY2(daemonLog.contains(logged), daemonLog.constData());
}

// What the charger sent, line by line: also a line that does not parse but looks like
// one, never the noise of the radio link.
void TestDaemonBench::everyStatusLineAsReceived()
{
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    QVERIFY(startDaemon({QStringLiteral("bench=") + pty->monitorEnd}));
    QStringList charge = balancingCharge(12, QStringLiteral("__E_B"));
    // After the inserts, the cut-short line is at index 3 and the noise at 5, 14 lines in all.
    charge.insert(3, QStringLiteral("#04B07 cut short by the radio"));
    charge.insert(5, QStringLiteral("AT+noise"));
    QVERIFY(play(pty, writeRecording(QStringLiteral("charge.txt"), charge), 50));
    QTRY_VERIFY(eventNames(*watcher, QStringLiteral("bench")).contains("process_ended"));

    QList<QByteArray> sent;
    // Expected: every line that starts with '#', the cut-short one included, which makes 13.
    for (const QString &line : charge) {
        if (line.startsWith(QLatin1Char('#')))
            sent << line.toLatin1();
    }
    QTRY_COMPARE(watcher->on(QStringLiteral("tervox3/bench/line")), sent);
    // The recording holds as many lines as were published.
    QCOMPARE(recordedLines(QStringLiteral("bench")).size(), sent.size());
}

// Who comes in the middle of a process starts from the retained process so far and
// goes on with the lines after it: the same graph as a subscriber there from the
// start, and the same end.
void TestDaemonBench::lateSubscriberDrawsTheSameGraph()
{
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    QVERIFY(startDaemon({QStringLiteral("bench=") + pty->monitorEnd}));
    QStringList charge;
    for (int i = 0; i < 60; ++i)
        charge << lifeCharge(5 * i, {3300 + i, 3310 + 2 * i, 3305 + i, 3320 + i},
            i == 59 ? QStringLiteral("__E_B") : QStringLiteral("____B"));
    // At 100 ms a line, playback takes six seconds, which leaves time for a subscriber to come in
    // the middle.
    QVERIFY(play(pty, writeRecording(QStringLiteral("charge.txt"), charge), 100));
    const QString lineTopic = QStringLiteral("tervox3/bench/line");
    // At least 12 lines have gone by before the late watcher connects.
    QTRY_VERIFY(watcher->on(lineTopic).size() >= 12);
    Watcher late(*broker);
    QVERIFY(late.connect());
    QTRY_VERIFY(eventNames(late, QStringLiteral("bench")).contains("process_ended"));

    // The first process message the late watcher gets is the retained snapshot of the process so
    // far.
    const auto firstProcess = std::find_if(late.received.cbegin(), late.received.cend(),
        [](const auto &message) { return message.first == "tervox3/bench/process"; });
    QVERIFY(firstProcess != late.received.cend());
    const QJsonObject soFar = json(firstProcess->second);
    QList<QByteArray> linesAfter;
    // Only line messages from the snapshot on count, in the order they arrived.
    for (auto message = firstProcess; message != late.received.cend(); ++message) {
        if (message->first == lineTopic)
            linesAfter << message->second;
    }
    QVERIFY2(soFar.value(QStringLiteral("lines")).toInt() >= 12, firstProcess->second);
    QVERIFY(linesAfter.size() < charge.size());
    // The snapshot's line count plus the lines after it must make 60, so no line is lost or
    // doubled.
    QCOMPARE(soFar.value(QStringLiteral("lines")).toInt() + linesAfter.size(), charge.size());
    QCOMPARE(soFar.value(QStringLiteral("first_sample")).toInt(), 0);
    const QList<int> early = graphSamples(watcher->on(lineTopic));
    QCOMPARE(early.size(), charge.size());
    // The snapshot's samples, converted from volts, followed by the later lines' means must equal
    // the early watcher's graph of all 60 lines.
    QCOMPARE(
        millivolts(soFar.value(QStringLiteral("samples")).toArray()) + graphSamples(linesAfter),
        early);
    // Both watchers saw the same last event.
    QCOMPARE(late.latest(QStringLiteral("tervox3/bench/event")),
        watcher->latest(QStringLiteral("tervox3/bench/event")));
    // The process at its end, retained: its summary is the end's.
    const QJsonObject end = json(watcher->latest(QStringLiteral("tervox3/bench/event")));
    const QJsonObject summary = json(late.latest(QStringLiteral("tervox3/bench/process")))
                                    .value(QStringLiteral("summary"))
                                    .toObject();
    // Each field of the retained summary must equal the end event's field with the same key.
    for (auto field = summary.begin(); field != summary.end(); ++field)
        QCOMPARE(end.value(field.key()), field.value());
}

// Home Assistant gets a sensor for each cell of a 4-cell process; a 2-cell process
// after it takes cells 3 and 4 away again.
void TestDaemonBench::cellSensorsOfEachProcess()
{
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    QVERIFY(startDaemon({QStringLiteral("bench=") + pty->monitorEnd}));
    const auto cell = [](int number) {
        return QStringLiteral("homeassistant/sensor/tervox3_bench/cell_%1/config").arg(number);
    };
    // A 4-cell process that ends completed. Its last line's cells give lowest 3.4 V and highest
    // 3.43 V.
    const QStringList four {lifeCharge(0, {3300, 3310, 3320, 3330}),
        lifeCharge(5, {3400, 3410, 3420, 3430}, QStringLiteral("__E_B"))};
    QVERIFY(play(pty, writeRecording(QStringLiteral("four.txt"), four), 50));
    QTRY_COMPARE(eventNames(*watcher, QStringLiteral("bench")).count("process_ended"), 1);
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!watcher->latest(cell(number)).isEmpty());
    // There is no fifth cell sensor.
    QVERIFY(watcher->latest(cell(5)).isEmpty());
    const QJsonObject state = json(watcher->latest(QStringLiteral("tervox3/bench/state")));
    QCOMPARE(state.value(QStringLiteral("lowest_cell")).toDouble(), 3.4);
    QCOMPARE(state.value(QStringLiteral("highest_cell")).toDouble(), 3.43);

    // The second charge uses the same pty, so it waits until the first tool has finished.
    QTRY_COMPARE(tools.back()->state(), QProcess::NotRunning);
    const QStringList two {
        lifeCharge(0, {3300, 3310}), lifeCharge(5, {3400, 3410}, QStringLiteral("__E_B"))};
    QVERIFY(play(pty, writeRecording(QStringLiteral("two.txt"), two), 50));
    QTRY_COMPARE(eventNames(*watcher, QStringLiteral("bench")).count("process_ended"), 2);
    QVERIFY(!watcher->latest(cell(1)).isEmpty());
    QVERIFY(!watcher->latest(cell(2)).isEmpty());
    // Cell 3 got two configs: its sensor, then an empty payload that removes it.
    QCOMPARE(watcher->on(cell(3)).size(), 2);
    // latest holds the last payload, which is empty here.
    QCOMPARE(watcher->latest(cell(3)), QByteArray());
    QCOMPARE(watcher->latest(cell(4)), QByteArray());
}

// A resolver that never answers for the broker's name holds up the connection, never
// the serial lines: they are recorded all the same.
void TestDaemonBench::hangingResolverHoldsNoLineBack()
{
    const QString asked = dir->filePath(QStringLiteral("resolver-asked"));
    // The library named by TERVOX3_HANGING_RESOLVER is preloaded into the daemon only. The test
    // then waits for the file named in TERVOX3_HANGING_RESOLVER_MARK.
    daemonEnvironment.insert(
        QStringLiteral("LD_PRELOAD"), QStringLiteral(TERVOX3_HANGING_RESOLVER));
    daemonEnvironment.insert(QStringLiteral("TERVOX3_HANGING_RESOLVER_MARK"), asked);
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    // launchDaemon rather than startDaemon, because the broker's host name never resolves and
    // there would be no online status to wait for.
    QVERIFY(launchDaemon({QStringLiteral("--recordings"), dir->filePath(QStringLiteral("rec")),
        QStringLiteral("--mqtt"),
        QStringLiteral("mqtt://hanging-resolver.test:%1").arg(broker->port()),
        QStringLiteral("--charger"), QStringLiteral("bench=") + pty->monitorEnd}));
    // Waiting for the mark file makes the charge start only after the lookup has begun.
    QTRY_VERIFY(QFileInfo::exists(asked));

    const QStringList charge = balancingCharge(10, QStringLiteral("__E_B"));
    QVERIFY(play(pty, writeRecording(QStringLiteral("charge.txt"), charge), 50));
    // All ten lines must be recorded within 15 s while the lookup still hangs.
    QTRY_COMPARE_WITH_TIMEOUT(recordedLines(QStringLiteral("bench")), charge, 15000);
    // Nothing from the daemon reached the broker.
    QVERIFY(watcher->on(QStringLiteral("tervox3/bench/status")).isEmpty());
    // And it still ends when asked to.
    ::kill(pid_t(daemon->processId()), SIGTERM);
    QVERIFY(daemon->waitForFinished(10000));
    QCOMPARE(daemon->exitStatus(), QProcess::NormalExit);
    QCOMPARE(daemon->exitCode(), 0);
}

// The document's examples are payloads too: they hold to the tables beside them.
void TestDaemonBench::documentedExamplesHoldToTheirFields()
{
    MqttContract contract;
    // Reads the topics, tables and examples from docs/mqtt.md.
    QVERIFY(contract.load(contractPath));
    QStringList names;
    for (const MqttContract::Topic &topic : qAsConst(contract.topics)) {
        names << topic.name;
        QVERIFY2(topic.qos >= 0, qPrintable(topic.name));
        QVERIFY2(!topic.examples.isEmpty(), qPrintable(topic.name));
        // Each topic is JSON, lists its choices, or is the /line topic.
        QVERIFY2(topic.json || !topic.choices.isEmpty() || topic.name.endsWith("/line"),
            qPrintable(topic.name));
        for (const auto &example : topic.examples) {
            // An example named for an event must carry that name in its "event" field.
            QVERIFY2(example.first.isEmpty()
                    || json(example.second).value("event").toString() == example.first,
                example.second.constData());
            // checkPayload returns an empty text when the payload holds to the topic's table.
            const QString error = MqttContract::checkPayload(topic, example.second);
            QVERIFY2(error.isEmpty(), qPrintable(topic.name + ": " + error));
        }
    }
    // Every topic the programs use has its section, every event its table.
    for (const char *name :
        {"tervox3/NAME/status", "tervox3/NAME/link", "tervox3/NAME/state", "tervox3/NAME/line",
            "tervox3/NAME/process", "tervox3/NAME/event", "tervox3/NAME/command",
            "homeassistant/status", "homeassistant/COMPONENT/tervox3_NAME/FIELD/config"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    const MqttContract::Topic *events = contract.topicOf("tervox3/bench/event");
    QVERIFY(events);
    // The variant names come back sorted.
    QCOMPARE(events->variants.keys(),
        QStringList({"guard", "link_back", "link_lost", "process_ended", "process_started"}));
    QSet<QString> shown;
    for (const auto &example : events->examples)
        shown.insert(example.first);
    // There must be as many distinct example names as there are variants.
    QCOMPARE(shown.size(), events->variants.size());
}

// Everything the daemon publishes in a charge stopped by Home Assistant's button, a
// second process with fewer cells, Home Assistant's restart and the daemon's end, held
// to docs/mqtt.md: each topic there, each payload as its fields say, retained where
// it says so.
void TestDaemonBench::publishedAsDocumented()
{
    MqttContract contract;
    QVERIFY(contract.load(contractPath));
    PtyPair *pty = addCharger();
    QVERIFY(pty);
    QVERIFY(startDaemon(
        {QStringLiteral("bench=") + pty->monitorEnd}, {QStringLiteral("--allow-remote-stop")}));
    QStringList hot;
    for (int i = 0; i < 200; ++i)
        hot << lifeCharge(5 * i, {3600 + i, 3610, 3690 + 10 * i, 3620});
    QProcess *tool = play(pty, writeRecording(QStringLiteral("hot.txt"), hot), 60);
    QVERIFY(tool);
    QTRY_VERIFY(eventNames(*watcher, QStringLiteral("bench")).contains("guard"));
    // With --allow-remote-stop, this stop on the command topic is expected to end the first
    // process.
    watcher->client.publish(QStringLiteral("tervox3/bench/command"), "stop", 1);
    QTRY_COMPARE(eventNames(*watcher, QStringLiteral("bench")).count("process_ended"), 1);
    QTRY_COMPARE(tool->state(), QProcess::NotRunning);
    const QStringList two {
        lifeCharge(0, {3300, 3310}), lifeCharge(5, {3400, 3410}, QStringLiteral("__E_B"))};
    QVERIFY(play(pty, writeRecording(QStringLiteral("two.txt"), two), 50));
    QTRY_COMPARE(eventNames(*watcher, QStringLiteral("bench")).count("process_ended"), 2);
    const QString running
        = QStringLiteral("homeassistant/binary_sensor/tervox3_bench/running/config");
    // Sent without retain, as Home Assistant announces itself after a restart. The running config
    // is then expected a second time.
    watcher->client.publish(HomeAssistantDiscovery::statusTopic, "online", 1, false);
    QTRY_COMPARE(watcher->on(running).size(), 2);
    ::kill(pid_t(daemon->processId()), SIGTERM);
    QVERIFY(daemon->waitForFinished(10000));
    QTRY_COMPARE(watcher->latest(QStringLiteral("tervox3/bench/status")), QByteArray("offline"));

    // What the test itself published is no part of it.
    const QStringList own {watcher->probeTopic, QStringLiteral("tervox3/bench/command"),
        HomeAssistantDiscovery::statusTopic};
    QSet<QString> published;
    for (const auto &message : qAsConst(watcher->received)) {
        if (own.contains(message.first))
            continue;
        // The contract's topic name where a pattern matches, otherwise the raw topic, so topics
        // the contract does not know also show in published.
        published.insert(contract.topicOf(message.first) ? contract.topicOf(message.first)->name
                                                         : message.first);
        // Every message the daemon published must pass the contract's check for its topic.
        const QString error = contract.check(message.first, message.second);
        QVERIFY2(error.isEmpty(),
            qPrintable(message.first + ": " + error + "\n" + QString::fromUtf8(message.second)));
    }
    for (const char *name : {"tervox3/NAME/status", "tervox3/NAME/link", "tervox3/NAME/state",
             "tervox3/NAME/line", "tervox3/NAME/process", "tervox3/NAME/event",
             "homeassistant/COMPONENT/tervox3_NAME/FIELD/config"})
        QVERIFY2(published.contains(QLatin1String(name)), name);
    for (const char *event : {"process_started", "process_ended", "guard"})
        QVERIFY2(eventNames(*watcher, QStringLiteral("bench")).contains(event), event);
    // The serial link, up from the start, down once the daemon let the port go.
    QCOMPARE(watcher->on(QStringLiteral("tervox3/bench/link")),
        QList<QByteArray>({"connected", "disconnected"}));

    // Who looks afterwards gets exactly the retained topics.
    Watcher late(*broker);
    QVERIFY(late.connect());
    // Waits until the retained offline status has reached the late watcher.
    QTRY_COMPARE(late.latest(QStringLiteral("tervox3/bench/status")), QByteArray("offline"));
    for (const auto &message : qAsConst(late.received)) {
        if (message.first == late.probeTopic)
            continue;
        // Everything the late watcher gets must belong to a topic the contract calls retained.
        QVERIFY2(contract.topicOf(message.first)->retained, qPrintable(message.first));
    }
    for (const MqttContract::Topic &topic : qAsConst(contract.topics)) {
        if (!topic.retained || !published.contains(topic.name))
            continue;
        // Each retained topic that was published must have reached the late watcher.
        const bool kept = std::any_of(late.received.cbegin(), late.received.cend(),
            [&](const auto &message) { return topic.pattern.match(message.first).hasMatch(); });
        QVERIFY2(kept, qPrintable(topic.name));
    }
}

QTEST_GUILESS_MAIN(TestDaemonBench)
#include "tst_daemonbench.moc"
