/*
 * Checks how labels are stored in a sidecar file beside a recording, through PackLabels::read and
 * PackLabels::write. Before each test function, init makes a fresh temporary folder. makeSidecar
 * plants a sidecar of a kind named in a test table, such as valid or broken JSON, an oversized
 * file, a FIFO, a link or a folder. The tests then compare the labels returned and the reason or
 * message strings. Write tests check that an unreadable sidecar is renamed aside, never
 * overwritten, and that removing the last label removes the file.
 */
#include "packlabels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using Labels = QMap<int, QString>;

// Holds a single label under key 2; the "valid" row expects exactly this map back from read.
const QByteArray validSidecar = "{\"labels\": {\"2\": \"4S 2200 red\"}}";

// Puts a sidecar of the kind named by the table beside the recording.
bool makeSidecar(const QString &kind, const QString &path)
{
    // mkfifo is a POSIX call and takes the path in the local 8-bit encoding, so the QString is
    // encoded first.
    const QByteArray name = QFile::encodeName(path);
    // Opening a FIFO that has no writer for reading would block, so this row only passes if read
    // rejects the node before opening it.
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    // If read followed this link, it would get endless zero bytes; the table expects it to be
    // refused as not a regular file.
    if (kind == QLatin1String("link to /dev/zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    // The remaining kinds ("too large", "broken", "not an object" and "valid") are all regular
    // files written here.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Appends MaxSidecarSize spaces to valid JSON, so the file is still parseable but strictly
    // over the limit; success means more than MaxSidecarSize bytes were written.
    if (kind == QLatin1String("too large"))
        return file.write(validSidecar + QByteArray(PackLabels::MaxSidecarSize, ' '))
            > PackLabels::MaxSidecarSize;
    if (kind == QLatin1String("broken"))
        return file.write("{\"labels\": {\"2\": \"4S 2200 re") > 0;
    if (kind == QLatin1String("not an object"))
        return file.write("[1, 2]") > 0;
    // Any other kind, "valid" included, gets validSidecar; it counts as success only if every byte
    // was written.
    return file.write(validSidecar) == validSidecar.size();
}

// When the file cannot be opened, returns a marker text instead of an empty array, so a comparison
// with empty content cannot pass by accident.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot open>");
}

} // namespace

class TestPackLabels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void read_data();
    void read();
    void unreadableSidecarIsKeptAside_data();
    void unreadableSidecarIsKeptAside();
    void writesAndRemoves();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_recording;
};

void TestPackLabels::init()
{
    // reset deletes the previous QTemporaryDir and its files, so no sidecar from one row is seen
    // in the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The recording file itself is never created; only its path is needed to derive the sidecar
    // path.
    m_recording = m_dir->filePath(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"));
}

void TestPackLabels::read_data()
{
    QTest::addColumn<QString>("kind");
    // The expected labels, keyed by the number passed to write.
    QTest::addColumn<Labels>("labels");
    // An empty error means reason must stay untouched; otherwise it is a prefix the reason must
    // start with.
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << QStringLiteral("none") << Labels() << QString();
    QTest::newRow("valid") << QStringLiteral("valid") << Labels {{2, QStringLiteral("4S 2200 red")}}
                           << QString();
    QTest::newRow("FIFO without writer")
        << QStringLiteral("fifo") << Labels() << QStringLiteral("not a regular file");
    QTest::newRow("link to /dev/zero")
        << QStringLiteral("link to /dev/zero") << Labels() << QStringLiteral("not a regular file");
    QTest::newRow("folder") << QStringLiteral("folder") << Labels()
                            << QStringLiteral("not a regular file");
    QTest::newRow("too large") << QStringLiteral("too large") << Labels()
                               << QStringLiteral("larger than 64 KiB");
    QTest::newRow("broken") << QStringLiteral("broken") << Labels()
                            << QStringLiteral("does not parse: ");
    QTest::newRow("not an object") << QStringLiteral("not an object") << Labels()
                                   << QStringLiteral("does not parse: not a JSON object");
}

// A sidecar of any kind is answered at once, with the reason when it cannot be read.
void TestPackLabels::read()
{
    QFETCH(QString, kind);
    QFETCH(Labels, labels);
    QFETCH(QString, error);
    if (kind != QLatin1String("none"))
        QVERIFY(makeSidecar(kind, PackLabels::sidecarPath(m_recording)));
    // This sentinel shows whether read touched reason at all; it must not when the sidecar is
    // absent or valid.
    QString reason = QStringLiteral("<untouched>");
    QCOMPARE(PackLabels::read(m_recording, &reason), labels);
    if (error.isEmpty())
        QCOMPARE(reason, QStringLiteral("<untouched>"));
    else
        QVERIFY2(reason.startsWith(error), qPrintable(reason));
}

void TestPackLabels::unreadableSidecarIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label"); // empty: the last label is removed
    // Each unreadable kind is tried twice: once when adding a new label and once when removing the
    // only one.
    for (const char *kind : {"broken", "too large", "fifo", "link to /dev/zero"}) {
        QTest::addRow("%s, new label", kind) << QString::fromLatin1(kind) << "4S 2200 blue";
        QTest::addRow("%s, label removed", kind) << QString::fromLatin1(kind) << "";
    }
}

