#ifndef PERLINERUN_H
#define PERLINERUN_H

// The near end of the per-line benchmark: writes a long charge line by line into a
// pseudo-terminal whose other end a program on the display reads (perlinechild.h),
// one line at a time, each after the program has read the one before and gone idle.
// Runs the floor and every tab of this build and, when given, of an earlier build in
// turn, round after round, and prints medians and ratios to the floor of the same round.

#include "perlinechild.h"

#include <QProcess>
#include <QVector>

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <thread>

namespace PerLine {

// CPU time per line, ns: over all measured lines, the early stretch, the full window.
struct Cost
{
    double total = 0;
    double early = 0;
    double full = 0;
};

// One pseudo-terminal: this end writes, the program under test opens the other by name.
class Pty
{
public:
    Pty()
    {
        char name[256] = {};
        if (openpty(&writer, &reader, name, nullptr, nullptr) != 0)
            qFatal("openpty failed");
        device = QString::fromLocal8Bit(name);
        termios raw {};
        tcgetattr(reader, &raw);
        cfmakeraw(&raw);
        tcsetattr(reader, TCSANOW, &raw);
    }
    ~Pty()
    {
        close(writer);
        close(reader);
    }
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    QString deviceName() const { return device; }

    void write(const QByteArray &bytes) const
    {
        for (qint64 done = 0; done < bytes.size();) {
            const ssize_t written = ::write(writer, bytes.constData() + done, bytes.size() - done);
            if (written < 0)
                qFatal("writing to the pseudo-terminal failed");
            done += written;
        }
    }

    // Bytes written that the other end has not read yet.
    int unread() const
    {
        int count = 0;
        ioctl(reader, FIONREAD, &count);
        return count;
    }

private:
    int writer = -1;
    // Held open as well, to ask how much waits unread.
    int reader = -1;
    QString device;
};

// The scheduler's state of a process's main thread: 'R' while it runs.
inline char threadState(qint64 pid)
{
    char text[512] = {};
    const int fd = open(QByteArray("/proc/" + QByteArray::number(pid) + "/stat").constData(),
        O_RDONLY);
    if (fd < 0)
        return 'X';
    const ssize_t size = read(fd, text, sizeof text - 1);
    close(fd);
    const char *end = size > 0 ? std::strrchr(text, ')') : nullptr;
    return end && end[1] == ' ' ? end[2] : 'X';
}

class Run
{
public:
    struct Build
    {
        QString name;
        QString program;
    };

    Run(const QVector<Build> &builds, int lines, int rounds)
        : builds(builds)
        , lines(chargeLines(lines))
        , rounds(rounds)
    {
    }

    int exec()
    {
        for (int round = 0; round < rounds; ++round) {
            floorCosts << measure(builds.first().program, Screen::Floor);
            for (int screen = 0; screen < int(Screen::Floor); ++screen) {
                // Each build in turn, the first one alternating from round to round.
                for (int k = 0; k < builds.size(); ++k) {
                    const int build = (k + round) % builds.size();
                    costs[build][screen] << measure(builds.at(build).program, Screen(screen));
                }
            }
            std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
        }
        print();
        return 0;
    }

private:
    static constexpr int sampleListLines = 20000;

    Cost measure(const QString &program, Screen screen) const
    {
        Pty pty;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program,
            {QStringLiteral("--line-child"), screenNames.at(int(screen)), pty.deviceName(),
                QString::number(lines.size())});
        if (readWord(child) != QLatin1String("ready"))
            qFatal("%s did not start", qPrintable(program));
        for (const QString &line : lines) {
            pty.write(line.toLatin1() + '\n');
            waitUntilTaken(pty, child.processId());
        }
        QTextStream result(readLine(child));
        QString word;
        Cost cost;
        result >> word >> cost.total >> cost.early >> cost.full;
        if (word != QLatin1String("cost"))
            qFatal("%s gave no figures", qPrintable(program));
        child.waitForFinished(10000);
        return cost;
    }

