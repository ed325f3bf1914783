/*
 * Checks PortFailure, which sorts the reason a serial port failed to open into a Kind and builds
 * an explanation for the user. The explanation tests set its fields directly, including the error,
 * system text, device, node group, user, lock holder and whether the node is a terminal. They then
 * check kind() and that explanation() contains given fragments. Other tests run its static helpers
 * on real nodes and files: isNotATerminal, inspect on a port that failed to open, the choice of
 * serialGroup, and the lock-file helpers.
 */
#include "portfailure.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

// These declarations let both enums be used as QTest data columns.
Q_DECLARE_METATYPE(QSerialPort::SerialPortError)
Q_DECLARE_METATYPE(PortFailure::Kind)

namespace {

// Returns the system's text for an errno as strerror gives it in the current locale, so rows match
// what a real failure would report.
QString systemText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace

class TestPortFailure : public QObject
{
    Q_OBJECT

private slots:
    void explanation_data();
    void explanation();
    void notATerminal_data();
    void notATerminal();
    void serialGroupWhenTheNodeCannotTell_data();
    void serialGroupWhenTheNodeCannotTell();
    void lockHolder_data();
    void lockHolder();
};

void TestPortFailure::explanation_data()
{
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<QString>("reason");
    // Empty when no lock file names a holder.
    QTest::addColumn<QString>("lockHolder");
    QTest::addColumn<PortFailure::Kind>("kind");
    QTest::addColumn<QStringList>("told"); // parts the explanation must contain
    // True when the node opened but is not a terminal.
    QTest::addColumn<bool>("notATerminal");

    // A plain EACCES with no lock: the explanation names the group, the usermod command and that a
    // new login is needed.
    QTest::newRow("permission denied")
        << QSerialPort::PermissionError << systemText(EACCES) << QString()
        << PortFailure::PermissionDenied
        << QStringList {"/dev/rfcomm0", "\"dialout\"", "sudo usermod -aG dialout anna", "new login"}
        << false;
    // The same PermissionError, but with a locking message and a known holder, is classed as Busy,
    // and the explanation names the holder.
    QTest::newRow("locked by a named program")
        << QSerialPort::PermissionError << "Permission error while locking the device"
        << "minicom (process 812)" << PortFailure::Busy
        << QStringList {"/dev/rfcomm0", "in use by minicom (process 812)", "Connect again"}
        << false;
    QTest::newRow("locked, holder unknown")
        << QSerialPort::PermissionError << "Permission error while locking the device" << QString()
        << PortFailure::Busy << QStringList {"in use by another program", "locking the device"}
        << false;
    // EBUSY is classed as Busy too, and the explanation repeats the system's text.
    QTest::newRow("busy device") << QSerialPort::PermissionError << systemText(EBUSY) << QString()
                                 << PortFailure::Busy
                                 << QStringList {"in use by another program", systemText(EBUSY)}
                                 << false;
    QTest::newRow("no such device")
        << QSerialPort::DeviceNotFoundError << systemText(ENOENT) << QString()
        << PortFailure::NoSuchDevice
        << QStringList {"no device /dev/rfcomm0", "paired", "rfcomm bind", "Settings"} << false;
    // Errors with no more specific kind fall into OtherReason and quote the system text after "The
    // system says: ".
    QTest::newRow("hardware failure")
        << QSerialPort::ResourceError << systemText(EIO) << QString() << PortFailure::OtherReason
        << QStringList {"The system says: " + systemText(EIO)} << false;
    QTest::newRow("unsupported settings")
        << QSerialPort::UnsupportedOperationError << "Invalid argument" << QString()
        << PortFailure::OtherReason << QStringList {"The system says: Invalid argument"} << false;
    // Opened, but no terminal: /dev/null, a plain file, a folder.
    QTest::newRow("no serial device")
        << QSerialPort::UnknownError << systemText(ENOTTY) << QString()
        << PortFailure::NotSerialDevice
        << QStringList {"/dev/rfcomm0 is no serial device", "/dev/ttyUSB0", "Settings"} << true;
    // A node that is not a terminal is classed as NotSerialDevice even though the error is
    // PermissionError.
    QTest::newRow("no serial device, refused")
        << QSerialPort::PermissionError << systemText(EACCES) << QString()
        << PortFailure::NotSerialDevice << QStringList {"is no serial device"} << true;
    // A device that is not there is waited for, whatever was there before.
    QTest::newRow("no such device wins")
        << QSerialPort::DeviceNotFoundError << systemText(ENOENT) << QString()
        << PortFailure::NoSuchDevice << QStringList {"no device /dev/rfcomm0"} << true;
}

void TestPortFailure::explanation()
{
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(QString, reason);
    QFETCH(QString, lockHolder);
    QFETCH(PortFailure::Kind, kind);
    QFETCH(QStringList, told);
    QFETCH(bool, notATerminal);

    // Starts from a default object, then fills in the fields the way inspect would.
    PortFailure failure;
    failure.notATerminal = notATerminal;
    failure.error = error;
    failure.systemReason = reason;
    // The device, group and user are fixed so the row fragments can quote them.
    failure.device = QStringLiteral("/dev/rfcomm0");
    failure.deviceGroup = QStringLiteral("dialout");
    failure.userName = QStringLiteral("anna");
    failure.lockHolder = lockHolder;
    QCOMPARE(failure.kind(), kind);
    const QString text = failure.explanation();
    for (const QString &part : told)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
}

void TestPortFailure::notATerminal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("notATerminal");

