/*
 * Tests the serial link of MainDialog end to end over a PtyPair. The window opens the pair's
 * monitor end, and the test writes and reads the charger end as if it were the device. init stores
 * the monitor end in settings before each test, so a plain MainDialog connects to it. Slots are
 * called by name instead of through the user interface, and watchdog ticks are invoked directly
 * rather than waited for. Each check reads the status label, the parsed record, the named timers
 * or the problem boxes.
 */
#include "maindialog.h"
#include "ptypair.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSerialPort>
#include <QtTest>

#include <ctime>

namespace {

// Finds the label by object name. Tests compare its whole text, so a wording change in MainDialog
// must also be made here.
QString statusText(const MainDialog &window)
{
    return window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text();
}

// Returns every box with this name, hidden ones included, while they are still children of the
// window. Callers that need the box on screen use portProblemBox, and counts are checked with QTRY
// so they can settle.
QList<QMessageBox *> portProblemBoxes(const MainDialog &window)
{
    return window.findChildren<QMessageBox *>(QStringLiteral("portProblemBox"));
}

// The open window explaining a failed open; null when there is none.
QMessageBox *portProblemBox(const MainDialog &window)
{
    for (QMessageBox *box : portProblemBoxes(window)) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// Calls a slot through the meta-object system, so private slots can be reached. A renamed or
// misspelt slot makes invokeMethod return false and fails the test. A failing QVERIFY here only
// returns from this helper.
void invoke(MainDialog &window, const char *slot, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(&window, slot));
}

// Processor time used by this process, in seconds. Unlike wall time, it stays flat during a wait
// unless something is busy-looping.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

// Each private slot is a QtTest case, and QtTest runs init before it and cleanup after it.
class TestSerialLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void linkActionsOfferWhatCanAct();
    void linesReachTheDataScreen();
    void connectWhileOpenChangesNothing();
    void stopSendsTheStopCommand();
    void stopWithPortClosedSendsNothing();
    void disconnectTexts();
    void portThatCannotOpen();
    void watchdog();
    void hangUpIsSurvived();
    void failedConnectAfterHangUpStopsWatching();
    void garbageAndOverLongLinesAreSurvived();
    void missingDeviceIsExplained();
    void portHeldByAnotherProgramIsExplained();
    void connectAtStart_data();
    void connectAtStart();
    void commandLinePortIsNotStored();

private:
    bool openChargerEnd();
    void send(const QByteArray &bytes);
    QByteArray receiveAtCharger(int waitMs);

    // A fresh temporary directory per test, whose path is handed to PtyPair.
    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<PtyPair> pty;
    // The test's own handle on the charger end; it is reopened whenever the pair is restarted.
    QScopedPointer<QSerialPort> charger;
};

void TestSerialLink::initTestCase()
{
    // Runs once, so a missing tool stops the whole run instead of failing each case separately.
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    TestSupport::isolateSettings();
}

void TestSerialLink::init()
{
    // Settings are cleared first, so every case starts from the same defaults before the port is
    // stored again.
    TestSupport::clearSettings();
    dir.reset(new QTemporaryDir);
    pty.reset(new PtyPair(dir->path()));
    QVERIFY(pty->start());
    QSettings().setValue(SettingsKeys::btPort, pty->monitorEnd);
    // Opens the charger end only after start() has succeeded, since it must exist to be opened.
    QVERIFY(openChargerEnd());
}

void TestSerialLink::cleanup()
{
    // Closes the charger end before the pair it belongs to is stopped.
    charger.reset();
    pty.reset();
}

bool TestSerialLink::openChargerEnd()
{
    // Also used after pty->start() in the hang-up tests, to reattach to the restarted pair.
    charger.reset(new QSerialPort(pty->chargerEnd));
    return charger->open(QIODevice::ReadWrite);
}

void TestSerialLink::send(const QByteArray &bytes)
{
    charger->write(bytes);
    // Waits up to one second, so the bytes are on their way before the test inspects the window.
    QVERIFY(charger->waitForBytesWritten(1000));
}

// Always waits the full waitMs, polling every 50 ms and collecting whatever arrives. The result
// therefore shows both the expected bytes and that nothing followed them. An empty array means
// silence for the whole period.
QByteArray TestSerialLink::receiveAtCharger(int waitMs)
{
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
        if (charger->waitForReadyRead(50))
            received += charger->readAll();
    }
    return received;
}

