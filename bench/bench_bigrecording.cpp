// A recording far larger than any charge: one process of several million lines (by
// default 11 million, about 1.8 GB, written to a temporary folder and removed at the
// end). Prints the time and the peak resident memory of each step that reads it: the
// index, the chart of the process as the Recordings window builds it (and the longest
// time the window's event loop waited meanwhile), the window's CSV export of it, and
// the load and first lines of a replay. Run: build/bench/bench_bigrecording [LINES]
#include "processchart.h"
#include "processfiltermodel.h"
#include "processlistmodel.h"
#include "recordedprocess.h"
#include "recordingindex.h"
#include "recordingreplay.h"
#include "recordingswindow.h"
#include "residentmemory.h"
#include "testsupport.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

constexpr qint64 DefaultLines = 11000000;
constexpr int TickMs = 10; // the probe of the event loop's responsiveness

// The charger's clock counts to 99999 s, so a longer process repeats its seconds.
constexpr int LastSecond = 99999;

// One charge of four cells: the voltage rises, the current falls, and the time runs
// from 0 to LastSecond over all lines; the last line holds the end marker.
qint64 writeRecording(const QString &path, qint64 count)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        qFatal("cannot write %s", qPrintable(path));
    qint64 bytes = 0;
    for (qint64 i = 0; i < count; ++i) {
        const int rise = int(i * 400 / count);
        const int second = int(i * LastSecond / qMax<qint64>(count - 1, 1));
        bytes += std::fprintf(file,
            "#04C07%s2,%05d,%05d,%05d,%03d,%05d,00000,%04d,0,%04d,0,%04d,0,%04d,0,0000,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0\r\n",
            i == count - 1 ? "__EEB" : "____B", second, 13000 + 4 * rise + int(i % 7), 2000 - rise,
            200 + int(i / 50000) % 60, int(i * 2000 / count), 3250 + rise, 3251 + rise + int(i % 3),
            3249 + rise, 3252 + rise - int(i % 2));
    }
    std::fclose(file);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSupport::isolateSettings();
    QTextStream out(stdout);
    const qint64 lines = argc > 1 ? QByteArray(argv[1]).toLongLong() : DefaultLines;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recordings"));
    const QString database = dir.filePath(QStringLiteral("index.sqlite"));
    QDir().mkpath(folder);
    const QString name = QStringLiteral("2026-05-01_08-00-00_C04-7.acp");
    const QString path = QDir(folder).filePath(name);

    QElapsedTimer timer;
    timer.start();
    const qint64 bytes = writeRecording(path, lines);
    out << QStringLiteral("Recording: %1 lines, %2 MB, written in %3 s\n")
               .arg(lines)
               .arg(bytes / 1e6, 0, 'f', 0)
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1);
    out << QStringLiteral("Resident before reading: %1 MB\n")
               .arg(
                   ResidentMemory::kilobytes(QStringLiteral("self"), "VmRSS:") / 1024.0, 0, 'f', 1);
    out.flush();

    ResidentMemory::resetPeak();
    timer.restart();
    {
        RecordingIndex index(database);
        index.open();
        index.update(folder);
        const QVector<ProcessEntry> entries = index.entries();
        out << QStringLiteral("Index: %1 s, peak %2 MB (%3 process(es), %4 s long)\n")
                   .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1)
                   .arg(ResidentMemory::peakMegabytes(), 0, 'f', 1)
                   .arg(entries.size())
                   .arg(entries.isEmpty() ? 0 : entries.first().durationSeconds);
    }
    out.flush();

    RecordingsWindow window(folder, database);
    window.show();
    QSignalSpy listed(&window, &RecordingsWindow::listUpdated);
    if (listed.isEmpty())
        listed.wait(600000);
    ResidentMemory::resetPeak();
    QElapsedTimer sinceTick;
    qint64 longestWaitMs = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestWaitMs = qMax(longestWaitMs, sinceTick.elapsed());
        sinceTick.restart();
    });
    QSignalSpy charted(&window, &RecordingsWindow::chartUpdated);
    timer.restart();
    sinceTick.start();
    probe.start(TickMs);
    const QModelIndex row = window.filterModel()->mapFromSource(
        window.listModel()->index(window.listModel()->rowOf(name, 1), 0));
    window.processView()->selectionModel()->select(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    charted.wait(600000);
    probe.stop();
    const int points = window.chart()->voltageGraphs().isEmpty()
        ? 0
        : window.chart()->voltageGraphs().first()->data()->size();
    out << QStringLiteral("Chart: %1 s, peak %2 MB, %3 points a curve; the window's event loop "
                          "waited at most %4 ms (ticks every %5 ms)\n")
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1)
               .arg(ResidentMemory::peakMegabytes(), 0, 'f', 1)
               .arg(points)
               .arg(longestWaitMs)
               .arg(TickMs);
    out.flush();

    ResidentMemory::resetPeak();
    timer.restart();
    QFile discard(QStringLiteral("/dev/null"));
    discard.open(QIODevice::WriteOnly);
    const RecordingCsv::Result csv = RecordedProcess::writeCsv(
        folder, window.listModel()->entry(window.listModel()->rowOf(name, 1)), &discard);
    out << QStringLiteral("CSV export of the process: %1 rows in %2 s, peak %3 MB\n")
               .arg(csv.rows)
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1)
               .arg(ResidentMemory::peakMegabytes(), 0, 'f', 1);
    out.flush();

    ResidentMemory::resetPeak();
    timer.restart();
    RecordingReplay replay;
    int played = 0;
    QObject::connect(&replay, &RecordingReplay::lineDue, [&] { ++played; });
    const bool loaded = replay.load(path);
    const double loadSeconds = timer.nsecsElapsed() / 1e9;
    replay.start(ReplayClock::Fastest);
    while (played < 100000 && replay.state() == RecordingReplay::Playing)
        QCoreApplication::processEvents();
    out << QStringLiteral("Replay: %1 in %2 s, 100000 lines played after %3 s, peak %4 MB\n")
               .arg(loaded ? QStringLiteral("loaded") : replay.errorString())
               .arg(loadSeconds, 0, 'f', 3)
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1)
               .arg(ResidentMemory::peakMegabytes(), 0, 'f', 1);
    return 0;
}
