/*
 * Tests how MainDialog watches a running charge: guards that stop the charger or only warn, the
 * alarm when the link goes quiet, greying of stale read-outs, and the question asked before
 * closing during a live process. init gives every test its own pseudo-terminal pair from PtyPair.
 * The window reaches the monitor end through the saved port setting, while the test holds a
 * QSerialPort on the charger end, sending status lines and reading what the window writes back.
 * Silence is produced by calling the lostTimerTick slot directly instead of waiting, and colours
 * are judged from grabs of the window.
 */
#include "appstartup.h"
#include "guardsettings.h"
#include "maindialog.h"
#include "ptypair.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSerialPort>
#include <QtTest>

namespace {

QString statusText(const MainDialog &window)
{
    // The label is looked up by object name on each call, so the text returned is the one shown
    // now.
    return window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text();
}

// Calls the slot by name the given number of times. A QVERIFY failure marks the test failed but
// returns only from this helper.
void invoke(MainDialog &window, const char *slot, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(&window, slot));
}

// A 4-cell LiFe balancing line at the given time (s) and temperature (0.1 degree).
QByteArray hotLine(int time, int temperature, const QString &flags = QStringLiteral("____B"))
{
    // For example, time 10 and temperature 355 give a line at 35.5 degrees. Flags such as "__E_B"
    // or "__M_B" replace the default "____B" to carry an end marker. The value before the
    // temperature is 0 in every line.
    return StatusLines::line(QStringLiteral("#04B07") + flags + QStringLiteral("1"), time, 13369,
               {3345, 3340, 3341, 3343}, 0, temperature)
               .toLatin1()
        + "\r\n";
}

// The most saturated colour of the label's area as the window paints it: a live
// read-out shows its colour, a stale one only greys.
int labelSaturation(MainDialog &window, const char *name)
{
    // The whole window is grabbed and the label's rectangle is mapped into window coordinates,
    // since the label's own position is relative to its parent.
    auto *label = window.findChild<QLabel *>(QLatin1String(name));
    const QImage shot = window.grab().toImage();
    const QRect area(label->mapTo(&window, QPoint(0, 0)), label->size());
    // HSV saturation runs from 0 to 255. The tests count above 100 as coloured and below 30 as
    // grey.
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            most = qMax(most, shot.pixelColor(x, y).hsvSaturation());
    }
    return most;
}

} // namespace

// Each test runs between init and cleanup, so every slot gets a new temporary folder, pty pair,
// settings and charger port.
class TestWatchfulness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stopGuardSendsOneStop();
    void warnGuardSendsNothing();
    void linkLostDuringProcess();
    void silenceWithoutAlarm_data();
    void silenceWithoutAlarm();
    void disconnectClosesLinkLostBox();
    void staleReadOuts();
    void noStaleLookBeforeFirstLine();
    void stopGuardAnsweredAtOnce();
    void silenceAfterTheEndKeepsTheResult_data();
    void silenceAfterTheEndKeepsTheResult();
    void closingWhileWatchingAsks_data();
    void closingWhileWatchingAsks();

private:
    void connectWindow(MainDialog &window);
    void send(const QByteArray &bytes);
    QByteArray receiveAtCharger(int waitMs);

    // Holds the folder for the pty pair and for files a test writes. It lives until the next init
    // replaces it.
    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<PtyPair> pty;
    // The test's side of the link: what is written here reaches the window, and what the window
    // sends is read here.
    QScopedPointer<QSerialPort> charger;
};

void TestWatchfulness::initTestCase()
{
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    TestSupport::isolateSettings();
    // The read-outs' colours come from the embedded style sheet.
    QVERIFY(AppStartup::applyStyleSheet(*qApp, QCoreApplication::applicationDirPath()));
}

void TestWatchfulness::init()
{
    TestSupport::clearSettings();
    // The C locale makes numbers in the expected texts use a point, as in "35.5 °C".
    QLocale::setDefault(QLocale::c());
    dir.reset(new QTemporaryDir);
    pty.reset(new PtyPair(dir->path()));
    QVERIFY(pty->start());
    // Points the window at the monitor end, as connectWindow's status check expects. Recording is
    // off unless a test turns it on.
    QSettings().setValue(SettingsKeys::btPort, pty->monitorEnd);
    QSettings().setValue(SettingsKeys::recordProcesses, false);
    charger.reset(new QSerialPort(pty->chargerEnd));
    QVERIFY(charger->open(QIODevice::ReadWrite));
}

void TestWatchfulness::cleanup()
{
    // The charger port is closed before the pair that provides its device goes away.
    charger.reset();
    pty.reset();
}

void TestWatchfulness::connectWindow(MainDialog &window)
{
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Connected to ") + pty->monitorEnd);
}