void TestSerialLink::linesReachTheDataScreen()
{
    MainDialog window;
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Connected to ") + pty->monitorEnd);

    const QByteArray line = StatusLines::balancing(0).toLatin1();
    // One line in three deliveries, then two lines in one.
    send(line.left(50));
    // The first line ends with a CR here, but its LF only arrives in the next write. The window
    // must keep partial input between reads.
    send(line.mid(50) + "\r");
    send("\n" + StatusLines::balancing(5).toLatin1() + "\r\n"
        + StatusLines::line(QStringLiteral("#04B07____B1"), 10, 13372, {3343, 3343, 3343, 3343})
              .toLatin1()
        + "\r\n");
    // QTRY lets the event loop deliver and parse the data. A time of 10 comes only from the last
    // line, so all three lines were read.
    QTRY_COMPARE(window.record().time, 10);
    // Three entries, one for each line read.
    QCOMPARE(window.sampleHistory(), (QList<int> {3342, 3342, 3343}));
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("dataVoltage"))
                ->text()
                .contains(QStringLiteral("13")));
}

void TestSerialLink::connectWhileOpenChangesNothing()
{
    MainDialog window;
    invoke(window, "onConnect");
    // Fifteen silent ticks are enough to report a lost link, as the watchdog test also checks.
    invoke(window, "lostTimerTick", 15);
    QCOMPARE(statusText(window), QStringLiteral("Lost connection to the BT."));
    invoke(window, "onConnect");
    // A second connect while the port is open neither reopens it nor resets the status.
    QCOMPARE(statusText(window), QStringLiteral("Lost connection to the BT."));
    send(StatusLines::balancing(0).toLatin1() + "\r\n");
    QTRY_COMPARE(window.record().cellCount, 4);
}

void TestSerialLink::stopSendsTheStopCommand()
{
    MainDialog window;
    invoke(window, "onConnect");
    const QString status = statusText(window);
    invoke(window, "onStop");
    // Exactly the stop command with CRLF, and nothing else within 500 ms.
    QCOMPARE(receiveAtCharger(500), QByteArray("#STOP\r\n"));
    QCOMPARE(statusText(window), status);
}

void TestSerialLink::stopWithPortClosedSendsNothing()
{
    MainDialog window;
    // Stop is tried both before any connect and after a disconnect; neither may write to the port.
    invoke(window, "onStop");
    invoke(window, "onConnect");
    invoke(window, "onDisconnect");
    invoke(window, "onStop");
    QCOMPARE(receiveAtCharger(300), QByteArray());
}

void TestSerialLink::disconnectTexts()
{
    MainDialog window;
    // No connect attempt yet: the port name is still empty.
    invoke(window, "onDisconnect");
    // Two spaces, because the empty port name sits between "Port " and " is closed.".
    QCOMPARE(statusText(window), QStringLiteral("Port  is closed."));
    invoke(window, "onConnect");
    invoke(window, "onDisconnect");
    QCOMPARE(statusText(window), QStringLiteral("Disconnect from ") + pty->monitorEnd);
    // A second disconnect finds the port already closed and says so.
    invoke(window, "onDisconnect");
    QCOMPARE(statusText(window),
        QStringLiteral("Port ") + pty->monitorEnd + QStringLiteral(" is closed."));
    // Bytes sent after a disconnect reach nobody.
    send(StatusLines::balancing(0).toLatin1() + "\r\n");
    // Gives any delivery time to happen before checking that nothing was parsed.
    QTest::qWait(200);
    QCOMPARE(window.record().cellCount, 0);
}

void TestSerialLink::portThatCannotOpen()
{
    const QString missing = dir->filePath(QStringLiteral("no-such-tty"));
    QSettings().setValue(SettingsKeys::btPort, missing);
    MainDialog window;
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Cannot open port ") + missing);
    // A failed open does not start the watchdog.
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("lostTimer"))->isActive());

    // With an empty store the link opens "COM2".
    TestSupport::clearSettings();
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Cannot open port COM2"));
}

void TestSerialLink::watchdog()
{
    MainDialog window;
    invoke(window, "onConnect");
    QTimer *lostTimer = window.findChild<QTimer *>(QStringLiteral("lostTimer"));
    QVERIFY(lostTimer->isActive());
    // The watchdog is meant to fire once a second.
    QCOMPARE(lostTimer->interval(), 1000);

    const QString connected = QStringLiteral("Connected to ") + pty->monitorEnd;
    // Fourteen silent ticks still count as connected. The line that follows arrives before a
    // fifteenth tick.
    invoke(window, "lostTimerTick", 14);
    send(StatusLines::balancing(0).toLatin1() + "\r\n");
    QTRY_COMPARE(window.record().cellCount, 4);
    QCOMPARE(statusText(window), connected);

    invoke(window, "lostTimerTick", 15);
    QCOMPARE(statusText(window), QStringLiteral("Lost connection to the BT."));
    // More ticks while the link is lost keep the same text.
    invoke(window, "lostTimerTick", 5);
    QCOMPARE(statusText(window), QStringLiteral("Lost connection to the BT."));
    send(StatusLines::balancing(5).toLatin1() + "\r\n");
    QTRY_COMPARE(window.record().time, 5);
    // The first data after a loss reports reconnection rather than a plain connection.
    QCOMPARE(statusText(window), QStringLiteral("Reconnected to ") + pty->monitorEnd);
}

