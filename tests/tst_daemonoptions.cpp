/*
 * Table-driven tests of DaemonOptions, the command-line parser of the tervox3d daemon. Accepted
 * arguments must yield Run with the expected chargers, recordings folder, broker and remote-stop
 * flag. Refused ones must yield Fail, exit status 2 and a message with a fixed prefix and help
 * hint. Password files are written to a shared temporary folder with chosen permissions to test
 * how the password is read. The charger names derived from device paths are checked too, along
 * with the help and version outcomes.
 */
#include "daemonoptions.h"
#include "processrecorder.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Prepends the program name because parse takes the full argument list, program first, as in argv.
QStringList withProgram(const QStringList &arguments)
{
    return QStringList {QStringLiteral("tervox3d")} + arguments;
}

// Flattens the chargers to "name=device" strings so a whole list compares in one QCOMPARE and a
// mismatch prints readably.
QStringList chargersOf(const DaemonStartOptions &options)
{
    QStringList chargers;
    for (const auto &charger : options.chargers)
        chargers << charger.name + QLatin1Char('=') + charger.device;
    return chargers;
}

} // namespace

class TestDaemonOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void refusals_data();
    void refusals();
    void passwordFile_data();
    void passwordFile();
    void chargerNameFor_data();
    void chargerNameFor();
    void helpAndVersion();

private:
    // Shared by all passwordFile rows; each row writes its own file named after the data tag.
    QTemporaryDir folder;
};

void TestDaemonOptions::initTestCase()
{
    TestSupport::isolateSettings();
    // passwordFile writes into this folder, so an invalid one would make every password row fail
    // for the wrong reason.
    QVERIFY(folder.isValid());
}

void TestDaemonOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("chargers");
    QTest::addColumn<QString>("recordings");
    QTest::addColumn<QString>("broker");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("remoteStop");

    // Rows without "--recordings" expect ProcessRecorder's default folder.
    const QString monitorFolder = ProcessRecorder::defaultFolder();
    // Without "--charger", the name comes from the device path: "/dev/ttyUSB0" gives "ttyusb0".
    QTest::newRow("one port") << QStringList {"--port", "/dev/ttyUSB0"}
                              << QStringList {"ttyusb0=/dev/ttyUSB0"} << monitorFolder << QString()
                              << QString() << false;
    // Both "--port value" and "--port=value" are accepted, and letters are lowered: "charger-A"
    // becomes "charger-a".
    QTest::newRow("two ports") << QStringList {"--port", "/tmp/charger-A", "--port=/tmp/charger_b"}
                               << QStringList {"charger-a=/tmp/charger-A",
                                      "charger_b=/tmp/charger_b"}
                               << monitorFolder << QString() << QString() << false;
    QTest::newRow("named chargers")
        << QStringList {"--charger", "bench=/dev/rfcomm0", "--charger", "lab-2=/dev/rfcomm1"}
        << QStringList {"bench=/dev/rfcomm0", "lab-2=/dev/rfcomm1"} << monitorFolder << QString()
        << QString() << false;
    // Only the first '=' separates name from device, so "/tmp/a=b" stays whole.
    QTest::newRow("a device path with '=' in it")
        << QStringList {"--charger", "bench=/tmp/a=b"} << QStringList {"bench=/tmp/a=b"}
        << monitorFolder << QString() << QString() << false;
    QTest::newRow("recordings folder")
        << QStringList {"--port", "/dev/rfcomm0", "--recordings", "/srv/charges"}
        << QStringList {"rfcomm0=/dev/rfcomm0"} << "/srv/charges" << QString() << QString()
        << false;
    // A broker URL without a port is expected back with 1883 added.
    QTest::newRow("plain broker") << QStringList {"--port", "/dev/rfcomm0", "--mqtt", "mqtt://pi"}
                                  << QStringList {"rfcomm0=/dev/rfcomm0"} << monitorFolder
                                  << "mqtt://pi:1883" << QString() << false;
    // An explicit port is kept as given.
    QTest::newRow("TLS broker, user, remote stop")
        << QStringList {"--port", "/dev/rfcomm0", "--mqtt", "mqtts://broker.lan:18883",
               "--mqtt-user", "bench", "--allow-remote-stop"}
        << QStringList {"rfcomm0=/dev/rfcomm0"} << monitorFolder << "mqtts://broker.lan:18883"
        << "bench" << true;
}

void TestDaemonOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, chargers);
    QFETCH(QString, recordings);
    QFETCH(QString, broker);
    QFETCH(QString, user);
    QFETCH(bool, remoteStop);

    DaemonOptions options;
    QCOMPARE(options.parse(withProgram(arguments)), DaemonOptions::Run);
    QCOMPARE(options.exitStatus(), 0);
    const DaemonStartOptions &start = options.startOptions();
    QCOMPARE(chargersOf(start), chargers);
    QCOMPARE(start.recordingsFolder, recordings);
    // The URL is compared only when mqtt is on; otherwise an empty string is expected.
    QCOMPARE(start.mqtt, !broker.isEmpty());
    QCOMPARE(start.mqtt ? start.broker.url() : QString(), broker);
    QCOMPARE(start.broker.user, user);
    // No row gives a password file, so the password must stay empty.
    QCOMPARE(start.broker.password, QString());
    QCOMPARE(start.remoteStop, remoteStop);
}

