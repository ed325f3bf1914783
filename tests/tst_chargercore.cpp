// The charger's core without any widget: a real serial link (a socat pty pair) to a
// charger simulated by tervox3-tool in a process of its own.
#include "chargercore.h"
#include "demolinesource.h"
#include "ptypair.h"
#include "recordingreplay.h"
#include "seriallinesource.h"
#include "settingskeys.h"
#include "statuslines.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Path to the tool that plays a recording into the charger's end of a pty pair, one line per
// interval. It is built from the TERVOX3_BINARY_DIR macro, and initTestCase refuses to run without
// it.
const QString toolPath = QStringLiteral(TERVOX3_BINARY_DIR "/tools/tervox3-tool");

// A 4-cell LiFe balancing line at the given time (s) and temperature (0.1 degree).
QString hotLine(int time, int temperature, const QString &flags = QStringLiteral("____B"))
{
    // The pack voltage 13369 is the sum of the four cells, so the mean cell voltage the core
    // samples is 13369 / 4 = 3342 after integer division. That is the value the tests expect in
    // samples(). Only time, temperature and flags vary between calls.
    return StatusLines::line(QStringLiteral("#04B07") + flags + QStringLiteral("1"), time, 13369,
        {3345, 3340, 3341, 3343}, 0, temperature);
}

// What the core told, in order.
struct Observer
{
    // Turns each signal of the core into a short text, so a test can compare the whole sequence at
    // once. Every connection uses the core as its context object, so each lambda is disconnected
    // when the core is destroyed.
    explicit Observer(ChargerCore &core)
    {
        QObject::connect(
            &core, &ChargerCore::processStarted, &core, [this](const Tervox3Data &line) {
                events << QStringLiteral("started %1").arg(line.time);
            });
        QObject::connect(
            &core, &ChargerCore::recordUpdated, &core, [this](const Tervox3Data &line) {
                events << QStringLiteral("line %1").arg(line.time);
            });
        QObject::connect(&core, &ChargerCore::processEnded, &core,
            [this](ChargerCore::Outcome outcome, const ProcessSummary &summary) {
                // The outcome is written as its enum key through QMetaEnum, e.g. "ended Completed
                // after 4 lines", and the tests search for exactly that text.
                events << QStringLiteral("ended %1 after %2 lines")
                              .arg(QLatin1String(
                                  QMetaEnum::fromType<ChargerCore::Outcome>().valueToKey(outcome)))
                              .arg(summary.lineCount());
            });
        QObject::connect(
            &core, &ChargerCore::guardCrossed, &core, [this](const QString &text, bool stopSent) {
                // The bool goes through arg's integer overload, so a stop that was sent reads
                // "stop 1".
                events << QStringLiteral("guard %1 stop %2").arg(text).arg(stopSent);
            });
        QObject::connect(&core, &ChargerCore::linkLost, &core, [this] { events << "link lost"; });
        QObject::connect(&core, &ChargerCore::linkBack, &core, [this] { events << "link back"; });
    }

    // Filled in the order the signals were emitted. Tests either compare it whole or look for
    // single entries.
    QStringList events;
};

