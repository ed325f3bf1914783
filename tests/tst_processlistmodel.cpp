#include "packhistorymodel.h"
#include "packlabels.h"
#include "processfiltermodel.h"
#include "processlistmodel.h"
#include "recordingfolder.h"
#include "recordingindex.h"

#include <QtTest>

namespace {

using RecordingFolder::write;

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
    void filters_data();
    void filters();
    void labelIsWrittenBesideTheRecording();
    void packHistoryFollowsOneLabel();

private:
    QScopedPointer<QTemporaryDir> dir;
    ProcessListModel model;
};

void TestProcessListModel::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestProcessListModel::init()
{
    dir.reset(new QTemporaryDir);
    const QString folder = dir->path();
    write(folder, QStringLiteral("2026-05-01_14-30-05_C04-7.acp"),
        RecordingFolder::charge(20, 1500, 310, 12));
    write(folder, QStringLiteral("2026-05-02_09-00-00_C04-7.acp"),
        RecordingFolder::charge(10, 700) + RecordingFolder::discharge(8, 400));
    // Garbage lines among the status lines are skipped, as the monitor skips them.
    QStringList noisy = RecordingFolder::charge(6, 900);
    noisy.insert(2, QStringLiteral("\x01\x02 line noise"));
    noisy.insert(4, QStringLiteral("#04C07____B2,0001"));
    write(folder, QStringLiteral("2026-04-30_08-00-00_C04-7.acp"), noisy);
    write(folder, QStringLiteral("2026-04-29_08-00-00_B04-7.acp"),
        {StatusLines::balancing(0), StatusLines::balancing(5)});
    QVector<ProcessEntry> entries;
    for (const QFileInfo &file :
        QDir(folder).entryInfoList({QStringLiteral("*.acp")}, QDir::Files, QDir::Name))
        entries += RecordingIndex::readRecording(file.absoluteFilePath());
    model.setFolder(folder);
    model.setEntries(entries);
}

void TestProcessListModel::rowsShowEveryProcess()
{
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), int(ProcessListModel::ColumnCount));
    const int row = model.rowOf(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"), 1);
    QVERIFY(row >= 0);
    QStringList texts;
    for (int c = 0; c < ProcessListModel::ColumnCount; ++c)
        texts << model.index(row, c).data().toString();
    QCOMPARE(texts,
        QStringList({QStringLiteral("2026-05-01 14:30"), QStringLiteral("Charge"),
            QStringLiteral("4S LiFe"), QStringLiteral("0:01:35"), QStringLiteral("1500"),
            model.index(row, ProcessListModel::EnergyColumn).data().toString(),
            QStringLiteral("31.0"), QStringLiteral("12"), QStringLiteral("Completed"), QString(),
            QStringLiteral("2026-05-01_14-30-05_C04-7.acp")}));
    QVERIFY(model.entry(row).energyWh > 0.2);

    const int discharge = model.rowOf(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"), 2);
    QCOMPARE(model.index(discharge, ProcessListModel::ModeColumn).data().toString(),
        QStringLiteral("Discharge"));
    QCOMPARE(model.index(discharge, ProcessListModel::EndingColumn).data().toString(),
        QStringLiteral("Aborted"));
    QCOMPARE(model.index(discharge, ProcessListModel::SpreadColumn).data(), QVariant());

    const int noisy = model.rowOf(QStringLiteral("2026-04-30_08-00-00_C04-7.acp"), 1);
    QCOMPARE(model.entry(noisy).lastLine, 8);
    QCOMPARE(model.index(noisy, ProcessListModel::ChargeColumn).data().toString(),
        QStringLiteral("900"));

    const int balancing = model.rowOf(QStringLiteral("2026-04-29_08-00-00_B04-7.acp"), 1);
    QCOMPARE(model.index(balancing, ProcessListModel::EndingColumn).data().toString(),
        QStringLiteral("Unfinished"));
}

void TestProcessListModel::sortsByValueNotText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    // 900 < 1500 as numbers, not as texts.
    QTest::newRow("charge") << int(ProcessListModel::ChargeColumn)
                            << QStringList({QStringLiteral("0"), QStringLiteral("400"),
                                   QStringLiteral("700"), QStringLiteral("900"),
                                   QStringLiteral("1500")});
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
}

