#include "indexrunner.h"
#include "nativefilename.h"
#include "packlabels.h"
#include "recordedprocess.h"
#include "recordingfolder.h"
#include "recordingindex.h"
#include "translations.h"

#include <QBuffer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

using RecordingFolder::write;

// "name#process" -> charge, for comparing a whole index at a glance.
QMap<QString, int> chargesOf(const QVector<ProcessEntry> &entries)
{
    QMap<QString, int> charges;
    for (const ProcessEntry &entry : entries)
        charges.insert(QStringLiteral("%1#%2").arg(entry.fileName).arg(entry.process),
            entry.isReadable() ? entry.chargeMah : -1);
    return charges;
}

} // namespace

// The cache of the recordings' summaries: always what the files say, whatever state
// the database file is in.
class TestRecordingIndex : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshIndexReadsEveryProcess();
    void updateReadsOnlyWhatChanged();
    void corruptDatabaseIsMovedAsideAndRebuilt_data();
    void corruptDatabaseIsMovedAsideAndRebuilt();
    void unreadableRecordingsShowTheirError();
    void reasonsAreStoredInNoLanguage();
    void labelsSurviveARebuild();
    void stopLeavesWholeFiles();
    void hugeProcessTimesAddUp();
    void specialFilesAreListedUnread();
    void progressIsCoalescedAndEndsWithTheLastFile();
    void progressCountsOnlyTheFilesRead_data();
    void progressCountsOnlyTheFilesRead();
    void lockedIndexIsLeftAloneAndTheFolderListed_data();
    void lockedIndexIsLeftAloneAndTheFolderListed();
    void stoppedWorkerEndsBeforeTheApplication();
    void readOnlyIndexListsTheFolder();
    void indexThatCannotBeCreatedListsTheFolder();
    void nonUtf8NameIsListedAndReadAgain();
    void oversizedRecordingIsListedWithANote();
    void oneProcessIsExportedAsCsv();

private:
    struct Scan
    {
        QVector<ProcessEntry> entries;
        bool complete = false;
        QString note;
    };
    Scan runnerScan(const QString &databasePath);
    // The progress reports of one scan by a runner, each as (done, total).
    QVector<QPair<int, int>> scanProgress(qint64 *elapsedMs = nullptr);

    QVector<ProcessEntry> indexed(bool *rebuilt = nullptr);

    QScopedPointer<QTemporaryDir> dir;
    QString folder;
    QString database;
};

void TestRecordingIndex::init()
{
    dir.reset(new QTemporaryDir);
    folder = dir->filePath(QStringLiteral("recordings"));
    QDir().mkpath(folder);
    database = dir->filePath(QStringLiteral("index/recordings-index.sqlite"));
    write(
        folder, QStringLiteral("2026-05-01_14-30-05_C04-7.acp"), RecordingFolder::charge(20, 1500));
    // A charge and a discharge in one file, as a file from elsewhere may hold.
    write(folder, QStringLiteral("2026-05-02_09-00-00_C04-7.acp"),
        RecordingFolder::charge(10, 700) + RecordingFolder::discharge(8, 400));
}

QVector<ProcessEntry> TestRecordingIndex::indexed(bool *rebuilt)
{
    RecordingIndex index(database);
    if (!index.open())
        return {};
    if (rebuilt)
        *rebuilt = index.wasRebuilt();
    if (!index.update(folder))
        return {};
    return index.entries();
}

void TestRecordingIndex::freshIndexReadsEveryProcess()
{
    const QVector<ProcessEntry> entries = indexed();
    QCOMPARE(entries.size(), 3);
    const ProcessEntry &first = entries.at(0);
    QCOMPARE(first.fileName, QStringLiteral("2026-05-01_14-30-05_C04-7.acp"));
    QCOMPARE(first.startTime(), QDateTime(QDate(2026, 5, 1), QTime(14, 30, 5)));
    QCOMPARE(first.mode, int(Tervox3Data::Charge));
    QCOMPARE(first.cellCount, 4);
    QCOMPARE(first.durationSeconds, 95);
    QCOMPARE(first.chargeMah, 1500);
    QVERIFY(first.hasTemperature);
    QCOMPARE(first.maxTemperature, 300);
    QCOMPARE(first.cellSpread, 10);
    QCOMPARE(first.ending(), ProcessEntry::Completed);
    QCOMPARE(first.firstLine, 1);
    QCOMPARE(first.lastLine, 20);

    const ProcessEntry &discharge = entries.at(2);
    QCOMPARE(discharge.process, 2);
    QCOMPARE(discharge.mode, int(Tervox3Data::Discharge));
    QCOMPARE(discharge.ending(), ProcessEntry::Aborted);
    QCOMPARE(discharge.firstLine, 11);
    QVERIFY(!discharge.hasCells);
    // It starts where the charge before it in the file ended.
    QCOMPARE(discharge.startTime(), QDateTime(QDate(2026, 5, 2), QTime(9, 0, 45)));
}

