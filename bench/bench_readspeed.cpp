// How close the readers of a recording come to the speed of the disk. Writes a
// recording of N status lines (default 2,000,000: processes of 1 to 16 cells in all
// three modes, one long balancing, and a garbage line now and then) to a temporary
// folder, then measures in rounds, each step once per round and the steps in turn:
//   floor    reading the file in large blocks and counting its line ends (memchr)
//   wc -l    the same count by wc, for comparison with a program outside Qt
//   parse    every line through the record's parser, as the readers do
//   summary, check, csv   tervox3-tool's commands (csv to /dev/null)
//   index    the recordings index of the folder holding the file
//   chart    the records of the longest process as the Recordings window loads them
// and prints each step's median wall-clock and processor time, their ratios to the
// floor's, and its peak resident memory. Run: build/bench/bench_readspeed [--lines N] [--rounds R]
// [--tool PATH]
#include "processentry.h"
#include "recordedprocess.h"
#include "recordingindex.h"
#include "recordingreader.h"
#include "residentmemory.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr qint64 DefaultLines = 2000000;
constexpr int DefaultRounds = 5;
constexpr int GarbageEvery = 997; // one line in so many is not a status line

struct Measure
{
    double seconds = 0;    // wall clock
    double cpuSeconds = 0; // user and system time: less hurt by other work on the machine
    double peakMegabytes = 0;
};

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

double secondsOf(const timeval &time)
{
    return double(time.tv_sec) + time.tv_usec / 1e6;
}

Measure inProcess(const std::function<void()> &step)
{
    ResidentMemory::resetPeak();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = processCpuSeconds();
    step();
    return {timer.nsecsElapsed() / 1e9, processCpuSeconds() - cpuBefore,
        ResidentMemory::peakMegabytes()};
}

// Runs a program with its output to /dev/null. Its peak resident memory is read from
// /proc while it runs: the kernel's account of a spawned child would start from this
// program's own peak, as the child shares its memory until it starts the program.
Measure child(const QStringList &arguments)
{
    std::vector<QByteArray> encoded;
    for (const QString &argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        qFatal("cannot start %s", argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    qint64 peak = 0;
    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        peak = std::max(peak, ResidentMemory::kilobytes(QString::number(pid), "VmHWM:"));
        usleep(2000);
    }
    return {timer.nsecsElapsed() / 1e9, secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime),
        peak / 1024.0};
}

// A status line of `cells` cells; the charger always sends all 16 cell pairs.
void writeLine(FILE *file, char mode, int cells, const char *flags, int second, int step)
{
    std::fprintf(file, "#%02d%c07%s2,%05d,%05d,%05d,%03d,%05d,00000", cells, mode, flags, second,
        3300 * cells + step % 97, 2000 - step % 1000, 200 + step % 60, step % 20000);
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        if (k < cells)
            std::fprintf(file, ",%04d,%d", 3250 + (step + 7 * k) % 150, (step / 100 + k) % 10);
        else
            std::fputs(",0000,0", file);
    }
    std::fputs("\r\n", file);
}

// What a flaky link leaves in a recording: a cut line, noise, a broken number.
void writeGarbage(FILE *file, qint64 n)
{
    switch (n % 4) {
    case 0: std::fputs("#04C07____B2,00125,13304,01990\r\n", file); break;
    case 1: std::fputs("\x01\xff\xfe garbage \x80\x81 ###,,,\r\n", file); break;
    case 2:
        std::fputs("#04C07____B2,00125,13x04,01990,201,00125,00000,3251,0,3252,0,3253,0,3254,0,"
                   "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
                   "0000,0,0000,0\r\n",
            file);
        break;
    default: std::fputs("\r\n", file); break;
    }
}

// Processes of 1 to 16 cells in turn, charge, discharge and balancing, each ended by
// its marker; one balancing of a fifth of all lines is the longest.
qint64 writeRecording(const QString &path, qint64 count)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        qFatal("cannot write %s", qPrintable(path));
    const char modes[] = {'C', 'D', 'B'};
    qint64 written = 0;
    for (int process = 0; written < count; ++process) {
        const qint64 length = process == 3 ? count / 5 : 2000 + (process * 7919) % 30000;
        const int cells = 1 + process % Tervox3Data::MaxCells;
        const char mode = modes[process % 3];
        for (qint64 i = 0; i < length && written < count; ++i, ++written) {
            if (written % GarbageEvery == GarbageEvery - 1) {
                writeGarbage(file, written / GarbageEvery);
                continue;
            }
            const bool last = i == length - 1 || written == count - 1;
            const char *flags = last ? (mode == 'C' ? "__E_B" : "__M_B") : "____B";
            const int second = int(i * 99999 / std::max<qint64>(length - 1, 1));
            writeLine(file, mode, cells, flags, second, int(i));
        }
    }
    const qint64 bytes = std::ftell(file);
    std::fclose(file);
    return bytes;
}

