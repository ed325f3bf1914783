/*
 * Decides whether to warn that the daemon runs as a systemd user service of a user without
 * lingering. current() finds the user from the password database, or from USER when that lookup
 * fails. warning() gives text only when there is a user, the process runs under a user manager,
 * and no linger file exists for that user. System holds the environment and folders, so the checks
 * can be run against other paths.
 */
#include "userservicelinger.h"

#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

UserServiceLinger::System UserServiceLinger::current()
{
    System system;
    const passwd *account = getpwuid(getuid());
    system.user = account ? QString::fromLocal8Bit(account->pw_name)
                          : system.environment.value(QStringLiteral("USER"));
    return system;
}

QString UserServiceLinger::warning(const System &system)
{
    // Short-circuits, so without a user name no file is looked at.
    if (system.user.isEmpty() || !underUserManager(system)
        || QFileInfo::exists(system.lingerFolder + QLatin1Char('/') + system.user))
        return QString();
    return QStringLiteral(
        "tervox3d runs as a systemd user service of %1 without lingering: it stops when "
        "%1's last session ends and starts only when %1 logs in. To keep it "
        "running on a machine nobody logs in to: loginctl enable-linger %1")
        .arg(system.user);
}

// A system service run as a user also has INVOCATION_ID and MANAGERPID: its manager,
// PID 1, is no user manager.
bool UserServiceLinger::underUserManager(const System &system)
{
    const QString manager = system.environment.value(QStringLiteral("MANAGERPID"));
    // Both variables are needed; either one alone gives no warning.
    if (system.environment.value(QStringLiteral("INVOCATION_ID")).isEmpty() || manager.isEmpty())
        return false;
    QFile commandLine(
        system.processFolder + QLatin1Char('/') + manager + QStringLiteral("/cmdline"));
    // An unreadable command line counts as no user manager, so no warning follows.
    if (!commandLine.open(QIODevice::ReadOnly))
        return false;
    // The arguments in /proc/PID/cmdline are NUL-separated. "systemd\0--user\0" splits into
    // "systemd", "--user" and "", and matches only "--user" as a whole argument.
    return commandLine.readAll().split('\0').contains("--user");
}
