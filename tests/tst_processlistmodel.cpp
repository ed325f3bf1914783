/*
 * Tests ProcessListModel, a table with one row per process found in a folder of recordings,
 * together with ProcessFilterModel, which sorts and filters it, and PackHistoryModel, which shows
 * the processes that carry one pack label. init writes four recordings into a fresh temporary
 * folder, reads each one into ProcessEntry values with RecordingIndex::readRecording, and hands
 * them to a new model through setFolder and setEntries. The tests then read cell texts, compare
 * sort orders through the proxy, and spy on the model's signals to check that setEntries changes
 * only the rows that differ. Labels are edited through the model and then checked in the sidecar
 * file that PackLabels keeps beside each recording.
 */
#include "packhistorymodel.h"
#include "packlabels.h"
#include "processfiltermodel.h"
#include "processlistmodel.h"
#include "recordingfolder.h"
#include "recordingindex.h"

#include <QtTest>

#include <ctime>

namespace {

using RecordingFolder::write;

// Collects the display text of one column from top to bottom, so a proxy is checked in its sorted
// and filtered order; a cell without data gives an empty string.
QStringList column(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

} // namespace

// The recordings list and the pack history over a folder of small recordings.
class TestProcessListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsShowEveryProcess();
    void sortsByValueNotText_data();
    void sortsByValueNotText();
    void sortsChronologicallyAcrossTheClockChange();
    void sameEntriesChangeNoRow();
    void updatesRowByRow_data();
    void updatesRowByRow();
    void manyScatteredChangesResetOnce();
    void filters_data();
    void filters();
    void labelIsWrittenBesideTheRecording();
    void packHistoryFollowsOneLabel();

private:
    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<ProcessListModel> model;
};

void TestProcessListModel::initTestCase()
{
    // The C locale makes numbers and dates format the same on every machine.
    QLocale::setDefault(QLocale::c());
    // For the spies on the models' layoutChanged.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    // Central European time, with its clock changes, whatever this machine's zone.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // tzset makes the C library reread TZ, so local times follow this zone for the rest of the
    // run.
    tzset();
}

void TestProcessListModel::init()
{
    // Each test gets a new temporary folder; reset deletes the previous QTemporaryDir and its
    // files.
    dir.reset(new QTemporaryDir);
    const QString folder = dir->path();
    write(folder, QStringLiteral("2026-05-01_14-30-05_C04-7.acp"),
        RecordingFolder::charge(20, 1500, 310, 12));
    // This file holds a charge and then a discharge, which become two rows with process numbers 1
    // and 2.
    write(folder, QStringLiteral("2026-05-02_09-00-00_C04-7.acp"),
        RecordingFolder::charge(10, 700) + RecordingFolder::discharge(8, 400));
    // Garbage lines among the status lines are skipped, as the monitor skips them.
    QStringList noisy = RecordingFolder::charge(6, 900);
    noisy.insert(2, QStringLiteral("\x01\x02 line noise"));
    noisy.insert(4, QStringLiteral("#04C07____B2,0001"));
    write(folder, QStringLiteral("2026-04-30_08-00-00_C04-7.acp"), noisy);
    // A balancing recording with two status lines gives the fifth row.
    write(folder, QStringLiteral("2026-04-29_08-00-00_B04-7.acp"),
        {StatusLines::balancing(0), StatusLines::balancing(5)});
    QVector<ProcessEntry> entries;
    // Files are read in name order; readRecording returns one entry for each process in a file.
    for (const QFileInfo &file :
        QDir(folder).entryInfoList({QStringLiteral("*.acp")}, QDir::Files, QDir::Name))
        entries += RecordingIndex::readRecording(file.absoluteFilePath());
    // Made after the default locale is set: a model formats with the locale it was made with.
    model.reset(new ProcessListModel);
    model->setFolder(folder);
    model->setEntries(entries);
}

