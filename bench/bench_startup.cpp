// Prints how fast the monitor shows its window and how much memory it holds, side by
// side with a bare Qt window (a QMainWindow with one label, built by this program):
// runs alternate between the two under an Xvfb server of the benchmark's own, each
// with fresh settings; the time runs from the start of the process to the X server
// mapping its window, seen through one X connection that watches the root window.
//
// Run: build/bench/bench_startup [--display :92] [--runs 15]
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char **environ;

namespace {

constexpr int rssDelayMs = 1000; // resident memory is read this long after the start

qint64 nowNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int runBareWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Bare window")));
    window.resize(240, 320);
    window.show();
    return app.exec();
}

// One X connection for the whole benchmark: a new connection per look makes Xvfb
// refuse clients and adds its own delay to every figure.
class MapWatcher
{
public:
    explicit MapWatcher(const QByteArray &display)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            connection = xcb_connect(display.constData(), nullptr);
            if (!xcb_connection_has_error(connection))
                break;
            xcb_disconnect(connection);
            connection = nullptr;
            QThread::msleep(100); // the server is still starting
        }
        if (!connection)
            qFatal("cannot connect to the X server %s", display.constData());
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~MapWatcher() { xcb_disconnect(connection); }

    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
    }

    // Waits for a top-level window to be mapped; returns when it was seen (ns), or
    // -1 after timeoutMs.
    qint64 waitForMap(int timeoutMs)
    {
        const qint64 deadline = nowNs() + qint64(timeoutMs) * 1000000;
        while (nowNs() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
                free(event);
                if (mapped)
                    return nowNs();
            }
            fd_set fds;
            FD_ZERO(&fds);
            const int fd = xcb_get_file_descriptor(connection);
            FD_SET(fd, &fds);
            timeval wait {0, 10000};
            select(fd + 1, &fds, nullptr, nullptr, &wait);
        }
        return -1;
    }

private:
    xcb_connection_t *connection = nullptr;
};

QByteArray statusField(pid_t pid, const char *field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed();
    }
    return {};
}

// Resident memory in MB.
double residentMb(pid_t pid)
{
    return statusField(pid, "VmRSS:").split(' ').value(0).toDouble() / 1024.0;
}

