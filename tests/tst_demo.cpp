/*
 * Drives the main dialog's demo mode one step at a time: each test stores settings, builds a
 * MainDialog and invokes the replay slots directly instead of waiting for the timers. A recording
 * is chosen from the stored key or from the start options. It may be a named recording, a short
 * name, a file, a pipe or an endless device. The tests check the order of replayed records, the
 * pause after the last line and the restart, the end-of-process box, and that reading never stalls
 * the window. Settings are isolated once and cleared before each test, with demo mode switched on.
 */
#include "maindialog.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

QString statusText(const MainDialog &window)
{
    // The status text is how the tests tell replay ("Tervox 3 demo mode") from the pause ("Not
    // connected.").
    return window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text();
}

QTimer *demoTimer(const MainDialog &window)
{
    return window.findChild<QTimer *>(QStringLiteral("demoTimer"));
}

// One replay step, as the 2-second timer would make it.
void tick(MainDialog &window)
{
    // Calling the slot by name runs one step at once; the QVERIFY fails if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(&window, "demoTimer5sTick"));
}

void endPause(MainDialog &window)
{
    // Ends the pause between passes at once, in place of the pause timer.
    QVERIFY(QMetaObject::invokeMethod(&window, "demoTimer20sTick"));
}

} // namespace

class TestDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void replaysLinesInOrderThenPausesAndRestarts();
    void pauseLastsTenSeconds();
    void twelveCellWrapAroundIsALostEnd();
    void recordingChoice_data();
    void recordingChoice();
    void missingFileGivesEmptyRecording();
    void commandLineRecordingWinsAndIsNotStored();
    void recordingIsReadAsTheReplayGoes();
    void pipeThatStaysOpenDoesNotHoldTheWindow();
    void endlessDevices_data();
    void endlessDevices();

private:
    QString writeRecording(const QStringList &lines);
    QTemporaryDir dir;
};

void TestDemo::initTestCase()
{
    // The temporary directory holds the recording files and the pipe that the tests create.
    QVERIFY(dir.isValid());
    TestSupport::isolateSettings();
    // The diagnostics checked here are debug output, silent unless asked for.
    QLoggingCategory::setFilterRules(
        QStringLiteral("tervox3.process.debug=true\ntervox3.recordings.debug=true"));
}

void TestDemo::init()
{
    TestSupport::clearSettings();
    // Each test starts from empty settings with only demo mode on; tests that need a recording
    // store it before building the window.
    QSettings().setValue(SettingsKeys::demoMode, true);
}

QString TestDemo::writeRecording(const QStringList &lines)
{
    // Every call writes the same file and truncates it, so a test sees only its latest recording.
    const QString path = dir.filePath(QStringLiteral("own.acp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    for (const QString &line : lines)
        file.write(line.toLatin1() + "\r\n");
    return path;
}

void TestDemo::replaysLinesInOrderThenPausesAndRestarts()
{
    // Three balancing lines at times 0, 5 and 10; after the third, with its extra argument, the
    // end-of-process box reads "Process aborted by user."
    const QString path = writeRecording({StatusLines::balancing(0), StatusLines::balancing(5),
        StatusLines::balancing(10, QStringLiteral("__M_B"))});
    QSettings().setValue(SettingsKeys::testData, path);
    MainDialog window;
    window.show();
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
    QVERIFY(demoTimer(window)->isActive());
    // A replay step every 2000 ms.
    QCOMPARE(demoTimer(window)->interval(), 2000);

    // Each tick replays exactly one line, so the record's time follows the file: 0, 5, 10.
    for (int time : {0, 5, 10}) {
        tick(window);
        QCOMPARE(window.record().time, time);
    }
    // Held by QPointer so the test can later see the box object destroyed.
    QPointer<QMessageBox> box = window.endOfProcessBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Process aborted by user."));

    // Exhausted: the pause begins.
    tick(window);
    // A tick past the last line stops the timer and shows the disconnected status for the pause.
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));
    QVERIFY(!demoTimer(window)->isActive());

    endPause(window);
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
    QVERIFY(demoTimer(window)->isActive());
    QCOMPARE(demoTimer(window)->interval(), 2000);

    // The first line of the next pass starts a new process and closes the box.
    tick(window);
    QCOMPARE(window.record().time, 0);
    QVERIFY(!window.endOfProcessBox());
    // QTRY_VERIFY runs the event loop until the box object is gone.
    QTRY_VERIFY(box.isNull());
    // The new process starts a fresh history holding only this sample.
    QCOMPARE(window.sampleHistory().size(), 1);
}

