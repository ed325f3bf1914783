/*
 * Tests UnfinishedRecording on three tasks: finding a recording in a folder that has no end marker
 * yet, deciding whether a new charger line continues it, and reading a file's last whole line from
 * a bounded tail. The helpers build status lines through StatusLines and write recording files
 * whose modification times are set back from a fixed now, so every age in the tables is exact
 * whatever the clock says. continuesWith is checked on hand-built objects, find on temporary
 * folders, and readLastLine on files built around TailBytes.
 */
#include "statuslines.h"
#include "tervox3data.h"
#include "unfinishedrecording.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using StatusLines::line;
using StatusLines::parsed;

// Passed to every call as the current time, in place of the real clock.
const QDateTime now(QDate(2026, 5, 1), QTime(16, 0, 0));

// header: mode letter and cell type such as "C07"; flag3: the end marker or '_'.
QString chargerLine(int time, const QString &mode = QStringLiteral("C07"), int cells = 4,
    QChar flag3 = QLatin1Char('_'))
{
    // For example, the defaults give a header of "#04C07____B2". cells is zero-padded to two
    // digits, and flag3 'E' turns the header into "#04C07__E_B2". The other values are the same in
    // every line.
    return line(
        QStringLiteral("#%1%2__%3_B2").arg(cells, 2, 10, QLatin1Char('0')).arg(mode).arg(flag3),
        time, 13369, {3345, 3340, 3341, 3343});
}

