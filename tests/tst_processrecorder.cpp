/*
 * Tests a recorder that writes a charger's status lines into one file per process, named from the
 * process start time and a code taken from the line. The recorder creates the file only at the
 * first line, never overwrites a file, can continue a file after a restart, and can carry an
 * optional charger name in the file name. When the folder cannot be written, it keeps lines in
 * memory, emits writeFailed once, and retries on a timer until writeRecovered, with a bound on how
 * many lines it holds. Some tests mount a 64 KiB tmpfs or play a recording over a pseudo-terminal
 * pair, and they skip where the system does not allow this. init gives every test an empty
 * temporary folder of its own.
 */
#include "processrecorder.h"
#include "ptypair.h"
#include "recordingfiles.h"
#include "statuslines.h"
#include "tervox3data.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

using StatusLines::balancingLine;
using StatusLines::chargeEndLine;
using StatusLines::parsed;
using StatusLines::twelveCellLine;

// A charge status line; the name tests below expect it to yield the code C04-7.
const QString chargeLine = QStringLiteral(
    "#04C07____B2,00000,11570,00000,227,00000,00000,2819,0,2890,0,2928,0,2927,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
const QString dischargeLine = QStringLiteral(
    "#04D07_____1,00000,13364,00000,193,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
const QString nimhLine = QStringLiteral(
    "#08C01_____4,00000,10083,00000,000,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");

// The start time that the name tests expect in the form year-month-day_hour-minute-second.
const QDateTime start(QDate(2026, 5, 1), QTime(14, 30, 5));

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A marker instead of an empty array, so a missing file fails a comparison visibly rather than
    // matching an empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot open>");
}

// The charge line with its process time set, so that every line of a test is told apart.
QString lineAt(int time)
{
    // Field 1 gets the time padded to five digits, so 7 becomes "00007" and every line keeps the
    // length of chargeLine.
    return StatusLines::withField(
        chargeLine, 1, QStringLiteral("%1").arg(time, 5, 10, QLatin1Char('0')));
}

// Builds lines first to first+count-1, each ending in CR LF as the recorder writes them; for
// example, linesFrom(5, 2) gives the lines at 5 and 6.
QByteArray linesFrom(int first, int count)
{
    QByteArray bytes;
    for (int time = first; time < first + count; ++time)
        bytes += lineAt(time).toLatin1() + "\r\n";
    return bytes;
}

// A small file system of its own that the test can fill; unmounted at the end.
class SmallFileSystem
{
public:
    // Creates the mount point first; mounting usually needs root, so a failed mount only leaves
    // m_mounted false and lets the test skip.
    explicit SmallFileSystem(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute(
                        QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path})
            == 0;
    }
    // Unmounts only what was mounted, so QTemporaryDir can then remove the empty mount point.
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool isMounted() const { return m_mounted; }

    // Fills what is free with a file of its own.
    bool fill()
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        // Unbuffered, so each write reaches the file system at once and the loop below stops at
        // the first write that finds no room.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        // Writes 4 KiB blocks until a write returns 0 or -1, that is, until the file system is
        // full.
        while (filler.write(block) > 0) { }
        // True only if at least one block fit, so a file system that was already full counts as a
        // failure.
        return filler.size() > 0;
    }
    // Removing the filler gives all of its room back to the recorder.
    bool free() { return QFile::remove(m_path + QStringLiteral("/filler")); }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

// QtTest runs each private slot as a test, runs a _data slot first to supply the rows of the test
// of the same name, and calls init before every test.
class TestProcessRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileBaseName_data();
    void fileBaseName();
    void startFromFileName_data();
    void startFromFileName();
    void writesLinesAsReceived();
    void neverOverwrites();
    void newProcessClosesPrevious();
    void appendWithoutFileDoesNothing();
    void noFileForAProcessThatWroteNothing();
    void chargerNameInFileName();
    void isRecordingOf_data();
    void isRecordingOf();
    void continueProcess_data();
    void continueProcess();
    void unwritableFolder_data();
    void unwritableFolder();
    void missingFolderThenCreated();
    void fullDiskKeepsWholeLinesInOrder();
    void finishedProcessWaitsForTheDisk();
    void pendingLinesAreBounded();
    void fullDiskDuringAPlayedCharge();