void TestRecordingIndex::updateReadsOnlyWhatChanged()
{
    QCOMPARE(indexed().size(), 3);
    const QString kept = QDir(folder).filePath(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"));
    const QDateTime keptTime = QFileInfo(kept).lastModified();
    // Same size and time, other content: a cached file must not be read again.
    write(folder, QFileInfo(kept).fileName(), RecordingFolder::charge(20, 9000));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadWrite));
    QVERIFY(keptFile.setFileTime(keptTime, QFileDevice::FileModificationTime));
    keptFile.close();

    write(folder, QStringLiteral("2026-05-03_10-00-00_C04-7.acp"), RecordingFolder::charge(5, 300));
    write(
        folder, QStringLiteral("2026-05-02_09-00-00_C04-7.acp"), RecordingFolder::charge(12, 800));
    QFile::remove(QDir(folder).filePath(QStringLiteral("2026-05-02_09-00-00_C04-7.acp")));
    write(
        folder, QStringLiteral("2026-05-04_10-00-00_C04-7.acp"), RecordingFolder::charge(12, 800));
    write(folder, QStringLiteral("2026-05-01_14-30-05_C04-7.acp-changed.acp"),
        RecordingFolder::charge(3, 100));

    const QMap<QString, int> expected {{QStringLiteral("2026-05-01_14-30-05_C04-7.acp#1"), 1500},
        {QStringLiteral("2026-05-01_14-30-05_C04-7.acp-changed.acp#1"), 100},
        {QStringLiteral("2026-05-03_10-00-00_C04-7.acp#1"), 300},
        {QStringLiteral("2026-05-04_10-00-00_C04-7.acp#1"), 800}};
    QCOMPARE(chargesOf(indexed()), expected);

    // A changed file (other size) is read again.
    write(folder, QStringLiteral("2026-05-03_10-00-00_C04-7.acp"), RecordingFolder::charge(9, 650));
    QCOMPARE(chargesOf(indexed()).value(QStringLiteral("2026-05-03_10-00-00_C04-7.acp#1")), 650);
}

void TestRecordingIndex::corruptDatabaseIsMovedAsideAndRebuilt_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text file") << QByteArray("this is not a database\n");
    QTest::newRow("cut SQLite header") << QByteArray("SQLite format 3\0\x10\0\x01\x01", 21);
    QTest::newRow("empty file") << QByteArray();
}

void TestRecordingIndex::corruptDatabaseIsMovedAsideAndRebuilt()
{
    QFETCH(QByteArray, content);
    QVERIFY(indexed().size() == 3);
    QFile file(database);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    QFile::remove(database + QLatin1String("-wal"));

    bool rebuilt = false;
    const QVector<ProcessEntry> entries = indexed(&rebuilt);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.first().chargeMah, 1500);
    if (!content.isEmpty()) {
        QVERIFY(rebuilt);
        QFile aside(database + QLatin1String(".corrupt"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
    }
    // Every recording is still there.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.acp")}).size(), 2);
}

void TestRecordingIndex::unreadableRecordingsShowTheirError()
{
    write(folder, QStringLiteral("2026-05-00_noise.acp"),
        {QStringLiteral("garbage"), QStringLiteral("#04C07 not a line")});
    QVERIFY(QFile::link(dir->filePath(QStringLiteral("gone")),
        QDir(folder).filePath(QStringLiteral("2026-05-00_broken.acp"))));

    const QVector<ProcessEntry> entries = indexed();
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.at(0).fileName, QStringLiteral("2026-05-00_broken.acp"));
    QVERIFY(!entries.at(0).isReadable());
    QVERIFY(!entries.at(0).error.isEmpty());
    QCOMPARE(entries.at(1).fileName, QStringLiteral("2026-05-00_noise.acp"));
    QCOMPARE(entries.at(1).errorText(), QStringLiteral("no status line that parses"));
    QCOMPARE(entries.at(2).chargeMah, 1500);
}