// One recording as the table describes it: "NAME;LAST TIME;END MARKER;AGE IN SECONDS".
// A "+cut" after the end marker adds half a line after the last whole one.
bool writeRecording(const QDir &folder, const QString &description)
{
    // For example, "a.acp;600;E;30" writes lines at 560, 565 … 600, marks only the last one 'E',
    // and dates the file 30 s before now.
    const QStringList parts = description.split(QLatin1Char(';'));
    QFile file(folder.filePath(parts.at(0)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int last = parts.at(1).toInt();
    // qMax keeps times from going negative when the last time is under 40.
    for (int time = qMax(0, last - 40); time <= last; time += 5) {
        // Only the first character of the marker field is written, so "_+cut" still marks the last
        // line '_'.
        const QChar marker = time == last ? parts.at(2).at(0) : QLatin1Char('_');
        file.write(chargerLine(time, QStringLiteral("C07"), 4, marker).toLatin1() + "\r\n");
    }
    if (parts.at(2).endsWith(QLatin1String("+cut")))
        file.write(chargerLine(last + 5).left(50).toLatin1());
    // Closed before the time is set, because further writes would move the modification time
    // again. The file is then reopened because setFileTime works only on an open file.
    file.close();
    const QDateTime modified = now.addSecs(-parts.at(3).toInt());
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace

class TestUnfinishedRecording : public QObject
{
    Q_OBJECT

private slots:
    void continuesWith_data();
    void continuesWith();
    void find_data();
    void find();
    void readsOnlyTheTail();
};

void TestUnfinishedRecording::continuesWith_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("expected");
    // The reference last line at 600 s, with the default header and no end marker.
    const QString last = chargerLine(600);
    QTest::newRow("next line") << last << 30 << chargerLine(605) << true;
    // Ages of 590 s and 610 s lie on either side of the limit for how long ago the file may have
    // been written.
    QTest::newRow("after a long silence") << last << 590 << chargerLine(1200) << true;
    QTest::newRow("file too old") << last << 610 << chargerLine(1200) << false;
    // A negative age puts the file's modification time 610 s after now.
    QTest::newRow("file from the future") << last << -610 << chargerLine(605) << false;
    // Time must increase, so both an earlier time and the same time are rejected.
    QTest::newRow("time went back") << last << 30 << chargerLine(5) << false;
    QTest::newRow("same time") << last << 30 << chargerLine(600) << false;
    // Mode, cell type and cell count must each match the last line.
    QTest::newRow("other mode") << last << 30 << chargerLine(605, QStringLiteral("D07")) << false;
    QTest::newRow("other chemistry")
        << last << 30 << chargerLine(605, QStringLiteral("C05")) << false;
    QTest::newRow("other cell count")
        << last << 30 << chargerLine(605, QStringLiteral("C07"), 6) << false;
    // A last line carrying any of these end markers closes the recording.
    for (const char *marker : {"E", "M", "S"}) {
        QTest::addRow("ended with %s", marker)
            << chargerLine(600, QStringLiteral("C07"), 4, QLatin1Char(*marker)) << 30
            << chargerLine(605) << false;
    }
}

void TestUnfinishedRecording::continuesWith()
{
    QFETCH(QString, last);
    QFETCH(int, age);
    QFETCH(QString, first);
    QFETCH(bool, expected);
    UnfinishedRecording recording;
    recording.fileName = QStringLiteral("2026-05-01_15-00-00_C04-7.acp");
    recording.lastLine = parsed(last);
    recording.modified = now.addSecs(-age);
    QCOMPARE(recording.continuesWith(parsed(first), now), expected);
    // A default object, with no file or last line, never continues anything.
    QVERIFY(!UnfinishedRecording().continuesWith(parsed(first), now));
}

void TestUnfinishedRecording::find_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("charger");
    QTest::addColumn<QString>("expected"); // file name; empty for none
    QTest::addColumn<int>("lastTime");
    // Names in the recorder's form: ours and older carry no charger name, while named carries
    // "bench1".
    const QString ours = QStringLiteral("2026-05-01_15-00-00_C04-7.acp");
    const QString older = QStringLiteral("2026-05-01_14-00-00_C04-7.acp");
    const QString named = QStringLiteral("2026-05-01_15-10-00_C04-7_bench1.acp");
    QTest::newRow("running") << QStringList {ours + ";600;_;30"} << QString() << ours << 600;
    QTest::newRow("ended") << QStringList {ours + ";600;E;30"} << QString() << QString() << 0;
    QTest::newRow("too old") << QStringList {ours + ";600;_;700"} << QString() << QString() << 0;
    // Only the newest file of the charger counts. Its 'M' end rules out the older one, which is
    // still open.
    QTest::newRow("a newer one ended")
        << QStringList {older + ";600;_;300", ours + ";300;M;30"} << QString() << QString() << 0;
    QTest::newRow("the newest of two")
        << QStringList {older + ";900;E;300", ours + ";300;_;30"} << QString() << ours << 300;
    // With no charger given, a file named for a charger is passed over even though it is newer.
    QTest::newRow("another charger's is newer")
        << QStringList {ours + ";600;_;60", named + ";700;_;10"} << QString() << ours << 600;
    QTest::newRow("by its charger name") << QStringList {ours + ";600;_;10", named + ";700;_;60"}
                                         << QStringLiteral("bench1") << named << 700;
    // The half line after the last whole line is ignored, and the whole line at 600 s is used.
    QTest::newRow("cut last line")
        << QStringList {ours + ";600;_+cut;30"} << QString() << ours << 600;
    QTest::newRow("not a recorder's name")
        << QStringList {QStringLiteral("charge.acp;600;_;30")} << QString() << QString() << 0;
}

void TestUnfinishedRecording::find()
{
    QFETCH(QStringList, files);
    QFETCH(QString, charger);
    QFETCH(QString, expected);
    QFETCH(int, lastTime);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &file : files)
        QVERIFY2(writeRecording(QDir(dir.path()), file), qPrintable(file));

    const UnfinishedRecording found = UnfinishedRecording::find(dir.path(), charger, now);
    // Only the file-name part is compared, since fileName may carry the folder.
    QCOMPARE(QFileInfo(found.fileName).fileName(), expected);
    QCOMPARE(found.isValid(), !expected.isEmpty());
    if (found.isValid()) {
        QCOMPARE(found.lastLine.time, lastTime);
        // The found recording must accept the line that comes 5 s after its last.
        QVERIFY(found.continuesWith(parsed(chargerLine(lastTime + 5)), now));
    }
}

// A recording of any size costs one bounded read; a symbolic link to a device is
// never opened.
void TestUnfinishedRecording::readsOnlyTheTail()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("2026-05-01_15-00-00_C04-7.acp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Lines that parse, then more garbage than the tail holds, then the last line.
    file.write(chargerLine(5).toLatin1() + "\r\n");
    // TailBytes of garbage plus a line end push the first line out of the tail, so only the last
    // line can be found.
    file.write(QByteArray(UnfinishedRecording::TailBytes, 'x') + "\r\n");
    file.write(chargerLine(10).toLatin1() + "\r\n");
    file.close();
    Tervox3Data last;
    QVERIFY(UnfinishedRecording::readLastLine(path, &last));
    QCOMPARE(last.time, 10);

    QVERIFY(file.open(QIODevice::Append));
    // TailBytes more bytes with no line end leave the tail without any whole line.
    file.write(QByteArray(UnfinishedRecording::TailBytes, 'x'));
    file.close();
    QVERIFY(!UnfinishedRecording::readLastLine(path, &last));

    const QString zero = dir.filePath(QStringLiteral("2026-05-01_15-30-00_C04-7.acp"));
    // /dev/zero never ends, so the call must return false.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
    QVERIFY(!UnfinishedRecording::readLastLine(zero, &last));
}

QTEST_GUILESS_MAIN(TestUnfinishedRecording)
#include "tst_unfinishedrecording.moc"
