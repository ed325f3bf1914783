/*
 * Tests the replay of recorded charger lines, through RecordingReplay alone and through
 * MainDialog. Helpers build status lines with StatusLines, write them as CRLF-terminated .acp
 * files into a temporary folder, and read the window back by object name: tabs, labels, status
 * text, menu actions and the end-of-process box. The tests compare a replay with the same lines
 * sent over a pseudo-terminal link, then cover pausing, changing speed, jumping to the end,
 * stopping, refusals, line ranges and a start that is found in the background. Each test starts
 * from cleared settings, so options such as recordProcesses or demoMode set by one test do not
 * carry over to the next.
 */
#include "maindialog.h"
#include "processrecorder.h"
#include "ptypair.h"
#include "recordingfolder.h"
#include "recordingreplay.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSerialPort>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {

QTabWidget *tabsOf(const MainDialog &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
}

QStringList tabTitles(const MainDialog &window)
{
    QStringList titles;
    for (int i = 0; i < tabsOf(window)->count(); ++i)
        titles << tabsOf(window)->tabText(i);
    return titles;
}

// Every read-out of every tab shown, by object name: what the user sees.
// What each tab shows when the user chooses it: a screen behind another tab brings
// its read-outs up to date only when it comes to the front.
QStringList readOuts(const MainDialog &window)
{
    QTabWidget *tabs = tabsOf(window);
    // The current tab is remembered before the loop and put back after it, so calling readOuts
    // does not change which tab is in front; the tests compare currentIndex after calling it.
    const int current = tabs->currentIndex();
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) {
        // The tab is brought to the front before its labels are read, because its read-outs are
        // brought up to date only then.
        tabs->setCurrentIndex(i);
        for (const QLabel *label : tabs->widget(i)->findChildren<QLabel *>())
            texts << label->objectName() + QLatin1Char('=') + label->text();
    }
    tabs->setCurrentIndex(current);
    return texts;
}

QString statusText(const MainDialog &window)
{
    return window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text();
}

QStringList menuBarTexts(const MainDialog &window)
{
    QStringList texts;
    // Ampersands are removed so that a menu titled "&Quit" compares as "Quit".
    for (const QAction *action : window.menuBar()->actions())
        texts << QString(action->text()).remove(QLatin1Char('&'));
    return texts;
}

QAction *action(const MainDialog &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// A menu item by its text.
QAction *namedAction(const MainDialog &window, const QString &text)
{
    // The first action whose text, without ampersands, matches is returned, and null if none
    // matches; this finds the speed items ("60×", "1×", "fastest") and "One Cell", which have no
    // object name the tests use.
    for (QAction *candidate : window.findChildren<QAction *>()) {
        if (QString(candidate->text()).remove(QLatin1Char('&')) == text)
            return candidate;
    }
    return nullptr;
}

QString boxText(const MainDialog &window)
{
    // Title, text and informative text are joined with '|'. With no end-of-process box the result
    // is empty, so isEmpty() tells whether a box is shown.
    const QMessageBox *box = window.endOfProcessBox();
    return box ? box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
            + box->informativeText()
               : QString();
}

// Line i is at time 5·i s with pack voltage 13200 + 10·i mV and temperature 250 + i. Every line
// has the "____B" flags except the last, which gets endFlags. For example, count 9 gives times 0
// to 40 s and a last voltage of 13280.
QStringList chargeLines(int count, const QString &endFlags)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const QString header = QStringLiteral("#04C07")
            + (last ? endFlags : QStringLiteral("____B")) + QStringLiteral("2");
        lines << StatusLines::line(header, i * 5, 13200 + i * 10,
            {3300 + i * 3, 3301 + i * 2, 3299 + i * 3, 3300 + i * 2}, 2000, 250 + i, i * 14);
    }
    return lines;
}

// A charge aborted by the user, a line of garbage, then a charge that completes.
QStringList twoProcesses()
{
    QStringList lines = chargeLines(6, QStringLiteral("__M_B"));
    lines << QStringLiteral("#04C07____B2,garbage");
    lines << chargeLines(9, QStringLiteral("__EEB"));
    return lines;
}