// Monitors in different languages and tervox3d share the index: it stores why a file
// cannot be read as a key, which each program tells in its own language.
void TestRecordingIndex::reasonsAreStoredInNoLanguage()
{
    write(folder, QStringLiteral("2026-05-00_noise.acp"), {QStringLiteral("garbage")});
    const QStringList special = RecordingFolder::writeSpecialFiles(folder);
    QTranslator german;
    QVERIFY(german.load(Translations::cataloguePath(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&german);
    const QVector<ProcessEntry> entries = indexed();
    QCoreApplication::removeTranslator(&german);
    QVERIFY(!entries.isEmpty());

    QMap<QString, QString> stored;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
        raw.setDatabaseName(database);
        QVERIFY(raw.open());
        QSqlQuery query(raw);
        QVERIFY(query.exec(QStringLiteral("SELECT name, error FROM processes WHERE error != ''")));
        while (query.next())
            stored.insert(query.value(0).toString(), query.value(1).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    QCOMPARE(
        stored.value(QStringLiteral("2026-05-00_noise.acp")), QStringLiteral("no-status-line"));
    for (const QString &name : special)
        QCOMPARE(stored.value(name), QStringLiteral("not-regular-file"));

    // Told in the language of the program that shows it.
    const ProcessEntry noise = entries.first();
    QCOMPARE(noise.fileName, QStringLiteral("2026-05-00_noise.acp"));
    QCOMPARE(noise.errorText(), QStringLiteral("no status line that parses"));
    QCoreApplication::installTranslator(&german);
    const QString inGerman = noise.errorText();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(inGerman, german.translate("ReadFailure", "no status line that parses"));
    QVERIFY(inGerman != QLatin1String("no status line that parses"));
}

void TestRecordingIndex::labelsSurviveARebuild()
{
    const QString path = QDir(folder).filePath(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"));
    QVERIFY(PackLabels::write(path, 2, QStringLiteral("4S 2200 red")));
    QCOMPARE(indexed().at(2).label, QStringLiteral("4S 2200 red"));

    QVERIFY(QFile::remove(database));
    QFile::remove(database + QLatin1String("-wal"));
    const QVector<ProcessEntry> entries = indexed();
    QCOMPARE(entries.at(1).label, QString());
    QCOMPARE(entries.at(2).label, QStringLiteral("4S 2200 red"));

    // A label changed after indexing is picked up by the next update.
    QVERIFY(PackLabels::write(path, 1, QStringLiteral("4S 2200 blue")));
    QCOMPARE(indexed().at(1).label, QStringLiteral("4S 2200 blue"));
}

void TestRecordingIndex::stopLeavesWholeFiles()
{
    RecordingIndex index(database);
    QVERIFY(index.open());
    std::atomic<bool> stop {false};
    int reported = 0;
    const auto stopAfterFirst = [&](int done, int total) {
        reported = done;
        QCOMPARE(total, 2);
        stop = true;
    };
    QVERIFY(!index.update(folder, stopAfterFirst, &stop));
    QCOMPARE(reported, 1);
    QCOMPARE(index.entries().size(), 1);
    stop = false;
    QVERIFY(index.update(folder, {}, &stop));
    QCOMPARE(index.entries().size(), 3);
}

// Three processes of some 63 years each in a file without a start time in its name:
// their durations add up beyond 32 bits, and the first starts that long before the
// file was last written.
void TestRecordingIndex::hugeProcessTimesAddUp()
{
    constexpr int Huge = 2000000000; // s
    QStringList lines;
    for (int process = 0; process < 3; ++process) {
        lines << StatusLines::line(QStringLiteral("#04C07____B2"), 0, 13200)
              << StatusLines::line(QStringLiteral("#04C07__EEB2"), Huge, 14400);
    }
    const QString path = write(folder, QStringLiteral("huge.acp"), lines);
    const QDateTime modified(QDate(2026, 5, 1), QTime(12, 0));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    const QVector<ProcessEntry> entries = RecordingIndex::readRecording(path);
    QCOMPARE(entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(entries.at(i).durationSeconds, Huge);
        QCOMPARE(entries.at(i).startTime(), modified.addSecs(-qint64(3 - i) * Huge));
    }
}

TestRecordingIndex::Scan TestRecordingIndex::runnerScan(const QString &databasePath)
{
    IndexRunner runner(databasePath);
    QSignalSpy finished(&runner, &IndexRunner::finished);
    runner.start(folder);
    if (!finished.wait(20000))
        return {};
    const QList<QVariant> result = finished.first();
    return {result.at(0).value<QVector<ProcessEntry>>(), result.at(1).toBool(),
        result.at(2).toString()};
}

QVector<QPair<int, int>> TestRecordingIndex::scanProgress(qint64 *elapsedMs)
{
    IndexRunner runner(database);
    QSignalSpy progress(&runner, &IndexRunner::progress);
    QSignalSpy finished(&runner, &IndexRunner::finished);
    QElapsedTimer clock;
    clock.start();
    runner.start(folder);
    if (!finished.wait(60000))
        return {{-1, -1}};
    if (elapsedMs)
        *elapsedMs = clock.elapsed();
    QVector<QPair<int, int>> reports;
    for (const QList<QVariant> &report : qAsConst(progress))
        reports.append({report.at(0).toInt(), report.at(1).toInt()});
    return reports;
}

// A first scan of many files tells its progress about ten times a second, not once a
// file, and its last report says that every file was read.
void TestRecordingIndex::progressIsCoalescedAndEndsWithTheLastFile()
{
    constexpr int Files = 600; // two already there
    for (int i = 0; i < Files - 2; ++i)
        write(folder,
            QStringLiteral("2026-06-01_10-%1-00_C04-7.acp").arg(i, 4, 10, QLatin1Char('0')),
            RecordingFolder::charge(2, 100));
    qint64 elapsedMs = 0;
    const QVector<QPair<int, int>> reports = scanProgress(&elapsedMs);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last(), qMakePair(Files, Files));
    // The first, one per 100 ms, and the last.
    QVERIFY2(reports.size() <= elapsedMs / 100 + 2,
        qPrintable(QStringLiteral("%1 reports in %2 ms").arg(reports.size()).arg(elapsedMs)));
    for (int i = 1; i < reports.size(); ++i)
        QVERIFY(reports.at(i).first > reports.at(i - 1).first);
}

void TestRecordingIndex::progressCountsOnlyTheFilesRead_data()
{
    QTest::addColumn<bool>("listedFromTheFolder");
    QTest::newRow("index") << false;
    QTest::newRow("folder listing (index unusable)") << true;
}

// A rescan of a folder without news tells no progress at all; one with a new file
// tells that one file of one was read.
void TestRecordingIndex::progressCountsOnlyTheFilesRead()
{
    QFETCH(bool, listedFromTheFolder);
    if (listedFromTheFolder) {
        write(dir->path(), QStringLiteral("blocker"), {});
        database = dir->filePath(QStringLiteral("blocker/index.sqlite"));
    }
    IndexRunner runner(database);
    QSignalSpy progress(&runner, &IndexRunner::progress);
    QSignalSpy finished(&runner, &IndexRunner::finished);
    const auto scan = [&] {
        progress.clear();
        finished.clear();
        runner.start(folder);
        return finished.wait(20000);
    };
    QVERIFY(scan());
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.last(), (QList<QVariant> {2, 2}));

    QVERIFY(scan());
    QCOMPARE(progress.size(), 0);

    write(folder, QStringLiteral("2026-05-03_10-00-00_C04-7.acp"), RecordingFolder::charge(5, 300));
    QVERIFY(scan());
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.last(), (QList<QVariant> {1, 1}));
    QCOMPARE(finished.last().at(0).value<QVector<ProcessEntry>>().size(), 4);
}

// A FIFO would block the open and /dev/zero would never end: both are listed with
// their error, and the scan ends.
void TestRecordingIndex::specialFilesAreListedUnread()
{
    const QStringList special = RecordingFolder::writeSpecialFiles(folder);
    if (special.isEmpty())
        QSKIP("no FIFOs or /dev/zero on this system");
    const Scan scan = runnerScan(database);
    QVERIFY(scan.complete);
    QCOMPARE(scan.entries.size(), 5);
    for (const QString &name : special) {
        const auto found = std::find_if(scan.entries.cbegin(), scan.entries.cend(),
            [&](const ProcessEntry &entry) { return entry.fileName == name; });
        QVERIFY2(found != scan.entries.cend(), qPrintable(name));
        QCOMPARE(found->errorText(), QStringLiteral("not a regular file"));
    }
    QCOMPARE(scan.note, QString());
}

// Another program holds the index: nothing is moved aside or deleted, the list is
// still complete (read from the folder) and says why, and once the lock is gone the
// index is used again.
void TestRecordingIndex::lockedIndexIsLeftAloneAndTheFolderListed_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("write lock") << QStringList {QStringLiteral("BEGIN IMMEDIATE")};
    QTest::newRow("exclusive locking mode")
        << QStringList {QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"),
               QStringLiteral("BEGIN EXCLUSIVE"), QStringLiteral("COMMIT")};
}

