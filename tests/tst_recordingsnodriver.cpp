#include "recordingindex.h"
#include "recordingswindow.h"
#include "testsupport.h"

#include <QLabel>
#include <QSqlDatabase>
#include <QtTest>

// The recordings window on a system without Qt's SQLite driver (its own package): the
// list cannot be kept, and the window says so and what to install, instead of an
// empty list that tells nothing.
class TestRecordingsNoDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowTellsWhatIsMissing();

private:
    QTemporaryDir plugins; // holds no SQL driver
};

void TestRecordingsNoDriver::initTestCase()
{
    TestSupport::isolateSettings();
    // No SQL driver has been looked for yet: from now on none is found.
    QCoreApplication::setLibraryPaths({plugins.path()});
    QVERIFY(!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
}

void TestRecordingsNoDriver::windowTellsWhatIsMissing()
{
    QVERIFY(!RecordingIndex::isDriverAvailable());
    QTemporaryDir dir;
    RecordingsWindow window(
        dir.filePath(QStringLiteral("recordings")), dir.filePath(QStringLiteral("index.sqlite")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *note = window.findChild<QLabel *>(QStringLiteral("driverNote"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    // The package of the Qt the window runs on.
    const QString package = QT_VERSION_MAJOR == 6 ? QStringLiteral("libqt6sql6-sqlite")
                                                  : QStringLiteral("libqt5sql5-sqlite");
    QVERIFY2(note->text().contains(QStringLiteral("install the package %1 and").arg(package)),
        qPrintable(note->text()));
}

QTEST_MAIN(TestRecordingsNoDriver)
#include "tst_recordingsnodriver.moc"