void TestDaemonOptions::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    // Rows that test broker options add a valid port so that they fail on that option and not on
    // the missing charger.
    const QStringList port {"--port", "/dev/rfcomm0"};
    QTest::newRow("no charger") << QStringList() << "No charger to record";
    QTest::newRow("only a broker") << QStringList {"--mqtt", "mqtt://pi"} << "No charger to record";
    QTest::newRow("charger without device") << QStringList {"--charger", "bench"} << "NAME=DEVICE";
    QTest::newRow("charger with empty device")
        << QStringList {"--charger", "bench="} << "needs a device path";
    QTest::newRow("empty port") << QStringList {"--port="} << "needs a device path";
    // Names with capitals, '/', '#' or no text at all are refused; '/' and '#' are MQTT topic
    // separators and wildcards.
    QTest::newRow("name in capitals")
        << QStringList {"--charger", "Bench=/dev/rfcomm0"} << "'Bench' cannot name a charger";
    QTest::newRow("name with a topic level")
        << QStringList {"--charger", "lab/1=/dev/rfcomm0"} << "'lab/1' cannot name a charger";
    QTest::newRow("name with a wildcard")
        << QStringList {"--charger", "#=/dev/rfcomm0"} << "'#' cannot name a charger";
    QTest::newRow("empty name") << QStringList {"--charger", "=/dev/rfcomm0"} << "cannot name";
    // Two devices in different folders both derive "ttyusb0", so their names clash.
    QTest::newRow("two ports of one name") << QStringList {"--port", "/dev/a/ttyUSB0", "--port",
        "/dev/b/ttyUSB0"} << "Two chargers are named 'ttyusb0'";
    // One device path given both as a named charger and as a port is refused.
    QTest::newRow("one device twice") << QStringList {"--charger", "a=/dev/rfcomm0", "--port",
        "/dev/rfcomm0"} << "'/dev/rfcomm0' is given twice";
    QTest::newRow("empty recordings folder")
        << port + QStringList {"--recordings="} << "needs a folder";
    QTest::newRow("not a broker URL")
        << port + QStringList {"--mqtt", "http://pi"} << "'http://pi' is not a broker URL";
    // The word "secret" in this URL is also checked never to appear in the message.
    QTest::newRow("password in the URL")
        << port + QStringList {"--mqtt", "mqtt://bench:secret@pi"} << "must not hold a user";
    QTest::newRow("user without broker")
        << port + QStringList {"--mqtt-user", "bench"} << "'--mqtt-user' needs '--mqtt URL'";
    QTest::newRow("password file without broker")
        << port + QStringList {"--mqtt-password-file", "/tmp/p"}
        << "'--mqtt-password-file' needs '--mqtt URL'";
    QTest::newRow("CA without broker")
        << port + QStringList {"--mqtt-ca", "/tmp/ca.crt"} << "'--mqtt-ca' needs '--mqtt URL'";
    QTest::newRow("remote stop without broker")
        << port + QStringList {"--allow-remote-stop"} << "'--allow-remote-stop' needs '--mqtt URL'";
    QTest::newRow("CA for a plain broker")
        << port + QStringList {"--mqtt", "mqtt://pi", "--mqtt-ca", "/etc/hostname"}
        << "needs an mqtts:// broker";
    QTest::newRow("CA file missing")
        << port + QStringList {"--mqtt", "mqtts://pi", "--mqtt-ca", "/nonexistent/ca.crt"}
        << "Cannot read the CA file '/nonexistent/ca.crt'";
    // Only the option name is expected here, since only that part of the message is checked.
    QTest::newRow("unknown option") << port + QStringList {"--colour"} << "colour";
    QTest::newRow("port without value") << QStringList {"--port"} << "port";
    QTest::newRow("stray argument")
        << port + QStringList {"/dev/ttyUSB0"} << "Unexpected argument '/dev/ttyUSB0'";
}

// Each refusal is checked for the exact message frame: prefix "tervox3d: ", the row's reason, and
// the closing help hint.
void TestDaemonOptions::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    DaemonOptions options;
    QCOMPARE(options.parse(withProgram(arguments)), DaemonOptions::Fail);
    QCOMPARE(options.exitStatus(), 2);
    QVERIFY(options.outcomeIsError());
    const QString text = options.outcomeText();
    QVERIFY2(text.startsWith("tervox3d: "), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(text.endsWith("Try 'tervox3d --help' for more information.\n"), qPrintable(text));
    // A URL holding a password must not have it echoed into the error text.
    QVERIFY2(!text.contains("secret"), qPrintable(text));
}

