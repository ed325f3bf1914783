// tervox3d as a user runs it: chargers simulated by tervox3-tool over socat pty
// pairs, a real mosquitto broker, and a subscriber that reads what is published.
#include "mosquittobroker.h"
#include "mqttwatcher.h"
#include "ptypair.h"
#include "statuslines.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QString daemonPath = QStringLiteral(TERVOX3_BINARY_DIR "/tervox3d");
const QString toolPath = QStringLiteral(TERVOX3_BINARY_DIR "/tools/tervox3-tool");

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
    return QJsonDocument::fromJson(payload).object();
}

QStringList eventNames(const Watcher &watcher, const QString &charger)
{
    QStringList names;
    for (const QByteArray &payload : watcher.on(QStringLiteral("tervox3/%1/event").arg(charger)))
        names << json(payload).value(QStringLiteral("event")).toString();
    return names;
}

} // namespace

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

private:
    PtyPair *addCharger();
    QString writeRecording(const QString &name, const QStringList &lines);
    QProcess *play(PtyPair *pty, const QString &recording, int intervalMs);
    bool startDaemon(const QStringList &chargers, const QStringList &more = {});
    QStringList recordedLines(const QString &charger) const;

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<MosquittoBroker> broker;
    QScopedPointer<Watcher> watcher;
    std::vector<std::unique_ptr<PtyPair>> ptys;
    std::vector<std::unique_ptr<QProcess>> tools;
    QScopedPointer<QProcess> daemon;
};

void TestDaemonBench::initTestCase()
{
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    QVERIFY2(MosquittoBroker::available(), "mosquitto is needed: scripts/install-deps installs it");
    QVERIFY2(QFileInfo(daemonPath).isExecutable(), "build the target tervox3d before this test");
}

void TestDaemonBench::init()
{
    dir.reset(new QTemporaryDir);
    broker.reset(new MosquittoBroker);
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
    watcher.reset(new Watcher(*broker));
    QVERIFY(watcher->connect());
}

void TestDaemonBench::cleanup()
{
    if (daemon) {
        daemon->kill();
        daemon->waitForFinished(3000);
        daemon.reset();
    }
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
    password.write(MosquittoBroker::recorderPassword.toUtf8() + '\n');
    password.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    password.close();
    QStringList arguments {QStringLiteral("--recordings"), dir->filePath(QStringLiteral("rec")),
        QStringLiteral("--mqtt"), broker->url(), QStringLiteral("--mqtt-user"),
        MosquittoBroker::recorderUser, QStringLiteral("--mqtt-password-file"), password.fileName()};
    for (const QString &charger : chargers)
        arguments << QStringLiteral("--charger") << charger;
    daemon.reset(new QProcess);
    daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon->start(daemonPath, arguments + more);
    if (!daemon->waitForStarted(5000))
        return false;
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

QStringList TestDaemonBench::recordedLines(const QString &charger) const
{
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
    const QStringList leftCharge = balancingCharge(6, QStringLiteral("__E_B"));
    const QStringList rightCharge {StatusLines::discharge(0), StatusLines::discharge(5),
        StatusLines::discharge(10, QStringLiteral("__S__"))};
    QVERIFY(play(left, writeRecording(QStringLiteral("left.txt"), leftCharge), 50));
    QVERIFY(play(right, writeRecording(QStringLiteral("right.txt"), rightCharge), 50));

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
    QCOMPARE(watcher->on(QStringLiteral("tervox3/left/state")).size(), 1 + leftCharge.size());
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
    const QStringList charge = balancingCharge(40, QStringLiteral("__E_B"));
    QProcess *tool = play(pty, writeRecording(QStringLiteral("charge.txt"), charge), 60);
    QVERIFY(tool);
    QTRY_VERIFY(watcher->on(QStringLiteral("tervox3/bench/state")).size() > 5);

    broker->kill();
    QTest::qWait(800);
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
    QTRY_COMPARE_WITH_TIMEOUT(tool->state(), QProcess::NotRunning, 15000);
    QTRY_COMPARE(recordedLines(QStringLiteral("bench")), charge);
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
    QProcess *tool
        = play(pty, writeRecording(QStringLiteral("long.txt"), balancingCharge(200, "__E_B")), 100);
    QVERIFY(tool);
    QTRY_VERIFY(eventNames(*watcher, QStringLiteral("bench")).contains("process_started"));

    // Anything but "stop" is no command; then the stop itself.
    watcher->client.publish(QStringLiteral("tervox3/bench/command"), "reboot", 1);
    watcher->client.publish(QStringLiteral("tervox3/bench/command"), "stop", 1);
    if (allowed) {
        QTRY_VERIFY(eventNames(*watcher, QStringLiteral("bench")).contains("process_ended"));
        const QJsonObject end = json(watcher->on(QStringLiteral("tervox3/bench/event")).last());
        QCOMPARE(end.value(QStringLiteral("outcome")).toString(), QStringLiteral("aborted"));
        QTRY_COMPARE(tool->state(), QProcess::NotRunning);
        QVERIFY(tool->readAllStandardOutput().contains("<< #STOP"));
    } else {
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
    if (device == QLatin1String("FILE")) {
        device = writeRecording(QStringLiteral("plain.acp"), {StatusLines::balancing(0)});
        told.prepend(QStringLiteral("cannot use %1: ").arg(device));
    } else if (device == QLatin1String("FOLDER")) {
        device = dir->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(device));
        told.prepend(QStringLiteral("cannot use %1: ").arg(device));
    }
    QProcess recorder;
    recorder.setProcessChannelMode(QProcess::MergedChannels);
    recorder.start(daemonPath,
        {QStringLiteral("--recordings"), dir->filePath(QStringLiteral("rec")),
            QStringLiteral("--port"), device});
    QVERIFY(recorder.waitForStarted(5000));
    QByteArray log;
    const bool seen = QTest::qWaitFor(
        [&] {
            log += recorder.readAll();
            return log.contains(told.toUtf8());
        },
        10000);
    recorder.kill();
    recorder.waitForFinished(3000);
    QVERIFY2(seen, log.constData());
    QVERIFY2(!log.contains(notTold.toUtf8()), log.constData());
}

QTEST_GUILESS_MAIN(TestDaemonBench)
#include "tst_daemonbench.moc"
