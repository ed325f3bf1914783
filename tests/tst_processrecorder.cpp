#include "processrecorder.h"
#include "statuslines.h"
#include "tervox3data.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using StatusLines::balancingLine;
using StatusLines::chargeEndLine;
using StatusLines::parsed;
using StatusLines::twelveCellLine;

const QString chargeLine = QStringLiteral(
    "#04C07____B2,00000,11570,00000,227,00000,00000,2819,0,2890,0,2928,0,2927,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
const QString dischargeLine = QStringLiteral(
    "#04D07_____1,00000,13364,00000,193,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
const QString nimhLine = QStringLiteral(
    "#08C01_____4,00000,10083,00000,000,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");

const QDateTime start(QDate(2026, 5, 1), QTime(14, 30, 5));

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot open>");
}

int recorderWarnings = 0;

void countRecorderWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("ProcessRecorder:")))
        ++recorderWarnings;
}

} // namespace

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
    void unwritableFolder_data();
    void unwritableFolder();

private:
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
    QCOMPARE(ProcessRecorder::fileBaseName(start, parsed(line)), expected);
}

void TestProcessRecorder::startFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("as recorded") << QStringLiteral("/any/where/2026-05-01_14-30-05_C04-7.acp")
                                 << start;
    QTest::newRow("a second of the same name")
        << QStringLiteral("2026-05-01_14-30-05_C04-7-2.acp") << start;
    QTest::newRow("embedded recording") << QStringLiteral(":/files/C04-7.acp") << QDateTime();
    QTest::newRow("no such day") << QStringLiteral("2026-02-30_10-00-00_C04-7.acp") << QDateTime();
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
// in a folder that did not exist yet.
void TestProcessRecorder::writesLinesAsReceived()
{
    const QString folder = m_dir->filePath(QStringLiteral("deep/recordings"));
    ProcessRecorder recorder(folder);
    recorder.startProcess(parsed(chargeLine), start);
    const QString path = folder + QStringLiteral("/2026-05-01_14-30-05_C04-7.acp");
    QCOMPARE(recorder.currentFileName(), path);
    QCOMPARE(contentOf(path), QByteArray());

    recorder.appendLine(chargeLine);
    QCOMPARE(contentOf(path), chargeLine.toLatin1() + "\r\n");
    const QString oddLine = QStringLiteral("#04C07 broken \xe9 line");
    recorder.appendLine(oddLine);
    recorder.appendLine(chargeEndLine);
    QCOMPARE(contentOf(path),
        chargeLine.toLatin1() + "\r\n" + oddLine.toLatin1() + "\r\n" + chargeEndLine.toLatin1()
            + "\r\n");
    recorder.finish();
    QCOMPARE(recorder.currentFileName(), QString());
}

void TestProcessRecorder::neverOverwrites()
{
    const QString folder = m_dir->path();
    const QString base = folder + QStringLiteral("/2026-05-01_14-30-05_B04-7");
    QFile existing(base + QStringLiteral(".acp"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    ProcessRecorder recorder(folder);
    recorder.startProcess(parsed(balancingLine), start);
    QCOMPARE(recorder.currentFileName(), base + QStringLiteral("-2.acp"));
    recorder.appendLine(balancingLine);
    recorder.startProcess(parsed(balancingLine), start);
    QCOMPARE(recorder.currentFileName(), base + QStringLiteral("-3.acp"));
    recorder.appendLine(dischargeLine);

    QCOMPARE(contentOf(base + QStringLiteral(".acp")), QByteArray("keep"));
    QCOMPARE(contentOf(base + QStringLiteral("-2.acp")), balancingLine.toLatin1() + "\r\n");
    QCOMPARE(contentOf(base + QStringLiteral("-3.acp")), dischargeLine.toLatin1() + "\r\n");
}

void TestProcessRecorder::newProcessClosesPrevious()
{
    ProcessRecorder recorder(m_dir->path());
    recorder.startProcess(parsed(balancingLine), start);
    const QString first = recorder.currentFileName();
    recorder.appendLine(balancingLine);
    recorder.startProcess(parsed(dischargeLine), start.addSecs(310));
    const QString second = recorder.currentFileName();
    QCOMPARE(second, m_dir->filePath(QStringLiteral("2026-05-01_14-35-15_D04-7.acp")));
    recorder.appendLine(dischargeLine);
    QCOMPARE(contentOf(first), balancingLine.toLatin1() + "\r\n");
    QCOMPARE(contentOf(second), dischargeLine.toLatin1() + "\r\n");
}

void TestProcessRecorder::appendWithoutFileDoesNothing()
{
    ProcessRecorder recorder(m_dir->path());
    recorder.appendLine(chargeLine);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());

    recorder.startProcess(parsed(chargeLine), start);
    const QString path = recorder.currentFileName();
    recorder.appendLine(chargeLine);
    recorder.finish();
    recorder.appendLine(chargeEndLine);
    QCOMPARE(contentOf(path), chargeLine.toLatin1() + "\r\n");
}

void TestProcessRecorder::unwritableFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder below a file") << QStringLiteral("below file");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("folder that refuses new files") << QStringLiteral("proc");
}

// The monitor goes on: one warning per process, never one per line, and lines are
// dropped quietly.
void TestProcessRecorder::unwritableFolder()
{
    QFETCH(QString, kind);
    QString folder;
    if (kind == QLatin1String("below file")) {
        QFile blocker(m_dir->filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        folder = blocker.fileName() + QStringLiteral("/recordings");
    } else if (kind == QLatin1String("read-only")) {
        folder = m_dir->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("permissions are not enforced for this user (root)");
    } else {
        // An existing folder in which nobody, root included, can create a file.
        folder = QStringLiteral("/proc/self");
        if (!QFileInfo(folder).isDir())
            QSKIP("no /proc on this system");
    }
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    recorderWarnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countRecorderWarnings);
    const auto uninstall = qScopeGuard([&] { qInstallMessageHandler(previous); });
    ProcessRecorder recorder(folder);
    recorder.startProcess(parsed(chargeLine), start);
    for (int i = 0; i < 5; ++i)
        recorder.appendLine(chargeLine);
    QCOMPARE(recorderWarnings, 1);
    QCOMPARE(recorder.currentFileName(), QString());
    recorder.startProcess(parsed(balancingLine), start);
    recorder.appendLine(balancingLine);
    recorder.finish();
    QCOMPARE(recorderWarnings, 2);
}

QTEST_GUILESS_MAIN(TestProcessRecorder)
#include "tst_processrecorder.moc"