void TestProcessListModel::rowsShowEveryProcess()
{
    // Five rows: one per process, with the two-process file counted twice.
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->columnCount(), int(ProcessListModel::ColumnCount));
    // rowOf finds a row by file name and process number; the check ensures the row exists before
    // it is used.
    const int row = model->rowOf(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"), 1);
    QVERIFY(row >= 0);
    QStringList texts;
    for (int c = 0; c < ProcessListModel::ColumnCount; ++c)
        texts << model->index(row, c).data().toString();
    // The energy text is compared with itself because it depends on a computation that is checked
    // below only as more than 0.2 Wh.
    QCOMPARE(texts,
        QStringList({QStringLiteral("2026-05-01 14:30"), QStringLiteral("Charge"),
            QStringLiteral("4S LiFe"), QStringLiteral("0:01:35"), QStringLiteral("1500"),
            model->index(row, ProcessListModel::EnergyColumn).data().toString(),
            QStringLiteral("31.0"), QStringLiteral("12"), QStringLiteral("Completed"), QString(),
            QStringLiteral("2026-05-01_14-30-05_C04-7.acp")}));
    QVERIFY(model->entry(row).energyWh > 0.2);

    const int discharge = model->rowOf(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"), 2);
    QCOMPARE(model->index(discharge, ProcessListModel::ModeColumn).data().toString(),
        QStringLiteral("Discharge"));
    QCOMPARE(model->index(discharge, ProcessListModel::EndingColumn).data().toString(),
        QStringLiteral("Aborted"));
    // The discharge row's spread cell holds an invalid QVariant, not an empty string.
    QCOMPARE(model->index(discharge, ProcessListModel::SpreadColumn).data(), QVariant());

    const int noisy = model->rowOf(QStringLiteral("2026-04-30_08-00-00_C04-7.acp"), 1);
    QCOMPARE(model->entry(noisy).lastLine, 8);
    // The noisy file still gives one charge row, with the charge of its valid lines.
    QCOMPARE(model->index(noisy, ProcessListModel::ChargeColumn).data().toString(),
        QStringLiteral("900"));

    const int balancing = model->rowOf(QStringLiteral("2026-04-29_08-00-00_B04-7.acp"), 1);
    // A recording of balancing lines is shown as Unfinished.
    QCOMPARE(model->index(balancing, ProcessListModel::EndingColumn).data().toString(),
        QStringLiteral("Unfinished"));
}

void TestProcessListModel::sortsByValueNotText_data()
{
    QTest::addColumn<int>("column");
    // Each row lists a column's texts in ascending order; the test also checks that descending is
    // the exact reverse.
    QTest::addColumn<QStringList>("ascending");
    // 900 < 1500 as numbers, not as texts.
    QTest::newRow("charge") << int(ProcessListModel::ChargeColumn)
                            << QStringList({QStringLiteral("0"), QStringLiteral("400"),
                                   QStringLiteral("700"), QStringLiteral("900"),
                                   QStringLiteral("1500")});
    // Both processes of the two-process file show their file's start time, hence the repeated
    // value.
    QTest::newRow("start") << int(ProcessListModel::StartColumn)
                           << QStringList({QStringLiteral("2026-04-29 08:00"),
                                  QStringLiteral("2026-04-30 08:00"),
                                  QStringLiteral("2026-05-01 14:30"),
                                  QStringLiteral("2026-05-02 09:00"),
                                  QStringLiteral("2026-05-02 09:00")});
    QTest::newRow("duration") << int(ProcessListModel::DurationColumn)
                              << QStringList({QStringLiteral("0:00:05"), QStringLiteral("0:00:25"),
                                     QStringLiteral("0:00:35"), QStringLiteral("0:00:45"),
                                     QStringLiteral("0:01:35")});
    QTest::newRow("mode") << int(ProcessListModel::ModeColumn)
                          << QStringList({QStringLiteral("Balancing"), QStringLiteral("Charge"),
                                 QStringLiteral("Charge"), QStringLiteral("Charge"),
                                 QStringLiteral("Discharge")});
    // Without a value (no temperature sensor, no per-cell data) before every value.
    QTest::newRow("temperature") << int(ProcessListModel::TemperatureColumn)
                                 << QStringList({QStringLiteral("19.3"), QStringLiteral("26.0"),
                                        QStringLiteral("30.0"), QStringLiteral("30.0"),
                                        QStringLiteral("31.0")});
    // The discharge's missing spread sorts first, then the numbers ascend: 5 < 10 < 12.
    QTest::newRow("spread") << int(ProcessListModel::SpreadColumn)
                            << QStringList({QString(), QStringLiteral("5"), QStringLiteral("10"),
                                   QStringLiteral("10"), QStringLiteral("12")});
    QTest::newRow("ending") << int(ProcessListModel::EndingColumn)
                            << QStringList({QStringLiteral("Aborted"), QStringLiteral("Completed"),
                                   QStringLiteral("Completed"), QStringLiteral("Completed"),
                                   QStringLiteral("Unfinished")});
    QTest::newRow("file") << int(ProcessListModel::FileColumn)
                          << QStringList({QStringLiteral("2026-04-29_08-00-00_B04-7.acp"),
                                 QStringLiteral("2026-04-30_08-00-00_C04-7.acp"),
                                 QStringLiteral("2026-05-01_14-30-05_C04-7.acp"),
                                 QStringLiteral("2026-05-02_09-00-00_C04-7.acp"),
                                 QStringLiteral("2026-05-02_09-00-00_C04-7.acp")});
}

void TestProcessListModel::sortsByValueNotText()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    // Only the proxy reorders; the source model keeps its own row order.
    ProcessFilterModel proxy;
    proxy.setSourceModel(model.data());
    proxy.sort(column, Qt::AscendingOrder);
    QCOMPARE(::column(proxy, column), ascending);
    proxy.sort(column, Qt::DescendingOrder);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(::column(proxy, column), ascending);
}