private:
    // Replaced in init before every test; the previous folder is deleted with its contents when
    // the pointer is reset.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestProcessRecorder::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestProcessRecorder::fileBaseName_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // Each row pairs a kind of status line with the name it must give at the same start time; only
    // the code after the time differs.
    QTest::newRow("charge") << chargeLine << QStringLiteral("2026-05-01_14-30-05_C04-7");
    QTest::newRow("balancing") << balancingLine << QStringLiteral("2026-05-01_14-30-05_B04-7");
    QTest::newRow("discharge") << dischargeLine << QStringLiteral("2026-05-01_14-30-05_D04-7");
    QTest::newRow("12 cells") << twelveCellLine << QStringLiteral("2026-05-01_14-30-05_C12-7");
    QTest::newRow("NiMh") << nimhLine << QStringLiteral("2026-05-01_14-30-05_C08-1");
}

void TestProcessRecorder::fileBaseName()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    // The name comes from the start time and the parsed line alone, with no folder and no suffix.
    QCOMPARE(ProcessRecorder::fileBaseName(start, parsed(line)), expected);
}

void TestProcessRecorder::startFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QDateTime>("expected");
    // The folder part is ignored; a numbered second file and a charger name still give the start,
    // while an impossible day, a name with no time, or a time only in the folder name give a null
    // QDateTime.
    QTest::newRow("as recorded") << QStringLiteral("/any/where/2026-05-01_14-30-05_C04-7.acp")
                                 << start;
    QTest::newRow("a second of the same name")
        << QStringLiteral("2026-05-01_14-30-05_C04-7-2.acp") << start;
    QTest::newRow("embedded recording") << QStringLiteral(":/files/C04-7.acp") << QDateTime();
    QTest::newRow("no such day") << QStringLiteral("2026-02-30_10-00-00_C04-7.acp") << QDateTime();
    QTest::newRow("with a charger name")
        << QStringLiteral("2026-05-01_14-30-05_C04-7_bench1.acp") << start;
    QTest::newRow("folder named like a date")
        << QStringLiteral("/2026-05-01_14-30-05/charge.acp") << QDateTime();
}

void TestProcessRecorder::startFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QDateTime, expected);
    QCOMPARE(ProcessRecorder::startFromFileName(fileName), expected);
}

// Each line reaches the file before the next one arrives, byte for byte with CR LF,
// in a folder that did not exist yet. The file is made at the first line.
void TestProcessRecorder::writesLinesAsReceived()
{
    // Two levels that do not exist yet; the recorder must create both when it writes the first
    // line.
    const QString folder = m_dir->filePath(QStringLiteral("deep/recordings"));
    ProcessRecorder recorder(folder);
    recorder.startProcess(parsed(chargeLine), start);
    const QString path = folder + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp");
    // startProcess alone makes no file and sets no current name; the file waits for the first
    // line.
    QCOMPARE(recorder.currentFileName(), QString());
    QVERIFY(!QFileInfo::exists(path));

    recorder.appendLine(chargeLine);
    QCOMPARE(recorder.currentFileName(), path);
    QCOMPARE(contentOf(path), chargeLine.toLatin1() + "\r\n");
    // A line that is not a valid status line and holds a non-ASCII character is still written as
    // given, as Latin-1.
    const QString oddLine = QStringLiteral("#04C07 broken \xe9 line");
    recorder.appendLine(oddLine);
    recorder.appendLine(chargeEndLine);
    QCOMPARE(contentOf(path),
        chargeLine.toLatin1() + "\r\n" + oddLine.toLatin1() + "\r\n" + chargeEndLine.toLatin1()
            + "\r\n");
    // After finish there is no current file, no failure and nothing pending.
    recorder.finish();
    QCOMPARE(recorder.currentFileName(), QString());
    QVERIFY(!recorder.isFailing());
    QCOMPARE(recorder.pendingLineCount(), 0);
}

