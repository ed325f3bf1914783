// The Recordings window over 1 000 recordings of about 1 000 lines each: the first
// indexing, opening the window on an up-to-date index (target: the list within
// 0.3 s), the chart of a 20 000-line process redrawn while panning (target: under
// 16 ms a redraw), and the memory of the open window.

#include "processchart.h"
#include "processlistmodel.h"
#include "recordingfolder.h"
#include "recordingindex.h"
#include "recordingswindow.h"
#include "testsupport.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Generates the recordings, then times one index update on an empty database and a second on the
// now-filled one, which only has to confirm the files. It opens and destroys the window OpenRounds
// times, timing how long each takes to show its list and to finish its scan. A last window is kept
// open: resident memory is read before it, once its scan has finished, and again after its chart
// has been redrawn over a 20 000-line process at a series of pan positions, first with cell
// voltages hidden and then shown.
constexpr int RecordingCount = 1000;
constexpr int ChartLines = 20000;
constexpr int OpenRounds = 5;
constexpr int PanSteps = 60;

// Takes the upper of the two middle values and does not average them, so the 30 redraws of each
// view give element 15 of the sorted values; an empty list gives 0.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double maximum(const QVector<double> &values)
{
    // An empty list gives 0 rather than dereferencing an end iterator.
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

// Resident memory of this process in MB, from the kernel's accounting.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The VmRSS line reads like "VmRSS:   51200 kB": its first number is in kilobytes, so 51200
    // gives 50.0 MB. The result is 0 if the file cannot be opened or has no such line.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

qint64 generate(const QString &folder)
{
    qint64 lines = 0;
    const QDateTime first(QDate(2025, 1, 1), QTime(8, 0));
    for (int i = 0; i < RecordingCount; ++i) {
        // Lengths run from 900 to 1099; recording 4 gets 900 + 212 % 200 = 912 lines.
        const int length = 900 + (i * 53) % 200;
        // Start times seven hours apart give every recording a distinct file name.
        const QString name
            = first.addSecs(qint64(i) * 7 * 3600).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))
            + QStringLiteral("_C04-7.acp");
        RecordingFolder::write(folder, name, RecordingFolder::realisticCharge(length, 4, uint(i)));
        // Sums the line counts asked for, which the figure for lines per second is based on.
        lines += length;
    }
    return lines;
}