// Returns the lines of the only *.acp recording in folder. With no file or with several, it
// returns one entry such as "2 files", so a QCOMPARE against the expected lines fails and shows
// the count. If the file will not open, it returns an empty list.
QStringList recordedLines(const QString &folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.acp")}, QDir::Files);
    if (files.size() != 1)
        return {QStringLiteral("%1 files").arg(files.size())};
    QFile file(QDir(folder).filePath(files.first()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Lines are stored with CR LF. Splitting on that and skipping empty parts drops the empty
    // piece after the final terminator.
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// Each test gets a fresh temporary folder and a started socat pty pair in init. The tool process
// and the charger-side port are made only by the tests that use them, and cleanup tears all of
// them down.
class TestChargerCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noWidgetLibraryLoaded();
    void wholeChargeRecorded();
    void guardStopAnsweredAtOnce();
    void endMarkers_data();
    void endMarkers();
    void samplesKeepTheWidestGraphWindow();
    void statusLineToldAfterItsNews();
    void silence_data();
    void silence();
    void hangUpAndReopen();
    void replayKeepsTheChargersIntake();
    void restartContinuesTheRecording_data();
    void restartContinuesTheRecording();

private:
    QString writeRecording(const QStringList &lines);
    void startCharger(const QString &recording, int intervalMs);
    void sendFromCharger(const QString &line);

    // Recreated in init for every test. The pty pair's files live in it, and so do the recordings
    // of cores built on dir->path().
    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<PtyPair> pty;
    QScopedPointer<QProcess> tool;
    // The test's own handle on the charger's end of the pair. sendFromCharger opens it on first
    // use and writes lines through it, as a charger would.
    QScopedPointer<QSerialPort> charger;
};

void TestChargerCore::initTestCase()
{
    // Stops the whole run at once, before any test, when socat or the built tool is missing.
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    QVERIFY2(QFileInfo(toolPath).isExecutable(), "build the target tervox3-tool before this test");
    // Organisation and application name decide where QSettings keeps its values. Test mode makes
    // QStandardPaths use its test locations.
    QCoreApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("tervox3-monitor"));
    QStandardPaths::setTestModeEnabled(true);
}

void TestChargerCore::init()
{
    // Clears the settings so that a guard set by one test, as guardStopAnsweredAtOnce does, does
    // not reach the next.
    QSettings().clear();
    // The C locale as default keeps figures that are compared as text from following the machine's
    // locale.
    QLocale::setDefault(QLocale::c());
    dir.reset(new QTemporaryDir);
    pty.reset(new PtyPair(dir->path()));
    // Neither end exists until the pair runs, so every test depends on this start.
    QVERIFY(pty->start());
}

void TestChargerCore::cleanup()
{
    // The charger's port and the tool hold the pty ends, so they are closed before the pair. The
    // tool is killed rather than waited for, because a test may leave it in the middle of a
    // recording.
    charger.reset();
    if (tool) {
        tool->kill();
        tool->waitForFinished(3000);
        tool.reset();
    }
    pty.reset();
}

QString TestChargerCore::writeRecording(const QStringList &lines)
{
    const QString path = dir->filePath(QStringLiteral("charge.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // Joins the lines with CR LF and ends with one more, so two lines a and b give "a\r\nb\r\n".
    // Returns an empty path if the file cannot be written.
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path;
}

void TestChargerCore::startCharger(const QString &recording, int intervalMs)
{
    tool.reset(new QProcess);
    tool->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Plays the recording into the charger's end, intervalMs apart. The tool's stderr is
    // forwarded, so its complaints appear in the test log.
    tool->start(toolPath,
        {QStringLiteral("play"), pty->chargerEnd, recording, QStringLiteral("--interval"),
            QString::number(intervalMs)});
    QVERIFY(tool->waitForStarted(5000));
}

void TestChargerCore::sendFromCharger(const QString &line)
{
    // Opened on first use and kept open for the rest of the test, so successive lines go through
    // one port. Cleanup, or a test resetting charger, closes it.
    if (!charger) {
        charger.reset(new QSerialPort(pty->chargerEnd));
        QVERIFY(charger->open(QIODevice::ReadWrite));
    }
    // Each line gets the CR LF ending the recordings use. The write is awaited so the bytes have
    // left before the test starts waiting on the core.
    charger->write(line.toLatin1() + "\r\n");
    QVERIFY(charger->waitForBytesWritten(1000));
}

// A program built on the core alone needs no display: nothing it links draws.
void TestChargerCore::noWidgetLibraryLoaded()
{
    ChargerCore core(dir->path());
    // Connecting first makes the core open its serial port before the memory map is read.
    QVERIFY(core.connectTo(pty->monitorEnd));
    // /proc/self/maps lists every shared library the process has loaded. The names are built from
    // QT_VERSION_MAJOR, libQt<major>Core and so on, to match the Qt this test is built with.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    const QByteArray qt = "libQt" + QByteArray::number(QT_VERSION_MAJOR);
    QVERIFY(loaded.contains(qt + "Core"));
    QVERIFY(loaded.contains(qt + "SerialPort"));
    QVERIFY(!loaded.contains(qt + "Gui"));
    QVERIFY(!loaded.contains(qt + "Widgets"));
}

void TestChargerCore::wholeChargeRecorded()
{
    // Five lines, one of them noise. The last carries the end flags, so the core should take four
    // status lines running from time 0 to 15.
    const QStringList lines {hotLine(0, 200), QStringLiteral("noise of the radio link"),
        hotLine(5, 201), hotLine(10, 202), hotLine(15, 203, QStringLiteral("__E_B"))};
    ChargerCore core(dir->path());
    Observer observer(core);
    QVERIFY(core.connectTo(pty->monitorEnd));
    QCOMPARE(core.status(), QStringLiteral("Connected to ") + pty->monitorEnd);
    // 20 ms between lines keeps the run short.
    startCharger(writeRecording(lines), 20);

    // Waits for the end first, so the full sequence is not compared while playback is still going
    // on.
    QTRY_VERIFY(observer.events.contains(QStringLiteral("ended Completed after 4 lines")));
    QCOMPARE(observer.events,
        QStringList({"started 0", "line 0", "line 5", "line 10", "line 15",
            "ended Completed after 4 lines"}));
    QVERIFY(!core.processRunning());
    QVERIFY(!core.isRecording());
    // The duration is 15 here: the last line's time, with the first line at 0.
    QCOMPARE(core.summary().durationSeconds(), 15);
    // One sample per status line, each the mean 13369 / 4 = 3342 mV.
    QCOMPARE(core.samples(), QList<int>({3342, 3342, 3342, 3342}));
    // The charger's lines, in order, and not the noise between them.
    QCOMPARE(recordedLines(dir->path()), QStringList({lines[0], lines[2], lines[3], lines[4]}));
    // The tool exits by itself with status 0 once the recording has been played.
    QTRY_COMPARE(tool->state(), QProcess::NotRunning);
    QCOMPARE(tool->exitCode(), 0);
}

// The charger answers the stop command at once: its aborted line must end the
// process like any other line, not wait unread in the port's buffer.
void TestChargerCore::guardStopAnsweredAtOnce()
{
    // The temperature guard's action is "stop" and its limit is 30. Lines from time 10 on carry
    // 355, i.e. 35.5 °C in tenths of a degree, which crosses the limit.
    QSettings().setValue(SettingsKeys::guardTemperature, QStringLiteral("stop"));
    QSettings().setValue(SettingsKeys::guardTemperatureMax, 30);
    QStringList lines;
    for (int time = 0; time <= 100; time += 5)
        lines << hotLine(time, time < 10 ? 250 : 355);
    ChargerCore core(dir->path());
    Observer observer(core);
    QVERIFY(core.connectTo(pty->monitorEnd));
    // 300 ms between lines, much slower than the 20 ms elsewhere. The expected events hold the
    // aborted line at time 15 as the last one the core takes.
    startCharger(writeRecording(lines), 300);

    QTRY_VERIFY(observer.events.contains(QStringLiteral("ended Aborted after 4 lines")));
    // The guard is told before the line that crossed it, and "stop 1" means the stop was sent. The
    // aborted line then ends the process as its fourth line.
    QCOMPARE(observer.events,
        QStringList({"started 0", "line 0", "line 5",
            "guard Temperature 35.5 °C above the limit of 30.0 °C stop 1", "line 10", "line 15",
            "ended Aborted after 4 lines"}));
    QTRY_COMPARE(tool->state(), QProcess::NotRunning);
    QCOMPARE(tool->exitCode(), 0);
    // The core's last record carries 'M', the aborted flag that endMarkers maps to Aborted.
    QVERIFY(core.record().flag3 == 'M');
    QVERIFY(!core.isRecording());
    QCOMPARE(recordedLines(dir->path()).size(), 4);
    QVERIFY(recordedLines(dir->path()).last().startsWith(QStringLiteral("#04B07__M_B1")));

    // The charger has nothing more to say: its silence is no lost link.
    for (int tick = 0; tick < 20; ++tick)
        core.link().watchdogTick();
    // Twenty ticks are more than the fifteen after which the silence test sees the status turn to
    // lost. With no process running, no linkLost is emitted.
    QVERIFY(!observer.events.contains(QStringLiteral("link lost")));
}

void TestChargerCore::endMarkers_data()
{
    // Each row pairs the flags of a process's last line with the outcome name the core reports for
    // it.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("completed") << "__E_B"
                               << "Completed";
    QTest::newRow("aborted by the user") << "__M_B"
                                         << "Aborted";
    QTest::newRow("error") << "__S_B"
                           << "Error";
}

void TestChargerCore::endMarkers()
{
    QFETCH(QString, flags);
    QFETCH(QString, outcome);
    ChargerCore core(dir->path());
    Observer observer(core);
    // takeLine feeds lines directly, with no port, and the first line starts a process.
    core.takeLine(hotLine(0, 200));
    QVERIFY(core.processRunning());
    core.takeLine(hotLine(5, 200, flags));
    QVERIFY(!core.processRunning());
    // Both the start line and the end line count, so two lines.
    QCOMPARE(observer.events.last(), QStringLiteral("ended %1 after 2 lines").arg(outcome));
    // The next line, whatever it carries, starts a new process.
    core.takeLine(hotLine(10, 200));
    // After an end, even a plain line starts a new process. The samples then hold only that line's
    // 3342, and the old process's samples are dropped.
    QCOMPARE(
        observer.events.mid(observer.events.size() - 2), QStringList({"started 10", "line 10"}));
    QCOMPARE(core.samples(), QList<int>({3342}));
}

// A process of hours keeps as many samples as the widest graph shows, the newest.
void TestChargerCore::samplesKeepTheWidestGraphWindow()
{
    ChargerCore core(dir->path());
    // Fifty more lines than the history keeps.
    const int lines = ChargerCore::SampleHistoryLength + 50;
    for (int k = 0; k < lines; ++k) {
        // Pack voltages 4 mV apart: the mean cell voltage counts up by one per line.
        core.takeLine(StatusLines::line(
            QStringLiteral("#04C07____B1"), k * 5, 12000 + 4 * k, {3000, 3000, 3000, 3000}));
    }
    QCOMPARE(core.samples().size(), ChargerCore::SampleHistoryLength);
    QCOMPARE(core.samples().first(), 3000 + 50);
    QCOMPARE(core.samples().last(), 3000 + lines - 1);
    QCOMPARE(core.firstSampleNumber(), 50);

    // A new process starts from none.
    core.takeLine(StatusLines::discharge(0));
    // A discharge line starts a new process with one sample, its pack of 13364 over four cells,
    // and the numbering starts from 0 again.
    QCOMPARE(core.samples(), QList<int>({13364 / 4}));
    QCOMPARE(core.firstSampleNumber(), 0);
}

// A subscriber to the status lines finds the record, samples and summary holding the
// line it is told; noise that does not look like a status line is not told.
void TestChargerCore::statusLineToldAfterItsNews()
{
    ChargerCore core(dir->path());
    QStringList told;
    QList<int> samplesSeen;
    QList<int> linesSeen;
    // The slot reads the core while the signal is being emitted, so it shows whether samples and
    // summary already hold the line that is being told.
    connect(&core, &ChargerCore::statusLineTaken, &core, [&](const QString &line) {
        told << line;
        samplesSeen << core.samples().size();
        linesSeen << core.summary().lineCount();
    });
    const QStringList lines {StatusLines::balancing(0), QStringLiteral("AT+noise"),
        QStringLiteral("#04B07 cut short"), StatusLines::balancing(5),
        StatusLines::balancing(10, QStringLiteral("__E_B"))};
    for (const QString &line : lines)
        core.takeLine(line);
    // "AT+noise" is not told. "#04B07 cut short" is told, though it adds nothing.
    QCOMPARE(told, QStringList({lines.at(0), lines.at(2), lines.at(3), lines.at(4)}));
    // The cut-short line leaves both counts at 1. Every full line, the end line included, raises
    // them before it is told.
    QCOMPARE(samplesSeen, QList<int>({1, 1, 2, 3}));
    QCOMPARE(linesSeen, QList<int>({1, 1, 2, 3}));
}

void TestChargerCore::silence_data()
{
    // lost says whether silence must raise linkLost. Only the row with a process still running
    // expects it. Before any line, or after any kind of end, the status still changes but no event
    // is emitted.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("lost");

    QTest::newRow("nothing received") << QStringList() << false;
    QTest::newRow("process running") << QStringList {hotLine(0, 200)} << true;
    QTest::newRow("after the end marker")
        << QStringList {hotLine(0, 200), hotLine(5, 200, QStringLiteral("__E_B"))} << false;
    QTest::newRow("after an aborted process")
        << QStringList {hotLine(0, 200), hotLine(5, 200, QStringLiteral("__M_B"))} << false;
}

void TestChargerCore::silence()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, lost);
    ChargerCore core(dir->path());
    Observer observer(core);
    QVERIFY(core.connectTo(pty->monitorEnd));
    for (const QString &line : lines)
        sendFromCharger(line);
    // Waits until the core has taken the last line, so the ticks start from that state. The flag
    // check tells a running line apart from an end line.
    if (!lines.isEmpty()) {
        QTRY_COMPARE(core.record().cellCount, 4);
        QTRY_COMPARE(core.record().flag3, StatusLines::parsed(lines.last()).flag3);
    }

    // Fourteen ticks leave the status unchanged. The fifteenth turns it to lost, whatever lines
    // came before.
    for (int tick = 0; tick < 14; ++tick)
        core.link().watchdogTick();
    QCOMPARE(core.status(), QStringLiteral("Connected to ") + pty->monitorEnd);
    core.link().watchdogTick();
    QCOMPARE(core.status(), QStringLiteral("Lost connection to the BT."));
    QCOMPARE(observer.events.contains(QStringLiteral("link lost")), lost);

    // A line after the silence brings the status "Reconnected to". linkBack is emitted only in the
    // rows where linkLost was.
    sendFromCharger(hotLine(60, 200));
    QTRY_COMPARE(core.record().time, 60);
    QCOMPARE(core.status(), QStringLiteral("Reconnected to ") + pty->monitorEnd);
    QCOMPARE(observer.events.contains(QStringLiteral("link back")), lost);
}

// A Bluetooth link that drops hangs the port up; the core opens it again as soon
// as the device is back, and the process goes on.
void TestChargerCore::hangUpAndReopen()
{
    ChargerCore core(dir->path());
    Observer observer(core);
    QVERIFY(core.connectTo(pty->monitorEnd));
    sendFromCharger(hotLine(0, 200));
    QTRY_COMPARE(core.record().cellCount, 4);

    // Closing the test's port and stopping socat removes the device, as a dropped Bluetooth link
    // would.
    charger.reset();
    pty->stop();
    QTRY_VERIFY(!core.link().isOpen());
    // The link is closed but still live, and the guard keeps watching, so the core goes on waiting
    // for the device.
    QVERIFY(core.link().isLive());
    QVERIFY(core.isGuarding());

    QVERIFY(pty->start());
    // Reopening can take seconds, hence a 10 s limit instead of the default.
    QTRY_VERIFY_WITH_TIMEOUT(core.link().isOpen(), 10000);
    sendFromCharger(hotLine(5, 200));
    QTRY_COMPARE(core.record().time, 5);
    // The line at time 5 continues the process started at 0, so "started" is told only once.
    QCOMPARE(observer.events.count(QStringLiteral("started 0")), 1);
    QVERIFY(!observer.events.contains(QStringLiteral("started 5")));

    // Unlike the hang-up, an explicit disconnect ends both liveness and guarding.
    core.disconnectLink();
    QVERIFY(!core.link().isLive());
    QVERIFY(!core.isGuarding());
    QCOMPARE(core.status(), QStringLiteral("Disconnect from ") + pty->monitorEnd);
}

void TestChargerCore::replayKeepsTheChargersIntake()
{
    ChargerCore core(dir->path());
    // Two live lines make a running process before the replay starts.
    core.takeLine(hotLine(0, 200));
    core.takeLine(hotLine(5, 200));
    const QString recording
        = writeRecording({StatusLines::discharge(0), StatusLines::discharge(1)});
    // While a discharge recording is replayed, the live process is hidden. processRunning is
    // false, the record shows the replayed discharge, and nothing is recorded.
    QVERIFY(core.startReplay(recording, 1000));
    QVERIFY(!core.processRunning());
    QTRY_COMPARE(core.record().mode, Tervox3Data::Discharge);
    QVERIFY(!core.isRecording());

    // stopReplay brings the live state back: last time 5, 4 cells, two samples and the process
    // running.
    core.stopReplay();
    QCOMPARE(core.record().time, 5);
    QCOMPARE(core.record().cellCount, 4);
    QCOMPARE(core.samples().size(), 2);
    QVERIFY(core.processRunning());

    // For a missing file, startReplay returns false, leaves an error string and starts no replay.
    QVERIFY(!core.startReplay(dir->filePath(QStringLiteral("missing.acp")), 1));
    QVERIFY(!core.replay().errorString().isEmpty());
    QVERIFY(!core.replay().isActive());
}

void TestChargerCore::restartContinuesTheRecording_data()
{
    // files is the number of recordings after the restart. It is one when the charge goes on, and
    // two when time went back (1 after 5) or the mode changed.
    QTest::addColumn<QString>("lineAfterRestart");
    QTest::addColumn<int>("files");

    QTest::newRow("the same charge goes on") << hotLine(60, 200) << 1;
    QTest::newRow("a new charge: time went back") << hotLine(1, 200) << 2;
    QTest::newRow("another mode") << StatusLines::discharge(60) << 2;
}

// The program restarts in the middle of a charge: the charge stays one recording.
void TestChargerCore::restartContinuesTheRecording()
{
    QFETCH(QString, lineAfterRestart);
    QFETCH(int, files);
    const QString folder = dir->filePath(QStringLiteral("recordings"));
    {
        // This core is destroyed at the end of the block without disconnecting, as when the
        // program ends in the middle of a charge.
        ChargerCore before(folder);
        before.setChargerName(QStringLiteral("bench1"));
        QVERIFY(before.connectTo(pty->monitorEnd));
        sendFromCharger(hotLine(0, 200));
        sendFromCharger(hotLine(5, 200));
        QTRY_COMPARE(before.record().time, 5);
        QVERIFY(before.isRecording());
    }
    // Closing the charger's end here makes the next sendFromCharger open it afresh for the second
    // core.
    charger.reset();
    ChargerCore after(folder);
    // Same folder and same charger name as the first core.
    after.setChargerName(QStringLiteral("bench1"));
    QVERIFY(after.connectTo(pty->monitorEnd));
    sendFromCharger(lineAfterRestart);
    QTRY_COMPARE(after.record().time, StatusLines::parsed(lineAfterRestart).time);
    // The second core's link ends before the files are counted.
    after.disconnectLink();

    const QStringList names = QDir(folder).entryList({QStringLiteral("*.acp")}, QDir::Files);
    QCOMPARE(names.size(), files);
    // With one file, the lines from before and after the restart follow on in it.
    if (files == 1) {
        QCOMPARE(recordedLines(folder),
            QStringList({hotLine(0, 200), hotLine(5, 200), lineAfterRestart}));
    }
}

// Runs with a QCoreApplication, consistent with noWidgetLibraryLoaded, which requires that no Gui
// library is loaded.
QTEST_GUILESS_MAIN(TestChargerCore)
#include "tst_chargercore.moc"