void TestProcessRecorder::neverOverwrites()
{
    const QString folder = m_dir->path();
    // A file already holding the expected name; it must come through untouched.
    const QString base = folder + QStringLiteral("/2026-05-01_14-30-05_B04-7");
    QFile existing(base + QStringLiteral(".acp"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    ProcessRecorder recorder(folder);
    recorder.startProcess(parsed(balancingLine), start);
    recorder.appendLine(balancingLine);
    // The taken name gets "-2"; the next process with the same start and kind gets "-3", because
    // both earlier names exist.
    QCOMPARE(recorder.currentFileName(), base + QStringLiteral("-2.acp"));
    recorder.startProcess(parsed(balancingLine), start);
    // The name follows the line given to startProcess, not the first line appended: a discharge
    // line still lands in a B04-7 file.
    recorder.appendLine(dischargeLine);
    QCOMPARE(recorder.currentFileName(), base + QStringLiteral("-3.acp"));

    QCOMPARE(contentOf(base + QStringLiteral(".acp")), QByteArray("keep"));
    QCOMPARE(contentOf(base + QStringLiteral("-2.acp")), balancingLine.toLatin1() + "\r\n");
    QCOMPARE(contentOf(base + QStringLiteral("-3.acp")), dischargeLine.toLatin1() + "\r\n");
}

void TestProcessRecorder::newProcessClosesPrevious()
{
    ProcessRecorder recorder(m_dir->path());
    recorder.startProcess(parsed(balancingLine), start);
    recorder.appendLine(balancingLine);
    const QString first = recorder.currentFileName();
    // 310 seconds later gives 14-35-15; the previous file is closed with its single line intact.
    recorder.startProcess(parsed(dischargeLine), start.addSecs(310));
    recorder.appendLine(dischargeLine);
    const QString second = recorder.currentFileName();
    QCOMPARE(second, m_dir->filePath(QStringLiteral("2026-05-01_14-35-15_D04-7.acp")));
    QCOMPARE(contentOf(first), balancingLine.toLatin1() + "\r\n");
    QCOMPARE(contentOf(second), dischargeLine.toLatin1() + "\r\n");
}

void TestProcessRecorder::appendWithoutFileDoesNothing()
{
    ProcessRecorder recorder(m_dir->path());
    // Before any process starts, a line is dropped and no file appears.
    recorder.appendLine(chargeLine);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());

    recorder.startProcess(parsed(chargeLine), start);
    recorder.appendLine(chargeLine);
    const QString path = recorder.currentFileName();
    recorder.finish();
    // After finish, lines are dropped rather than kept pending, so the file still holds one line.
    recorder.appendLine(chargeEndLine);
    QCOMPARE(contentOf(path), chargeLine.toLatin1() + "\r\n");
    QCOMPARE(recorder.pendingLineCount(), 0);
}

// A process that ends before its first line, as one the user disconnects at once,
// leaves nothing behind.
void TestProcessRecorder::noFileForAProcessThatWroteNothing()
{
    ProcessRecorder recorder(m_dir->path());
    recorder.startProcess(parsed(chargeLine), start);
    // Starting a second process with no lines in between, then finishing, leaves neither process a
    // file.
    recorder.startProcess(parsed(balancingLine), start.addSecs(5));
    recorder.finish();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

// Two chargers recording into one folder at the same second get files of their own.
void TestProcessRecorder::chargerNameInFileName()
{
    ProcessRecorder bench(m_dir->path());
    bench.setChargerName(QStringLiteral("bench1"));
    ProcessRecorder garage(m_dir->path());
    // The slash is made safe in the file name as a dash, as the expected name below shows.
    garage.setChargerName(QStringLiteral("garage/left"));
    bench.startProcess(parsed(chargeLine), start);
    garage.startProcess(parsed(chargeLine), start);
    bench.appendLine(chargeLine);
    garage.appendLine(chargeLine);
    QCOMPARE(QFileInfo(bench.currentFileName()).fileName(),
        QStringLiteral("2026-05-01_14-30-05_C04-7_bench1.acp"));
    QCOMPARE(QFileInfo(garage.currentFileName()).fileName(),
        QStringLiteral("2026-05-01_14-30-05_C04-7_garage-left.acp"));
    // The start time can still be read back from a name that carries a charger name.
    QCOMPARE(ProcessRecorder::startFromFileName(bench.currentFileName()), start);

    // With the name cleared, the plain name is free because both earlier files carry a charger
    // name, so no "-2" is added.
    bench.setChargerName(QString());
    bench.startProcess(parsed(chargeLine), start);
    bench.appendLine(chargeLine);
    QCOMPARE(QFileInfo(bench.currentFileName()).fileName(),
        QStringLiteral("2026-05-01_14-30-05_C04-7.acp"));
}

void TestProcessRecorder::isRecordingOf_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("charger");
    QTest::addColumn<bool>("expected");
    const QString plain = QStringLiteral("2026-05-01_14-30-05_C04-7.acp");
    const QString named = QStringLiteral("2026-05-01_14-30-05_C04-7_bench1.acp");
    // Without a charger name only plain names count, numbered copies included; with a name only
    // files of that name count, compared after the name is made safe. Another suffix or an
    // impossible time never counts.
    QTest::newRow("no name, plain") << plain << QString() << true;
    QTest::newRow("no name, second of a name")
        << QStringLiteral("2026-05-01_14-30-05_C12-11-2.acp") << QString() << true;
    QTest::newRow("no name, named file") << named << QString() << false;
    QTest::newRow("name, its file") << named << QStringLiteral("bench1") << true;
    QTest::newRow("name, second of its name")
        << QStringLiteral("/f/2026-05-01_14-30-05_B04-7_bench1-3.acp") << QStringLiteral("bench1")
        << true;
    QTest::newRow("name, plain file") << plain << QStringLiteral("bench1") << false;
    QTest::newRow("other name") << named << QStringLiteral("bench2") << false;
    QTest::newRow("name as made safe")
        << QStringLiteral("2026-05-01_14-30-05_C04-7_a-b.acp") << QStringLiteral("a/b") << true;
    QTest::newRow("other suffix") << QStringLiteral("2026-05-01_14-30-05_C04-7.acp.json")
                                  << QString() << false;
    QTest::newRow("not a time") << QStringLiteral("2026-02-30_14-30-05_C04-7.acp") << QString()
                                << false;
}

void TestProcessRecorder::isRecordingOf()
{
    QFETCH(QString, fileName);
    QFETCH(QString, charger);
    QFETCH(bool, expected);
    QCOMPARE(ProcessRecorder::isRecordingOf(fileName, charger), expected);
}

void TestProcessRecorder::continueProcess_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("joined");
    const QByteArray first = lineAt(0).toLatin1();
    // Each row gives what the file held before a restart and what must stand before the new lines:
    // a complete line end is kept, a lone CR gets its LF, and a cut line is ended with CR LF.
    QTest::newRow("ends with CR LF") << first + "\r\n" << first + "\r\n";
    QTest::newRow("ends with LF") << first + "\n" << first + "\n";
    QTest::newRow("cut after CR") << first + "\r" << first + "\r\n";
    QTest::newRow("cut in a line") << first.left(40) << first.left(40) + "\r\n";
}