void TestDaemonOptions::passwordFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");

    // Owner read and write only; the rows below add group or world read bits to this value.
    const int ownerOnly = int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("owner only, line end")
        << QByteArray("s3cret word\n") << ownerOnly << true << "s3cret word" << QString();
    // Only the first line is used, and its "\r\n" end is removed, giving "s3cret".
    QTest::newRow("read-only, Windows line end, second line")
        << QByteArray("s3cret\r\nignored\n") << int(QFile::ReadOwner) << true << "s3cret"
        << QString();
    // Any read bit for group or others makes the file refused.
    QTest::newRow("group can read") << QByteArray("s3cret\n") << ownerOnly + int(QFile::ReadGroup)
                                    << true << QString() << "can be read by others";
    QTest::newRow("world can read") << QByteArray("s3cret\n") << ownerOnly + int(QFile::ReadOther)
                                    << true << QString() << "can be read by others";
    // A line end alone counts as no password.
    QTest::newRow("empty") << QByteArray("\n") << ownerOnly << true << QString()
                           << "holds no password";
    // A readable password file is still refused without "--mqtt-user".
    QTest::newRow("without user") << QByteArray("s3cret\n") << ownerOnly << false << QString()
                                  << "A password needs a user";
    // A permissions value of -1 tells passwordFile to create no file at all.
    QTest::newRow("missing") << QByteArray() << -1 << true << QString()
                             << "Cannot read the password file";
}

void TestDaemonOptions::passwordFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, permissions);
    QFETCH(bool, withUser);
    QFETCH(QString, password);
    QFETCH(QString, reason);

    // Naming the file after the data tag keeps each row's file separate inside the shared folder.
    const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()));
    if (permissions >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // Permissions are set after writing, so the read-only row could still be written first.
        QVERIFY(file.setPermissions(QFile::Permissions(permissions)));
    }
    QStringList arguments {
        "--port", "/dev/rfcomm0", "--mqtt", "mqtt://pi", "--mqtt-password-file", path};
    if (withUser)
        arguments << "--mqtt-user"
                  << "bench";

    DaemonOptions options;
    const DaemonOptions::Outcome outcome = options.parse(withProgram(arguments));
    // An empty reason marks a row that must be accepted with the expected password.
    if (reason.isEmpty()) {
        QCOMPARE(outcome, DaemonOptions::Run);
        QCOMPARE(options.startOptions().broker.password, password);
        return;
    }
    QCOMPARE(outcome, DaemonOptions::Fail);
    QCOMPARE(options.exitStatus(), 2);
    const QString text = options.outcomeText();
    QVERIFY2(text.contains(reason), qPrintable(text));
    // The password itself must never appear in a refusal message.
    QVERIFY2(!text.contains("s3cret"), qPrintable(text));
}

void TestDaemonOptions::chargerNameFor_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("name");

    QTest::newRow("USB serial") << "/dev/ttyUSB0"
                                << "ttyusb0";
    QTest::newRow("Bluetooth") << "/dev/rfcomm1"
                               << "rfcomm1";
    // Letters are lowered, and ':' and '.' become '_': "A9:0x.01" gives "a9_0x_01".
    QTest::newRow("by id") << "/dev/serial/by-id/usb-FTDI_FT232R_A9:0x.01-if00-port0"
                           << "usb-ftdi_ft232r_a9_0x_01-if00-port0";
    // The space, 'É' and space each become '_', so "Chargeur É 2" gives "chargeur___2".
    QTest::newRow("space and accent") << QString::fromUtf8("/tmp/Chargeur É 2") << "chargeur___2";
    // A path with no '/' is used whole.
    QTest::newRow("relative") << "charger"
                              << "charger";
}

void TestDaemonOptions::chargerNameFor()
{
    QFETCH(QString, device);
    QFETCH(QString, name);

    QCOMPARE(DaemonOptions::chargerNameFor(device), name);
    // Every derived name must pass isChargerName, so a "--port" device never yields a name that
    // would be refused.
    QVERIFY(DaemonOptions::isChargerName(name));
}

void TestDaemonOptions::helpAndVersion()
{
    DaemonOptions options;
    QCOMPARE(options.parse(withProgram({"--help"})), DaemonOptions::ShowHelp);
    QCOMPARE(options.exitStatus(), 0);
    const QString help = options.outcomeText();
    // "--mqtt " has a trailing space so that it matches that option itself and not only the
    // "--mqtt-" options.
    for (const char *option : {"--charger", "--port", "--recordings", "--mqtt ", "--mqtt-user",
             "--mqtt-password-file", "--mqtt-ca", "--allow-remote-stop", "--version"})
        QVERIFY2(help.contains(QLatin1String(option)), option);

    // The same object is parsed a second time, and the outcome text then reflects the newer parse.
    QCOMPARE(options.parse(withProgram({"--version"})), DaemonOptions::ShowVersion);
    QCOMPARE(options.outcomeText(), QStringLiteral("tervox3d 2.10\n"));
}

QTEST_GUILESS_MAIN(TestDaemonOptions)
#include "tst_daemonoptions.moc"
