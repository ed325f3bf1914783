/*
 * Checks FileTrash against a home trash under the generic data location, with files/ and info/
 * inside it. A moved file must leave its folder, keep its bytes under files/, and get an info file
 * holding [Trash Info], a percent-encoded Path and a DeletionDate line. Files are written and read
 * with POSIX calls on raw byte names, so names that are not valid UTF-8 can be created and found.
 * init gives each test and data row a fresh folder in the home directory named after the data tag;
 * the trash itself is not cleared here.
 */
#include "filetrash.h"
#include "nativefilename.h"
#include "packlabels.h"
#include "recordingfolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool exists(const QByteArray &path)
{
    struct stat info
    {
    };
    // Uses lstat, so a symbolic link counts as present even when its target is gone.
    return ::lstat(path.constData(), &info) == 0;
}

// Writes a file by its name's own bytes, which Qt's file functions cannot name when
// they are no valid UTF-8.
bool writeNative(const QByteArray &path, const QByteArray &content)
{
    // O_TRUNC empties an existing file. Mode 0600 applies only when the file is created.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    // A single write: a short write counts as failure and is not retried.
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return written;
}

QByteArray readNative(const QByteArray &path)
{
    QByteArray content;
    const int fd = ::open(path.constData(), O_RDONLY);
    // A file that cannot be opened reads as an empty array.
    if (fd < 0)
        return content;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, int(count));
    ::close(fd);
    return content;
}

} // namespace

// Recordings go to the desktop's trash whatever their names, with the information a
// file manager needs to put them back.
class TestFileTrash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileGoesToTheHomeTrash_data();
    void fileGoesToTheHomeTrash();
    void sameNameTwiceIsKeptApart();
    void missingFileStaysWithItsReason();
    void recordingGoesWithItsLabels();

private:
    // The trash directory as native bytes: the generic data location plus /Trash.
    QByteArray trash() const;

    QString folder;
};

void TestFileTrash::init()
{
    // In the test's own home, on the home trash's file system.
    folder = QDir::home().filePath(QStringLiteral("recordings-%1").arg(QTest::currentDataTag()));
    // Clears anything left by an earlier run before the folder is created again.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
}

QByteArray TestFileTrash::trash() const
{
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        + "/Trash";
}

void TestFileTrash::fileGoesToTheHomeTrash_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("encodedName"); // as the trash info's Path holds it
    QTest::newRow("plain") << QByteArray("2026-05-01_14-30-05_C04-7.acp")
                           << QByteArray("2026-05-01_14-30-05_C04-7.acp");
    // The byte \xe9 on its own is not valid UTF-8. The Path line carries it as %E9.
    QTest::newRow("not UTF-8") << QByteArray("2026-05-05_caf\xe9.acp")
                               << QByteArray("2026-05-05_caf%E9.acp");
    // A space becomes %20 and a percent sign %25, so "50% " turns into 50%25%20.
    QTest::newRow("space and percent")
        << QByteArray("pack 50% red.acp") << QByteArray("pack%2050%25%20red.acp");
}

void TestFileTrash::fileGoesToTheHomeTrash()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, encodedName);
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    QVERIFY(writeNative(path, "#04C07 content\r\n"));

    QString error;
    QVERIFY2(FileTrash::moveToTrash(path, &error), qPrintable(error));
    QVERIFY(!exists(path));
    QCOMPARE(readNative(trash() + "/files/" + name), QByteArray("#04C07 content\r\n"));
    const QList<QByteArray> info = readNative(trash() + "/info/" + name + ".trashinfo").split('\n');
    QCOMPARE(info.value(0), QByteArray("[Trash Info]"));
    QCOMPARE(info.value(1),
        "Path=" + QFile::encodeName(folder).toPercentEncoding("/") + '/' + encodedName);
    QVERIFY2(
        QDateTime::fromString(QString::fromLatin1(info.value(2).mid(13)), Qt::ISODate).isValid(),
        info.value(2).constData());
    QVERIFY(info.value(2).startsWith("DeletionDate="));
}

void TestFileTrash::sameNameTwiceIsKeptApart()
{
    const QByteArray first = QFile::encodeName(folder) + "/one/same.acp";
    const QByteArray second = QFile::encodeName(folder) + "/two/same.acp";
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/one")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/two")));
    QVERIFY(writeNative(first, "first"));
    QVERIFY(writeNative(second, "second"));
    QVERIFY(FileTrash::moveToTrash(first));
    QVERIFY(FileTrash::moveToTrash(second));
    // The second file of the same name gets the suffix .2 in files/ and in its info file. Its Path
    // still names its place in two/.
    QCOMPARE(readNative(trash() + "/files/same.acp"), QByteArray("first"));
    QCOMPARE(readNative(trash() + "/files/same.acp.2"), QByteArray("second"));
    QVERIFY(readNative(trash() + "/info/same.acp.2.trashinfo").contains("/two/same.acp\n"));
}

void TestFileTrash::missingFileStaysWithItsReason()
{
    QString error;
    QVERIFY(!FileTrash::moveToTrash(QFile::encodeName(folder) + "/gone.acp", &error));
    // The error text is the system's message for ENOENT.
    QCOMPARE(error, qt_error_string(ENOENT));
    // moveRecordings takes names relative to the folder and returns one "name: reason" entry per
    // failure.
    const QStringList failed = FileTrash::moveRecordings(folder, {QStringLiteral("gone.acp")});
    QCOMPARE(failed, QStringList {QStringLiteral("gone.acp: %1").arg(qt_error_string(ENOENT))});
}

// A recording whose name is no valid UTF-8 can be labelled, and goes to the trash with
// its labels file.
void TestFileTrash::recordingGoesWithItsLabels()
{
    const QByteArray name = "2026-05-05_10-00-00_caf\xe9.acp";
    // The test relies on encode giving back these same bytes: the file written through it is later
    // found under the raw name.
    const QString fileName = NativeFileName::decode(name);
    const QString path = QDir(folder).filePath(fileName);
    QByteArray content;
    for (const QString &line : RecordingFolder::charge(3, 100))
        content += line.toLatin1() + "\r\n";
    QVERIFY(writeNative(NativeFileName::encode(path), content));

    QString message;
    QVERIFY2(
        PackLabels::write(path, 1, QStringLiteral("4S 2200 red"), &message), qPrintable(message));
    // The labels file sits beside the recording, named by the raw name plus .json.
    QVERIFY(exists(QFile::encodeName(folder) + '/' + name + ".json"));
    QCOMPARE(PackLabels::read(path), (QMap<int, QString> {{1, QStringLiteral("4S 2200 red")}}));

    // An empty list means nothing failed. The labels file moves along without being named in the
    // call.
    QCOMPARE(FileTrash::moveRecordings(folder, {fileName}), QStringList());
    QVERIFY(!exists(QFile::encodeName(folder) + '/' + name));
    QVERIFY(!exists(QFile::encodeName(folder) + '/' + name + ".json"));
    QCOMPARE(readNative(trash() + "/files/" + name), content);
    QVERIFY(readNative(trash() + "/files/" + name + ".json").contains("4S 2200 red"));
}

QTEST_GUILESS_MAIN(TestFileTrash)
#include "tst_filetrash.moc"