// On 25 October 2026 the clocks go back from 03:00 CEST to 02:00 CET, so the hour from
// 02:00 is shown twice: a process started later is later, whatever the clock showed.
void TestProcessListModel::sortsChronologicallyAcrossTheClockChange()
{
    // Each entry carries only a file name and a start in UTC milliseconds; every other field keeps
    // its default.
    const auto startingAt = [](const QString &fileName, int utcHour, int utcMinute) {
        ProcessEntry entry;
        entry.fileName = fileName;
        entry.startMs = QDateTime(QDate(2026, 10, 25), QTime(utcHour, utcMinute), Qt::UTC)
                            .toMSecsSinceEpoch();
        return entry;
    };
    // Named so that the order of the names is none of the two orders below.
    model->setEntries({startingAt(QStringLiteral("a.acp"), 1, 10),
        startingAt(QStringLiteral("b.acp"), 0, 30), startingAt(QStringLiteral("c.acp"), 1, 40),
        startingAt(QStringLiteral("d.acp"), 0, 50), startingAt(QStringLiteral("e.acp"), 0, 0)});
    ProcessFilterModel proxy;
    proxy.setSourceModel(model.data());
    proxy.sort(ProcessListModel::StartColumn, Qt::AscendingOrder);
    // Before 01:00 UTC the zone is CEST (UTC+2), after it CET (UTC+1): 00:00, 00:30 and 00:50 UTC
    // show as 02:00, 02:30 and 02:50, while 01:10 and 01:40 UTC show as 02:10 and 02:40, so
    // sorting the shown text would interleave the two hours.
    QStringList chronological {QStringLiteral("2026-10-25 02:00"),
        QStringLiteral("2026-10-25 02:30"), QStringLiteral("2026-10-25 02:50"),
        QStringLiteral("2026-10-25 02:10"), QStringLiteral("2026-10-25 02:40")};
    QCOMPARE(column(proxy, ProcessListModel::StartColumn), chronological);
    proxy.sort(ProcessListModel::StartColumn, Qt::DescendingOrder);
    std::reverse(chronological.begin(), chronological.end());
    QCOMPARE(column(proxy, ProcessListModel::StartColumn), chronological);
}