QStringList dischargeLines(int count)
{
    QStringList lines;
    // Lines are 5 s apart, and only the last one carries the "__M__" flags.
    for (int i = 0; i < count; ++i)
        lines << StatusLines::discharge(
            i * 5, i == count - 1 ? QStringLiteral("__M__") : QStringLiteral("_____"));
    return lines;
}

} // namespace

class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fastestReplayShowsWhatTheLiveLinkShows();
    void replayRecordsNothing();
    void pauseResumeAndSpeedChange();
    void jumpToEndPlaysTheRestAtOnce();
    void stopGivesTheWindowBackItsState();
    void refusedWhileConnected();
    void oneProcessOfAFile();
    void unreadableFileIsRefused();
    void specialFileIsRefused();
    void demoWaitsForTheReplay();
    void farStartIsFoundInTheBackground_data();
    void farStartIsFoundInTheBackground();

private:
    QString writeRecording(const QString &name, const QStringList &lines);
    // A charge of `count` lines after a first process that fills more than what load()
    // scans itself; the line number of the charge's first line in *firstLine.
    QString writeFarProcess(int count, qint64 *firstLine);
    // One temporary folder is shared by every test. A recording written under a name it already
    // used replaces the earlier file.
    QTemporaryDir dir;
};

void TestReplay::initTestCase()
{
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    TestSupport::isolateSettings();
    QVERIFY(dir.isValid());
}

void TestReplay::init()
{
    TestSupport::clearSettings();
}