void TestDemo::pauseLastsTenSeconds()
{
    // One line: the first tick replays it and the second finds the end and starts the pause.
    QSettings().setValue(SettingsKeys::testData, writeRecording({StatusLines::balancing(0)}));
    MainDialog window;
    tick(window);
    tick(window);
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));
    // Still paused after 9 s of real time and resumed within 3 more seconds, so the pause lasts
    // between 9 and 12 s.
    QTest::qWait(9000);
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(window), QStringLiteral("Tervox 3 demo mode"), 3000);
    QVERIFY(demoTimer(window)->isActive());
}

void TestDemo::twelveCellWrapAroundIsALostEnd()
{
    // A named recording rather than a file path.
    QSettings().setValue(SettingsKeys::testData, QStringLiteral("Charge 12xLiFe"));
    MainDialog window;
    // 179 ticks replay 179 samples of the twelve-cell charge, reaching time 835 with no
    // end-of-process box.
    for (int i = 0; i < 179; ++i)
        tick(window);
    QCOMPARE(window.record().cellCount, 12);
    QCOMPARE(window.record().time, 835);
    QCOMPARE(window.sampleHistory().size(), 179);
    QVERIFY(!window.endOfProcessBox());

    // Tick 180 reaches the end and the pause is cut short. The next pass's first line then starts
    // a new process although the previous one never ended, and for that the window logs the debug
    // message that ignoreMessage expects.
    tick(window);
    endPause(window);
    QTest::ignoreMessage(QtDebugMsg, "zgubiona byla");
    tick(window);
    QCOMPARE(window.record().time, 0);
    QCOMPARE(window.sampleHistory().size(), 1);
}

void TestDemo::recordingChoice_data()
{
    QTest::addColumn<QString>("testData");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("mode");
    // With no key stored, the window falls back to a four-cell balancing recording.
    QTest::newRow("default") << QString() << 4 << int(Tervox3Data::Balancing);
    QTest::newRow("Charge 4xLiFe") << "Charge 4xLiFe" << 4 << int(Tervox3Data::Charge);
    QTest::newRow("Discharge 4xLiFe") << "Discharge 4xLiFe" << 4 << int(Tervox3Data::Discharge);
    QTest::newRow("Charge 12xLiFe") << "Charge 12xLiFe" << 12 << int(Tervox3Data::Charge);
    QTest::newRow("Charge 8xNiCd") << "Charge 8xNiCd" << 8 << int(Tervox3Data::Charge);
    // The short names, as the command-line tool takes them.
    QTest::newRow("B04-7") << "B04-7" << 4 << int(Tervox3Data::Balancing);
    QTest::newRow("C04-7") << "C04-7" << 4 << int(Tervox3Data::Charge);
    QTest::newRow("D04-7") << "D04-7" << 4 << int(Tervox3Data::Discharge);
    QTest::newRow("C12-7") << "C12-7" << 12 << int(Tervox3Data::Charge);
    QTest::newRow("C08-1") << "C08-1" << 8 << int(Tervox3Data::Charge);
}

void TestDemo::recordingChoice()
{
    QFETCH(QString, testData);
    // The default row leaves the key unset, as init cleared it.
    if (!testData.isEmpty())
        QSettings().setValue(SettingsKeys::testData, testData);
    MainDialog window;
    tick(window);
    // One tick is enough to read the cell count and mode of the first line.
    QTEST(int(window.record().cellCount), "cellCount");
    QTEST(int(window.record().mode), "mode");
}

void TestDemo::missingFileGivesEmptyRecording()
{
    // A name that differs from a recording only in letter case is a file name.
    QSettings().setValue(SettingsKeys::testData, QStringLiteral("balancing 4xlife"));
    // Registered before the window is built, so the message may come from the constructor; the
    // file name appears quoted in it.
    QTest::ignoreMessage(QtDebugMsg, "nie można otworzyć pliku  \"balancing 4xlife\"");
    MainDialog window;
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
    // An unopened file acts as an empty recording: the first tick already reaches the end and
    // pauses, and no cell type is set.
    tick(window);
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));
    QCOMPARE(window.record().cellType, Tervox3Data::CellTypeNone);
}

