// The Recordings window's list at 1 000 and 10 000 processes, as its user feels it:
// how soon the window is shown (the first time in a process, as each session opens
// it, and again), the longest the GUI thread stays frozen while the
// list is indexed after opening and rescanned (with and without a new process), and
// how long a sort or a filter takes. Targets at 10 000 processes: shown within 60 ms,
// no freeze over 100 ms, sort and filter within 20 ms.
//
// Each figure is given twice: as wall-clock time, and as the processor time of the GUI
// thread alone, which is what the wall clock shows on a machine with nothing else to
// do (a loaded machine stretches the wall-clock figures, not the others).
//
// Every round runs in a fresh process over a folder of its own, so that no round warms
// another's caches. Run under a display (Xvfb) or QT_QPA_PLATFORM=offscreen:
//   bench_recordingslist [--rounds N] [--sizes 1000,10000]
//       this build alone: the median of N rounds (default 5) of each figure;
//   bench_recordingslist --against OTHER_BENCH [...]
//       this build beside another build of this benchmark (e.g. the one before a
//       change), rounds alternating between the two, medians and the ratio this/other.
#include "appstartup.h"
#include "packlabels.h"
#include "processlistmodel.h"
#include "recordingfolder.h"
#include "recordingswindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

constexpr int DefaultRounds = 5;
constexpr int LinesPerRecording = 3; // the processes count here, not their lines
constexpr int TailMs = 300;          // watched after a scan ends, for the repaint it causes
constexpr int ScanTimeoutMs = 600000;

// The figures of one round, in ms, in the order they are printed.
struct Figure
{
    const char *key;
    const char *text;
    double target; // 0: none
};
const Figure figures[] = {
    {"first_shown", "empty index: window shown", 0},
    {"first_freeze", "empty index: longest GUI freeze while indexing", 100},
    {"first_listed", "empty index: every process listed", 0},
    {"session_shown", "first opening in a process: window shown", 60},
    {"session_listed", "first opening in a process: list shown", 0},
    {"shown", "window shown", 60},
    {"listed", "list shown", 0},
    {"open_freeze", "longest GUI freeze while indexing after opening", 100},
    {"same_freeze", "longest GUI freeze, rescan without change", 100},
    {"new_freeze", "longest GUI freeze, rescan with a new process", 100},
    {"new_listed", "new process listed after refresh()", 0},
    {"sort_worst", "sort, worst column and order", 20},
    {"sort_start", "sort by start time", 20},
    {"filter_first", "first filter after opening", 20},
    {"filter_worst", "filter, worst text", 20},
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// A span of time in ms: on the wall clock, and in processor time of the GUI thread.
struct Span
{
    double wall = -1;
    double cpu = -1;
};

qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Measures both clocks of the GUI thread from start() on.
class Stopwatch
{
public:
    void start()
    {
        m_wall.start();
        m_cpuStart = threadCpuNs();
    }
    Span elapsed() const
    {
        return {m_wall.nsecsElapsed() / 1e6, (threadCpuNs() - m_cpuStart) / 1e6};
    }

private:
    QElapsedTimer m_wall;
    qint64 m_cpuStart = 0;
};

// The longest time between two ticks of a 1 ms timer: how long the event loop could
// not run, i.e. the longest freeze a user would see; in processor time, the longest
// the GUI thread worked without getting back to its event loop.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, &Heartbeat::beat);
    }
    void start()
    {
        m_longest = {0, 0};
        m_sinceBeat.start();
        m_timer.start();
    }
    Span stop()
    {
        beat();
        m_timer.stop();
        return m_longest;
    }

private:
    void beat()
    {
        const Span gap = m_sinceBeat.elapsed();
        m_longest = {std::max(m_longest.wall, gap.wall), std::max(m_longest.cpu, gap.cpu)};
        m_sinceBeat.start();
    }

    QTimer m_timer;
    Stopwatch m_sinceBeat;
    Span m_longest;
};

