#include "packlabels.h"
#include "recordingfolder.h"
#include "recordingindex.h"

#include <QFileInfo>
#include <QtTest>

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
    void labelsSurviveARebuild();
    void stopLeavesWholeFiles();
    void hugeProcessTimesAddUp();

private:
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
    QCOMPARE(first.start, QDateTime(QDate(2026, 5, 1), QTime(14, 30, 5)));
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
    QCOMPARE(discharge.start, QDateTime(QDate(2026, 5, 2), QTime(9, 0, 45)));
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
    QCOMPARE(entries.at(1).error, QStringLiteral("no status line that parses"));
    QCOMPARE(entries.at(2).chargeMah, 1500);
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
        QCOMPARE(entries.at(i).start, modified.addSecs(-qint64(3 - i) * Huge));
    }
}

QTEST_GUILESS_MAIN(TestRecordingIndex)
#include "tst_recordingindex.moc"