qint64 countLineEnds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    constexpr qint64 BlockSize = 1024 * 1024;
    std::vector<char> block(BlockSize);
    qint64 lines = 0;
    for (qint64 count; (count = file.read(block.data(), BlockSize)) > 0;) {
        const char *at = block.data();
        const char *end = at + count;
        while ((at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at))))) {
            ++lines;
            ++at;
        }
    }
    return lines;
}

qint64 parseAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    RecordingReader reader(&file);
    Tervox3Data data;
    qint64 parsed = 0;
    while (reader.readLine())
        parsed += data.parse(reader.line()) ? 1 : 0;
    return parsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Step
{
    Step(const QString &name, std::function<Measure()> run)
        : name(name)
        , run(std::move(run))
    {
    }
    QString name;
    std::function<Measure()> run;
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    double peakMegabytes = 0;
};

QString defaultTool()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../tools/tervox3-tool"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::isolateSettings();
    QTextStream out(stdout);
    const QStringList arguments = app.arguments();
    const auto option = [&](const char *name, const QString &fallback) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    const qint64 lines = option("--lines", QString::number(DefaultLines)).toLongLong();
    const int rounds = option("--rounds", QString::number(DefaultRounds)).toInt();
    const QString tool = QFileInfo(option("--tool", defaultTool())).absoluteFilePath();

    // --write FILE: only the recording, to look at a step under a profiler.
    if (arguments.contains(QLatin1String("--write"))) {
        writeRecording(option("--write", QString()), lines);
        return 0;
    }
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recordings"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("2026-05-01_08-00-00_B04-7.acp"));
    const qint64 bytes = writeRecording(path, lines);
    countLineEnds(path); // into the page cache before the first round
    out << QStringLiteral("Recording: %1 lines, %2 MB; %3 round(s), medians; tool %4\n")
               .arg(lines)
               .arg(bytes / 1e6, 0, 'f', 0)
               .arg(rounds)
               .arg(tool);
    out.flush();

    ProcessEntry longest;
    for (const ProcessEntry &entry : RecordingIndex::readRecording(path)) {
        if (entry.lastLine - entry.firstLine > longest.lastLine - longest.firstLine)
            longest = entry;
    }
    int indexes = 0;
    std::vector<Step> steps = {
        {QStringLiteral("floor (memchr)"), [&] { return inProcess([&] { countLineEnds(path); }); }},
        {QStringLiteral("wc -l"),
            [&] {
                return child({QStringLiteral("wc"), QStringLiteral("-l"), path});
            }},
        {QStringLiteral("parse"), [&] { return inProcess([&] { parseAll(path); }); }},
        {QStringLiteral("summary"),
            [&] {
                return child({tool, QStringLiteral("summary"), path});
            }},
        {QStringLiteral("check"),
            [&] {
                return child({tool, QStringLiteral("check"), path});
            }},
        {QStringLiteral("csv"),
            [&] {
                return child({tool, QStringLiteral("csv"), path});
            }},
        {QStringLiteral("index"),
            [&] {
                return inProcess([&] {
                    RecordingIndex index(
                        dir.filePath(QStringLiteral("index-%1.sqlite").arg(++indexes)));
                    index.open();
                    index.update(folder);
                });
            }},
        {QStringLiteral("chart"),
            [&] { return inProcess([&] { RecordedProcess::chartRecords(folder, longest); }); }},
    };
    for (int round = 0; round < rounds; ++round) {
        for (Step &step : steps) {
            const Measure measure = step.run();
            step.seconds.push_back(measure.seconds);
            step.cpuSeconds.push_back(measure.cpuSeconds);
            step.peakMegabytes = std::max(step.peakMegabytes, measure.peakMegabytes);
        }
    }
    const double floor = median(steps.front().seconds);
    const double cpuFloor = median(steps.front().cpuSeconds);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("step"), -16)
               .arg(QStringLiteral("wall s"), 8)
               .arg(QStringLiteral("x floor"), 8)
               .arg(QStringLiteral("cpu s"), 8)
               .arg(QStringLiteral("x floor"), 8)
               .arg(QStringLiteral("peak MB"), 8);
    for (const Step &step : steps) {
        const double seconds = median(step.seconds);
        const double cpuSeconds = median(step.cpuSeconds);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(step.name, -16)
                   .arg(seconds, 8, 'f', 3)
                   .arg(seconds / floor, 8, 'f', 2)
                   .arg(cpuSeconds, 8, 'f', 3)
                   .arg(cpuSeconds / cpuFloor, 8, 'f', 2)
                   .arg(step.peakMegabytes, 8, 'f', 1);
    }
    out << QStringLiteral("Longest process: lines %1-%2\n")
               .arg(longest.firstLine)
               .arg(longest.lastLine)
        << '\n';
    return 0;
}