// The lines after a restart go on in the same file, each on a line of its own.
void TestProcessRecorder::continueProcess()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, joined);
    const QString path = m_dir->filePath(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();

    ProcessRecorder recorder(m_dir->path());
    // continueProcess takes a name inside the recorder's folder and makes that file the current
    // one.
    QVERIFY(recorder.continueProcess(QFileInfo(path).fileName()));
    QCOMPARE(recorder.currentFileName(), path);
    recorder.appendLine(lineAt(5));
    recorder.appendLine(lineAt(10));
    recorder.finish();
    // Only the one file is in the folder: continuing appended to it instead of making a new file.
    QCOMPARE(contentOf(path), joined + linesFrom(5, 1) + linesFrom(10, 1));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList(QFileInfo(path).fileName()));

    // A missing name or a folder name is refused, and the following line does not reach the file.
    QVERIFY(!recorder.continueProcess(QStringLiteral("missing.acp")));
    QVERIFY(!recorder.continueProcess(m_dir->path()));
    recorder.appendLine(lineAt(15));
    QCOMPARE(contentOf(path), joined + linesFrom(5, 1) + linesFrom(10, 1));
}

void TestProcessRecorder::unwritableFolder_data()
{
    QTest::addColumn<QString>("kind");
    // Three ways a folder cannot take a file, each with the error text the failure signal must
    // carry.
    QTest::newRow("folder below a file") << QStringLiteral("below file");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("folder that refuses new files") << QStringLiteral("proc");
}