void TestWatchfulness::send(const QByteArray &bytes)
{
    charger->write(bytes);
    // Fails if the bytes are not written within one second.
    QVERIFY(charger->waitForBytesWritten(1000));
}

QByteArray TestWatchfulness::receiveAtCharger(int waitMs)
{
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    // Always waits the whole time instead of stopping at the first bytes, so a test can also show
    // that nothing more, such as a second stop, arrives. processEvents lets the window read and
    // answer meanwhile.
    while (timer.elapsed() < waitMs) {
        QCoreApplication::processEvents();
        charger->waitForReadyRead(50);
        received += charger->readAll();
    }
    return received;
}

void TestWatchfulness::stopGuardSendsOneStop()
{
    // A temperature limit of 30 degrees that stops the charger. The first line, at 25.0, stays
    // under it without an alarm.
    QSettings().setValue(SettingsKeys::guardTemperature, QStringLiteral("stop"));
    QSettings().setValue(SettingsKeys::guardTemperatureMax, 30);
    MainDialog window;
    connectWindow(window);
    send(hotLine(0, 250));
    QTRY_COMPARE(window.record().temperature, 250);
    QVERIFY(window.alarmBoxes().isEmpty());

    // Over the limit, and staying there for more lines.
    send(hotLine(10, 355));
    // 35.5 at 10 s crosses the limit, and the 36.0 and 36.5 lines after it stay above.
    QTRY_COMPARE(window.record().time, 10);
    send(hotLine(15, 360));
    send(hotLine(20, 365));
    QTRY_COMPARE(window.record().time, 20);
    // Three lines over the limit give exactly one stop command and one alarm box.
    QCOMPARE(receiveAtCharger(500), QByteArray("#STOP\r\n"));
    QCOMPARE(window.alarmBoxes().size(), 1);
    QMessageBox *box = window.alarmBoxes().first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Guard limit"));
    QCOMPARE(box->text(),
        QStringLiteral("Temperature 35.5 °C above the limit of 30.0 °C\n"
                       "The stop command was sent to the charger."));
    QVERIFY(box->isVisible());
    // The box must stay above other windows and show an icon.
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!box->iconPixmap().isNull());

    // The charger ends the process: the summary tells which guard and when.
    send(hotLine(25, 365, QStringLiteral("__M_B")));
    // 'M' in the flags ends the process. The summary gives the time the guard was first crossed,
    // 10 s, written as 0:00:10.
    QTRY_VERIFY(window.endOfProcessBox());
    QVERIFY(window.endOfProcessBox()->informativeText().endsWith(
        QStringLiteral("Guards crossed:\n"
                       "after 0:00:10: Temperature 35.5 °C above the limit of 30.0 °C")));
    // The end of the process leaves the alarm box open.
    QCOMPARE(window.alarmBoxes().size(), 1);
}

void TestWatchfulness::warnGuardSendsNothing()
{
    ProcessGuard::Limits limits;
    // A limit of 3341 for LiFe cells. The hot line's first cell, 3345, is above it and is reported
    // as 3.345 V.
    limits.maxCellVoltage[Tervox3Data::LiFe] = 3341;
    QSettings settings;
    GuardSettings::save(settings, limits);
    MainDialog window;
    connectWindow(window);
    send(hotLine(0, 193));
    QTRY_COMPARE(window.alarmBoxes().size(), 1);
    QCOMPARE(window.alarmBoxes().first()->text(),
        QStringLiteral("Cell voltage 3.345 V above the limit of 3.341 V"));
    send(hotLine(5, 193));
    QTRY_COMPARE(window.record().time, 5);
    // A warning guard writes nothing to the charger, and a second line over the limit adds no
    // second box.
    QCOMPARE(receiveAtCharger(300), QByteArray());
    QCOMPARE(window.alarmBoxes().size(), 1);
}

void TestWatchfulness::linkLostDuringProcess()
{
    MainDialog window;
    connectWindow(window);
    send(hotLine(0, 193));
    QTRY_COMPARE(window.record().cellCount, 4);

    // Fourteen ticks of silence raise nothing, and the fifteenth reports the lost link.
    invoke(window, "lostTimerTick", 14);
    QVERIFY(window.alarmBoxes().isEmpty());
    invoke(window, "lostTimerTick");
    QCOMPARE(statusText(window), QStringLiteral("Lost connection to the BT."));
    QCOMPARE(window.alarmBoxes().size(), 1);
    // Held as a QPointer, which turns null when the box is deleted, so its removal after data
    // returns can be observed.
    QPointer<QMessageBox> box = window.alarmBoxes().first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Link lost"));
    QCOMPARE(box->text(),
        QStringLiteral("No data from the charger for 15 s during the process.\nPort: ")
            + pty->monitorEnd);
    QVERIFY(box->isVisible());
    QVERIFY(!box->iconPixmap().isNull());
    // The silence goes on: still one box.
    invoke(window, "lostTimerTick", 20);
    QCOMPARE(window.alarmBoxes().size(), 1);

    send(hotLine(5, 193));
    QTRY_COMPARE(window.record().time, 5);
    QVERIFY(window.alarmBoxes().isEmpty());
    // Waits for the deletion, which may happen only once events are processed.
    QTRY_VERIFY(box.isNull());
    QCOMPARE(statusText(window), QStringLiteral("Reconnected to ") + pty->monitorEnd);
    // Data that resumes is not treated as an end of process.
    QVERIFY(!window.endOfProcessBox());
}

