// Prints what a replay and a chart picture cost: the fastest replay of a recording
// through the whole window (lines per second, with the window painting between lines)
// and a 20,000-line process drawn as PNG and SVG. Run: build/bench/bench_replay
#include "chartpicture.h"
#include "maindialog.h"
#include "recordingprocesses.h"
#include "recordingreader.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QEventLoop>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int LongLines = 20000;
constexpr int Rounds = 5;
constexpr double ReplayTarget = 2000; // lines per second
constexpr double PlotTarget = 200;    // ms

double medianOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// A charge of `count` lines 4 s apart, four cells with balancer data, ending completed:
// 22 hours, as a slow charge of a big pack logs.
QString writeLongCharge(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (int i = 0; i < count; ++i) {
        const int rise = i * 400 / count;
        const QString flags = i == count - 1 ? QStringLiteral("__EEB") : QStringLiteral("____B");
        const QString line
            = StatusLines::line(QStringLiteral("#04C07") + flags + QStringLiteral("2"), i * 4,
                13000 + 4 * rise + (i % 7),
                {3250 + rise, 3251 + rise + (i % 3), 3249 + rise, 3252 + rise - (i % 2)},
                2000 - rise, 200 + (i / 500) % 60, i * 2000 / count);
        file.write(line.toLatin1() + "\r\n");
    }
    return path;
}

// Counts the paints of every screen of the window.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

struct ReplayRun
{
    double linesPerSecond = 0;
    int paints = 0;
};

// From the start of the replay to its last line, in a shown window on the Graph tab.
ReplayRun replayOnce(const QString &path)
{
    MainDialog window;
    window.resize(240, 320);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window is not shown");
    PaintCounter counter;
    for (QWidget *widget : window.findChildren<QWidget *>())
        widget->installEventFilter(&counter);

    QEventLoop loop;
    QObject::connect(&window.recordingReplay(), &RecordingReplay::stateChanged, &loop,
        [&](RecordingReplay::State state) {
            if (state == RecordingReplay::Finished)
                loop.quit();
        });
    QElapsedTimer timer;
    timer.start();
    if (!window.startReplay(path, ReplayClock::Fastest))
        qFatal("cannot replay %s", qPrintable(path));
    window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->setCurrentIndex(1);
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    ReplayRun run;
    run.linesPerSecond = window.recordingReplay().linesPlayed() / seconds;
    run.paints = counter.paints;
    return run;
}

double plotOnceMs(const QString &recording, const QString &picture, bool cells)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(recording));
    RecordingReader reader(&file);
    const QVector<RecordingProcesses::Process> processes
        = RecordingProcesses::split(reader, RecordingProcesses::WithRecords);
    ChartPicture::Options options;
    options.cells = cells;
    QString error;
    const RecordingProcesses::Process &process = processes.first();
    if (!ChartPicture::save({{QStringLiteral("long"), process.records}},
            ChartPicture::titleLine(
                ChartPicture::headingOf(QStringLiteral("long"), process.summary)),
            options, picture, &error))
        qFatal("%s", qPrintable(error));
    return timer.nsecsElapsed() / 1e6;
}

// The tool as a user runs it: process start, offscreen platform, read, draw, write.
double toolPlotMs(const QString &recording, const QString &picture)
{
    const QString tool
        = QCoreApplication::applicationDirPath() + QLatin1String("/../tools/tervox3-tool");
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(tool, {QStringLiteral("plot"), recording, QStringLiteral("-o"), picture});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

class BenchReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fastestReplay();
    void plotPictures();

private:
    QTemporaryDir m_dir;
    QString m_long;
};

void BenchReplay::initTestCase()
{
    TestSupport::isolateSettings();
    m_long = writeLongCharge(m_dir.filePath(QStringLiteral("long.acp")), LongLines);
}

// The two recordings alternate, so that a slow moment of the machine weighs on both.
void BenchReplay::fastestReplay()
{
    const QString shortPath = QStringLiteral(":/files/C04-7.acp");
    QVector<double> shortRates, longRates;
    int shortPaints = 0, longPaints = 0;
    for (int round = 0; round < Rounds; ++round) {
        const ReplayRun shortRun = replayOnce(shortPath);
        const ReplayRun longRun = replayOnce(m_long);
        shortRates << shortRun.linesPerSecond;
        longRates << longRun.linesPerSecond;
        shortPaints = shortRun.paints;
        longPaints = longRun.paints;
    }
    const double shortMedian = medianOf(shortRates);
    const double longMedian = medianOf(longRates);
    qInfo("fastest replay, whole window at 240 x 320 on the Graph tab, median of %d runs:", Rounds);
    qInfo("  C04-7 (770 lines):     %7.0f lines/s = %.1f x the target of %.0f; %d widget paints",
        shortMedian, shortMedian / ReplayTarget, ReplayTarget, shortPaints);
    qInfo("  20,000 lines:          %7.0f lines/s = %.1f x the target of %.0f; %d widget paints",
        longMedian, longMedian / ReplayTarget, ReplayTarget, longPaints);
    qInfo("  20,000 vs 770 lines:   %.2f (1.00: a line costs the same late in a long process)",
        longMedian / shortMedian);
}

// PNG and SVG alternate; each run reads, splits and draws the whole recording.
void BenchReplay::plotPictures()
{
    QVector<double> png, svg, pngCells, tool;
    for (int round = 0; round < 3 * Rounds; ++round) {
        png << plotOnceMs(m_long, m_dir.filePath(QStringLiteral("long.png")), false);
        tool << toolPlotMs(m_long, m_dir.filePath(QStringLiteral("tool.png")));
        svg << plotOnceMs(m_long, m_dir.filePath(QStringLiteral("long.svg")), false);
        pngCells << plotOnceMs(m_long, m_dir.filePath(QStringLiteral("cells.png")), true);
    }
    qInfo("plot of the 20,000-line process at 1200 x 800 (read, split, draw, write), "
          "median of %d runs:",
        3 * Rounds);
    qInfo("  PNG:          %6.1f ms = %.2f of the target of %.0f ms", medianOf(png),
        medianOf(png) / PlotTarget, PlotTarget);
    qInfo("  PNG, cells:   %6.1f ms = %.2f of the target", medianOf(pngCells),
        medianOf(pngCells) / PlotTarget);
    qInfo("  SVG:          %6.1f ms = %.2f of the target; SVG / PNG %.2f", medianOf(svg),
        medianOf(svg) / PlotTarget, medianOf(svg) / medianOf(png));
    qInfo("  tervox3-tool plot to PNG, the whole program run: %6.1f ms = %.2f of the target",
        medianOf(tool), medianOf(tool) / PlotTarget);
}

QTEST_MAIN(BenchReplay)
#include "bench_replay.moc"