// The monitor goes on: one signal with the system's reason, never one per line; the
// lines wait in memory and no file is left behind.
void TestProcessRecorder::unwritableFolder()
{
    QFETCH(QString, kind);
    QString folder;
    QString reason;
    if (kind == QLatin1String("below file")) {
        QFile blocker(m_dir->filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // A path below a regular file cannot be created; the system reports ENOTDIR.
        folder = blocker.fileName() + QStringLiteral("/recordings");
        reason = qt_error_string(ENOTDIR);
    } else if (kind == QLatin1String("read-only")) {
        folder = m_dir->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        // Owner may read and enter but not write; root ignores this, so a probe that succeeds
        // makes the test skip.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("permissions are not enforced for this user (root)");
        reason = qt_error_string(EACCES);
    } else {
        // An existing folder in which nobody, root included, can create a file.
        folder = QStringLiteral("/proc/self");
        if (!QFileInfo(folder).isDir())
            QSKIP("no /proc on this system");
        QFile probe(folder + QStringLiteral("/probe.acp"));
        QVERIFY(!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        // The expected reason is whatever the system says to Qt when creating a file there, not a
        // fixed errno.
        reason = probe.errorString();
    }
    // Gives write permission back on every exit path, so the temporary folder and its locked
    // subfolder can be deleted.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    ProcessRecorder recorder(folder);
    QSignalSpy failed(&recorder, &ProcessRecorder::writeFailed);
    QSignalSpy recovered(&recorder, &ProcessRecorder::writeRecovered);
    recorder.startProcess(parsed(chargeLine), start);
    // Five lines, at times 0, 5, 10, 15 and 20.
    for (int time = 0; time < 25; time += 5)
        recorder.appendLine(lineAt(time));
    // One writeFailed for five failing lines, carrying the folder and the system's reason as its
    // two arguments.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), folder);
    QCOMPARE(failed.at(0).at(1).toString(), reason);
    QVERIFY(reason != QLatin1String("Unknown error"));
    QVERIFY(recorder.isFailing());
    // All five lines are held and no file is current.
    QCOMPARE(recorder.pendingLineCount(), 5);
    QCOMPARE(recorder.currentFileName(), QString());

    // A new process and finish while failing add to the held lines (5 + 1 = 6) without a second
    // signal; finish does not drop them.
    recorder.startProcess(parsed(balancingLine), start);
    recorder.appendLine(balancingLine);
    recorder.finish();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(recovered.size(), 0);
    QCOMPARE(recorder.pendingLineCount(), 6);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp")));
}

// A folder that cannot be made (a file stands in its way) until the file goes: the
// retries write every line kept, in order, and go on from there.
void TestProcessRecorder::missingFolderThenCreated()
{
    // A regular file named like the parent folder keeps the recorder from creating its folder
    // below it.
    const QString blocker = m_dir->filePath(QStringLiteral("recordings"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = blocker + QStringLiteral("/charger");

    ProcessRecorder recorder(folder);
    // Short retries keep the wait for recovery brief.
    recorder.setRetryIntervalMs(20);
    QSignalSpy failed(&recorder, &ProcessRecorder::writeFailed);
    QSignalSpy recovered(&recorder, &ProcessRecorder::writeRecovered);
    recorder.startProcess(parsed(chargeLine), start);
    for (int time = 0; time < 10; ++time)
        recorder.appendLine(lineAt(time));
    QCOMPARE(failed.size(), 1);
    // Every line is held, and the failure was signalled once for all ten.
    QCOMPARE(recorder.pendingLineCount(), 10);

    QVERIFY(QFile::remove(blocker));
    // With the blocker gone, a later retry creates the folder and writes the held lines; wait
    // returns when writeRecovered is emitted.
    QVERIFY(recovered.wait());
    QCOMPARE(recovered.size(), 1);
    QVERIFY(!recorder.isFailing());
    QCOMPARE(recorder.pendingLineCount(), 0);
    recorder.appendLine(lineAt(10));
    const QString path = folder + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp");
    QCOMPARE(recorder.currentFileName(), path);
    QCOMPARE(contentOf(path), linesFrom(0, 11));
    QCOMPARE(failed.size(), 1);
}

// On a file system that fills up in the middle of a line, the line is cut off again,
// waits with the lines after it, and all of them follow once there is room.
void TestProcessRecorder::fullDiskKeepsWholeLinesInOrder()
{
    const QString mountPoint = m_dir->filePath(QStringLiteral("small"));
    SmallFileSystem small(mountPoint);
    if (!small.isMounted())
        QSKIP("cannot mount a tmpfs here (needs root)");
    const QString folder = mountPoint + QStringLiteral("/recordings");
    QVERIFY(QDir().mkpath(folder));
    QFile filler(mountPoint + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Fills 56 of 64 KiB, leaving room for some lines before the disk runs out partway through a
    // line.
    QCOMPARE(filler.write(QByteArray(56 * 1024, 'x')), 56 * 1024);
    filler.close();

    ProcessRecorder recorder(folder);
    recorder.setRetryIntervalMs(20);
    QSignalSpy failed(&recorder, &ProcessRecorder::writeFailed);
    QSignalSpy recovered(&recorder, &ProcessRecorder::writeRecovered);
    recorder.startProcess(parsed(chargeLine), start);
    int time = 0;
    // Appends until the first failure, with a cap of 1000 lines in case the disk never fills.
    for (; !recorder.isFailing() && time < 1000; ++time)
        recorder.appendLine(lineAt(time));
    QVERIFY2(recorder.isFailing(), "the file system never filled up");
    // Twenty more lines while failing; they join the held ones.
    for (int more = 0; more < 20; ++more, ++time)
        recorder.appendLine(lineAt(time));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(1).toString(), qt_error_string(ENOSPC));

    const QString path = folder + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp");
    const qint64 pending = recorder.pendingLineCount();
    // The held count includes the line that failed, so it is at least the twenty added after the
    // failure.
    QVERIFY(pending >= 20);
    QCOMPARE(contentOf(path), linesFrom(0, int(time - pending)));

    QVERIFY(filler.remove());
    QVERIFY(recovered.wait());
    QCOMPARE(recorder.pendingLineCount(), 0);
    recorder.appendLine(lineAt(time));
    QCOMPARE(contentOf(path), linesFrom(0, time + 1));
}

// A process that ends while the disk is full keeps its lines; they go into its own
// file once there is room, while the next process writes to a file of its own.
void TestProcessRecorder::finishedProcessWaitsForTheDisk()
{
    const QString mountPoint = m_dir->filePath(QStringLiteral("small"));
    SmallFileSystem small(mountPoint);
    if (!small.isMounted())
        QSKIP("cannot mount a tmpfs here (needs root)");
    // Fills the whole file system, so not even the first line fits.
    QVERIFY(small.fill());

    ProcessRecorder recorder(mountPoint);
    recorder.setRetryIntervalMs(20);
    QSignalSpy recovered(&recorder, &ProcessRecorder::writeRecovered);
    recorder.startProcess(parsed(chargeLine), start);
    for (int time = 0; time < 5; ++time)
        recorder.appendLine(lineAt(time));
    QVERIFY(recorder.isFailing());
    // The file made for the first line is gone again: no empty recording is left.
    QCOMPARE(QDir(mountPoint).entryList({QStringLiteral("*.acp")}, QDir::Files), QStringList());
    // A new process 60 seconds later while still failing; its line is held too, so five plus one
    // are pending.
    recorder.startProcess(parsed(balancingLine), start.addSecs(60));
    recorder.appendLine(balancingLine);
    QCOMPARE(recorder.pendingLineCount(), 6);

    QVERIFY(small.free());
    QVERIFY(recovered.wait());
    // After recovery, each process's lines go into the file named for that process's own start and
    // kind.
    QCOMPARE(
        contentOf(mountPoint + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp")), linesFrom(0, 5));
    QCOMPARE(contentOf(mountPoint + QStringLiteral("/2026-05-01_14-31-05_B04-7.acp")),
        balancingLine.toLatin1() + "\r\n");
}

// Days of a full disk cost bounded memory: the oldest lines give way to the newest.
void TestProcessRecorder::pendingLinesAreBounded()
{
    const QString blocker = m_dir->filePath(QStringLiteral("recordings"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The folder path is a regular file, so every write fails until the file is removed.
    ProcessRecorder recorder(blocker);
    recorder.setRetryIntervalMs(20);
    QSignalSpy recovered(&recorder, &ProcessRecorder::writeRecovered);
    recorder.startProcess(parsed(chargeLine), start);
    // Three more lines than the limit; they need not be status lines to be held.
    const qint64 total = ProcessRecorder::MaxPendingLines + 3;
    for (qint64 line = 0; line < total; ++line)
        recorder.appendLine(QStringLiteral("#%1").arg(line));
    // The held count stops at the limit.
    QCOMPARE(recorder.pendingLineCount(), ProcessRecorder::MaxPendingLines);

    QVERIFY(QFile::remove(blocker));
    QVERIFY(recovered.wait());
    const QList<QByteArray> lines
        = contentOf(blocker + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp")).split('\n');
    // Splitting on LF leaves one empty item after the last line, hence the minus one.
    QCOMPARE(lines.size() - 1, int(ProcessRecorder::MaxPendingLines));
    // Lines #0 to #2 gave way, so the file starts at #3; the last line is the newest one.
    QCOMPARE(lines.first(), QByteArray("#3\r"));
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("#%1\r").arg(total - 1).toLatin1());
}

// The whole way from a charger: the tool plays a charge over a real pseudo-terminal
// pair, the disk fills up in the middle and is freed again; the recording holds every
// line that came, in order, whole, and the failure was told once.
void TestProcessRecorder::fullDiskDuringAPlayedCharge()
{
    // The pseudo-terminal pair needs socat, as the skip message says.
    if (!PtyPair::available())
        QSKIP("socat is not installed");
    const QString mountPoint = m_dir->filePath(QStringLiteral("small"));
    SmallFileSystem small(mountPoint);
    if (!small.isMounted())
        QSKIP("cannot mount a tmpfs here (needs root)");
    QFile filler(mountPoint + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Fills 60 of 64 KiB, so the disk fills partway through the played charge.
    QCOMPARE(filler.write(QByteArray(60 * 1024, 'x')), 60 * 1024);
    filler.close();

    const QList<QByteArray> charge
        = RecordingFiles::recordingLines(QStringLiteral(":/files/C04-7.acp")).mid(0, 120);
    QByteArray played;
    for (const QByteArray &line : charge)
        played += line.trimmed() + "\r\n";
    const QString playedPath = m_dir->filePath(QStringLiteral("played.acp"));
    QFile playedFile(playedPath);
    QVERIFY(playedFile.open(QIODevice::WriteOnly));
    playedFile.write(played);
    playedFile.close();

    PtyPair pty(m_dir->path());
    QVERIFY(pty.start());
    // The test reads the monitor end as a serial port, while the tool writes to the charger end.
    QSerialPort port(pty.monitorEnd);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    ProcessRecorder recorder(mountPoint);
    recorder.setRetryIntervalMs(50);
    QSignalSpy failed(&recorder, &ProcessRecorder::writeFailed);
    QSignalSpy recovered(&recorder, &ProcessRecorder::writeRecovered);
    QByteArray pending;
    int received = 0;
    // Splits incoming bytes into lines at LF and keeps any partial line for the next read; the
    // first line starts the process at the fixed start time, so the file name is known.
    connect(&port, &QSerialPort::readyRead, this, [&] {
        pending += port.readAll();
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromLatin1(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (received++ == 0)
                recorder.startProcess(StatusLines::parsed(line), start);
            recorder.appendLine(line);
        }
    });

    QProcess tool;
    // Plays the file into the charger end with an interval argument of 20.
    tool.start(QStringLiteral(TERVOX3_BINARY_DIR "/tools/tervox3-tool"),
        {"play", pty.chargerEnd, playedPath, "--interval", "20"});
    QVERIFY(tool.waitForStarted());
    // Stops the tool on every exit path, so a failed check leaves no process running.
    const auto stopTool = qScopeGuard([&] {
        tool.kill();
        tool.waitForFinished();
    });
    // By the 60th line, waiting up to 20 seconds, the disk must already be full.
    QTRY_VERIFY_WITH_TIMEOUT(received >= 60, 20000);
    QVERIFY2(recorder.isFailing(), "the disk never filled up");
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(1).toString(), qt_error_string(ENOSPC));
    QVERIFY(filler.remove());
    // After the filler is removed, the test waits for all 120 lines to arrive and for the recorder
    // to stop failing.
    QTRY_COMPARE_WITH_TIMEOUT(received, charge.size(), 20000);
    QTRY_VERIFY(!recorder.isFailing());
    recorder.finish();
    QCOMPARE(recovered.size(), 1);
    // The recording matches the played file byte for byte: every line came, whole and in order,
    // with one failure and one recovery.
    QCOMPARE(contentOf(mountPoint + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp")), played);
}

// Runs the tests without a GUI but with an event loop, which the retry timers, QSignalSpy::wait
// and the serial port need.
QTEST_GUILESS_MAIN(TestProcessRecorder)
#include "tst_processrecorder.moc"