void TestWatchfulness::silenceWithoutAlarm_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("disconnect");

    // No line yet, a process ended with 'E', and a user who disconnected: none of these silences
    // counts as a lost link.
    QTest::newRow("before the first line") << QByteArray() << false;
    QTest::newRow("after an end marker")
        << hotLine(0, 193) + hotLine(5, 193, QStringLiteral("__E_B")) << false;
    QTest::newRow("user disconnected") << hotLine(0, 193) << true;
}

void TestWatchfulness::silenceWithoutAlarm()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, disconnect);
    MainDialog window;
    connectWindow(window);
    if (!lines.isEmpty()) {
        send(lines);
        QTRY_COMPARE(window.record().cellCount, 4);
        // Lets the window handle the remaining lines, such as the end marker, before the silence
        // starts.
        QTest::qWait(100);
    }
    if (disconnect)
        invoke(window, "onDisconnect");
    // Fifteen ticks, the number that raises the alarm during a process.
    invoke(window, "lostTimerTick", 15);
    QVERIFY(window.alarmBoxes().isEmpty());
}

void TestWatchfulness::disconnectClosesLinkLostBox()
{
    MainDialog window;
    connectWindow(window);
    send(hotLine(0, 193));
    QTRY_COMPARE(window.record().cellCount, 4);
    invoke(window, "lostTimerTick", 15);
    QCOMPARE(window.alarmBoxes().size(), 1);
    invoke(window, "onDisconnect");
    // Disconnecting by the user closes the open link-lost box.
    QVERIFY(window.alarmBoxes().isEmpty());
}

void TestWatchfulness::staleReadOuts()
{
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    connectWindow(window);
    send(hotLine(0, 193));
    QTRY_COMPARE(window.record().cellCount, 4);
    // The live voltage read-out must be clearly coloured before the silence. Its text is kept to
    // show that greying does not clear it.
    const int live = labelSaturation(window, "dataVoltage");
    QVERIFY2(live > 100, qPrintable(QString::number(live)));
    const QString shownVoltage = window.findChild<QLabel *>(QStringLiteral("dataVoltage"))->text();

    invoke(window, "lostTimerTick", 14);
    // One tick short of a lost link leaves the colour as it was.
    QCOMPARE(labelSaturation(window, "dataVoltage"), live);
    invoke(window, "lostTimerTick");
    const int stale = labelSaturation(window, "dataVoltage");
    QVERIFY2(stale < 30, qPrintable(QString::number(stale)));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("dataVoltage"))->text(), shownVoltage);

    send(hotLine(5, 193));
    QTRY_COMPARE(window.record().time, 5);
    // The next line restores the live colour exactly.
    QCOMPARE(labelSaturation(window, "dataVoltage"), live);
}

void TestWatchfulness::noStaleLookBeforeFirstLine()
{
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    connectWindow(window);
    const int before = labelSaturation(window, "dataVoltage");
    invoke(window, "lostTimerTick", 15);
    // Before any line there is nothing stale, so the read-out keeps its starting colour, which is
    // itself coloured.
    QCOMPARE(labelSaturation(window, "dataVoltage"), before);
    QVERIFY(before > 100);
}