void TestRecordingIndex::lockedIndexIsLeftAloneAndTheFolderListed()
{
    QFETCH(QStringList, statements);
    QCOMPARE(indexed().size(), 3);
    write(folder, QStringLiteral("2026-05-03_10-00-00_C04-7.acp"), RecordingFolder::charge(5, 300));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(database);
        QVERIFY(other.open());
        for (const QString &statement : statements) {
            QSqlQuery query(other);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        QStringList held;
        for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            if (QFile::exists(database + suffix))
                held << database + suffix;
        }
        RecordingIndex index(database);
        QVERIFY(!index.open());
        QCOMPARE(index.status(), RecordingIndex::Busy);

        const Scan scan = runnerScan(database);
        QVERIFY(scan.complete);
        QCOMPARE(scan.entries.size(), 4);
        QVERIFY2(
            scan.note.contains(QStringLiteral("in use by another program")), qPrintable(scan.note));
        QVERIFY(!QFile::exists(database + QLatin1String(".corrupt")));
        QVERIFY(QFile::exists(database));
        for (const QString &file : qAsConst(held))
            QVERIFY2(QFile::exists(file), qPrintable(file));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const Scan scan = runnerScan(database);
    QCOMPARE(scan.note, QString());
    QCOMPARE(chargesOf(scan.entries).value(QStringLiteral("2026-05-03_10-00-00_C04-7.acp#1")), 300);
}

