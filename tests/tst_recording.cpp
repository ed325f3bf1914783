/*
 * Tests that charger processes arriving over a real pseudo-terminal pair are recorded into .acp
 * files, one file per process. Before each test, init clears the settings and the recording
 * folder, starts a PtyPair, points the monitor's port setting at one end and opens the other end
 * as the charger. connectAndSend invokes the window's onConnect slot, writes the bytes from the
 * charger end and waits until the parsed record shows the last line's time. The tests then read
 * the files in ProcessRecorder's default folder by name and content, or put a plain file where
 * that folder goes to check how a failed folder is reported and caught up.
 */
#include "maindialog.h"
#include "processrecorder.h"
#include "ptypair.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QSerialPort>
#include <QtTest>

namespace {

// Gives each line as Latin-1 followed by CR LF, the form the charger sends and the form a
// recording file is expected to hold; an empty list gives empty bytes.
QByteArray wire(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Sorted by name; the tests take the first file as the process that arrived first.
QStringList recordingFiles()
{
    return QDir(ProcessRecorder::defaultFolder())
        .entryList({QStringLiteral("*.acp")}, QDir::Files, QDir::Name);
}

QByteArray contentOf(const QString &fileName)
{
    QFile file(QDir(ProcessRecorder::defaultFolder()).filePath(fileName));
    // A marker instead of empty bytes, so a failed comparison shows that the open failed rather
    // than that the file was empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A file where the folder should be: the folder cannot be created until it goes.
bool blockFolder(const QString &folder)
{
    QFile blocker(folder);
    // The parent folder is made first so that the open can create the file; the QFile closes on
    // return and leaves an empty file behind.
    return QDir().mkpath(QFileInfo(folder).path()) && blocker.open(QIODevice::WriteOnly);
}

} // namespace

// Live processes recorded over a real serial device, line by line as received.
class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoProcessesGiveTwoFiles();
    void noiseAndLinesAfterTheEndAreLeftOut();
    void switchedOffRecordsNothing();
    void unwritableFolderKeepsMonitoring();
    void demoModeRecordsNothing();
    void failingFolderIsToldAndCaughtUp();

private:
    void connectAndSend(MainDialog &window, const QByteArray &bytes, int lastTime);

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<PtyPair> pty;
    QScopedPointer<QSerialPort> charger;
};

void TestRecording::initTestCase()
{
    // Every test needs a pseudo-terminal pair, so the whole case stops here when none can be made.
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    TestSupport::isolateSettings();
}

void TestRecording::init()
{
    TestSupport::clearSettings();
    // The folder and a blocking file of the same name left by an earlier test are both removed, so
    // each test starts with no recordings.
    QDir(ProcessRecorder::defaultFolder()).removeRecursively();
    QFile::remove(ProcessRecorder::defaultFolder());
    dir.reset(new QTemporaryDir);
    pty.reset(new PtyPair(dir->path()));
    QVERIFY(pty->start());
    QSettings().setValue(SettingsKeys::btPort, pty->monitorEnd);
    charger.reset(new QSerialPort(pty->chargerEnd));
    QVERIFY(charger->open(QIODevice::ReadWrite));
}

void TestRecording::cleanup()
{
    // The serial port is closed before the pair behind its device is stopped.
    charger.reset();
    pty.reset();
}

void TestRecording::connectAndSend(MainDialog &window, const QByteArray &bytes, int lastTime)
{
    // invokeMethod reaches the private slot by name and returns false if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(&window, "onConnect"));
    charger->write(bytes);
    QVERIFY(charger->waitForBytesWritten(1000));
    // QTRY_COMPARE keeps the event loop running while it polls, so once the last line's time
    // shows, every line before it has been handled.
    QTRY_COMPARE(window.record().time, lastTime);
}

void TestRecording::twoProcessesGiveTwoFiles()
{
    const QStringList balancing {StatusLines::balancing(0), StatusLines::balancing(5),
        QStringLiteral("#garbled line"), StatusLines::balancing(10, QStringLiteral("__M_B"))};
    const QStringList discharge {
        StatusLines::discharge(0), StatusLines::discharge(5), StatusLines::discharge(7)};
    MainDialog window;
    window.show();
    // Both processes go in one write; 7 is the time of the last discharge line, so the wait covers
    // the balancing lines too.
    connectAndSend(window, wire(balancing) + wire(discharge), 7);
    // The files are read only after disconnecting.
    QVERIFY(QMetaObject::invokeMethod(&window, "onDisconnect"));

    const QStringList files = recordingFiles();
    QCOMPARE(files.size(), 2);
    QVERIFY(files.at(0).endsWith(QStringLiteral("_B04-7.acp")));
    QVERIFY(files.at(1).endsWith(QStringLiteral("_D04-7.acp")));
    // The garbled line inside the process is kept in the file byte for byte.
    QCOMPARE(contentOf(files.at(0)), wire(balancing));
    QCOMPARE(contentOf(files.at(1)), wire(discharge));
}

// Radio noise between the lines is not recorded; a garbled status line is. After the
// end marker the file is finished: nothing lands in it, not even a line like a status line.
void TestRecording::noiseAndLinesAfterTheEndAreLeftOut()
{
    const QString garbled = QStringLiteral("#04B07____B1,00007,garbled");
    const QStringList balancing {StatusLines::balancing(0), StatusLines::balancing(5), garbled,
        StatusLines::balancing(10, QStringLiteral("__M_B"))};
    const QStringList discharge {
        StatusLines::discharge(0), StatusLines::discharge(5), StatusLines::discharge(7)};
    const QByteArray noise = "x9!~ noise of the link\r\n";
    // Noise goes after line two and after the end line; then a garbled line and "#" follow the end
    // marker, and the discharge lines start the second file.
    const QByteArray bytes = wire(balancing.mid(0, 2)) + noise + wire(balancing.mid(2)) + noise
        + wire({garbled, QStringLiteral("#")}) + wire(discharge);
    MainDialog window;
    connectAndSend(window, bytes, 7);
    QVERIFY(QMetaObject::invokeMethod(&window, "onDisconnect"));

    const QStringList files = recordingFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(contentOf(files.at(0)), wire(balancing));
    QCOMPARE(contentOf(files.at(1)), wire(discharge));
}

void TestRecording::switchedOffRecordsNothing()
{
    // Set before the window is built.
    QSettings().setValue(SettingsKeys::recordProcesses, false);
    MainDialog window;
    connectAndSend(window, wire({StatusLines::discharge(0), StatusLines::discharge(5)}), 5);
    QVERIFY(recordingFiles().isEmpty());
}

void TestRecording::unwritableFolderKeepsMonitoring()
{
    const QString folder = ProcessRecorder::defaultFolder();
    QVERIFY(blockFolder(folder));

    MainDialog window;
    connectAndSend(window, wire({StatusLines::discharge(0), StatusLines::discharge(5)}), 5);
    QCOMPARE(window.record().voltage, 13364);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("dataVoltage"))
                ->text()
                .contains(QStringLiteral("13")));
    // The blocking file is still there, so the folder was never made, yet the record and the
    // voltage label were filled.
    QVERIFY(QFileInfo(folder).isFile());
}