// The charger, a program of its own, answers the stop command at once with its
// aborted line: the end of the process must be seen, and its silence after that is
// no lost link.
void TestWatchfulness::stopGuardAnsweredAtOnce()
{
    QSettings().setValue(SettingsKeys::guardTemperature, QStringLiteral("stop"));
    QSettings().setValue(SettingsKeys::guardTemperatureMax, 30);
    QFile recording(dir->filePath(QStringLiteral("hot.txt")));
    QVERIFY(recording.open(QIODevice::WriteOnly));
    for (int time = 0; time <= 100; time += 5)
        recording.write(hotLine(time, time < 10 ? 250 : 355));
    recording.close();
    // Closes the test's own port so the tool can open the charger end.
    charger.reset();
    MainDialog window;
    connectWindow(window);
    QProcess tool;
    tool.start(QStringLiteral(TERVOX3_BINARY_DIR "/tools/tervox3-tool"),
        {QStringLiteral("play"), pty->chargerEnd, recording.fileName(),
            QStringLiteral("--interval"), QStringLiteral("300")});
    QVERIFY(tool.waitForStarted(5000));

    // The tool, not the test, answers the stop with its aborted line. That line must end the
    // process as "Aborted" with flag 'M'.
    QTRY_VERIFY(window.endOfProcessBox());
    QCOMPARE(window.endOfProcessBox()->windowTitle(), QStringLiteral("Aborted"));
    QCOMPARE(window.record().flag3, 'M');
    QTRY_COMPARE(tool.state(), QProcess::NotRunning);
    // After the tool has quit, the silence raises no lost-link box, and the guard's box stays the
    // only one.
    invoke(window, "lostTimerTick", 15);
    QCOMPARE(window.alarmBoxes().size(), 1);
    QCOMPARE(window.alarmBoxes().first()->windowTitle(), QStringLiteral("Guard limit"));
}

void TestWatchfulness::silenceAfterTheEndKeepsTheResult_data()
{
    QTest::addColumn<QString>("endFlags");

    // End markers E, M and S, as sent for a completed, aborted and failed process.
    QTest::newRow("completed") << "__E_B";
    QTest::newRow("aborted") << "__M_B";
    QTest::newRow("error") << "__S_B";
}

// The last read-outs of an ended process are its result: silence greys none of them.
void TestWatchfulness::silenceAfterTheEndKeepsTheResult()
{
    QFETCH(QString, endFlags);
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    connectWindow(window);
    send(hotLine(0, 193) + hotLine(5, 193, endFlags));
    QTRY_VERIFY(window.endOfProcessBox());
    // The summary box is closed before the grab.
    window.endOfProcessBox()->reject();
    const int result = labelSaturation(window, "dataVoltage");
    QVERIFY(result > 100);

    invoke(window, "lostTimerTick", 15);
    // The status still reports the lost link, but no box appears and no read-out turns grey.
    QCOMPARE(statusText(window), QStringLiteral("Lost connection to the BT."));
    QCOMPARE(labelSaturation(window, "dataVoltage"), result);
    QVERIFY(window.alarmBoxes().isEmpty());
}

void TestWatchfulness::closingWhileWatchingAsks_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("question");

    const QString running = QStringLiteral("A process is running on %1.");
    // An empty question means the window must close without asking.
    QTest::newRow("idle") << QByteArray() << true << QString();
    QTest::newRow("after the end of a process")
        << hotLine(0, 193) + hotLine(5, 193, QStringLiteral("__E_B")) << true << QString();
    QTest::newRow("recorded and guarded") << hotLine(0, 193) << true << running;
    QTest::newRow("guarded, not recorded") << hotLine(0, 193) << false << running;
}

// Closing the window during a live process ends its guards and its recording: the
// user says so first, knowing what stops; an idle monitor closes without a word.
void TestWatchfulness::closingWhileWatchingAsks()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, recording);
    QFETCH(QString, question);
    QSettings().setValue(SettingsKeys::recordProcesses, recording);
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    connectWindow(window);
    if (!lines.isEmpty()) {
        send(lines);
        QTRY_COMPARE(window.record().cellCount, 4);
        QTest::qWait(100);
    }
    // The end-of-process summary is closed first, so the only modal box left to answer is the
    // close question.
    if (window.endOfProcessBox())
        window.endOfProcessBox()->reject();

    QStringList asked;
    // Each call schedules one answer. The zero timer fires inside the modal box's event loop,
    // records the box's text and informative text, and clicks the given button. With no modal box
    // open, it records nothing.
    const auto answer = [&asked](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&asked, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked << box->text() << box->informativeText();
            box->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    // Any question is asked and answered within this call.
    window.close();
    if (question.isEmpty()) {
        QVERIFY(asked.isEmpty());
        QVERIFY(!window.isVisible());
        return;
    }
    QCOMPARE(asked.value(0), question.arg(pty->monitorEnd));
    QVERIFY(asked.value(1).contains(QStringLiteral("guards")));
    QCOMPARE(asked.value(1).contains(QStringLiteral("recording")), recording);
    // Answering No keeps the window open and the process watched.
    QVERIFY(window.isVisible());

    // Quit asks the same question, once.
    asked.clear();
    answer(QMessageBox::Yes);
    // Triggers the first menu-bar action. With Yes the window closes, and two entries in asked
    // show the question came only once.
    window.menuBar()->actions().at(0)->trigger();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.value(0), question.arg(pty->monitorEnd));
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestWatchfulness)
#include "tst_watchfulness.moc"