// When the list's viewport is first painted, and first painted with rows.
class PaintWatch : public QObject
{
public:
    PaintWatch(QTableView *view, const Stopwatch &clock)
        : m_view(view)
        , m_clock(clock)
    {
        view->viewport()->installEventFilter(this);
    }
    Span shown;
    Span listed;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (shown.wall < 0)
            shown = m_clock.elapsed();
        if (listed.wall < 0 && m_view->model()->rowCount() > 0)
            listed = m_clock.elapsed();
        return false;
    }

private:
    QTableView *m_view;
    const Stopwatch &m_clock;
};

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

QString recordingName(int i)
{
    const QDateTime first(QDate(2024, 1, 1), QTime(8, 0));
    return first.addSecs(qint64(i) * 5 * 3600).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))
        + QStringLiteral("_bench.acp");
}

// Small recordings of varied modes and packs, every 20th process labelled.
void generate(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        const QStringList lines = i % 4 == 3
            ? RecordingFolder::discharge(LinesPerRecording, 500 + i % 700)
            : RecordingFolder::realisticCharge(LinesPerRecording, 2 + i % 5, uint(i));
        const QString path = RecordingFolder::write(folder, recordingName(i), lines);
        if (i % 20 == 0) {
            QString message;
            PackLabels::write(path, 1, QStringLiteral("Pack %1").arg(i % 7), &message);
        }
    }
}

struct Opened
{
    Span shown;
    Span listed;
    Span freeze;
};

// Opens a window and waits until its scan has listed `rows` processes.
Opened openWindow(QScopedPointer<RecordingsWindow> &window, const QString &folder,
    const QString &database, int rows)
{
    Opened opened;
    Stopwatch clock;
    clock.start();
    window.reset(new RecordingsWindow(folder, database));
    PaintWatch watch(window->processView(), clock);
    QSignalSpy updated(window.data(), &RecordingsWindow::listUpdated);
    window->show();
    waitUntil([&watch] { return watch.shown.wall >= 0; }, ScanTimeoutMs);
    opened.shown = watch.shown;
    Heartbeat heartbeat;
    heartbeat.start();
    RecordingsWindow *shown = window.data();
    waitUntil([&] { return !updated.isEmpty() && shown->listModel()->rowCount() == rows; },
        ScanTimeoutMs);
    waitUntil([&watch] { return watch.listed.wall >= 0; }, ScanTimeoutMs);
    opened.listed = watch.listed;
    QTest::qWait(TailMs);
    opened.freeze = heartbeat.stop();
    return opened;
}

// The longest freeze from `change` until a scan has listed `rows` processes, and the
// time that took.
QPair<Span, Span> rescan(RecordingsWindow *window, int rows, const std::function<void()> &change)
{
    QSignalSpy updated(window, &RecordingsWindow::listUpdated);
    Heartbeat heartbeat;
    Stopwatch clock;
    heartbeat.start();
    clock.start();
    change();
    waitUntil([&] { return !updated.isEmpty() && window->listModel()->rowCount() == rows; },
        ScanTimeoutMs);
    const Span listed = clock.elapsed();
    QTest::qWait(TailMs);
    return {heartbeat.stop(), listed};
}

// A sort or a filter as the user sees it: the call and the repaint of the list.
Span timed(QTableView *view, const std::function<void()> &action)
{
    Stopwatch clock;
    clock.start();
    action();
    view->viewport()->repaint();
    return clock.elapsed();
}

Span worse(const Span &a, const Span &b)
{
    return {std::max(a.wall, b.wall), std::max(a.cpu, b.cpu)};
}

// Runs `program` with `arguments` and reads the figures it prints on its standard
// output, as "figures key=value ...".
QMap<QString, double> figuresOf(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))));
    QMap<QString, double> result;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("figures "))
            continue;
        for (const QByteArray &pair : line.mid(8).split(' ')) {
            const QList<QByteArray> keyValue = pair.split('=');
            if (keyValue.size() == 2)
                result[QString::fromLatin1(keyValue.at(0))] = keyValue.at(1).toDouble();
        }
    }
    return result;
}

void printFigures(QTextStream &out, const QMap<QString, double> &result)
{
    out << "figures";
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        out << " " << it.key() << "=" << QString::number(it.value(), 'f', 3);
    out << "\n";
}

