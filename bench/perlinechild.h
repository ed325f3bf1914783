#ifndef PERLINECHILD_H
#define PERLINECHILD_H

// The far end of the per-line benchmark: one program on the display that takes status
// lines from a pseudo-terminal and tells what CPU time they cost it. Either the monitor
// showing one of its tabs, or the floor it is held against: a bare label that shows
// each line with QLabel::setText and a repaint.

#include "appstartup.h"
#include "chargercore.h"
#include "maindialog.h"
#include "startoptions.h"
#include "testsupport.h"
#include "windowscale.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSerialPort>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>

namespace PerLine {

// The screens measured, in the order of the window's tabs; the floor last.
enum class Screen { Data, Graph, Balancer, Voltage, Floor };
const QStringList screenNames {QStringLiteral("Data"), QStringLiteral("Graph"),
    QStringLiteral("Balancer"), QStringLiteral("Voltage"), QStringLiteral("floor")};

// Lines at which the CPU time is taken. The first lines start the process and lay out
// the window; the early stretch has a graph of few columns, and from fullFrom on the
// graph's widest window (62 minutes, 744 lines) is full.
constexpr int measuredFrom = 20;
constexpr int earlyUntil = 220;
constexpr int fullFrom = 1000;

// utime + stime of this process, in ns.
inline qint64 cpuNanoseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_usec * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// Counts the lines handled and takes the CPU time at the marks; at the last line it
// prints "cost TOTAL EARLY FULL", each in ns per line, and ends the program.
class LineClock
{
public:
    explicit LineClock(int lines)
        : lines(lines)
    {
    }

    int handled() const { return count; }

    void tick()
    {
        ++count;
        for (int mark : {measuredFrom, earlyUntil, fullFrom, lines}) {
            if (count == mark)
                marks[mark] = cpuNanoseconds();
        }
        if (count != lines)
            return;
        std::printf("cost %.0f %.0f %.0f\n", perLine(measuredFrom, lines),
            perLine(measuredFrom, earlyUntil), perLine(fullFrom, lines));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    double perLine(int from, int to) const
    {
        if (!marks.count(from) || !marks.count(to) || to <= from)
            return 0;
        return double(marks.at(to) - marks.at(from)) / (to - from);
    }

    const int lines;
    int count = 0;
    std::map<int, qint64> marks;
};

inline void tellReady()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

// The monitor as the user starts it (raster widgets, its font and style sheet, the
// small window), its port on the pseudo-terminal, showing `screen` from the first line
// on. Settings and recordings live in a store of the benchmark's own.
inline int runMonitor(int argc, char **argv, Screen screen, const QString &port, int lines)
{
    AppStartup::useRasterWidgetsOnly();
    QApplication app(argc, argv);
    TestSupport::isolateSettings();
    AppStartup::applyFont();
    AppStartup::applyStyleSheet(app, QCoreApplication::applicationDirPath());

    StartOptions options;
    options.port = port;
    options.connect = true;
    MainDialog window(options, nullptr);
    window.resize(WindowScale::windowSize(false));
    window.show();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));

    LineClock clock(lines);
    // After the window's own handling of the line: the first line starts the process,
    // which selects the Data tab.
    QObject::connect(&window.chargerCore(), &ChargerCore::recordUpdated, &window, [&] {
        if (clock.handled() == 0)
            tabs->setCurrentIndex(int(screen));
        clock.tick();
    });
    QTimer waitForLink;
    QObject::connect(&waitForLink, &QTimer::timeout, &window, [&] {
        if (!window.chargerCore().linkInUse())
            return;
        waitForLink.stop();
        tellReady();
    });
    waitForLink.start(10);
    return app.exec();
}

// The floor: the same port read the way the monitor reads it, each line shown by a
// bare label, as Qt sizes a new one, repainted at once.
inline int runFloor(int argc, char **argv, const QString &port, int lines)
{
    QApplication app(argc, argv);
    QLabel label;
    label.show();
    QSerialPort serial(port);
    if (!serial.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(port));
    LineClock clock(lines);
    QByteArray pending;
    QObject::connect(&serial, &QSerialPort::readyRead, &label, [&] {
        pending += serial.readAll();
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            label.setText(QString::fromLatin1(pending.left(end)));
            pending.remove(0, end + 1);
            label.repaint();
            clock.tick();
        }
    });
    QTimer::singleShot(0, &label, &tellReady);
    return app.exec();
}

// `count` lines of one long charge: the running lines of the "C04-7" recording over
// and over, their process time counting on so the process never seems to restart.
inline QStringList chargeLines(int count)
{
    QFile file(QStringLiteral(":/files/C04-7.acp"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot open the charge recording");
    QList<QStringList> running;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromLatin1(file.readLine()).trimmed().split(',');
        if (fields.size() > 1 && fields.at(0).at(8) == QLatin1Char('_'))
            running << fields;
    }
    QStringList lines;
    for (int k = 0; k < count; ++k) {
        QStringList fields = running.at(k % running.size());
        fields[1] = QStringLiteral("%1").arg(k * 4, 5, 10, QLatin1Char('0')); // s, 5 digits
        lines << fields.join(QLatin1Char(','));
    }
    return lines;
}

// Bytes of the heap in use.
inline std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// The samples the intake keeps after `lines` lines of one process, and how much its
// heap grew from the first line on (the sample list, above all): prints
// "samples COUNT BYTES".
inline int runSampleList(int argc, char **argv, int lines)
{
    QCoreApplication app(argc, argv);
    TestSupport::isolateSettings();
    ChargerCore core;
    const QStringList statusLines = chargeLines(lines);
    core.takeLine(statusLines.first());
    const std::size_t atStart = heapInUse();
    for (const QString &line : statusLines.mid(1))
        core.takeLine(line);
    const qint64 grown = qint64(heapInUse()) - qint64(atStart);
    std::printf("samples %d %lld\n", int(core.samples().size()), grown);
    return 0;
}

} // namespace PerLine

#endif // PERLINECHILD_H