    // Read, then handled: the next line goes out when the program sleeps again.
    static void waitUntilTaken(const Pty &pty, qint64 pid)
    {
        for (int waited = 0; pty.unread() > 0 || threadState(pid) == 'R'; ++waited) {
            if (waited > 200000)
                qFatal("the program under test stopped taking lines");
            std::this_thread::sleep_for(std::chrono::microseconds(25));
        }
    }

    static QByteArray readLine(QProcess &child)
    {
        while (!child.canReadLine()) {
            if (!child.waitForReadyRead(30000))
                qFatal("no answer from the program under test");
        }
        return child.readLine().trimmed();
    }

    static QString readWord(QProcess &child)
    {
        return QString::fromLatin1(readLine(child)).section(QLatin1Char(' '), 0, 0);
    }

    static double median(QVector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.isEmpty() ? 0 : values.at(values.size() / 2);
    }

    static QVector<double> pick(const QVector<Cost> &costs, double Cost::*figure)
    {
        QVector<double> values;
        for (const Cost &cost : costs)
            values << cost.*figure;
        return values;
    }

    // Per round: the screen's cost over the floor's of the same round.
    QVector<double> ratios(const QVector<Cost> &screenCosts) const
    {
        QVector<double> values;
        for (int round = 0; round < screenCosts.size(); ++round)
            values << screenCosts.at(round).total / floorCosts.at(round).total;
        return values;
    }

    void print() const
    {
        const char *const targets[] = {"<= 1.1x", "<= 1.3x", "<= 1.3x", "<= 1.1x"};
        std::printf("per received line through a pty on display %s: utime+stime of the program "
                    "over lines %d-%d of %d, medians of %d rounds (runs alternating); ratio = "
                    "screen / floor of the same round, median (min-max)\n",
            qgetenv("DISPLAY").constData(), measuredFrom, int(lines.size()), int(lines.size()),
            rounds);
        std::printf("floor, bare QLabel::setText + repaint: %.4f ms per line\n",
            median(pick(floorCosts, &Cost::total)) / 1e6);
        std::printf("%-9s", "tab");
        for (const Build &build : builds)
            std::printf("| %-8s ms/line  ratio (min-max)      ", qPrintable(build.name));
        std::printf("| target\n");
        for (int screen = 0; screen < int(Screen::Floor); ++screen) {
            std::printf("%-9s", qPrintable(screenNames.at(screen)));
            for (int build = 0; build < builds.size(); ++build) {
                const QVector<double> r = ratios(costs[build][screen]);
                std::printf("| %8.4f ms  %5.2fx (%4.2f-%4.2f)        ",
                    median(pick(costs[build][screen], &Cost::total)) / 1e6, median(r),
                    *std::min_element(r.begin(), r.end()), *std::max_element(r.begin(), r.end()));
            }
            std::printf("| %s\n", targets[screen]);
        }
        for (int build = 0; build < builds.size(); ++build) {
            const QVector<Cost> &graph = costs[build][int(Screen::Graph)];
            const double early = median(pick(graph, &Cost::early));
            const double full = median(pick(graph, &Cost::full));
            std::printf("Graph tab, %s: %.4f ms per line early (lines %d-%d), %.4f ms with the "
                        "62-minute window full (lines %d-%d): %.2fx\n",
                qPrintable(builds.at(build).name), early / 1e6, measuredFrom, earlyUntil,
                full / 1e6, fullFrom, int(lines.size()), full / early);
        }
        for (const Build &build : builds) {
            QProcess child;
            child.start(build.program,
                {QStringLiteral("--sample-list"), QString::number(sampleListLines)});
            QTextStream answer(readLine(child));
            QString word;
            int samples = 0;
            qint64 bytes = 0;
            answer >> word >> samples >> bytes;
            child.waitForFinished();
            std::printf("sample list after %d lines, %s: %d samples; the intake's heap grew by "
                        "%lld bytes from its first line\n",
                sampleListLines, qPrintable(build.name), samples, bytes);
        }
    }

    const QVector<Build> builds;
    const QStringList lines;
    const int rounds;
    QVector<Cost> floorCosts;
    QVector<Cost> costs[2][int(Screen::Floor)];
};

} // namespace PerLine

#endif // PERLINERUN_H
