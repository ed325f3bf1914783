// Prints what the monitor's hot paths cost: the line parser, one status line
// through the whole window (parse, four screens, the visible tab painted), one live
// line on each tab (the event loop paints what the line made dirty), and one paint
// of the graph with a long history. The window has the application's style sheet
// and font. Run: QT_QPA_PLATFORM=offscreen build/bench/bench_pipeline
//
// With --per-line it measures instead what each received line costs the running
// monitor, per tab, against a bare label (perlinerun.h), on the X display of DISPLAY:
//   build/bench/bench_pipeline --per-line [--lines N] [--rounds R] [--before PROGRAM]
// PROGRAM is this benchmark built from an earlier state of the monitor; both are run
// in turn and printed side by side.
#include "appstartup.h"
#include "graphview.h"
#include "maindialog.h"
#include "perlinerun.h"
#include "settingskeys.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

namespace {

QStringList recordingLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot open %s", qPrintable(path));
    QStringList lines;
    while (!file.atEnd())
        lines << QString::fromLatin1(file.readLine()).trimmed();
    return lines;
}

QStringList allRecordingLines()
{
    QStringList lines;
    for (const char *name : {"B04-7", "C04-7", "D04-7", "C12-7", "C08-1"})
        lines += recordingLines(QStringLiteral(":/files/%1.acp").arg(QLatin1String(name)));
    return lines;
}

double medianOf(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : double(values.at(values.size() / 2));
}

} // namespace

// A window fed with a balancing recording, shown at the size of the real window.
class PipelineFixture
{
public:
    PipelineFixture()
        : lines(recordingLines(QStringLiteral(":/files/B04-7.acp")))
        , canvas(240, 320, QImage::Format_ARGB32_Premultiplied)
    {
        window.resize(240, 320);
        window.show();
    }

    // One status line through the intake, then the visible tab painted.
    void passLine(int index)
    {
        QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, lines.at(index)));
        window.render(&canvas);
    }

    void showTab(int index)
    {
        window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->setCurrentIndex(index);
    }

    // The last line ends the process with a box: the running process is measured.
    int runningLines() const { return lines.size() - 1; }

private:
    MainDialog window;
    const QStringList lines;
    QImage canvas;
};

// Counts the widgets of a window that get a paint event.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget &window)
    {
        window.installEventFilter(this);
        for (QWidget *child : window.findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    void reset() { painted.clear(); }
    int widgets() const { return painted.size(); }
    bool contains(const QObject *widget) const { return painted.contains(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }

private:
    QSet<const QObject *> painted;
};

// The window as it runs: shown at its real size, each line followed by the event
// loop, which lays out and paints whatever the line made dirty.
class LiveFixture
{
public:
    LiveFixture()
        : lines(recordingLines(QStringLiteral(":/files/B04-7.acp")))
    {
        window.resize(240, 320);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
        tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
        for (const char *name :
            {"dataType", "dataMode", "dataVoltage", "dataCurrent", "dataBalancer", "dataTemp",
                "dataBalancerPower", "dataResistance", "dataTime", "dataEnergy"})
            readouts << window.findChild<QLabel *>(QLatin1String(name));
    }

    struct Tab
    {
        QVector<qint64> costs;         // ns per line
        QVector<qint64> paintedCounts; // widgets painted per line
        int readoutsPainted = 0;       // Data read-outs painted, over all lines
        int readoutsChanged = 0;       // Data read-outs whose text changed
        int readoutsNeedless = 0;      // Data read-outs painted with the same text
    };

    // Every line but the first, which starts the process, passes count times.
    Tab run(int tab, int passes)
    {
        Tab result;
        PaintCounter counter(window);
        QElapsedTimer timer;
        for (int pass = 0; pass < passes; ++pass) {
            passLine(0);
            tabs->setCurrentIndex(tab);
            QTest::qWait(20); // the start of the process lays out and paints the window
            for (int i = 1; i < lines.size() - 1; ++i) {
                const QStringList before = readoutTexts();
                counter.reset();
                timer.start();
                passLine(i);
                result.costs << timer.nsecsElapsed();
                result.paintedCounts << counter.widgets();
                const QStringList after = readoutTexts();
                for (int k = 0; k < readouts.size(); ++k) {
                    result.readoutsChanged += before.at(k) != after.at(k);
                    result.readoutsPainted += counter.contains(readouts.at(k));
                    result.readoutsNeedless
                        += counter.contains(readouts.at(k)) && before.at(k) == after.at(k);
                }
            }
        }
        return result;
    }

private:
    void passLine(int index)
    {
        QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, lines.at(index)));
        QCoreApplication::processEvents();
    }

    QStringList readoutTexts() const
    {
        QStringList texts;
        for (const QLabel *label : readouts)
            texts << label->text();
        return texts;
    }

    MainDialog window;
    const QStringList lines;
    QTabWidget *tabs = nullptr;
    QList<QLabel *> readouts;
};

// A graph view holding a long history, as after hours of a process.
class GraphFixture
{
public:
    GraphFixture()
        : canvas(240, 160, QImage::Format_ARGB32_Premultiplied)
    {
        QSettings().setValue(SettingsKeys::graphTime, QStringLiteral("60min"));
        view.loadTimeWindow();
        view.resize(canvas.size());
        for (int i = 0; i < 10000; ++i)
            probki << 3300 + (i * 7) % 200;
        data.cellType = Tervox3Data::LiFe;
        view.updateData(&probki, data);
    }

