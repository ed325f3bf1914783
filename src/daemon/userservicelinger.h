#ifndef USERSERVICELINGER_H
#define USERSERVICELINGER_H

#include <QProcessEnvironment>
#include <QString>

// A systemd user service runs only while its user is logged in, unless lingering is
// on for the user: a recorder on a machine nobody logs in to would stop with the
// last session, or never start after a reboot, without a word. This tells it.
class UserServiceLinger
{
public:
    struct System
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString user;
        // Where the processes' command lines are: /proc/PID/cmdline.
        QString processFolder = QStringLiteral("/proc");
        // Where logind keeps a file for each user with lingering on.
        QString lingerFolder = QStringLiteral("/var/lib/systemd/linger");
    };

    // The running process on this machine, under the user who runs it.
    static System current();

    // Started by a user manager ("systemd --user": systemd sets INVOCATION_ID and
    // MANAGERPID for a service) for a user without lingering: what to do about it,
    // for the journal. Empty otherwise.
    static QString warning(const System &system = current());

private:
    static bool underUserManager(const System &system);
};

#endif // USERSERVICELINGER_H