// A rescan that finds the folder as it was shows the same list: a view over it keeps
// its selection, scroll position and open editor.
void TestProcessListModel::sameEntriesChangeNoRow()
{
    // For as long as it exists, QAbstractItemModelTester checks that the model's signals and
    // structure stay consistent.
    QAbstractItemModelTester tester(model.data());
    // A copy of the current entries in the same order, so setEntries finds nothing different.
    const QVector<ProcessEntry> same = model->entries();
    QSignalSpy reset(model.data(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.data(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.data(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.data(), &QAbstractItemModel::dataChanged);
    QSignalSpy reordered(model.data(), &QAbstractItemModel::layoutChanged);
    model->setEntries(same);
    // Any of these signals would make a view re-read or move rows, so none is allowed.
    QCOMPARE(
        reset.size() + inserted.size() + removed.size() + changed.size() + reordered.size(), 0);
}

void TestProcessListModel::updatesRowByRow_data()
{
    QTest::addColumn<QStringList>("gone");       // files whose processes are gone
    QTest::addColumn<QStringList>("added");      // new files of one process each
    QTest::addColumn<QStringList>("relabelled"); // files whose first process gets a label
    QTest::addColumn<int>("insertions");         // rowsInserted signals
    QTest::addColumn<int>("removals");
    QTest::addColumn<int>("changes");
    const QStringList none;
    const QString twoProcesses = QStringLiteral("2026-05-02_09-00-00_C04-7.acp");
    QTest::newRow("a new process")
        << none << QStringList {QStringLiteral("2026-05-03_10-00-00.acp")} << none << 1 << 0 << 0;
    // Two new processes that end up next to each other are inserted as one block with one
    // rowsInserted; in the next row they land apart and need two.
    QTest::newRow("new processes together")
        << none
        << QStringList {QStringLiteral("2026-05-03_10-00-00.acp"),
               QStringLiteral("2026-05-04_10-00-00.acp")}
        << none << 1 << 0 << 0;
    QTest::newRow("new first and last") << none
                                        << QStringList {QStringLiteral("2026-01-01_10-00-00.acp"),
                                               QStringLiteral("2026-12-31_10-00-00.acp")}
                                        << none << 2 << 0 << 0;
    // Both rows of the file that is gone sit next to each other and go with a single rowsRemoved.
    QTest::newRow("a file of two processes gone")
        << QStringList {twoProcesses} << none << none << 0 << 1 << 0;
    // Only the relabelled row changes, giving one dataChanged.
    QTest::newRow("a label changed") << none << none << QStringList {twoProcesses} << 0 << 0 << 1;
    QTest::newRow("all at once") << QStringList {QStringLiteral("2026-04-30_08-00-00_C04-7.acp")}
                                 << QStringList {QStringLiteral("2026-04-30_09-00-00.acp")}
                                 << QStringList {twoProcesses} << 1 << 1 << 1;
}

// Processes that come, go or change are inserted, removed or updated as rows; the rows
// around them stay what they were, so a selection stays on its process.
void TestProcessListModel::updatesRowByRow()
{
    QFETCH(QStringList, gone);
    QFETCH(QStringList, added);
    QFETCH(QStringList, relabelled);
    QFETCH(int, insertions);
    QFETCH(int, removals);
    QFETCH(int, changes);
    QAbstractItemModelTester tester(model.data());
    const QString kept = QStringLiteral("2026-05-01_14-30-05_C04-7.acp");
    // A persistent index follows its row through insertions and removals, which shows whether the
    // untouched row still holds its process.
    const QPersistentModelIndex keptRow = model->index(model->rowOf(kept, 1), 0);

    QVector<ProcessEntry> entries;
    // Copied by value so the label can be changed without touching the model's own entries.
    for (ProcessEntry entry : model->entries()) {
        if (gone.contains(entry.fileName))
            continue;
        // Only process 1 is relabelled; the second process of the same file stays unchanged.
        if (entry.process == 1 && relabelled.contains(entry.fileName))
            entry.label = QStringLiteral("red");
        entries.append(entry);
    }
    for (const QString &name : added) {
        ProcessEntry entry;
        entry.fileName = name;
        entries.append(entry);
    }
    QSignalSpy reset(model.data(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.data(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.data(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.data(), &QAbstractItemModel::dataChanged);
    // In whatever order the scan gives them.
    std::reverse(entries.begin(), entries.end());
    model->setEntries(entries);

    QCOMPARE(reset.size(), 0);
    QCOMPARE(inserted.size(), insertions);
    QCOMPARE(removed.size(), removals);
    QCOMPARE(changed.size(), changes);
    // After the update every entry is found by file and process with its new contents, and the row
    // held by the persistent index is still the kept file.
    QCOMPARE(model->rowCount(), entries.size());
    for (const ProcessEntry &entry : qAsConst(entries))
        QCOMPARE(model->entry(model->rowOf(entry.fileName, entry.process)), entry);
    QCOMPARE(model->entry(keptRow.row()).fileName, kept);
    for (const QString &name : relabelled)
        QCOMPARE(model->index(model->rowOf(name, 1), ProcessListModel::LabelColumn).data(),
            QVariant(QStringLiteral("red")));
}

// A list that changed all over (another folder) is shown at once, not as hundreds of
// single rows for a view to follow one by one.
void TestProcessListModel::manyScatteredChangesResetOnce()
{
    QVector<ProcessEntry> entries;
    // 2 * MaxRowwiseChanges + 2 entries; keeping every second one removes MaxRowwiseChanges + 1
    // rows at separate places, more than the model updates one by one, so it resets instead.
    for (int i = 0; i < 2 * ProcessListModel::MaxRowwiseChanges + 2; ++i) {
        ProcessEntry entry;
        // Zero-padded names such as 0007.acp make name order match the order of the numbers.
        entry.fileName = QStringLiteral("%1.acp").arg(i, 4, 10, QLatin1Char('0'));
        entries.append(entry);
    }
    model->setEntries(entries);
    QVector<ProcessEntry> everySecond;
    for (int i = 0; i < entries.size(); i += 2)
        everySecond.append(entries.at(i));
    QSignalSpy reset(model.data(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(model.data(), &QAbstractItemModel::rowsRemoved);
    model->setEntries(everySecond);
    QCOMPARE(reset.size(), 1);
    // The reset replaces the rows on its own, without any rowsRemoved.
    QCOMPARE(removed.size(), 0);
    QCOMPARE(model->entries(), everySecond);
}

void TestProcessListModel::filters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QStringList>("charges");
    const QString none;
    // AnyMode lets every mode through, so these rows filter by text or pack only.
    const int any = ProcessFilterModel::AnyMode;
    // With no filter, all rows appear in ascending start order: the balancing row (charge 0) first
    // and the discharge (400) last.
    QTest::newRow("nothing") << none << any << none
                             << QStringList({QStringLiteral("0"), QStringLiteral("900"),
                                    QStringLiteral("1500"), QStringLiteral("700"),
                                    QStringLiteral("400")});
    // Text matching ignores case: "aBORt" finds the Aborted ending.
    QTest::newRow("text in a column")
        << QStringLiteral("aBORt") << any << none << QStringList({QStringLiteral("400")});
    // Dates are matched as shown text, so both processes of the file that started that day are
    // found.
    QTest::newRow("text of a date") << QStringLiteral("2026-05-02") << any << none
                                    << QStringList({QStringLiteral("700"), QStringLiteral("400")});
    QTest::newRow("mode") << none << int(Tervox3Data::Charge) << none
                          << QStringList({QStringLiteral("900"), QStringLiteral("1500"),
                                 QStringLiteral("700")});
    // Text and mode must both match: "05-0" occurs in the start texts of two charges, and the
    // discharge, whose text also matches, is excluded by its mode.
    QTest::newRow("mode and text") << QStringLiteral("05-0") << int(Tervox3Data::Charge) << none
                                   << QStringList({QStringLiteral("1500"), QStringLiteral("700")});
    // Every recording here is 4S LiFe, so this pack keeps all five rows and the other pack keeps
    // none.
    QTest::newRow("pack") << none << any << QStringLiteral("4S LiFe")
                          << QStringList({QStringLiteral("0"), QStringLiteral("900"),
                                 QStringLiteral("1500"), QStringLiteral("700"),
                                 QStringLiteral("400")});
    QTest::newRow("other pack") << none << any << QStringLiteral("6S LiPo") << QStringList();
}

void TestProcessListModel::filters()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QString, pack);
    QFETCH(QStringList, charges);
    ProcessFilterModel proxy;
    proxy.setSourceModel(model.data());
    // Sorted by start so the expected charges come in a fixed order.
    proxy.sort(ProcessListModel::StartColumn);
    proxy.setText(text);
    proxy.setMode(mode);
    proxy.setPack(pack);
    QCOMPARE(column(proxy, ProcessListModel::ChargeColumn), charges);
}

void TestProcessListModel::labelIsWrittenBesideTheRecording()
{
    const int row = model->rowOf(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"), 2);
    const QModelIndex label = model->index(row, ProcessListModel::LabelColumn);
    // Only the label column is editable; the charge column next to it is not.
    QVERIFY(model->flags(label) & Qt::ItemIsEditable);
    QVERIFY(
        !(model->flags(model->index(row, ProcessListModel::ChargeColumn)) & Qt::ItemIsEditable));
    QSignalSpy changed(model.data(), &QAbstractItemModel::dataChanged);
    // Surrounding spaces are trimmed before the label is stored and shown.
    QVERIFY(model->setData(label, QStringLiteral(" 4S 2200 red "), Qt::EditRole));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(label.data().toString(), QStringLiteral("4S 2200 red"));
    const QString recording = dir->filePath(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"));
    // The label is stored under its process number in a sidecar beside the recording, and reading
    // the recording again picks it up for its second process, at index 1.
    QCOMPARE(
        PackLabels::read(recording), (QMap<int, QString> {{2, QStringLiteral("4S 2200 red")}}));
    QCOMPARE(RecordingIndex::readRecording(recording).at(1).label, QStringLiteral("4S 2200 red"));

    // An empty label removes it, and the sidecar with it when none is left.
    QVERIFY(model->setData(label, QString(), Qt::EditRole));
    QVERIFY(!QFile::exists(PackLabels::sidecarPath(recording)));
}

void TestProcessListModel::packHistoryFollowsOneLabel()
{
    // Labels a row through setLabel, which returns whether the label was stored.
    const auto labelRow = [this](const QString &file, int process, const QString &label) {
        QVERIFY(model->setLabel(model->rowOf(file, process), label));
    };
    labelRow(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"), 2, QStringLiteral("red"));
    labelRow(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"), 1, QStringLiteral("red"));
    labelRow(QStringLiteral("2026-04-30_08-00-00_C04-7.acp"), 1, QStringLiteral("Blue"));
    // labels lists each distinct label once, in the order shown, however many rows carry it.
    QCOMPARE(PackHistoryModel::labels(model->entries()),
        QStringList({QStringLiteral("Blue"), QStringLiteral("red")}));

    PackHistoryModel history;
    // Only processes labelled "red" become history rows, ordered by date.
    history.setEntries(model->entries(), QStringLiteral("red"));
    QCOMPARE(history.rowCount(), 2);
    QCOMPARE(column(history, PackHistoryModel::DateColumn),
        QStringList({QStringLiteral("2026-05-01 14:30"), QStringLiteral("2026-05-02 09:00")}));
    // The charge row fills the charged and spread columns, and the discharge row only the
    // discharged one; the other cells are empty.
    QCOMPARE(column(history, PackHistoryModel::ChargedColumn),
        QStringList({QStringLiteral("1500"), QString()}));
    QCOMPARE(column(history, PackHistoryModel::DischargedColumn),
        QStringList({QString(), QStringLiteral("400")}));
    QCOMPARE(column(history, PackHistoryModel::SpreadColumn),
        QStringList({QStringLiteral("12"), QString()}));
}

// Runs the tests without a GUI application; the moc include supplies the meta-object of the test
// class declared in this file.
QTEST_GUILESS_MAIN(TestProcessListModel)
#include "tst_processlistmodel.moc"
