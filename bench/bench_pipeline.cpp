// Prints what the monitor's hot paths cost: the line parser, one status line
// through the whole window (parse, four screens, the visible tab painted), and one
// paint of the graph with a long history. Run: build/bench/bench_pipeline
#include "graphview.h"
#include "maindialog.h"
#include "settingskeys.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QFile>
#include <QImage>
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

class BenchPipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parseLinesPerSecond();
    void wholePipelinePerLine();
    void graphPaintLongHistory();
};

void BenchPipeline::initTestCase()
{
    TestSupport::isolateSettings();
}

void BenchPipeline::parseLinesPerSecond()
{
    const QStringList lines = allRecordingLines();
    Tervox3Data data;
    qint64 parsed = 0;
    QElapsedTimer timer;
    timer.start();
    QBENCHMARK {
        for (const QString &line : lines)
            parsed += data.parse(line) ? 1 : 0;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    qInfo("parse: %lld lines in %.3f s = %.0f lines/s", parsed, seconds, parsed / seconds);
}

void BenchPipeline::wholePipelinePerLine()
{
    const QStringList lines = recordingLines(QStringLiteral(":/files/B04-7.acp"));
    MainDialog window;
    window.resize(240, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage canvas(window.size(), QImage::Format_ARGB32_Premultiplied);

    QVector<qint64> costs;
    QElapsedTimer timer;
    for (int pass = 0; pass < 20; ++pass) {
        // Every tab in turn is the visible one.
        window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->setCurrentIndex(pass % 4);
        // The last line ends the process with a box: measure the running process only.
        for (int i = 0; i < lines.size() - 1; ++i) {
            timer.start();
            QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, lines.at(i)));
            window.render(&canvas);
            costs << timer.nsecsElapsed();
        }
    }
    const double median = medianOf(costs) / 1e6;
    qInfo("pipeline: median %.3f ms per line over %d lines (budget 0.83 ms = 1 %% of 83 ms)",
          median, int(costs.size()));
    QBENCHMARK {
        QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, lines.at(10)));
        window.render(&canvas);
    }
}

void BenchPipeline::graphPaintLongHistory()
{
    QSettings().setValue(SettingsKeys::graphTime, QStringLiteral("60min"));
    GraphView view(nullptr);
    view.resize(240, 160);
    QList<int> probki;
    for (int i = 0; i < 10000; ++i)
        probki << 3300 + (i * 7) % 200;
    Tervox3Data data;
    QVERIFY(data.parse(recordingLines(QStringLiteral(":/files/C04-7.acp")).at(100)));
    view.updateData(&probki, data);
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);

    QVector<qint64> costs;
    QElapsedTimer timer;
    for (int i = 0; i < 500; ++i) {
        timer.start();
        view.render(&canvas);
        costs << timer.nsecsElapsed();
    }
    qInfo("graph paint: median %.3f ms (62-minute window, 10000 samples)", medianOf(costs) / 1e6);
    QBENCHMARK {
        view.render(&canvas);
    }
}

QTEST_MAIN(BenchPipeline)
#include "bench_pipeline.moc"