// A scan stopped while its worker waits for the locked index is let go by the runner
// (the window must not freeze), yet it must end before the application object goes:
// a program whose worker outlived it crashed on its way out, after all was done.
void TestRecordingIndex::stoppedWorkerEndsBeforeTheApplication()
{
    QCOMPARE(indexed().size(), 3);
    write(folder, QStringLiteral("2026-05-03_10-00-00_C04-7.acp"), RecordingFolder::charge(5, 300));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(database);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY2(lock.exec(QStringLiteral("BEGIN IMMEDIATE")), qPrintable(lock.lastError().text()));

        QProcess program;
        program.start(QStringLiteral(TERVOX3_INDEX_RUNNER_EXIT), {folder, database});
        QVERIFY(program.waitForFinished(30000));
        const QByteArray output = program.readAllStandardOutput();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, output + program.readAllStandardError());
        QVERIFY2(output.contains("threads after the application: 1"), output.constData());
        other.rollback();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // The stopped scan left the index whole.
    QCOMPARE(indexed().size(), 4);
}

// An index on a disk that became read-only: deleted recordings leave the list, new
// ones join it, and the status line says that the folder was read directly.
void TestRecordingIndex::readOnlyIndexListsTheFolder()
{
    const QString mount = dir->filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(mount));
    if (QProcess::execute(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                QStringLiteral("size=4m"), QStringLiteral("tmpfs"), mount})
        != 0)
        QSKIP("cannot mount a file system here (needs root)");
    const auto unmount = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mount});
    });
    database = QDir(mount).filePath(QStringLiteral("recordings-index.sqlite"));
    QCOMPARE(indexed().size(), 3);
    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                 {QStringLiteral("-o"), QStringLiteral("remount,ro"), mount}),
        0);
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"))));
    write(folder, QStringLiteral("2026-05-03_10-00-00_C04-7.acp"), RecordingFolder::charge(5, 300));

    const Scan scan = runnerScan(database);
    QVERIFY(scan.complete);
    const QMap<QString, int> expected {{QStringLiteral("2026-05-02_09-00-00_C04-7.acp#1"), 700},
        {QStringLiteral("2026-05-02_09-00-00_C04-7.acp#2"), 400},
        {QStringLiteral("2026-05-03_10-00-00_C04-7.acp#1"), 300}};
    QCOMPARE(chargesOf(scan.entries), expected);
    QVERIFY2(
        scan.note.startsWith(QStringLiteral("Listed from the folder: the index cannot be used")),
        qPrintable(scan.note));
}