// The far end hangs up: the monitor must not spin on the dead port, and must
// read again once the device is back.
void TestSerialLink::hangUpIsSurvived()
{
    MainDialog window;
    invoke(window, "onConnect");
    send(StatusLines::balancing(0).toLatin1() + "\r\n");
    QTRY_COMPARE(window.record().cellCount, 4);

    charger.reset();
    pty->stop();
    // Over a three-second wait on the dead port, less than half a second of processor time shows
    // the monitor is not spinning.
    const double cpuBefore = cpuSeconds();
    QTest::qWait(3000);
    const double cpuUsed = cpuSeconds() - cpuBefore;
    QVERIFY2(cpuUsed < 0.5, qPrintable(QStringLiteral("%1 s of CPU in 3 s").arg(cpuUsed)));
    // Three real seconds are only about three watchdog ticks, well below the fifteen that report
    // loss.
    QCOMPARE(statusText(window), QStringLiteral("Connected to ") + pty->monitorEnd);

    QVERIFY(pty->start());
    QVERIFY(openChargerEnd());
    // The monitor tries the port every 2 s; keep sending until a line gets through.
    for (int attempt = 0; attempt < 40 && window.record().time != 5; ++attempt) {
        send(StatusLines::balancing(5).toLatin1() + "\r\n");
        QTest::qWait(250);
    }
    QCOMPARE(window.record().time, 5);

    invoke(window, "onDisconnect");
    QCOMPARE(statusText(window), QStringLiteral("Disconnect from ") + pty->monitorEnd);
    // Disconnect also ends the reopen attempts.
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("reopenTimer"))->isActive());
}

void TestSerialLink::failedConnectAfterHangUpStopsWatching()
{
    MainDialog window;
    invoke(window, "onConnect");
    charger.reset();
    pty->stop();
    QTimer *reopenTimer = window.findChild<QTimer *>(QStringLiteral("reopenTimer"));
    // QTRY is used because the reopen timer starts only once the monitor notices the hang-up.
    QTRY_VERIFY(reopenTimer->isActive());

    // The pair is still stopped, so this connect fails, and the failure must stop both timers.
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Cannot open port ") + pty->monitorEnd);
    QVERIFY(!reopenTimer->isActive());
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("lostTimer"))->isActive());
}

void TestSerialLink::garbageAndOverLongLinesAreSurvived()
{
    MainDialog window;
    invoke(window, "onConnect");
    QByteArray noise;
    for (int i = 0; i < 20000; ++i)
        noise.append(char((i * 37 + 11) % 256 == '\n' ? 'x' : (i * 37 + 11) % 256));
    send(noise);
    send("\r\n" + StatusLines::balancing(0).toLatin1() + "\r\n");
    QTRY_COMPARE(window.record().cellCount, 4);
    // Only the real line produced a sample; the noise produced none.
    QCOMPARE(window.sampleHistory().size(), 1);
}

void TestSerialLink::missingDeviceIsExplained()
{
    const QString missing = dir->filePath(QStringLiteral("rfcomm7"));
    QSettings().setValue(SettingsKeys::btPort, missing);
    MainDialog window;
    window.show();
    // The failed connect is expected to log a warning starting with "Cannot open port".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open port")));
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Cannot open port ") + missing);
    QMessageBox *box = portProblemBox(window);
    QVERIFY(box);
    // The box is non-modal, so the window stays usable while it is open.
    QVERIFY(!box->isModal());
    QVERIFY(box->informativeText().contains(QStringLiteral("There is no device ") + missing));
    QVERIFY(box->informativeText().contains(QStringLiteral("rfcomm bind")));

    // One window per Connect: a second attempt replaces the first.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open port")));
    invoke(window, "onConnect");
    // QTRY is used because the replaced box may stay a child for a moment after it is closed.
    QTRY_COMPARE(portProblemBoxes(window).size(), 1);
    QVERIFY(portProblemBox(window));
}

void TestSerialLink::portHeldByAnotherProgramIsExplained()
{
    // Another program (here this test) has the monitor's end open and locked.
    QSerialPort other(pty->monitorEnd);
    QVERIFY(other.open(QIODevice::ReadWrite));
    MainDialog window;
    window.show();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open port")));
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Cannot open port ") + pty->monitorEnd);
    QMessageBox *box = portProblemBox(window);
    QVERIFY(box);
    const QString holder
        = QStringLiteral("tst_seriallink (process %1)").arg(QCoreApplication::applicationPid());
    QVERIFY2(box->informativeText().contains(QStringLiteral("in use by ") + holder),
        qPrintable(box->informativeText()));
    // A port held by another program does not start the watchdog either.
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("lostTimer"))->isActive());

    // Once the other program lets go, Connect works and explains nothing.
    other.close();
    box->close();
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Connected to ") + pty->monitorEnd);
    // Any earlier box must go away, and a successful connect adds no new one.
    QTRY_VERIFY(portProblemBoxes(window).isEmpty());
}

