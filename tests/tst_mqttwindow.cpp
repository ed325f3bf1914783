// The monitor's window publishes its one charger over MQTT when its settings ask for
// it, and not otherwise.
#include "maindialog.h"
#include "mosquittobroker.h"
#include "mqttclient.h"
#include "mqttwatcher.h"
#include "ptypair.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QSerialPort>
#include <QtTest>

class TestMqttWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offByDefault();
    void publishesItsCharger();
    void unusableSettingsAreTold_data();
    void unusableSettingsAreTold();
    void programLoadsTheLibraryWhenItPublishes_data();
    void programLoadsTheLibraryWhenItPublishes();

private:
    QString passwordFile(QFile::Permissions permissions);
    void askToPublishAsDesk(QSettings &settings);

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<PtyPair> pty;
    QScopedPointer<MosquittoBroker> broker;
};

void TestMqttWindow::initTestCase()
{
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    QVERIFY2(MosquittoBroker::available(), "mosquitto is needed: scripts/install-deps installs it");
    TestSupport::isolateSettings();
}

void TestMqttWindow::init()
{
    TestSupport::clearSettings();
    dir.reset(new QTemporaryDir);
    pty.reset(new PtyPair(dir->path()));
    QVERIFY(pty->start());
    QSettings().setValue(SettingsKeys::btPort, pty->monitorEnd);
}

void TestMqttWindow::cleanup()
{
    pty.reset();
    broker.reset();
}

QString TestMqttWindow::passwordFile(QFile::Permissions permissions)
{
    QFile file(dir->filePath(QStringLiteral("password")));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(MosquittoBroker::recorderPassword.toUtf8() + '\n');
    file.setPermissions(permissions);
    return file.fileName();
}

// Settings that have the window publish its charger as "desk" to the test's broker.
void TestMqttWindow::askToPublishAsDesk(QSettings &settings)
{
    settings.setValue(SettingsKeys::mqttUrl, broker->url());
    settings.setValue(SettingsKeys::mqttUser, MosquittoBroker::recorderUser);
    settings.setValue(
        SettingsKeys::mqttPasswordFile, passwordFile(QFile::ReadOwner | QFile::WriteOwner));
    settings.setValue(SettingsKeys::mqttCharger, QStringLiteral("desk"));
    settings.sync();
}

void TestMqttWindow::offByDefault()
{
    MainDialog window;
    QVERIFY(!window.findChild<MqttClient *>());
}

void TestMqttWindow::publishesItsCharger()
{
    broker.reset(new MosquittoBroker);
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());
    QSettings settings;
    askToPublishAsDesk(settings);

    MainDialog window;
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.latest(QStringLiteral("tervox3/desk/status")), QByteArray("online"), brokerWait);
    QVERIFY(QMetaObject::invokeMethod(&window, "onConnect"));
    QSerialPort charger(pty->chargerEnd);
    QVERIFY(charger.open(QIODevice::ReadWrite));
    charger.write(StatusLines::balancing(5).toLatin1() + "\r\n");
    QVERIFY(charger.waitForBytesWritten(1000));
    QTRY_VERIFY(!watcher.on(QStringLiteral("tervox3/desk/event")).isEmpty());
    // The start event goes out before the state that the line brings, so the state
    // may still be on its way.
    const auto latestState = [&watcher] {
        return QJsonDocument::fromJson(watcher.latest(QStringLiteral("tervox3/desk/state")))
            .object();
    };
    QTRY_COMPARE_WITH_TIMEOUT(latestState().value(QStringLiteral("process")).toString(),
        QStringLiteral("running"), brokerWait);
    const QJsonObject state = latestState();
    QCOMPARE(state.value(QStringLiteral("elapsed")).toInt(), 5);
    QVERIFY(!watcher.latest(QStringLiteral("homeassistant/sensor/tervox3_desk/current/config"))
                 .isEmpty());

    // Closing the idle window says goodbye at once.
    QVERIFY(QMetaObject::invokeMethod(&window, "onDisconnect"));
    window.close();
    QTRY_COMPARE(watcher.latest(QStringLiteral("tervox3/desk/status")), QByteArray("offline"));
}

