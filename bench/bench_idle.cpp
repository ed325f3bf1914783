// Prints what the monitor costs while nothing happens: its CPU share and how often
// it wakes up, over a minute connected to a charger that sends nothing, and over a
// minute of demo playback. The window runs in this process with the real window's
// size and look; the process's own counters are read before and after.
//
// Run under an X server, e.g.: Xvfb :92 & DISPLAY=:92 build/bench/bench_idle [--seconds 60]
#include "appstartup.h"
#include "maindialog.h"
#include "settingskeys.h"
#include "testsupport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>

#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Usage
{
    double cpuSeconds = 0;
    long wakeUps = 0; // voluntary context switches: each is one sleep ended by a wake-up

    static Usage now()
    {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        Usage result;
        result.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6
            + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
        result.wakeUps = usage.ru_nvcsw;
        return result;
    }
};

// Runs the event loop for ms milliseconds.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window's counters over `seconds`, after it has settled for two seconds.
void measure(const char *what, MainDialog &window, int seconds)
{
    window.resize(240, 320);
    window.show();
    runFor(2000);
    const Usage before = Usage::now();
    QElapsedTimer clock;
    clock.start();
    runFor(seconds * 1000);
    const Usage after = Usage::now();
    const double elapsed = clock.nsecsElapsed() / 1e9;
    qInfo("%-28s CPU %6.3f %%   wake-ups %6.2f per s   (%.0f s)", what,
        100.0 * (after.cpuSeconds - before.cpuSeconds) / elapsed,
        (after.wakeUps - before.wakeUps) / elapsed, elapsed);
}

} // namespace

int main(int argc, char *argv[])
{
    AppStartup::useRasterWidgetsOnly();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("CPU share and wake-ups of the idle monitor: connected but silent, "
                       "and in demo mode."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
        QStringLiteral("Length of each measurement."), QStringLiteral("s"), QStringLiteral("60"));
    parser.addOption(secondsOption);
    parser.process(app);
    const int seconds = qMax(1, parser.value(secondsOption).toInt());

    TestSupport::isolateSettings();
    AppStartup::applyFont();
    AppStartup::applyStyleSheet(app, QCoreApplication::applicationDirPath());

    // A pseudo-terminal stands in for the charger's port; its other end stays silent.
    int charger = -1, port = -1;
    char portName[256] = {};
    if (openpty(&charger, &port, portName, nullptr, nullptr) != 0)
        qFatal("cannot open a pseudo-terminal");
    close(port);
    QSettings().setValue(SettingsKeys::btPort, QString::fromLocal8Bit(portName));
    {
        MainDialog window;
        if (!QMetaObject::invokeMethod(&window, "onConnect"))
            qFatal("the window cannot connect");
        measure("connected, silent link", window, seconds);
    }
    close(charger);

    QSettings().setValue(SettingsKeys::demoMode, true);
    {
        MainDialog window;
        measure("demo mode", window, seconds);
    }
    qInfo("the link watchdog ticks once a second, demo mode plays a line every 2 s");
    return 0;
}
