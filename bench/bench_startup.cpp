// Prints how fast the monitor shows its window and how much memory it holds, side by
// side with two bare Qt windows (a QMainWindow with one label, built by this program):
// the plain one, which probes the OpenGL stack as any Qt window does, and one with
// raster widgets only, as the monitor runs, which is the like-for-like floor. A third
// window, also raster only, holds just what the monitor's first screen shows (its font,
// menu bar, tabs and read-outs) and none of its work: what that look costs by itself. Runs
// rotate through the programs under an Xvfb server of the benchmark's own, each with
// fresh settings; the time runs from the start of the process to the X server mapping
// its window, seen through one X connection that watches the root window.
//
// Run: build/bench/bench_startup [--display :92] [--runs 15] [--monitor path ...]
// Several --monitor options compare several builds of the monitor in the same run.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char **environ;

namespace {

constexpr int rssDelayMs = 1000;    // resident memory is read this long after the start
constexpr int referenceWindows = 3; // the bare, raster bare and look-only windows

qint64 nowNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int runBareWindow(int argc, char *argv[], bool rasterOnly)
{
    // What the monitor does before its application object exists (AppStartup).
    if (rasterOnly)
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Bare window")));
    window.resize(240, 320);
    window.show();
    return app.exec();
}

// The monitor reads the menu bar's overflow arrow only when the arrow is needed;
// reading it at start would load every image-format plugin.
class NoOverflowArrowStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

QLabel *boldLabel(const QString &text, int pixelSize)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

// The monitor's first screen without the monitor: Liberation Sans, a Quit action and
// a menu of nine, the Data and Graph tabs, the Data screen's ten bold read-outs and the
// status line below the tabs.
int runLookWindow(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QApplication::setStyle(
        new NoOverflowArrowStyle(QStyleFactory::create(QStringLiteral("fusion"))));
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    QApplication::setFont(font);

    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("Quit"));
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Menu"));
    for (const char *action : {"Connect", "Disconnect", "Stop", "One cell", "Settings",
             "Recordings", "Guards", "Replay", "About"})
        menu->addAction(QString::fromLatin1(action));

    // The read-outs as they stand before any line, on a black panel in two columns.
    auto *data = new QWidget;
    data->setAutoFillBackground(true);
    data->setPalette(QPalette(Qt::white, Qt::black));
    auto *readouts = new QGridLayout(data);
    const char *texts[] = {"-----", "-----", "0.00 V", "0.00 A", "-----", "--.- \u00b0C", "",
        "Ri -.---", "00:00:00", "0.000Ah"};
    for (int i = 0; i < 10; ++i)
        readouts->addWidget(boldLabel(QString::fromUtf8(texts[i]), i < 6 ? 24 : 22), i / 2, i % 2);
    auto *tabs = new QTabWidget;
    tabs->addTab(data, QStringLiteral("Data"));
    tabs->addTab(new QWidget, QStringLiteral("Graph"));
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tabs);
    column->addWidget(new QLabel(QStringLiteral("Not connected.")));
    window.setCentralWidget(central);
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

// CPU time used so far by all threads, in ms, from the scheduler's own nanosecond
// count: the user and system times in /proc/PID/stat tick in 10 ms steps, too coarse
// for a start-up of a few tens of milliseconds.
double cpuMs(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double ns = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (file.open(QIODevice::ReadOnly))
            ns += file.readAll().split(' ').value(0).toDouble(); // time on the CPU
    }
    return ns / 1e6;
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
    QString name;
    QStringList command;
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

void printRow(const char *title, const QVector<Series> &all, QVector<double> Series::*values,
    const char *format)
{
    QByteArray row = QByteArray(title).leftJustified(22);
    for (const Series &series : all)
        row += QString::asprintf(format, median(series.*values)).toLatin1();
    qInfo("%s", row.constData());
}

QByteArray ratioText(double value, double floor)
{
    return floor > 0 ? QString::asprintf("%6.2f", value / floor).toLatin1() : QByteArray("     -");
}