// Keeps a span under `key`: its wall clock as it is, its processor time as key_cpu.
void note(QMap<QString, double> &figures, const char *key, const Span &span)
{
    figures[QLatin1String(key)] = span.wall;
    figures[QLatin1String(key) + QLatin1String("_cpu")] = span.cpu;
}

// The window as a user opens it first in a session: in a process of its own that has
// shown no window of recordings yet, over an index already up to date.
QMap<QString, double> runSessionOpening(
    const QString &folder, const QString &database, int processes)
{
    QScopedPointer<RecordingsWindow> window;
    const Opened opened = openWindow(window, folder, database, processes);
    QMap<QString, double> figures;
    note(figures, "session_shown", opened.shown);
    note(figures, "session_listed", opened.listed);
    return figures;
}

QMap<QString, double> runRound(int processes)
{
    QMap<QString, double> result;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recordings"));
    const QString database = dir.filePath(QStringLiteral("index.sqlite"));
    QDir().mkpath(folder);
    generate(folder, processes);

    QScopedPointer<RecordingsWindow> window;
    const Opened first = openWindow(window, folder, database, processes);
    note(result, "first_shown", first.shown);
    note(result, "first_freeze", first.freeze);
    note(result, "first_listed", first.listed);
    window.reset();
    const QMap<QString, double> session = figuresOf(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--session-opening"), folder, database, QString::number(processes)});
    result.insert(session);

    const Opened opened = openWindow(window, folder, database, processes);
    note(result, "shown", opened.shown);
    note(result, "listed", opened.listed);
    note(result, "open_freeze", opened.freeze);
    auto *filterEdit = window->findChild<QLineEdit *>(QStringLiteral("filterEdit"));
    note(result, "filter_first",
        timed(window->processView(), [&] { filterEdit->setText(QStringLiteral("Discharge")); }));
    filterEdit->clear();

    note(result, "same_freeze", rescan(window.data(), processes, [&] { window->refresh(); }).first);
    const QPair<Span, Span> added = rescan(window.data(), processes + 1, [&] {
        RecordingFolder::write(folder, recordingName(processes),
            RecordingFolder::realisticCharge(LinesPerRecording, 4, 7));
        window->refresh();
    });
    note(result, "new_freeze", added.first);
    note(result, "new_listed", added.second);

    QTableView *view = window->processView();
    Span worstSort {0, 0};
    for (int column = 0; column < ProcessListModel::ColumnCount; ++column) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            worstSort = worse(worstSort, timed(view, [&] { view->sortByColumn(column, order); }));
    }
    note(result, "sort_worst", worstSort);
    note(result, "sort_start", timed(view, [&] {
        view->sortByColumn(ProcessListModel::StartColumn, Qt::DescendingOrder);
    }));

    Span worstFilter {0, 0};
    for (const QString &text : {QStringLiteral("Discharge"), QStringLiteral("2025-0"),
             QStringLiteral("Pack 3"), QStringLiteral("6S"), QString()})
        worstFilter = worse(worstFilter, timed(view, [&] { filterEdit->setText(text); }));
    note(result, "filter_worst", worstFilter);
    return result;
}

// One round in a child process: "figure key=value ..." on its standard output.
QMap<QString, double> roundIn(const QString &program, int processes)
{
    return figuresOf(program, {QStringLiteral("--round"), QString::number(processes)});
}

QString cell(double value)
{
    return QStringLiteral("%1").arg(value, 9, 'f', 1);
}

double medianOf(const QVector<QMap<QString, double>> &rounds, const QString &key)
{
    QVector<double> values;
    for (const auto &round : rounds)
        values << round.value(key);
    return median(values);
}

QString ratio(double mine, double other)
{
    return QStringLiteral("%1").arg(other > 0 ? mine / other : 0, 6, 'f', 2);
}