    void paint() { view.render(&canvas); }

private:
    GraphView view {nullptr};
    QList<int> probki;
    Tervox3Data data;
    QImage canvas;
};

class BenchPipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figures();
    void parseAllRecordings();
    void pipelineLine();
    void graphPaint();
};

void BenchPipeline::initTestCase()
{
    TestSupport::isolateSettings();
    // Every pass through a recording starts with a lost end, which the window logs.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    AppStartup::applyFont();
    AppStartup::applyStyleSheet(*qApp, QCoreApplication::applicationDirPath());
}

// The figures, printed once: throughput of the parser and median costs.
void BenchPipeline::figures()
{
    const QStringList lines = allRecordingLines();
    Tervox3Data data;
    qint64 parsed = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 200; ++round) {
        for (const QString &line : lines)
            parsed += data.parse(line) ? 1 : 0;
    }
    const double parseSeconds = timer.nsecsElapsed() / 1e9;
    qInfo(
        "parse: %lld lines in %.3f s = %.0f lines/s", parsed, parseSeconds, parsed / parseSeconds);

    PipelineFixture pipeline;
    QVector<qint64> lineCosts;
    for (int pass = 0; pass < 20; ++pass) {
        pipeline.showTab(pass % 4);
        for (int i = 0; i < pipeline.runningLines(); ++i) {
            timer.start();
            pipeline.passLine(i);
            lineCosts << timer.nsecsElapsed();
        }
    }
    qInfo("pipeline: median %.3f ms per line over %d lines, every tab in turn "
          "(target under 0.8 ms, 1 %% of a line's 83 ms on the wire)",
        medianOf(lineCosts) / 1e6, int(lineCosts.size()));

    {
        LiveFixture live;
        const char *const tabNames[] = {"Data", "Graph", "Balancer", "Voltage"};
        for (int tab = 0; tab < 4; ++tab) {
            const LiveFixture::Tab figures = live.run(tab, 10);
            QVector<qint64> painted = figures.paintedCounts;
            qInfo("live line, %-8s tab: median %.3f ms, %.0f widgets painted (median) over %d "
                  "lines (target at most 0.15 ms)",
                tabNames[tab], medianOf(figures.costs) / 1e6, medianOf(painted),
                int(figures.costs.size()));
            if (tab == 0)
                qInfo("live line, Data tab: %d read-outs painted, %d read-out texts changed, %d "
                      "painted with an unchanged text (target 0)",
                    figures.readoutsPainted, figures.readoutsChanged, figures.readoutsNeedless);
        }
    }

    GraphFixture graph;
    QVector<qint64> paintCosts;
    for (int i = 0; i < 500; ++i) {
        timer.start();
        graph.paint();
        paintCosts << timer.nsecsElapsed();
    }
    qInfo("graph paint: median %.3f ms (62-minute window, 10000 samples, 240 x 160)",
        medianOf(paintCosts) / 1e6);
}

void BenchPipeline::parseAllRecordings()
{
    const QStringList lines = allRecordingLines();
    Tervox3Data data;
    QBENCHMARK
    {
        for (const QString &line : lines)
            data.parse(line);
    }
}

void BenchPipeline::pipelineLine()
{
    PipelineFixture pipeline;
    pipeline.passLine(0);
    int index = 1;
    QBENCHMARK
    {
        pipeline.passLine(index);
        index = index % (pipeline.runningLines() - 1) + 1;
    }
}

void BenchPipeline::graphPaint()
{
    GraphFixture graph;
    QBENCHMARK
    {
        graph.paint();
    }
}

namespace {

int perLine(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto option = [&](const char *name, const QString &fallback) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    QVector<PerLine::Run::Build> builds {
        {QStringLiteral("this"), QCoreApplication::applicationFilePath()}};
    const QString before = option("--before", QString());
    if (!before.isEmpty())
        builds.prepend({QStringLiteral("before"), before});
    const int lines = option("--lines", QStringLiteral("5000")).toInt();
    const int rounds = option("--rounds", QStringLiteral("5")).toInt();
    if (lines < PerLine::fullFrom + 100 || rounds < 1)
        qFatal("--lines must be at least %d, --rounds at least 1", PerLine::fullFrom + 100);
    return PerLine::Run(builds, lines, rounds).exec();
}

// The program under test of --per-line, started by it: --line-child SCREEN PORT LINES.
int lineChild(int argc, char **argv)
{
    if (argc < 5)
        qFatal("--line-child SCREEN PORT LINES");
    const int screen = PerLine::screenNames.indexOf(QLatin1String(argv[2]));
    const QString port = QString::fromLocal8Bit(argv[3]);
    const int lines = QByteArray(argv[4]).toInt();
    if (screen < 0)
        qFatal("unknown screen %s", argv[2]);
    if (PerLine::Screen(screen) == PerLine::Screen::Floor)
        return PerLine::runFloor(argc, argv, port, lines);
    return PerLine::runMonitor(argc, argv, PerLine::Screen(screen), port, lines);
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--per-line")
        return perLine(argc, argv);
    if (mode == "--line-child")
        return lineChild(argc, argv);
    if (mode == "--sample-list")
        return PerLine::runSampleList(argc, argv, argc > 2 ? QByteArray(argv[2]).toInt() : 20000);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    BenchPipeline bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_pipeline.moc"
