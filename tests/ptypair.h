#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// A pair of connected pseudo-terminals made by socat: a real serial device at
// each end, reachable under two fixed paths. Stopping it hangs up both ends, as a
// Bluetooth link does when the charger goes out of range.
class PtyPair
{
public:
    // The serial port's lock file is named after the device's file name, so the
    // names carry the process id: test programs running side by side must not
    // lock each other out.
    explicit PtyPair(const QString &folder)
        : monitorEnd(QDir(folder).filePath(endName("monitor")))
        , chargerEnd(QDir(folder).filePath(endName("charger")))
    {
    }

    ~PtyPair() { stop(); }

    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty();
    }

    bool start()
    {
        socat.start(QStringLiteral("socat"), {pty(monitorEnd), pty(chargerEnd)});
        if (!socat.waitForStarted(5000))
            return false;
        for (int waited = 0; waited < 5000; waited += 20) {
            if (QFileInfo::exists(monitorEnd) && QFileInfo::exists(chargerEnd))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    void stop()
    {
        if (socat.state() == QProcess::NotRunning)
            return;
        socat.terminate();
        if (!socat.waitForFinished(3000)) {
            socat.kill();
            socat.waitForFinished(3000);
        }
    }

    const QString monitorEnd;
    const QString chargerEnd;

private:
    static QString endName(const char *role)
    {
        return QStringLiteral("%1-%2")
            .arg(QLatin1String(role))
            .arg(QCoreApplication::applicationPid());
    }

    static QString pty(const QString &link)
    {
        return QStringLiteral("pty,raw,echo=0,link=") + link;
    }

    QProcess socat;
};

#endif // PTYPAIR_H