void TestProcessListModel::sortsByValueNotText()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    ProcessFilterModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(column, Qt::AscendingOrder);
    QCOMPARE(::column(proxy, column), ascending);
    proxy.sort(column, Qt::DescendingOrder);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(::column(proxy, column), ascending);
}

void TestProcessListModel::filters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QStringList>("charges");
    const QString none;
    const int any = ProcessFilterModel::AnyMode;
    QTest::newRow("nothing") << none << any << none
                             << QStringList({QStringLiteral("0"), QStringLiteral("900"),
                                    QStringLiteral("1500"), QStringLiteral("700"),
                                    QStringLiteral("400")});
    QTest::newRow("text in a column")
        << QStringLiteral("aBORt") << any << none << QStringList({QStringLiteral("400")});
    QTest::newRow("text of a date") << QStringLiteral("2026-05-02") << any << none
                                    << QStringList({QStringLiteral("700"), QStringLiteral("400")});
    QTest::newRow("mode") << none << int(Tervox3Data::Charge) << none
                          << QStringList({QStringLiteral("900"), QStringLiteral("1500"),
                                 QStringLiteral("700")});
    QTest::newRow("mode and text") << QStringLiteral("05-0") << int(Tervox3Data::Charge) << none
                                   << QStringList({QStringLiteral("1500"), QStringLiteral("700")});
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
    proxy.setSourceModel(&model);
    proxy.sort(ProcessListModel::StartColumn);
    proxy.setText(text);
    proxy.setMode(mode);
    proxy.setPack(pack);
    QCOMPARE(column(proxy, ProcessListModel::ChargeColumn), charges);
}

void TestProcessListModel::labelIsWrittenBesideTheRecording()
{
    const int row = model.rowOf(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"), 2);
    const QModelIndex label = model.index(row, ProcessListModel::LabelColumn);
    QVERIFY(model.flags(label) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(row, ProcessListModel::ChargeColumn)) & Qt::ItemIsEditable));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(label, QStringLiteral(" 4S 2200 red "), Qt::EditRole));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(label.data().toString(), QStringLiteral("4S 2200 red"));
    const QString recording = dir->filePath(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"));
    QCOMPARE(
        PackLabels::read(recording), (QMap<int, QString> {{2, QStringLiteral("4S 2200 red")}}));
    QCOMPARE(RecordingIndex::readRecording(recording).at(1).label, QStringLiteral("4S 2200 red"));

    // An empty label removes it, and the sidecar with it when none is left.
    QVERIFY(model.setData(label, QString(), Qt::EditRole));
    QVERIFY(!QFile::exists(PackLabels::sidecarPath(recording)));
}

void TestProcessListModel::packHistoryFollowsOneLabel()
{
    const auto labelRow = [this](const QString &file, int process, const QString &label) {
        QVERIFY(model.setLabel(model.rowOf(file, process), label));
    };
    labelRow(QStringLiteral("2026-05-02_09-00-00_C04-7.acp"), 2, QStringLiteral("red"));
    labelRow(QStringLiteral("2026-05-01_14-30-05_C04-7.acp"), 1, QStringLiteral("red"));
    labelRow(QStringLiteral("2026-04-30_08-00-00_C04-7.acp"), 1, QStringLiteral("Blue"));
    QCOMPARE(PackHistoryModel::labels(model.entries()),
        QStringList({QStringLiteral("Blue"), QStringLiteral("red")}));

    PackHistoryModel history;
    history.setEntries(model.entries(), QStringLiteral("red"));
    QCOMPARE(history.rowCount(), 2);
    QCOMPARE(column(history, PackHistoryModel::DateColumn),
        QStringList({QStringLiteral("2026-05-01 14:30"), QStringLiteral("2026-05-02 09:00")}));
    QCOMPARE(column(history, PackHistoryModel::ChargedColumn),
        QStringList({QStringLiteral("1500"), QString()}));
    QCOMPARE(column(history, PackHistoryModel::DischargedColumn),
        QStringList({QString(), QStringLiteral("400")}));
    QCOMPARE(column(history, PackHistoryModel::SpreadColumn),
        QStringList({QStringLiteral("12"), QString()}));
}

QTEST_GUILESS_MAIN(TestProcessListModel)
#include "tst_processlistmodel.moc"
