// Prints how long the window is held up when a process far into a huge recording is
// replayed ("Replay" in the Recordings window): the longest pause of the window's
// event loop from the start of the replay until its first line is shown, beside the
// work the replay once did on the window's thread before its first line (reading
// every line before the process), in one run, alternating, medians.
// Run: build/bench/bench_farreplay; BENCH_MEGABYTES=N sets the recording's size (default
// 1800: 1.8 GB, written to the temporary folder and removed at the end).
#include "maindialog.h"
#include "recordingreader.h"
#include "recordingreplay.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int Rounds = 5;
constexpr qint64 FreezeTarget = 100; // ms

double medianOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

qint64 megabytes()
{
    const qint64 wanted = qEnvironmentVariableIntValue("BENCH_MEGABYTES");
    return wanted > 0 ? wanted : 1800;
}

// `size` bytes of one long balancing process, then another of 9 lines; the latter's
// first line number in *firstLine.
QString writeHugeRecording(const QString &path, qint64 size, qint64 *firstLine)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    qint64 blockLines = 0;
    while (block.size() < 4 * 1024 * 1024) {
        block += StatusLines::balancing(int(5 * blockLines)).toLatin1() + "\r\n";
        ++blockLines;
    }
    qint64 lines = 0;
    for (qint64 written = 0; written < size; written += block.size()) {
        if (file.write(block) != block.size())
            qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        lines += blockLines;
    }
    *firstLine = lines + 1;
    for (int i = 0; i < 9; ++i)
        file.write(StatusLines::balancing(
                       5 * i, i == 8 ? QStringLiteral("__EEB") : QStringLiteral("____B"))
                       .toLatin1()
            + "\r\n");
    return path;
}

// The replay's work before its first line as it was done on the window's thread:
// every line before the process read and passed over.
double readToTheProcessMs(const QString &path, qint64 firstLine)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QElapsedTimer timer;
    timer.start();
    RecordingReader reader(&file);
    while (reader.lineNumber() + 1 < firstLine && reader.readLine()) { }
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Start
{
    double longestPauseMs = 0; // of the event loop, from the replay's start to its first line
    double firstLineMs = 0;
};

Start replayFromFar(const QString &path, qint64 firstLine)
{
    MainDialog window;
    window.show();
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    ticks.start();
    if (!window.startReplay(path, ReplayClock::Fastest, firstLine, firstLine + 8))
        qFatal("the replay was refused");
    // The pause of the call itself counts too.
    longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
    if (!QTest::qWaitFor([&] { return window.recordingReplay().linesPlayed() > 0; }, 600000))
        qFatal("no line came");
    Start start;
    start.firstLineMs = double(total.nsecsElapsed()) / 1e6;
    ticks.stop();
    start.longestPauseMs = longest;
    return start;
}

} // namespace

class BenchFarReplay : public QObject
{
    Q_OBJECT

private slots:
    void farStart();
};

void BenchFarReplay::farStart()
{
    TestSupport::isolateSettings();
    QTemporaryDir dir;
    qint64 firstLine = 0;
    const qint64 size = megabytes() * 1000 * 1000;
    const QString path
        = writeHugeRecording(dir.filePath(QStringLiteral("huge.acp")), size, &firstLine);
    QVector<double> before, pauses, firstLines;
    for (int round = 0; round < Rounds; ++round) {
        before << readToTheProcessMs(path, firstLine);
        const Start start = replayFromFar(path, firstLine);
        pauses << start.longestPauseMs;
        firstLines << start.firstLineMs;
    }
    qInfo("replay of a process starting at line %lld of a %.2f GB recording (in the page "
          "cache), median of %d runs:",
        firstLine, double(size) / 1e9, Rounds);
    qInfo("  before: the window's thread read every line up to it: %8.1f ms held up",
        medianOf(before));
    qInfo("  now:    longest pause of the window's event loop:    %8.1f ms = %.2f of the "
          "target of %lld ms",
        medianOf(pauses), medianOf(pauses) / FreezeTarget, FreezeTarget);
    qInfo("          its first line shown after:                  %8.1f ms", medianOf(firstLines));
    qInfo("  before / now, held up: %.0f x", medianOf(before) / std::max(medianOf(pauses), 0.001));
}

QTEST_MAIN(BenchFarReplay)
#include "bench_farreplay.moc"