// CPU time used so far (user and system, all threads), in ms.
double cpuMs(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

struct Run
{
    double mapMs = 0;
    double cpuAtMapMs = 0;
    double rssMb = 0;
};

class Launcher
{
public:
    Launcher(const QByteArray &display, MapWatcher &watcher)
        : display(display)
        , watcher(watcher)
    {
    }

    Run run(const QStringList &command)
    {
        QTemporaryDir home; // fresh settings: the program's first start, every run
        QByteArrayList environment;
        for (char **entry = environ; *entry; ++entry) {
            const QByteArray variable(*entry);
            if (!variable.startsWith("DISPLAY=") && !variable.startsWith("QT_QPA_PLATFORM=")
                && !variable.startsWith("HOME=") && !variable.startsWith("XDG_"))
                environment << variable;
        }
        const QByteArray root = QFile::encodeName(home.path());
        environment << "DISPLAY=" + display << "QT_QPA_PLATFORM=xcb"
                    << "HOME=" + root << "XDG_CONFIG_HOME=" + root + "/config"
                    << "XDG_DATA_HOME=" + root + "/data"
                    << "XDG_CACHE_HOME=" + root + "/cache"
                    << "XDG_RUNTIME_DIR=" + root;
        QVector<char *> envp;
        for (QByteArray &variable : environment)
            envp << variable.data();
        envp << nullptr;
        QByteArrayList arguments;
        for (const QString &argument : command)
            arguments << QFile::encodeName(argument);
        QVector<char *> argv;
        for (QByteArray &argument : arguments)
            argv << argument.data();
        argv << nullptr;

        watcher.drain();
        pid_t pid = 0;
        const qint64 start = nowNs();
        if (posix_spawn(&pid, argv.at(0), nullptr, nullptr, argv.data(), envp.data()) != 0)
            qFatal("cannot start %s", argv.at(0));
        Run run;
        const qint64 mapped = watcher.waitForMap(10000);
        if (mapped < 0)
            qFatal("%s showed no window within 10 s", argv.at(0));
        run.cpuAtMapMs = cpuMs(pid);
        run.mapMs = (mapped - start) / 1e6;
        const qint64 rssAt = start + qint64(rssDelayMs) * 1000000;
        while (nowNs() < rssAt)
            QThread::usleep(1000);
        run.rssMb = residentMb(pid);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return run;
    }

private:
    QByteArray display;
    MapWatcher &watcher;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

struct Series
{
    QVector<double> mapMs;
    QVector<double> cpuMs;
    QVector<double> rssMb;

    void add(const Run &run)
    {
        mapMs << run.mapMs;
        cpuMs << run.cpuAtMapMs;
        rssMb << run.rssMb;
    }
};

void printFigures(const Series &monitor, const Series &bare)
{
    const double monitorMap = median(monitor.mapMs), bareMap = median(bare.mapMs);
    const double monitorCpu = median(monitor.cpuMs), bareCpu = median(bare.cpuMs);
    const double monitorRss = median(monitor.rssMb), bareRss = median(bare.rssMb);
    qInfo("%d runs each, alternating; medians", int(monitor.mapMs.size()));
    qInfo("%-22s %10s %12s %6s", "", "monitor", "bare window", "ratio");
    qInfo("%-22s %10.1f %12.1f %6.2f", "start to map (ms)", monitorMap, bareMap,
        monitorMap / bareMap);
    qInfo("%-22s %10.0f %12.0f %6.2f", "CPU until map (ms)", monitorCpu, bareCpu,
        bareCpu > 0 ? monitorCpu / bareCpu : 0.0);
    qInfo("%-22s %10.1f %12.1f %6.2f", "resident at 1 s (MB)", monitorRss, bareRss,
        monitorRss / bareRss);
    qInfo("targets: start-up at most 0.6 x the bare window, resident memory at most 40 MB");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--bare-window") == 0)
        return runBareWindow(argc, argv);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Start-up time and memory of the monitor against a bare Qt window, under Xvfb."));
    parser.addHelpOption();
    const QCommandLineOption displayOption(QStringLiteral("display"),
        QStringLiteral("Display number for the benchmark's Xvfb."), QStringLiteral("display"),
        QStringLiteral(":92"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
        QStringLiteral("Runs of each program."), QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption monitorOption(QStringLiteral("monitor"),
        QStringLiteral("The monitor's executable."), QStringLiteral("path"),
        QCoreApplication::applicationDirPath() + QStringLiteral("/../tervox3-monitor"));
    parser.addOptions({displayOption, runsOption, monitorOption});
    parser.process(app);

    const QByteArray display = parser.value(displayOption).toLatin1();
    const QString monitorPath = QDir::cleanPath(parser.value(monitorOption));
    if (!QFile::exists(monitorPath))
        qFatal("no monitor at %s", qPrintable(monitorPath));
    const int runs = qMax(1, parser.value(runsOption).toInt());

    const QByteArray xvfb = "/usr/bin/Xvfb";
    QByteArray screenArgument = "0", geometry = "1024x768x24";
    char *xvfbArgv[] = {const_cast<char *>(xvfb.constData()), const_cast<char *>(display.data()),
        const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), const_cast<char *>("-screen"),
        screenArgument.data(), geometry.data(), nullptr};
    pid_t xvfbPid = 0;
    if (posix_spawn(&xvfbPid, xvfb.constData(), nullptr, nullptr, xvfbArgv, environ) != 0)
        qFatal("cannot start Xvfb");

    Series monitor, bare;
    {
        MapWatcher watcher(display);
        Launcher launcher(display, watcher);
        const QStringList monitorCommand {monitorPath};
        const QStringList bareCommand {
            QCoreApplication::applicationFilePath(), QStringLiteral("--bare-window")};
        // One unmeasured run of each warms the file cache for both alike.
        launcher.run(monitorCommand);
        launcher.run(bareCommand);
        // Alternating, and each one first in every other pair, so that a change in the
        // machine's load falls on both alike.
        for (int i = 0; i < runs; ++i) {
            if (i % 2 == 0) {
                monitor.add(launcher.run(monitorCommand));
                bare.add(launcher.run(bareCommand));
            } else {
                bare.add(launcher.run(bareCommand));
                monitor.add(launcher.run(monitorCommand));
            }
        }
    }
    kill(xvfbPid, SIGTERM);
    waitpid(xvfbPid, nullptr, 0);
    printFigures(monitor, bare);
    return 0;
}