void TestRecordingIndex::indexThatCannotBeCreatedListsTheFolder()
{
    // A regular file where the index's folder should be: nobody, root included, can
    // make the folder.
    write(dir->path(), QStringLiteral("blocker"), {});
    const Scan scan = runnerScan(dir->filePath(QStringLiteral("blocker/index.sqlite")));
    QVERIFY(scan.complete);
    QCOMPARE(scan.entries.size(), 3);
    QCOMPARE(scan.entries.first().chargeMah, 1500);
    QVERIFY2(scan.note.contains(QStringLiteral("cannot create the folder")), qPrintable(scan.note));
}

// A name from another system, not valid UTF-8: listed, shown, and opened again by the
// name the list holds.
void TestRecordingIndex::nonUtf8NameIsListedAndReadAgain()
{
    const QByteArray name = "2026-05-05_10-00-00_caf\xe9.acp";
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    // QTemporaryDir cannot see the name to remove it.
    const auto remove = qScopeGuard([&] { ::unlink(path.constData()); });
    for (const QString &line : RecordingFolder::charge(6, 321)) {
        const QByteArray bytes = line.toLatin1() + "\r\n";
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }
    ::close(fd);

    const QVector<ProcessEntry> entries = indexed();
    QCOMPARE(entries.size(), 4);
    const ProcessEntry &odd = entries.last();
    QVERIFY2(odd.isReadable(), qPrintable(odd.error));
    QCOMPARE(odd.chargeMah, 321);
    QCOMPARE(NativeFileName::encode(odd.fileName), name);
    QCOMPARE(NativeFileName::displayName(odd.fileName),
        QStringLiteral("2026-05-05_10-00-00_caf\uFFFD.acp"));
    // The name survives the database: a second update reads nothing again.
    QCOMPARE(indexed().last().fileName, odd.fileName);
}

// Far beyond any charge (a sparse file: no disk space is used): listed with a note,
// never read.
void TestRecordingIndex::oversizedRecordingIsListedWithANote()
{
    const QString name = QStringLiteral("2026-05-06_10-00-00_C04-7.acp");
    QFile huge(QDir(folder).filePath(name));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(RecordingIndex::MaxRecordingBytes + 1));
    huge.close();
    const QVector<ProcessEntry> entries = indexed();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.last().fileName, name);
    QCOMPARE(entries.last().errorText(), QStringLiteral("larger than 2048 MiB, not read"));
}

// The second process of a file alone, as the tool's CSV export writes those lines.
void TestRecordingIndex::oneProcessIsExportedAsCsv()
{
    const ProcessEntry discharge = indexed().at(2);
    QByteArray csv;
    QBuffer output(&csv);
    QVERIFY(output.open(QIODevice::WriteOnly));
    const RecordingCsv::Result result = RecordedProcess::writeCsv(folder, discharge, &output);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.rows, 8);
    QByteArray expected;
    QBuffer expectedOutput(&expected);
    QVERIFY(expectedOutput.open(QIODevice::WriteOnly));
    QByteArray lines;
    for (const QString &line : RecordingFolder::discharge(8, 400))
        lines += line.toLatin1() + "\r\n";
    QBuffer input(&lines);
    QVERIFY(input.open(QIODevice::ReadOnly));
    QVERIFY(RecordingCsv::write(&input, &expectedOutput).ok);
    QCOMPARE(csv, expected);

    QFile::remove(QDir(folder).filePath(discharge.fileName));
    QVERIFY(!RecordedProcess::writeCsv(folder, discharge, &output).ok);
}

QTEST_GUILESS_MAIN(TestRecordingIndex)
#include "tst_recordingindex.moc"