// Seconds until a new window shows its list, and until its scan has confirmed it.
QPair<double, double> openWindow(const QString &folder, const QString &database, int *rows)
{
    QElapsedTimer timer;
    timer.start();
    RecordingsWindow window(folder, database);
    window.show();
    // The list that the index holds is read beside the window and shown when it is there.
    while (window.processView()->model()->rowCount() == 0 && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // One more pass handles events still queued once the rows are there, so their cost counts
    // toward the time until the list is shown.
    QApplication::processEvents();
    const double shown = timer.nsecsElapsed() / 1e9;
    *rows = window.processView()->model()->rowCount();
    QSignalSpy updated(&window, &RecordingsWindow::listUpdated);
    // The confirmed time includes this wait, up to 60 s, for the window's scan to report.
    if (updated.isEmpty())
        updated.wait(60000);
    return {shown, timer.nsecsElapsed() / 1e9};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSupport::isolateSettings();
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recordings"));
    const QString database = dir.filePath(QStringLiteral("index.sqlite"));
    QDir().mkpath(folder);
    const qint64 lines = generate(folder);
    out << "Recordings: " << RecordingCount << " files, " << lines << " lines\n";

    QElapsedTimer timer;
    timer.start();
    {
        // The index lives in its own scope so that it is destroyed before the time is read, and
        // its teardown counts toward the first indexing.
        RecordingIndex index(database);
        index.open();
        index.update(folder);
    }
    const double firstIndexing = timer.nsecsElapsed() / 1e9;
    out << QStringLiteral("First indexing:          %1 s (%2 files/s, %3 lines/s)\n")
               .arg(firstIndexing, 0, 'f', 2)
               .arg(RecordingCount / firstIndexing, 0, 'f', 0)
               .arg(lines / firstIndexing, 0, 'f', 0);

    timer.restart();
    {
        RecordingIndex index(database);
        index.open();
        index.update(folder);
    }
    out << QStringLiteral("Up-to-date check alone:  %1 s\n")
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 3);

    QVector<double> shown;
    QVector<double> confirmed;
    int rows = 0;
    // Rows keeps the count of the last round only.
    for (int round = 0; round < OpenRounds; ++round) {
        const QPair<double, double> times = openWindow(folder, database, &rows);
        shown << times.first;
        confirmed << times.second;
    }
    out << QStringLiteral("Window open, list shown: median %1 s, max %2 s (%3 rows; target 0.3 s, "
                          "ratio %4)\n")
               .arg(median(shown), 0, 'f', 3)
               .arg(maximum(shown), 0, 'f', 3)
               .arg(rows)
               .arg(median(shown) / 0.3, 0, 'f', 2);
    out << QStringLiteral("Window open, scan done:  median %1 s\n")
               .arg(median(confirmed), 0, 'f', 3);

    // Read after the timed windows have been destroyed, as the baseline for the window kept open.
    const double beforeWindow = residentMegabytes();
    RecordingsWindow window(folder, database);
    window.resize(900, 600);
    window.show();
    QSignalSpy updated(&window, &RecordingsWindow::listUpdated);
    if (updated.isEmpty())
        updated.wait(60000);
    const double withList = residentMegabytes();

    QVector<Tervox3Data> records;
    for (const QString &line : RecordingFolder::realisticCharge(ChartLines, 4, 7))
        records << StatusLines::parsed(line);
    ProcessChart *chart = window.chart();
    QCustomPlot *plot = window.plot();
    for (bool cells : {false, true}) {
        chart->setCellVoltagesShown(cells);
        chart->setProcesses({{QStringLiteral("20 000 lines"), records}});
        // An untimed first replot, so that no timed redraw pays for the first drawing of newly set
        // data.
        plot->replot();
        QVector<double> wholeView;
        QVector<double> zoomedView;
        for (int step = 0; step < PanSteps; ++step) {
            // Alternating: the whole process moved by 1 %, then a tenth of it panned.
            const bool zoomed = step % 2 == 1;
            // The whole view spans 100 000 axis units, a zoomed one 10 000; zoomed step 3 starts
            // at 300 and shows 300 to 10 300, whole step 4 shows 4 000 to 104 000.
            const double span = ChartLines * 5.0 / (zoomed ? 10 : 1);
            const double start = (step % 20) * span / 100;
            chart->timeAxis()->setRange(start, start + span);
            timer.restart();
            // An immediate refresh repaints the widget inside the call, so the time covers the
            // paint and not only the replot.
            plot->replot(QCustomPlot::rpImmediateRefresh);
            (zoomed ? zoomedView : wholeView) << timer.nsecsElapsed() / 1e6;
        }
        out << QStringLiteral("Pan redraw, %1 graphs, whole process: median %2 ms, max %3 ms; "
                              "a tenth: median %4 ms, max %5 ms (target 16 ms, ratio %6)\n")
                   .arg(plot->graphCount())
                   .arg(median(wholeView), 0, 'f', 2)
                   .arg(maximum(wholeView), 0, 'f', 2)
                   .arg(median(zoomedView), 0, 'f', 2)
                   .arg(maximum(zoomedView), 0, 'f', 2)
                   .arg(std::max(median(wholeView), median(zoomedView)) / 16.0, 0, 'f', 2);
    }
    // Read after both passes, so the chart's memory is measured with cell voltages shown.
    const double withChart = residentMegabytes();
    out << QStringLiteral("Memory (resident): %1 MB before the window, %2 MB with the %3-row list, "
                          "%4 MB with the 20 000-line chart\n")
               .arg(beforeWindow, 0, 'f', 1)
               .arg(withList, 0, 'f', 1)
               .arg(window.listModel()->rowCount())
               .arg(withChart, 0, 'f', 1);
    return 0;
}