void TestMqttWindow::unusableSettingsAreTold_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("told");

    const int ownerOnly = int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("not a broker URL") << "http://example" << ownerOnly << "MQTT: ";
    QTest::newRow("password readable by others")
        << "mqtt://127.0.0.1:1" << int(ownerOnly | QFile::ReadOther) << "MQTT: The password file";
}

// A setting that cannot work is said where the user looks, and nothing is published.
void TestMqttWindow::unusableSettingsAreTold()
{
    QFETCH(QString, url);
    QFETCH(int, permissions);
    QFETCH(QString, told);
    QSettings settings;
    settings.setValue(SettingsKeys::mqttUrl, url);
    settings.setValue(SettingsKeys::mqttUser, MosquittoBroker::recorderUser);
    settings.setValue(
        SettingsKeys::mqttPasswordFile, passwordFile(QFile::Permissions(permissions)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^MQTT: ")));
    MainDialog window;
    QVERIFY(!window.findChild<MqttClient *>());
    const QString status = window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text();
    QVERIFY2(status.startsWith(told), qPrintable(status));
    QVERIFY(!status.contains(MosquittoBroker::recorderPassword));
}


void TestMqttWindow::programLoadsTheLibraryWhenItPublishes_data()
{
    QTest::addColumn<bool>("besideItsModules");
    QTest::newRow("beside its modules") << true;
    QTest::newRow("without the mosquitto module") << false;
}

// The built program links no libmosquitto: it loads the mosquitto module when its
// settings ask it to publish. Without the module it says why and goes on watching.
void TestMqttWindow::programLoadsTheLibraryWhenItPublishes()
{
    QFETCH(bool, besideItsModules);
    broker.reset(new MosquittoBroker);
    QVERIFY2(broker->start(), qPrintable(broker->errorText()));
    Watcher watcher(*broker);
    QVERIFY(watcher.connect());

    // The program's own settings, in a configuration folder of its own.
    const QString configHome = dir->filePath(QStringLiteral("config"));
    const QString configRoot
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings settings(QDir(configHome).filePath(QDir(configRoot).relativeFilePath(
                           QSettings().fileName())),
        QSettings::IniFormat);
    askToPublishAsDesk(settings);
    QCOMPARE(settings.status(), QSettings::NoError);

    QString program = QStringLiteral(TERVOX3_BINARY_DIR "/tervox3-monitor");
    if (!besideItsModules) {
        const QString alone = dir->filePath(QStringLiteral("alone"));
        QVERIFY(QDir().mkpath(alone));
        const QString copy = QDir(alone).filePath(QFileInfo(program).fileName());
        QVERIFY(QFile::copy(program, copy));
        program = copy;
    }
    QProcess monitor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    monitor.setProcessEnvironment(environment);
    monitor.start(program, QStringList());
    const auto stopMonitor = qScopeGuard([&monitor] {
        monitor.kill();
        monitor.waitForFinished();
    });
    QVERIFY2(monitor.waitForStarted(), qPrintable(monitor.errorString()));

    QString told;
    const auto hasTold = [&monitor, &told] {
        told += QString::fromLocal8Bit(monitor.readAllStandardError());
        return told.contains(QLatin1String("MQTT: The MQTT library cannot be loaded"));
    };
    if (besideItsModules) {
        QTRY_COMPARE_WITH_TIMEOUT(watcher.latest(QStringLiteral("tervox3/desk/status")),
            QByteArray("online"), brokerWait);
        QVERIFY2(!hasTold(), qPrintable(told));
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(hasTold(), qPrintable(told), brokerWait);
        QVERIFY(watcher.on(QStringLiteral("tervox3/desk/status")).isEmpty());
    }
    QCOMPARE(monitor.state(), QProcess::Running);
}

QTEST_MAIN(TestMqttWindow)
#include "tst_mqttwindow.moc"