QString TestReplay::writeRecording(const QString &name, const QStringList &lines)
{
    // Returns an empty path if the file cannot be created. Each line is written as Latin-1
    // followed by CRLF.
    const QString path = dir.filePath(name + QLatin1String(".acp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (const QString &line : lines)
        file.write(line.toLatin1() + "\r\n");
    return path;
}

QString TestReplay::writeFarProcess(int count, qint64 *firstLine)
{
    const QString path = dir.filePath(QStringLiteral("far.acp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // Balancing lines fill the file past what load() scans itself, by at least 1000 lines, so the
    // charge's start has to be found in the background.
    const QByteArray filler = StatusLines::balancing(5).toLatin1() + "\r\n";
    const qint64 fillerLines = RecordingReplay::LoadScanBytes / filler.size() + 1000;
    QByteArray block;
    for (int i = 0; i < 1000; ++i)
        block += filler;
    for (qint64 written = 0; written < fillerLines; written += 1000)
        file.write(block);
    *firstLine = (fillerLines + 999) / 1000 * 1000 + 1;
    for (const QString &line : chargeLines(count, QStringLiteral("__EEB")))
        file.write(line.toLatin1() + "\r\n");
    return path;
}

void TestReplay::farStartIsFoundInTheBackground_data()
{
    // played is how many lineDue signals the row expects. "past" moves the range 100 lines beyond
    // the start of the 9-line charge, so no line falls inside it.
    QTest::addColumn<QString>("action"); // what the user does while the start is looked for
    QTest::addColumn<int>("played");
    QTest::newRow("nothing") << "nothing" << 9;
    QTest::newRow("jump to end") << "jump" << 9;
    QTest::newRow("pause, then resume") << "pause" << 9;
    QTest::newRow("stop") << "stop" << 0;
    QTest::newRow("range past the end") << "past" << 0;
}

// A process far into a huge recording: load() passes the first megabytes itself and
// leaves the rest to the background, so the window is not held up; the replay then
// plays exactly the process's lines.
void TestReplay::farStartIsFoundInTheBackground()
{
    QFETCH(QString, action);
    QFETCH(int, played);
    qint64 first = 0;
    const QString path = writeFarProcess(9, &first);
    const QStringList charge = chargeLines(9, QStringLiteral("__EEB"));
    // The range first + offset to first + offset + 8 is inclusive: the charge's 9 lines when
    // offset is 0.
    const qint64 offset = action == QLatin1String("past") ? 100 : 0;

    RecordingReplay replay;
    QSignalSpy lines(&replay, &RecordingReplay::lineDue);
    QVERIFY(replay.load(path, first + offset, first + offset + 8));
    // Right after load() the start is still being looked for, because it lies past the bytes
    // load() scans itself.
    QVERIFY(replay.isSeeking());
    replay.start(ReplayClock::Fastest);
    QCOMPARE(replay.state(), RecordingReplay::Playing);
    if (action == QLatin1String("jump")) {
        replay.jumpToEnd();
    } else if (action == QLatin1String("pause")) {
        replay.pause();
        // The search finishes while the replay is paused, yet the state stays Paused and no line
        // has been emitted before resume().
        QTRY_VERIFY(!replay.isSeeking());
        QCOMPARE(replay.state(), RecordingReplay::Paused);
        QCOMPARE(lines.size(), 0);
        replay.resume();
    } else if (action == QLatin1String("stop")) {
        replay.stop();
        QCOMPARE(replay.state(), RecordingReplay::Idle);
        // Waiting 200 ms checks that the background search, when it ends, does not bring a stopped
        // replay back to Playing.
        QTest::qWait(200);
        QCOMPARE(replay.state(), RecordingReplay::Idle);
    }
    if (action != QLatin1String("stop"))
        QTRY_COMPARE(replay.state(), RecordingReplay::Finished);
    QCOMPARE(lines.size(), played);
    // The first argument of each lineDue signal must be the charge's line text, in file order.
    for (int i = 0; i < played; ++i)
        QCOMPARE(lines.at(i).at(0).toString(), charge.at(i));
}

void TestReplay::fastestReplayShowsWhatTheLiveLinkShows()
{
    const QStringList lines = twoProcesses();
    const QString path = writeRecording(QStringLiteral("two-charges"), lines);

    MainDialog replayed;
    // The replay runs at the fastest speed, and its result is then compared with a live window fed
    // the same lines over the pseudo-terminal.
    QVERIFY(replayed.startReplay(path, ReplayClock::Fastest));
    QCOMPARE(statusText(replayed), QStringLiteral("Replay two-charges fastest"));
    QTRY_COMPARE(replayed.recordingReplay().state(), RecordingReplay::Finished);
    // linesPlayed counts all 16 lines, the garbage line included.
    QCOMPARE(replayed.recordingReplay().linesPlayed(), lines.size());
    QCOMPARE(statusText(replayed), QStringLiteral("Replay two-charges fastest, ended"));

    PtyPair pty(dir.path());
    QVERIFY(pty.start());
    // The live window connects to the monitor end of the pair, and the test writes as the charger
    // on the other end.
    QSettings().setValue(SettingsKeys::btPort, pty.monitorEnd);
    MainDialog live;
    QVERIFY(QMetaObject::invokeMethod(&live, "onConnect"));
    QSerialPort charger(pty.chargerEnd);
    QVERIFY(charger.open(QIODevice::ReadWrite));
    charger.write(lines.join(QLatin1String("\r\n")).toLatin1() + "\r\n");
    QVERIFY(charger.waitForBytesWritten(1000));
    // QTRY waits because serial data reaches the live window asynchronously; the two records match
    // once the last line has been parsed.
    QTRY_COMPARE(live.record().toString(), replayed.record().toString());

    QCOMPARE(replayed.sampleHistory(), live.sampleHistory());
    // The aborted charge's six lines are not part of it: the history holds the second process
    // alone.
    QCOMPARE(replayed.sampleHistory().size(), 9); // every line of the completed charge
    QCOMPARE(tabTitles(replayed), tabTitles(live));
    QCOMPARE(tabsOf(replayed)->currentIndex(), tabsOf(live)->currentIndex());
    QCOMPARE(readOuts(replayed), readOuts(live));
    QVERIFY(!boxText(live).isEmpty());
    QCOMPARE(boxText(replayed), boxText(live));
    QVERIFY(boxText(replayed).contains(QStringLiteral("Process completed.")));
}

void TestReplay::replayRecordsNothing()
{
    // Recording of processes is turned on, yet the folder listing must stay the same after the
    // replay.
    QSettings().setValue(SettingsKeys::recordProcesses, true);
    const QString path = writeRecording(QStringLiteral("records"), twoProcesses());
    const QDir recordings(ProcessRecorder::defaultFolder());
    const QStringList before = recordings.entryList(QDir::Files);

    MainDialog window;
    QVERIFY(window.startReplay(path, ReplayClock::Fastest));
    QTRY_COMPARE(window.recordingReplay().state(), RecordingReplay::Finished);
    QCOMPARE(QDir(ProcessRecorder::defaultFolder()).entryList(QDir::Files), before);
}

void TestReplay::pauseResumeAndSpeedChange()
{
    // 5 s between lines: 83 ms at 60x.
    const QString path
        = writeRecording(QStringLiteral("slow"), chargeLines(40, QStringLiteral("__EEB")));
    MainDialog window;
    QVERIFY(window.startReplay(path, 60));
    QCOMPARE(statusText(window), QStringLiteral("Replay slow 60×"));
    QCOMPARE(menuBarTexts(window), (QStringList {"Quit", "Menu", "Replay"}));
    QVERIFY(!action(window, "actionReplay")->isEnabled());
    QVERIFY(namedAction(window, QStringLiteral("60×"))->isChecked());
    // At 60× a line comes about every 83 ms, so at least two lines are played before the pause.
    QTRY_VERIFY(window.recordingReplay().linesPlayed() >= 2);

    action(window, "actionReplayPause")->trigger();
    QCOMPARE(window.recordingReplay().state(), RecordingReplay::Paused);
    QCOMPARE(statusText(window), QStringLiteral("Replay slow 60×, paused"));
    const int pausedAt = window.recordingReplay().linesPlayed();
    const int pausedTime = window.record().time;
    // At 60× a 400 ms wait would play about four more lines if the pause did not hold.
    QTest::qWait(400);
    QCOMPARE(window.recordingReplay().linesPlayed(), pausedAt);
    QCOMPARE(window.record().time, pausedTime);

    // A new speed while paused applies when the replay goes on.
    namedAction(window, QStringLiteral("1×"))->trigger();
    QCOMPARE(statusText(window), QStringLiteral("Replay slow 1×, paused"));
    action(window, "actionReplayPause")->trigger();
    QCOMPARE(window.recordingReplay().state(), RecordingReplay::Playing);
    // At 1× the lines are 5 s apart, so in 300 ms at most one more line can come.
    QTest::qWait(300);
    QVERIFY(window.recordingReplay().linesPlayed() <= pausedAt + 1);

    namedAction(window, QStringLiteral("fastest"))->trigger();
    QCOMPARE(statusText(window), QStringLiteral("Replay slow fastest"));
    QTRY_COMPARE(window.recordingReplay().state(), RecordingReplay::Finished);
    QCOMPARE(window.recordingReplay().linesPlayed(), 40);
    // The last of 40 lines is at 39 · 5 = 195 s.
    QCOMPARE(window.record().time, 39 * 5);
    QVERIFY(boxText(window).contains(QStringLiteral("Process completed.")));
    // Pause is disabled once the replay has finished.
    QVERIFY(!action(window, "actionReplayPause")->isEnabled());
}

void TestReplay::jumpToEndPlaysTheRestAtOnce()
{
    const QString path
        = writeRecording(QStringLiteral("long"), chargeLines(500, QStringLiteral("__EEB")));
    MainDialog window;
    QVERIFY(window.startReplay(path, 1));
    // At 1× the second line is 5 s away, so waiting for exactly one played line is stable.
    QTRY_COMPARE(window.recordingReplay().linesPlayed(), 1);
    action(window, "actionReplayEnd")->trigger();
    // Checked right after trigger() without QTRY: the other 499 lines are played before trigger()
    // returns.
    QCOMPARE(window.recordingReplay().linesPlayed(), 500);
    QCOMPARE(window.recordingReplay().state(), RecordingReplay::Finished);
    QCOMPARE(window.sampleHistory().size(), 500);
    QVERIFY(boxText(window).contains(QStringLiteral("Process completed.")));
    // The status keeps the chosen speed after the replay ends.
    QCOMPARE(statusText(window), QStringLiteral("Replay long 1×, ended"));
}

void TestReplay::stopGivesTheWindowBackItsState()
{
    MainDialog window;
    window.show();
    // A balancing process under way, the Balancer tab chosen, one cell per read-out.
    for (int time = 0; time <= 10; time += 5)
        QVERIFY(QMetaObject::invokeMethod(
            &window, "parseData", Q_ARG(QString, StatusLines::balancing(time))));
    tabsOf(window)->setCurrentIndex(2);
    namedAction(window, QStringLiteral("One Cell"))->trigger();
    const QString record = window.record().toString();
    const QList<int> samples = window.sampleHistory();
    const QStringList titles = tabTitles(window);
    const QStringList shown = readOuts(window);
    const QString status = statusText(window);

    const QString path = writeRecording(QStringLiteral("discharge"), dischargeLines(12));
    QVERIFY(window.startReplay(path, ReplayClock::Fastest));
    QTRY_COMPARE(window.recordingReplay().state(), RecordingReplay::Finished);
    // The discharge replay replaces the tabs with Data and Graph only.
    QCOMPARE(tabTitles(window), (QStringList {"Data", "Graph"}));
    QVERIFY(window.endOfProcessBox());

    // Stopping removes the end box and the Replay menu and restores the record, history, tabs,
    // chosen tab, read-outs and status saved above.
    action(window, "actionReplayStop")->trigger();
    QCOMPARE(window.recordingReplay().state(), RecordingReplay::Idle);
    QVERIFY(!window.endOfProcessBox());
    QCOMPARE(window.record().toString(), record);
    QCOMPARE(window.sampleHistory(), samples);
    QCOMPARE(tabTitles(window), titles);
    QCOMPARE(tabsOf(window)->currentIndex(), 2);
    QCOMPARE(readOuts(window), shown);
    QCOMPARE(statusText(window), status);
    QCOMPARE(menuBarTexts(window), (QStringList {"Quit", "Menu"}));
    QVERIFY(action(window, "actionReplay")->isEnabled());

    // The process under way goes on: its next line starts nothing new.
    QVERIFY(QMetaObject::invokeMethod(
        &window, "parseData", Q_ARG(QString, StatusLines::balancing(15))));
    QCOMPARE(tabsOf(window)->currentIndex(), 2);
    QCOMPARE(window.sampleHistory().size(), samples.size() + 1);
}

void TestReplay::refusedWhileConnected()
{
    PtyPair pty(dir.path());
    QVERIFY(pty.start());
    QSettings().setValue(SettingsKeys::btPort, pty.monitorEnd);
    const QString path
        = writeRecording(QStringLiteral("refused"), chargeLines(3, QStringLiteral("__EEB")));
    MainDialog window;
    QVERIFY(QMetaObject::invokeMethod(&window, "onConnect"));
    const QString connected = statusText(window);
    QCOMPARE(connected, QStringLiteral("Connected to ") + pty.monitorEnd);

    // While connected, startReplay returns false and shows a visible refusal box named
    // replayRefusal. The record stays the default one.
    QVERIFY(!window.startReplay(path, 60));
    auto *refusal = window.findChild<QMessageBox *>(QStringLiteral("replayRefusal"));
    QVERIFY(refusal);
    QVERIFY(refusal->isVisible());
    QVERIFY(refusal->text().contains(QStringLiteral("Disconnect first")));
    refusal->close();
    QCOMPARE(window.recordingReplay().state(), RecordingReplay::Idle);
    QCOMPARE(statusText(window), connected);
    QCOMPARE(window.record().toString(), Tervox3Data().toString());

    // The menu item refuses before asking for a file.
    QTRY_VERIFY(!window.findChild<QMessageBox *>(QStringLiteral("replayRefusal")));
    action(window, "actionReplay")->trigger();
    QVERIFY(window.findChild<QMessageBox *>(QStringLiteral("replayRefusal")));
    QCOMPARE(window.recordingReplay().state(), RecordingReplay::Idle);

    // Disconnected, the same file replays.
    QVERIFY(QMetaObject::invokeMethod(&window, "onDisconnect"));
    QVERIFY(window.startReplay(path, 60));
}

// Lines 8 to 16 of the file: the completed charge alone.
void TestReplay::oneProcessOfAFile()
{
    const QStringList lines = twoProcesses();
    const QString path = writeRecording(QStringLiteral("second-only"), lines);
    MainDialog window;
    QVERIFY(window.startReplay(path, ReplayClock::Fastest, 8, 16));
    QTRY_COMPARE(window.recordingReplay().state(), RecordingReplay::Finished);
    // The window ends on the last line's record, and its history holds the charge's 9 samples.
    QCOMPARE(window.recordingReplay().linesPlayed(), 9);
    QCOMPARE(window.record().toString(), StatusLines::parsed(lines.last()).toString());
    QCOMPARE(window.sampleHistory().size(), 9);
    QVERIFY(boxText(window).contains(QStringLiteral("Process completed.")));
    // A range with no line in it is refused as an empty file.
    QVERIFY(!window.startReplay(path, ReplayClock::Fastest, 40, 50));
}

void TestReplay::unreadableFileIsRefused()
{
    const QString empty = writeRecording(QStringLiteral("empty"), {});
    MainDialog window;
    // A missing file gets a "Cannot open" refusal, and an empty file is refused as well. Both
    // leave the replay Idle and the status unchanged.
    QVERIFY(!window.startReplay(dir.filePath(QStringLiteral("missing.acp")), 60));
    auto *refusal = window.findChild<QMessageBox *>(QStringLiteral("replayRefusal"));
    QVERIFY(refusal);
    QVERIFY(refusal->text().contains(QStringLiteral("Cannot open")));
    QVERIFY(!window.startReplay(empty, 60));
    QCOMPARE(window.recordingReplay().state(), RecordingReplay::Idle);
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));
}

// A FIFO would block the open and /dev/zero would never end: both are refused at once,
// with the reason.
void TestReplay::specialFileIsRefused()
{
    // The names of the special files created in the folder; the test is skipped when none could be
    // made.
    const QStringList special = RecordingFolder::writeSpecialFiles(dir.path());
    if (special.isEmpty())
        QSKIP("no FIFOs or /dev/zero on this system");
    for (const QString &name : special) {
        RecordingReplay replay;
        // load() fails at once for each special file, naming its path and the reason, and the
        // replay stays Idle.
        QVERIFY(!replay.load(dir.filePath(name)));
        QCOMPARE(replay.errorString(),
            QStringLiteral("Cannot open %1: not a regular file").arg(dir.filePath(name)));
        QCOMPARE(replay.state(), RecordingReplay::Idle);
    }
}

void TestReplay::demoWaitsForTheReplay()
{
    // With demo mode on, the demo timer runs from construction. Starting a replay stops it, and
    // stopReplay starts it again and puts the demo status back.
    QSettings().setValue(SettingsKeys::demoMode, true);
    MainDialog window;
    auto *demoTimer = window.findChild<QTimer *>(QStringLiteral("demoTimer"));
    QVERIFY(demoTimer->isActive());
    const QString path
        = writeRecording(QStringLiteral("in-demo"), chargeLines(3, QStringLiteral("__EEB")));
    QVERIFY(window.startReplay(path, ReplayClock::Fastest));
    QVERIFY(!demoTimer->isActive());
    QTRY_COMPARE(window.recordingReplay().state(), RecordingReplay::Finished);
    window.stopReplay();
    QVERIFY(demoTimer->isActive());
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
}

// QTEST_MAIN creates a QApplication, which MainDialog's widgets need; this differs from the
// GUI-less main of the thinner test.
QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