// The programs' medians side by side, then each monitor's ratios to the three windows
// of reference, which are the last three series.
void printFigures(const QVector<Series> &all)
{
    qInfo("%d runs each, alternating; medians", int(all.first().mapMs.size()));
    QByteArray header = QByteArray().leftJustified(22);
    for (const Series &series : all)
        header += QByteArray(" ") + series.name.toUtf8().rightJustified(13);
    qInfo("%s", header.constData());
    printRow("start to map (ms)", all, &Series::mapMs, " %13.1f");
    printRow("CPU until map (ms)", all, &Series::cpuMs, " %13.1f");
    printRow("resident at 1 s (MB)", all, &Series::rssMb, " %13.1f");

    const int monitors = all.size() - referenceWindows;
    qInfo("%-22s %13s %13s %13s", "ratios", "start to map", "CPU until map", "resident");
    for (int i = 0; i < monitors; ++i) {
        const Series &monitor = all.at(i);
        for (int r = monitors; r < all.size(); ++r) {
            const Series &floor = all.at(r);
            const QByteArray title = (monitor.name + QStringLiteral(" / ") + floor.name).toUtf8();
            qInfo("%-22s %13s %13s %13s", title.constData(),
                ratioText(median(monitor.mapMs), median(floor.mapMs)).constData(),
                ratioText(median(monitor.cpuMs), median(floor.cpuMs)).constData(),
                ratioText(median(monitor.rssMb), median(floor.rssMb)).constData());
        }
    }
    for (int i = 0; i < monitors; ++i)
        qInfo("%s: %s", qPrintable(all.at(i).name), qPrintable(all.at(i).command.first()));
    qInfo("targets: start-up at most 1.1 x the raster bare window, resident memory at most "
          "1.05 x it");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--bare-window") == 0)
        return runBareWindow(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "--raster-bare-window") == 0)
        return runBareWindow(argc, argv, true);
    if (argc > 1 && qstrcmp(argv[1], "--look-window") == 0)
        return runLookWindow(argc, argv);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Start-up time and memory of the monitor against two bare Qt windows, under Xvfb."));
    parser.addHelpOption();
    const QCommandLineOption displayOption(QStringLiteral("display"),
        QStringLiteral("Display number for the benchmark's Xvfb."), QStringLiteral("display"),
        QStringLiteral(":92"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
        QStringLiteral("Runs of each program."), QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption monitorOption(QStringLiteral("monitor"),
        QStringLiteral("The monitor's executable; given several times, each is measured."),
        QStringLiteral("path"));
    parser.addOptions({displayOption, runsOption, monitorOption});
    parser.process(app);

    const QByteArray display = parser.value(displayOption).toLatin1();
    QStringList monitorPaths = parser.values(monitorOption);
    if (monitorPaths.isEmpty())
        monitorPaths << QCoreApplication::applicationDirPath()
                + QStringLiteral("/../tervox3-monitor");
    const int runs = qMax(1, parser.value(runsOption).toInt());

    QVector<Series> all;
    for (int i = 0; i < monitorPaths.size(); ++i) {
        const QString path = QDir::cleanPath(monitorPaths.at(i));
        if (!QFile::exists(path))
            qFatal("no monitor at %s", qPrintable(path));
        const QString name = monitorPaths.size() == 1 ? QStringLiteral("monitor")
                                                      : QStringLiteral("monitor %1").arg(i + 1);
        all << Series {name, {path}, {}, {}, {}};
    }
    all << Series {QStringLiteral("bare window"),
        {QCoreApplication::applicationFilePath(), QStringLiteral("--bare-window")}, {}, {}, {}};
    all << Series {QStringLiteral("raster bare"),
        {QCoreApplication::applicationFilePath(), QStringLiteral("--raster-bare-window")}, {}, {},
        {}};
    all << Series {QStringLiteral("look only"),
        {QCoreApplication::applicationFilePath(), QStringLiteral("--look-window")}, {}, {}, {}};

    const QByteArray xvfb = "/usr/bin/Xvfb";
    QByteArray screenArgument = "0", geometry = "1024x768x24";
    char *xvfbArgv[] = {const_cast<char *>(xvfb.constData()), const_cast<char *>(display.data()),
        const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), const_cast<char *>("-screen"),
        screenArgument.data(), geometry.data(), nullptr};
    pid_t xvfbPid = 0;
    if (posix_spawn(&xvfbPid, xvfb.constData(), nullptr, nullptr, xvfbArgv, environ) != 0)
        qFatal("cannot start Xvfb");

    {
        MapWatcher watcher(display);
        Launcher launcher(display, watcher);
        // One unmeasured run of each warms the file cache for all alike.
        for (const Series &series : qAsConst(all))
            launcher.run(series.command);
        // Round robin, each round starting with the next program, so that a change in
        // the machine's load falls on all alike.
        for (int i = 0; i < runs; ++i) {
            for (int j = 0; j < all.size(); ++j) {
                Series &series = all[(i + j) % all.size()];
                series.add(launcher.run(series.command));
            }
        }
    }
    kill(xvfbPid, SIGTERM);
    waitpid(xvfbPid, nullptr, 0);
    printFigures(all);
    return 0;
}