// The target is judged on the GUI thread's processor time: the wall clock of a
// loaded machine says more about the machine than about the window.
void printTable(QTextStream &out, int processes, const QVector<QMap<QString, double>> &these,
    const QVector<QMap<QString, double>> &others, bool compared)
{
    out << "\n"
        << processes << " processes, medians of " << these.size()
        << " rounds, ms of wall clock / of GUI-thread processor time"
        << (compared ? ", this build beside the other:" : ":") << "\n";
    out << QStringLiteral("  %1 %2 %3")
               .arg(QString(), -48)
               .arg(QStringLiteral("this wall"), 10)
               .arg(QStringLiteral("cpu"), 9);
    if (compared)
        out << QStringLiteral(" %1 %2 %3 %4")
                   .arg(QStringLiteral("other wall"), 10)
                   .arg(QStringLiteral("cpu"), 9)
                   .arg(QStringLiteral("wall ×"), 6)
                   .arg(QStringLiteral("cpu ×"), 6);
    out << "  target (cpu)\n";
    for (const Figure &figure : figures) {
        const QString key = QLatin1String(figure.key);
        const QString cpuKey = key + QLatin1String("_cpu");
        const double wall = medianOf(these, key);
        const double cpu = medianOf(these, cpuKey);
        out << QStringLiteral("  %1 %2 %3")
                   .arg(QLatin1String(figure.text), -48)
                   .arg(cell(wall), 10)
                   .arg(cell(cpu));
        if (compared && !others.isEmpty() && !others.first().contains(key)) {
            // An older build of this benchmark does not measure this figure.
            out << QStringLiteral(" %1 %2 %3 %4")
                       .arg(QStringLiteral("-"), 10)
                       .arg(QStringLiteral("-"), 9)
                       .arg(QStringLiteral("-"), 6)
                       .arg(QStringLiteral("-"), 6);
        } else if (compared) {
            const double otherWall = medianOf(others, key);
            const double otherCpu = medianOf(others, cpuKey);
            out << QStringLiteral(" %1 %2 %3 %4")
                       .arg(cell(otherWall), 10)
                       .arg(cell(otherCpu))
                       .arg(ratio(wall, otherWall))
                       .arg(ratio(cpu, otherCpu));
        }
        if (figure.target > 0)
            out << QStringLiteral("  <= %1 %2")
                       .arg(figure.target)
                       .arg(
                           cpu <= figure.target ? QStringLiteral("met") : QStringLiteral("missed"));
        out << "\n";
    }
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const auto option = [&arguments](const char *name, const QString &fallback) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    QTextStream out(stdout);

    const int roundSize = option("--round", QStringLiteral("0")).toInt();
    const int sessionAt = arguments.indexOf(QStringLiteral("--session-opening"));
    // Raster widgets only, as the monitor runs: a window would otherwise probe OpenGL
    // when it is first shown, which the monitor never does.
    if (roundSize > 0 || sessionAt >= 0)
        AppStartup::useRasterWidgetsOnly();
    if (roundSize > 0) {
        QApplication app(argc, argv);
        TestSupport::isolateSettings();
        printFigures(out, runRound(roundSize));
        return 0;
    }
    if (sessionAt >= 0 && sessionAt + 3 < arguments.size()) {
        QApplication app(argc, argv);
        TestSupport::isolateSettings();
        printFigures(out,
            runSessionOpening(arguments.at(sessionAt + 1), arguments.at(sessionAt + 2),
                arguments.at(sessionAt + 3).toInt()));
        return 0;
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString other = option("--against", QString());
    const int rounds = option("--rounds", QString::number(DefaultRounds)).toInt();
    QVector<int> sizes;
    for (const QString &size :
        option("--sizes", QStringLiteral("1000,10000")).split(QLatin1Char(',')))
        sizes << size.toInt();
    out << "this build:  " << self << "\n";
    if (!other.isEmpty())
        out << "other build: " << other << "\n";
    out.flush();
    for (int processes : qAsConst(sizes)) {
        QVector<QMap<QString, double>> these;
        QVector<QMap<QString, double>> others;
        for (int round = 0; round < rounds; ++round) {
            // Alternating which build goes first, so that neither always runs on a
            // machine the other has just warmed or loaded.
            const bool otherFirst = !other.isEmpty() && round % 2 == 1;
            if (otherFirst)
                others << roundIn(other, processes);
            these << roundIn(self, processes);
            if (!other.isEmpty() && !otherFirst)
                others << roundIn(other, processes);
        }
        printTable(out, processes, these, others, !other.isEmpty());
    }
    return 0;
}
