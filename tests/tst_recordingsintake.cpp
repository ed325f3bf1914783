#include "maindialog.h"
#include "processlistmodel.h"
#include "processrecorder.h"
#include "ptypair.h"
#include "recordingfolder.h"
#include "recordingindex.h"
#include "recordingswindow.h"
#include "settingskeys.h"
#include "testsupport.h"

#include <QSerialPort>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Recordings of the large folder: enough that the index is still reading them when the
// live lines have been taken in. They are hard links to one file, so the folder costs
// the disk one recording however many it holds.
constexpr int FolderSize = 4000;
constexpr int LiveLines = 40; // lines the charger sends meanwhile

QByteArray wire(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The index as a plain SQLite file, as a new window will find it.
struct IndexContent
{
    bool intact = false;
    int files = 0;
    int filesWithoutProcesses = 0;
};

IndexContent readIndex(const QString &path)
{
    IndexContent content;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            content.intact = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()
                && query.value(0).toString() == QLatin1String("ok");
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM files")) && query.next())
                content.files = query.value(0).toInt();
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM files WHERE name NOT IN "
                                          "(SELECT name FROM processes)"))
                && query.next())
                content.filesWithoutProcesses = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return content;
}

} // namespace

// The recordings window indexing a large folder beside a live charger link: the
// monitor's intake misses nothing, and closing the window mid-scan stops the worker
// cleanly with a whole index.
class TestRecordingsIntake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void intakeKeepsUpWhileIndexing();
};

void TestRecordingsIntake::initTestCase()
{
    QVERIFY2(PtyPair::available(), "socat is needed: scripts/install-deps installs it");
    TestSupport::isolateSettings();
    // The program's home is new (TestHome): the folder and its index do not exist yet.
    const QString folder = ProcessRecorder::defaultFolder();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(RecordingIndex::defaultPath()));
    QVERIFY(QDir().mkpath(folder));
    const QStringList lines = RecordingFolder::realisticCharge(1000, 4, 3);
    const QString first
        = RecordingFolder::write(folder, QStringLiteral("2025-01-01_00-00-00_C04-7.acp"), lines);
    const QByteArray target = QFile::encodeName(first);
    for (int i = 1; i < FolderSize; ++i) {
        const QString name = QDir(folder).filePath(
            QStringLiteral("2025-01-01_00-%1_C04-7.acp").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY2(::link(target.constData(), QFile::encodeName(name).constData()) == 0,
            std::strerror(errno));
    }
}

void TestRecordingsIntake::intakeKeepsUpWhileIndexing()
{
    QTemporaryDir dir;
    PtyPair pty(dir.path());
    QVERIFY(pty.start());
    QSettings().setValue(SettingsKeys::btPort, pty.monitorEnd);
    QSerialPort charger(pty.chargerEnd);
    QVERIFY(charger.open(QIODevice::ReadWrite));

    MainDialog window;
    window.show();
    QVERIFY(QMetaObject::invokeMethod(&window, "onConnect"));
    window.showRecordings();
    QPointer<RecordingsWindow> recordings
        = qobject_cast<RecordingsWindow *>(window.recordingsWindow());
    QVERIFY(recordings);
    QVERIFY(recordings->isIndexing());

    QStringList live;
    for (int i = 0; i < LiveLines; ++i)
        live << StatusLines::balancing(5 * i);
    // Line by line, as the charger sends them, while the worker reads the folder.
    for (const QString &line : qAsConst(live)) {
        charger.write(wire({line}));
        QVERIFY(charger.waitForBytesWritten(1000));
        QTest::qWait(5);
    }
    QTRY_COMPARE(window.record().time, 5 * (LiveLines - 1));
    QCOMPARE(window.sampleHistory().size(), LiveLines);
    QVERIFY2(
        recordings->isIndexing(), "the scan ended before the intake test: make the folder larger");

    // Closing the window mid-scan stops the worker between two files.
    recordings->close();
    QTRY_VERIFY(!recordings);
    const IndexContent index = readIndex(RecordingIndex::defaultPath());
    QVERIFY(index.intact);
    QVERIFY2(index.files > 0 && index.files < FolderSize, qPrintable(QString::number(index.files)));
    QCOMPARE(index.filesWithoutProcesses, 0);

    // The live process was recorded whole meanwhile.
    QVERIFY(QMetaObject::invokeMethod(&window, "onDisconnect"));
    QStringList recorded = QDir(ProcessRecorder::defaultFolder())
                               .entryList({QStringLiteral("*_B04-7.acp")}, QDir::Files);
    QCOMPARE(recorded.size(), 1);
    QFile file(QDir(ProcessRecorder::defaultFolder()).filePath(recorded.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), wire(live));

    // A new window finishes the index from where the closed one stopped.
    RecordingsWindow again(ProcessRecorder::defaultFolder(), RecordingIndex::defaultPath());
    QSignalSpy updated(&again, &RecordingsWindow::listUpdated);
    // Minutes, not seconds, in the checked build: it reads all 400 files.
    QVERIFY(updated.wait(300000));
    QCOMPARE(again.listModel()->rowCount(), FolderSize + 1);
}

QTEST_MAIN(TestRecordingsIntake)
#include "tst_recordingsintake.moc"