// A label edit never destroys a sidecar it could not read: the old one is renamed
// aside, what was in it stays, and the message names where.
void TestPackLabels::unreadableSidecarIsKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    const QString sidecar = PackLabels::sidecarPath(m_recording);
    QVERIFY(makeSidecar(kind, sidecar));
    // QFileInfo::isFile follows links, so a link is excluded explicitly; only a real regular file
    // has content worth comparing afterwards.
    const bool wasLink = QFileInfo(sidecar).isSymLink();
    const bool wasFile = QFileInfo(sidecar).isFile() && !wasLink;
    const QByteArray content = wasFile ? contentOf(sidecar) : QByteArray();

    QString message;
    // The edit itself must succeed even though the old sidecar could not be read.
    QVERIFY2(PackLabels::write(m_recording, 1, label, &message), qPrintable(message));

    // The aside copy is named after the sidecar plus ".broken-" and a suffix; QDir::System is
    // needed so a FIFO or a link to a device is listed too.
    const QStringList aside = QDir(m_dir->path())
                                  .entryList({QFileInfo(sidecar).fileName() + ".broken-*"},
                                      QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(message.contains(aside.first()), qPrintable(message));
    const QString kept = m_dir->filePath(aside.first());
    if (wasFile)
        QCOMPARE(contentOf(kept), content);
    // A link is moved aside as a link, not replaced by a copy of what it points to.
    QCOMPARE(QFileInfo(kept).isSymLink(), wasLink);

    // Only the label written here is expected back; nothing from the unreadable file is merged in.
    const Labels expected = label.isEmpty() ? Labels() : Labels {{1, label}};
    QString error;
    QCOMPARE(PackLabels::read(m_recording, &error), expected);
    QCOMPARE(error, QString());
    // Removing the only label leaves no sidecar file at all.
    QCOMPARE(QFileInfo::exists(sidecar), !label.isEmpty());
}

void TestPackLabels::writesAndRemoves()
{
    QString message = QStringLiteral("<untouched>");
    // The label is padded with spaces, and read later returns it trimmed; a successful write
    // clears message.
    QVERIFY(PackLabels::write(m_recording, 2, QStringLiteral(" 4S 2200 red "), &message));
    QCOMPARE(message, QString());
    QVERIFY(PackLabels::write(m_recording, 3, QStringLiteral("3S")));
    QCOMPARE(PackLabels::read(m_recording),
        (Labels {{2, QStringLiteral("4S 2200 red")}, {3, QStringLiteral("3S")}}));
    // An empty label removes that key.
    QVERIFY(PackLabels::write(m_recording, 2, QString()));
    QVERIFY(PackLabels::write(m_recording, 3, QString(), &message));
    QCOMPARE(message, QString());
    // After the last removal the folder is empty: no sidecar, no aside copy and no temporary file
    // remain.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // A folder that cannot take the sidecar: the reason comes back.
    QVERIFY(!PackLabels::write(
        m_dir->filePath(QStringLiteral("missing/x.acp")), 1, QStringLiteral("3S"), &message));
    // Writing into a folder that does not exist fails, and the reason must be filled in.
    QVERIFY2(!message.isEmpty(), "no reason given");
}

QTEST_GUILESS_MAIN(TestPackLabels)
#include "tst_packlabels.moc"