void TestSerialLink::connectAtStart_data()
{
    // stored is the connect-at-start setting, commandLine is the start option, and connects is the
    // expected outcome. Either source alone is enough.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<bool>("connects");

    QTest::newRow("neither") << false << false << false;
    QTest::newRow("setting") << true << false << true;
    QTest::newRow("command line") << false << true << true;
}

void TestSerialLink::connectAtStart()
{
    QFETCH(bool, stored);
    QFETCH(bool, commandLine);
    QFETCH(bool, connects);
    QSettings().setValue(SettingsKeys::connectAtStart, stored);
    StartOptions start;
    start.connect = commandLine;
    MainDialog window(start);
    // Not before the window is shown.
    QTest::qWait(20);
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));
    // Showing the window is what triggers the connection at start.
    window.show();
    const QString connected = QStringLiteral("Connected to ") + pty->monitorEnd;
    if (connects) {
        QTRY_COMPARE(statusText(window), connected);
        send(StatusLines::balancing(0).toLatin1() + "\r\n");
        QTRY_COMPARE(window.record().cellCount, 4);
    } else {
        QTest::qWait(100);
        QCOMPARE(statusText(window), QStringLiteral("Not connected."));
    }
    // Showing the window again does not connect again.
    invoke(window, "onDisconnect");
    window.hide();
    window.show();
    QTest::qWait(50);
    QVERIFY(!statusText(window).startsWith(QStringLiteral("Connected")));
}

void TestSerialLink::commandLinePortIsNotStored()
{
    // A stored port that differs from the one given on the command line.
    QSettings().setValue(SettingsKeys::btPort, QStringLiteral("/dev/stored-port"));
    StartOptions start;
    start.port = pty->monitorEnd;
    MainDialog window(start);
    invoke(window, "onConnect");
    QCOMPARE(statusText(window), QStringLiteral("Connected to ") + pty->monitorEnd);
    send(StatusLines::balancing(0).toLatin1() + "\r\n");
    QTRY_COMPARE(window.record().cellCount, 4);
    // Connecting on the command-line port leaves the stored setting untouched.
    QCOMPARE(
        QSettings().value(SettingsKeys::btPort).toString(), QStringLiteral("/dev/stored-port"));
}

// Connect, Disconnect and Stop are offered only when they can act.
void TestSerialLink::linkActionsOfferWhatCanAct()
{
    MainDialog window;
    QMap<QString, QAction *> actions;
    // Uses the second menu of the menu bar. The '&' mnemonic markers are removed, so lookups use
    // the plain text.
    for (QAction *action : window.menuBar()->actions().at(1)->menu()->actions())
        actions.insert(QString(action->text()).remove(QLatin1Char('&')), action);
    const auto enabled = [&actions] {
        // The order is Connect, Disconnect, Stop, which every expected list below follows.
        return QList<bool> {actions.value(QStringLiteral("Connect"))->isEnabled(),
            actions.value(QStringLiteral("Disconnect"))->isEnabled(),
            actions.value(QStringLiteral("Stop"))->isEnabled()};
    };
    QCOMPARE(enabled(), (QList<bool> {true, false, false}));
    actions.value(QStringLiteral("Connect"))->trigger();
    QCOMPARE(statusText(window), QStringLiteral("Connected to ") + pty->monitorEnd);
    QCOMPARE(enabled(), (QList<bool> {false, true, true}));

    // A hung-up port is being reopened: nothing to stop, but the link can be ended.
    charger->write(StatusLines::balancing(0).toLatin1() + "\r\n");
    QVERIFY(charger->waitForBytesWritten(1000));
    QTRY_COMPARE(window.record().cellCount, 4);
    charger.reset();
    pty->stop();
    // QTRY waits until the window notices the hang-up and starts reopening.
    QTRY_COMPARE(enabled(), (QList<bool> {false, true, false}));
    actions.value(QStringLiteral("Disconnect"))->trigger();
    QCOMPARE(enabled(), (QList<bool> {true, false, false}));

    // A port that does not open leaves Connect to try again.
    QSettings().setValue(SettingsKeys::btPort, dir->filePath(QStringLiteral("no-such-port")));
    actions.value(QStringLiteral("Connect"))->trigger();
    QCOMPARE(enabled(), (QList<bool> {true, false, false}));
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