void TestRecording::demoModeRecordsNothing()
{
    QSettings().setValue(SettingsKeys::demoMode, true);
    MainDialog window;
    // Three ticks of the demo timer fill the record with no port at all.
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(&window, "demoTimer5sTick"));
    QCOMPARE(window.record().cellCount, 4);
    QVERIFY(recordingFiles().isEmpty());
}

// The folder cannot take the lines: the user is told at once, with the folder and
// the system's reason, and every line is written once the folder can be made.
void TestRecording::failingFolderIsToldAndCaughtUp()
{
    const QString folder = ProcessRecorder::defaultFolder();
    QVERIFY(blockFolder(folder));

    MainDialog window;
    const QStringList lines {StatusLines::discharge(0), StatusLines::discharge(5)};
    connectAndSend(window, wire(lines), 5);
    const QString told = QStringLiteral("Cannot record into %1: ").arg(folder);
    QVERIFY2(window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text().startsWith(told),
        qPrintable(window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text()));
    // QPointer turns null once the box is deleted, which the last check waits for.
    QPointer<QMessageBox> box
        = window.findChild<QMessageBox *>(QStringLiteral("recordingProblemBox"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QVERIFY(box->text().startsWith(told));
    // The message carries the system's reason, not the generic text.
    QVERIFY(!box->text().endsWith(QStringLiteral("Unknown error")));
    QVERIFY(recordingFiles().isEmpty());

    // The folder can be made again: the waiting lines land, in order.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    // A further line arrives after the folder exists; the file must then hold the two waiting
    // lines followed by this one.
    charger->write(wire({StatusLines::discharge(7)}));
    QVERIFY(charger->waitForBytesWritten(1000));
    // A long timeout, since the write may wait for a retry.
    QTRY_VERIFY_WITH_TIMEOUT(recordingFiles().size() == 1, 15000);
    QTRY_COMPARE(
        contentOf(recordingFiles().first()), wire(lines + QStringList {StatusLines::discharge(7)}));
    QTRY_VERIFY(!box);
}

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
