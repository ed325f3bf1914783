// Throughput of the CSV export: a 100 000-line recording made of the embedded
// recordings, exported to a file several times; prints lines/s and MB/s of input.

#include "recordingcsv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int LineCount = 100000;
constexpr int Rounds = 5;

QList<QByteArray> embeddedLines()
{
    QList<QByteArray> lines;
    for (const char *name : {"B04-7", "C04-7", "D04-7", "C12-7", "C08-1"}) {
        QFile file(QStringLiteral(":/files/%1.acp").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        }
    }
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QList<QByteArray> lines = embeddedLines();
    if (lines.isEmpty()) {
        out << "no embedded recordings found\n";
        return 1;
    }
    QTemporaryDir dir;
    const QString inputPath = dir.filePath(QStringLiteral("recording.acp"));
    const QString outputPath = dir.filePath(QStringLiteral("recording.csv"));
    QFile input(inputPath);
    if (!input.open(QIODevice::WriteOnly)) {
        out << "cannot write " << inputPath << '\n';
        return 1;
    }
    for (int i = 0; i < LineCount; ++i)
        input.write(lines.at(i % lines.size()) + "\r\n");
    // Taken while the file is still open, after every write; in decimal megabytes, so the MB/s
    // figure counts input bytes.
    const double megabytes = input.size() / 1e6;
    input.close();

    double best = 0; // s
    qint64 rows = 0;
    for (int round = 0; round < Rounds; ++round) {
        QFile source(inputPath);
        // WriteOnly truncates the file, so each round exports into an empty file.
        QFile target(outputPath);
        if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
            out << "cannot open the files\n";
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        const RecordingCsv::Result result = RecordingCsv::write(&source, &target);
        // Closed before the clock is read, so flushing the CSV to the file counts toward the
        // round's time.
        target.close();
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (!result.ok) {
            out << "export failed: " << result.error << '\n';
            return 1;
        }
        rows = result.rows;
        // The first round sets best, since it starts at 0; later rounds keep the shortest time.
        best = round == 0 ? seconds : std::min(best, seconds);
    }
    // lines/s and MB/s both come from the best round, not from an average of rounds.
    out << "CSV export of " << LineCount << " lines (" << QString::number(megabytes, 'f', 1)
        << " MB, " << rows << " rows), best of " << Rounds << ": "
        << QString::number(best * 1000, 'f', 1) << " ms, "
        << QString::number(LineCount / best, 'f', 0) << " lines/s, "
        << QString::number(megabytes / best, 'f', 1) << " MB/s\n";
    return 0;
}