    QTest::newRow("null device") << "/dev/null" << true;
    // "FILE" is replaced in the test by an empty file in a temporary folder.
    QTest::newRow("plain file") << "FILE" << true;
    QTest::newRow("folder") << "/" << true;
    // Not there: it may yet appear, as a bound Bluetooth charger does.
    QTest::newRow("missing") << "/dev/tervox3-no-such-port" << false;
    // /dev/ptmx is the pseudo-terminal multiplexer, which is a terminal.
    QTest::newRow("terminal") << "/dev/ptmx" << false;
}

// The facts as the system tells them, on real nodes: a terminal is a serial device.
void TestPortFailure::notATerminal()
{
    QFETCH(QString, path);
    QFETCH(bool, notATerminal);
    QTemporaryDir dir;
    if (path == QLatin1String("FILE")) {
        path = dir.filePath(QStringLiteral("plain"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // isNotATerminal judges the path alone, without a port.
    QCOMPARE(PortFailure::isNotATerminal(path), notATerminal);
    QSerialPort port(path);
    // inspect runs only if opening really fails; it must give NotSerialDevice exactly for nodes
    // that are not terminals.
    if (!port.open(QIODevice::ReadWrite))
        QCOMPARE(
            PortFailure::inspect(port, path).kind() == PortFailure::NotSerialDevice, notATerminal);
}

void TestPortFailure::serialGroupWhenTheNodeCannotTell_data()
{
    QTest::addColumn<QString>("nodeGroup");
    QTest::addColumn<bool>("debian");
    QTest::addColumn<QString>("group");

    // A group read from the node is used as it is.
    QTest::newRow("node's own group") << "uucp" << true << "uucp";
    // An empty group means the node could not be read, so the choice falls back on the
    // distribution family.
    QTest::newRow("node unreadable, Debian") << QString() << true << "dialout";
    QTest::newRow("node unreadable, elsewhere") << QString() << false << "uucp";
    // A root-owned node means no group grants access: name the usual one.
    QTest::newRow("root's node, Debian") << "root" << true << "dialout";
}

void TestPortFailure::serialGroupWhenTheNodeCannotTell()
{
    QFETCH(QString, nodeGroup);
    QFETCH(bool, debian);
    QFETCH(QString, group);
    PortFailure failure;
    failure.error = QSerialPort::PermissionError;
    failure.deviceGroup = nodeGroup;
    failure.debianFamily = debian;
    failure.userName = QStringLiteral("anna");
    // serialGroup picks the group, and the explanation must quote the usermod command with that
    // same group.
    QCOMPARE(failure.serialGroup(), group);
    QVERIFY(failure.explanation().contains(QStringLiteral("usermod -aG %1 anna").arg(group)));
}

void TestPortFailure::lockHolder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("holder");

    // The lock names this test's own process, so the holder resolves to the test program's name.
    const QByteArray self = QByteArray::number(qint64(getpid()));
    // A QLockFile lock holds the pid, the application name and the host, each on its own line.
    QTest::newRow("QLockFile format") << self + "\nsome-name\nhost\n"
                                      << "tst_portfailure";
    // A UUCP lock holds the pid as right-aligned text padded with spaces.
    QTest::newRow("UUCP format") << "      " + self + "\n"
                                 << "tst_portfailure";
    // Content with no pid gives no holder.
    QTest::newRow("garbage") << QByteArray("not a pid\n") << QString();
}

void TestPortFailure::lockHolder()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, holder);
    // A device whose lock file goes into /tmp, one of the folders serial programs use.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The device does not need to exist; only its path decides the lock file's name.
    const QString device = dir.filePath(QStringLiteral("ttyTEST"));
    QString lockName = device;
    // Slashes become underscores, so the whole path turns into one file name after "LCK.." in
    // /tmp.
    lockName.replace(QLatin1Char('/'), QLatin1Char('_'));
    QFile lock(QStringLiteral("/tmp/LCK..") + lockName);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.close();

    // lockFileOf must find exactly this file.
    QCOMPARE(PortFailure::lockFileOf(device), lock.fileName());
    const QString expected = holder.isEmpty()
        ? QString()
        : QStringLiteral("%1 (process %2)").arg(holder).arg(getpid());
    QCOMPARE(PortFailure::lockHolderOf(device), expected);
    lock.remove();
    // Once the lock file is gone, no holder is reported.
    QCOMPARE(PortFailure::lockHolderOf(device), QString());
}

QTEST_GUILESS_MAIN(TestPortFailure)
#include "tst_portfailure.moc"
