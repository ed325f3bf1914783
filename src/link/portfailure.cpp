/*
 * Gathers, in one inspect call, the facts behind a failed serial open: Qt's error and text, the
 * node's owning group, the effective user's name, the holder of a lock file, whether
 * /etc/debian_version exists, and whether the path is a terminal. kind, serialGroup and
 * explanation read only these fields and touch nothing else, so facts set by hand drive them as
 * well. explanation first asks kind which case applies, then fills a translated remedy with the
 * device, group, user, lock holder or Qt's text.
 */
#include "portfailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folders QSerialPort (and the UUCP tradition before it) keeps port locks in.
const QStringList lockFolders {QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
    QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp"),
    QStringLiteral("/var/tmp"), QStringLiteral("/var/lock/lockdev"), QStringLiteral("/run/lock")};

// QSerialPort opens a bare name such as "ttyUSB0" under /dev.
QString deviceNode(const QString &device)
{
    // For example "ttyUSB0" becomes "/dev/ttyUSB0", while "/dev/rfcomm0" and "./port" stay as
    // given.
    return device.startsWith(QLatin1Char('/')) || device.startsWith(QLatin1String("./"))
        ? device
        : QStringLiteral("/dev/") + device;
}

QString currentUserName()
{
    // The passwd entry of the effective user; when getpwuid finds none, USER from the environment
    // is used, which may be empty.
    if (const passwd *entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString systemText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace

PortFailure PortFailure::inspect(const QSerialPort &port, const QString &device)
{
    PortFailure failure;
    failure.error = port.error();
    failure.systemReason = port.errorString();
    failure.device = device;
    // When the node does not exist, deviceGroup stays empty and serialGroup falls back to the
    // distribution's usual group; the path is still handed to the lock and terminal checks.
    const QFileInfo node(deviceNode(failure.device));
    if (node.exists())
        failure.deviceGroup = node.group();
    failure.userName = currentUserName();
    failure.lockHolder = lockHolderOf(node.filePath());
    failure.debianFamily = QFileInfo::exists(QStringLiteral("/etc/debian_version"));
    failure.notATerminal = isNotATerminal(node.filePath());
    return failure;
}

bool PortFailure::isNotATerminal(const QString &path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat status
    {
    };
    // A path that cannot be stat'ed, such as a missing one, is not called a non-terminal, so kind
    // goes by Qt's error instead.
    if (stat(nativePath.constData(), &status) != 0)
        return false;
    // A plain file or folder is decided here, without opening anything.
    if (!S_ISCHR(status.st_mode))
        return true;
    // O_NONBLOCK keeps open from waiting on the line, and O_NOCTTY keeps the node from becoming
    // the controlling terminal.
    const int descriptor
        = open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A node that cannot be opened, for example for lack of permission, counts as a terminal.
    if (descriptor < 0)
        return false;
    const bool terminal = isatty(descriptor) == 1;
    close(descriptor);
    return !terminal;
}

PortFailure::Kind PortFailure::kind() const
{
    // notATerminal is tested before the error switch, so a plain file that Qt refused with
    // PermissionError is reported as NotSerialDevice, not as a permission problem.
    if (error == QSerialPort::DeviceNotFoundError)
        return NoSuchDevice;
    if (notATerminal)
        return NotSerialDevice;
    switch (error) {
    // Busy needs any one of three: a lock holder was found, Qt's text mentions "lock" in any case,
    // or the text equals strerror(EBUSY) exactly.
    case QSerialPort::PermissionError:
        // A lock held by another program comes with Qt's own text about the lock,
        // a device held open exclusively with the system's "busy".
        if (!lockHolder.isEmpty()
            || systemReason.contains(QLatin1String("lock"), Qt::CaseInsensitive)
            || systemReason == systemText(EBUSY))
            return Busy;
        return PermissionDenied;
    default: return OtherReason;
    }
}

QString PortFailure::serialGroup() const
{
    // A node owned by "root" names no group worth joining, so the fallback applies: "dialout" when
    // /etc/debian_version exists, "uucp" otherwise; a node of group "dialout" gives "dialout"
    // everywhere.
    if (!deviceGroup.isEmpty() && deviceGroup != QLatin1String("root"))
        return deviceGroup;
    return debianFamily ? QStringLiteral("dialout") : QStringLiteral("uucp");
}

QString PortFailure::explanation() const
{
    switch (kind()) {
    case PermissionDenied:
        // Both %2 placeholders take serialGroup(), since a multi-argument arg replaces every
        // occurrence of each number.
        return tr("You may not open %1: it belongs to the group \"%2\", and the user %3 is not "
                  "in it. Add yourself to the group with\n\n"
                  "sudo usermod -aG %2 %3\n\n"
                  "then log out and in again: the group counts only from a new login.")
            .arg(device, serialGroup(), userName);
    case Busy:
        // With a known holder the message names it, as in "minicom (process 812)"; otherwise Qt's
        // own text stands in the parentheses.
        if (!lockHolder.isEmpty())
            return tr("%1 is in use by %2. Close that program or let it release the port, "
                      "then choose Connect again.")
                .arg(device, lockHolder);
        return tr("%1 is in use by another program (%2). Close that program, then choose "
                  "Connect again.")
            .arg(device, systemReason);
    case NoSuchDevice:
        return tr("There is no device %1. A Bluetooth charger must first be paired (for "
                  "example with bluetoothctl) and bound to a serial device with rfcomm:\n\n"
                  "sudo rfcomm bind 0 CHARGER-ADDRESS\n\n"
                  "gives /dev/rfcomm0. Or type the path of the charger's device in Menu → "
                  "Settings.")
            .arg(device);
    case NotSerialDevice:
        return tr("%1 is no serial device: no charger can talk through it. Choose the "
                  "charger's device, such as /dev/rfcomm0 or /dev/ttyUSB0, in Menu → Settings.")
            .arg(device);
    // OtherReason falls through to the generic message built on Qt's text.
    case OtherReason: break;
    }
    return tr("The system says: %1. Check the device and its connection, then choose Connect "
              "again.")
        .arg(systemReason);
}

QString PortFailure::lockFileOf(const QString &device)
{
    // "/dev/ttyUSB0" gives "LCK..ttyUSB0"; a deeper path such as "/dev/pts/3" gives "LCK..pts_3",
    // because the remaining slashes become '_'.
    QString name = device;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    // Folders are tried in list order and the first existing file wins; later folders are not
    // looked at.
    for (const QString &folder : lockFolders) {
        const QString path = folder + QStringLiteral("/LCK..") + name;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString PortFailure::lockHolderOf(const QString &device)
{
    QFile file(lockFileOf(device));
    // An empty name means lockFileOf found no lock file.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    // UUCP locks hold the process id alone; QLockFile adds the program's name below it.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Only the first line's number counts: "  812\n" gives 812, while text that is no number gives
    // 0 and no holder.
    const qint64 pid = lines.value(0).trimmed().toLongLong();
    if (pid <= 0)
        return QString();
    // The running process's own name comes first; when /proc/<pid>/comm cannot be read, the second
    // lock line is used, and when that is empty too, a generic text.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    QString program = comm.open(QIODevice::ReadOnly)
        ? QString::fromLocal8Bit(comm.readAll().trimmed())
        : QString::fromLocal8Bit(lines.value(1).trimmed());
    if (program.isEmpty())
        program = tr("another program");
    // For example "minicom (process 812)".
    return tr("%1 (process %2)").arg(program).arg(pid);
}