// The window opens the recording but reads a line only when it replays it: what the
// file holds by then is what plays.
void TestDemo::recordingIsReadAsTheReplayGoes()
{
    const QString path = writeRecording({StatusLines::balancing(0), StatusLines::balancing(5)});
    QSettings().setValue(SettingsKeys::testData, path);
    MainDialog window;
    QFile file(path);
    // The file is rewritten after the window opened it; the replay must show the new discharge
    // lines, not the balancing ones first written.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(StatusLines::discharge(0).toLatin1() + "\r\n" + StatusLines::discharge(5).toLatin1()
        + "\r\n");
    file.close();

    tick(window);
    QCOMPARE(int(window.record().mode), int(Tervox3Data::Discharge));
    tick(window);
    QCOMPARE(window.record().time, 5);
    // Two lines were replayed, so the third tick finds the end.
    tick(window);
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));
}

// A pipe whose writer never closes it: the lines it has sent play, and the window
// does not wait for an end that never comes.
void TestDemo::pipeThatStaysOpenDoesNotHoldTheWindow()
{
    const QString fifo = dir.filePath(QStringLiteral("charger.fifo"));
    // A named pipe, opened by path like any file.
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString lines = writeRecording(
        {StatusLines::balancing(0), StatusLines::balancing(5), StatusLines::balancing(10)});
    QProcess writer;
    // The shell opens the pipe for writing as descriptor 3 and copies the three lines into it. It
    // then execs sleep, which keeps the descriptor open for 60 s, so the reader never sees end of
    // file.
    writer.start(QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("exec 3>\"$2\"; cat \"$1\" >&3; exec sleep 60"),
            QStringLiteral("sh"), lines, fifo});
    QVERIFY(writer.waitForStarted());
    // The writer is killed when the test returns, even on failure, so it does not outlive the
    // test.
    const auto stopWriter = qScopeGuard([&] {
        writer.kill();
        writer.waitForFinished();
    });
    QSettings().setValue(SettingsKeys::testData, fifo);

    QElapsedTimer clock;
    clock.start();
    MainDialog window;
    // Building the window must return well before the writer's 60 s are up; 30 s is the bound.
    QVERIFY2(clock.elapsed() < 30000, "the window waited for the end of the pipe");
    for (int time : {0, 5, 10}) {
        tick(window);
        QCOMPARE(window.record().time, time);
    }
}

// Devices without end, one without line feeds: each replayed line costs a bounded
// read, and the replay never reaches an end.
void TestDemo::endlessDevices_data()
{
    QTest::addColumn<QString>("device");
    // /dev/zero gives endless zero bytes with no line feeds; /dev/urandom gives random bytes with
    // line feeds only by chance.
    QTest::newRow("zeros") << QStringLiteral("/dev/zero");
    QTest::newRow("random bytes") << QStringLiteral("/dev/urandom");
}

void TestDemo::endlessDevices()
{
    QFETCH(QString, device);
    if (!QFileInfo::exists(device))
        QSKIP("no such device on this system");
    QSettings().setValue(SettingsKeys::testData, device);
    MainDialog window;
    // 50 steps each read from the device; with no end reached, the demo status and the running
    // timer remain.
    for (int i = 0; i < 50; ++i)
        tick(window);
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
    QVERIFY(demoTimer(window)->isActive());
}

// --demo on the command line: demo mode with that recording, even when the store
// says neither, and the store stays as it was.
void TestDemo::commandLineRecordingWinsAndIsNotStored()
{
    QSettings().setValue(SettingsKeys::demoMode, false);
    QSettings().setValue(SettingsKeys::testData, QStringLiteral("Charge 8xNiCd"));
    StartOptions start;
    // The start options name a twelve-cell resource recording and ask to connect, while the store
    // says demo off and an eight-cell recording.
    start.demoRecording = QStringLiteral(":/files/C12-7.acp");
    start.connect = true;
    MainDialog window(start);
    // The demo status already shows after construction.
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
    window.show();
    tick(window);
    QCOMPARE(int(window.record().cellCount), 12);
    // Demo mode never opens the port, not even when asked to connect.
    QTest::qWait(50);
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
    // The command-line choice leaves both stored values unchanged.
    QCOMPARE(QSettings().value(SettingsKeys::demoMode).toBool(), false);
    QCOMPARE(QSettings().value(SettingsKeys::testData).toString(), QStringLiteral("Charge 8xNiCd"));
}

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
