#include "nativefilename.h"
#include "packhistorymodel.h"
#include "packhistoryview.h"
#include "processchart.h"
#include "processfiltermodel.h"
#include "processlistmodel.h"
#include "recordingfolder.h"
#include "recordingswindow.h"
#include "testsupport.h"

#include <qcustomplot.h>

#include "formcheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

using RecordingFolder::write;

const QString firstCharge = QStringLiteral("2026-05-01_14-30-05_C04-7.acp");
const QString chargeThenDischarge = QStringLiteral("2026-05-02_09-00-00_C04-7.acp");

} // namespace

// The recordings window offscreen over a folder of small recordings: its list, its
// chart of the selected processes and its pack history, checked on models and plot
// contents rather than pixels.
class TestRecordingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listShowsEveryProcess();
    void selectedProcessIsCharted();
    void severalSelectedAreOverlaid();
    void cellVoltagesFollowTheCheckBox();
    void fileDroppedIntoTheFolderAppears();
    void rescanWithoutChangeKeepsTheListAsItIs();
    void newProcessIsInsertedAsOneRow();
    void importedRecordingIsCopiedAndListed();
    void packHistoryShowsLabelledProcesses();
    void sizeAndSplitterAreRemembered();
    void secondOpeningUsesTheIndex();
    void chartIsSavedAsPicture();
    void replayAsksForTheSelectedProcess();
    void specialFilesDoNotHoldUpTheWindow();
    void growingRecordingUpdatesItsRowAndChart();
    void longProcessIsChartedThinned();
    void unusableIndexIsNamedInTheStatusLine();
    void nonUtf8NameIsListedAndCharted();
    void closesFromTheKeyboard_data();
    void closesFromTheKeyboard();
    void opensWideEnoughForEveryColumn();
    void readoutFitsItsLabel();
    void buttonsHaveTheirLetters();
    void openedFileIsShownAndCharted();

private:
    RecordingsWindow *openWindow();
    bool select(const QVector<QPair<QString, int>> &processes);
    QVector<QPair<QString, int>> selectedProcesses() const;
    bool rescanUntilRows(int rows);

    QScopedPointer<QTemporaryDir> dir;
    QString folder;
    QString database;
    QScopedPointer<RecordingsWindow> window;
};

void TestRecordingsWindow::initTestCase()
{
    TestSupport::isolateSettings();
    QLocale::setDefault(QLocale::c());
    // For the spies on the models' layoutChanged.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestRecordingsWindow::init()
{
    TestSupport::clearSettings();
    dir.reset(new QTemporaryDir);
    folder = dir->filePath(QStringLiteral("recordings"));
    database = dir->filePath(QStringLiteral("index.sqlite"));
    QDir().mkpath(folder);
    write(folder, firstCharge, RecordingFolder::charge(40, 1500));
    write(folder, chargeThenDischarge,
        RecordingFolder::charge(30, 1400) + RecordingFolder::discharge(12, 600));
    write(folder, QStringLiteral("2026-05-03_noise.acp"), {QStringLiteral("no status line")});
}

void TestRecordingsWindow::cleanup()
{
    window.reset();
}

RecordingsWindow *TestRecordingsWindow::openWindow()
{
    window.reset(new RecordingsWindow(folder, database));
    QSignalSpy updated(window.data(), &RecordingsWindow::listUpdated);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.data()))
        return nullptr;
    // The scan may have ended while the window was being shown. Reading the long
    // process takes many seconds in the checked build beside another test.
    if (updated.isEmpty() && !updated.wait(120000))
        return nullptr;
    return window.data();
}

// Selects the processes and waits until the chart, read in the background, shows them.
bool TestRecordingsWindow::select(const QVector<QPair<QString, int>> &processes)
{
    QSignalSpy charted(window.data(), &RecordingsWindow::chartUpdated);
    QItemSelection selection;
    for (const auto &process : processes) {
        const int row = window->listModel()->rowOf(process.first, process.second);
        const QModelIndex index
            = window->filterModel()->mapFromSource(window->listModel()->index(row, 0));
        selection.select(index, index);
    }
    window->processView()->selectionModel()->select(
        selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return !charted.isEmpty() || charted.wait(10000);
}

QVector<QPair<QString, int>> TestRecordingsWindow::selectedProcesses() const
{
    QVector<QPair<QString, int>> processes;
    for (const QModelIndex &index : window->processView()->selectionModel()->selectedRows()) {
        const ProcessEntry &entry
            = window->listModel()->entry(window->filterModel()->mapToSource(index).row());
        processes.append({entry.fileName, entry.process});
    }
    return processes;
}

// Asks for a rescan, as the monitor does when a process ends, and waits for one that
// lists that many processes.
bool TestRecordingsWindow::rescanUntilRows(int rows)
{
    QSignalSpy updated(window.data(), &RecordingsWindow::listUpdated);
    window->refresh();
    while (updated.wait(10000)) {
        if (window->listModel()->rowCount() == rows)
            return true;
    }
    return false;
}

void TestRecordingsWindow::listShowsEveryProcess()
{
    QVERIFY(openWindow());
    QTableView *view = window->processView();
    QCOMPARE(view->model()->rowCount(), 4);
    QCOMPARE(view->model()->columnCount(), int(ProcessListModel::ColumnCount));
    // Newest first.
    QCOMPARE(view->model()->index(0, ProcessListModel::FileColumn).data().toString(),
        QStringLiteral("2026-05-03_noise.acp"));
    QVERIFY(view->model()
                ->index(0, ProcessListModel::EndingColumn)
                .data()
                .toString()
                .startsWith(QStringLiteral("Unreadable")));
    QCOMPARE(view->model()->index(3, ProcessListModel::ChargeColumn).data().toString(),
        QStringLiteral("1500"));
    QVERIFY(!window->isIndexing());
}

void TestRecordingsWindow::selectedProcessIsCharted()
{
    QVERIFY(openWindow());
    // Before any selection the empty chart still spans the window.
    window->plot()->replot();
    QVERIFY2(window->plot()->axisRect()->width() > window->plot()->width() / 2,
        qPrintable(QStringLiteral("%1 of %2")
                       .arg(window->plot()->axisRect()->width())
                       .arg(window->plot()->width())));
    QVERIFY(select({{firstCharge, 1}}));
    ProcessChart *chart = window->chart();
    QCOMPARE(chart->voltageGraphs().size(), 1);
    QCOMPARE(chart->voltageGraphs().first()->data()->size(), 40);
    QCOMPARE(chart->temperatureGraphs().first()->data()->size(), 40);
    QCOMPARE(chart->timeAxis()->range().upper, 195.0);
    // Pack voltage from 4 x 3.3 V to 4 x 3.6 V.
    QVERIFY(chart->voltageAxis()->range().contains(13.2));
    QVERIFY(chart->voltageAxis()->range().contains(14.4));
    QVERIFY(chart->voltageAxis()->range().size() < 2.0);

    // The second process of a file is charted from its own first line.
    QVERIFY(select({{chargeThenDischarge, 2}}));
    QCOMPARE(chart->voltageGraphs().size(), 1);
    QCOMPARE(chart->voltageGraphs().first()->data()->size(), 12);
    QCOMPARE(chart->timeAxis()->range().upper, 60.0);
    QCOMPARE(chart->voltageGraphs().first()->data()->constBegin()->value, 13.2);
}

void TestRecordingsWindow::severalSelectedAreOverlaid()
{
    QVERIFY(openWindow());
    QVERIFY(select(
        {{firstCharge, 1}, {chargeThenDischarge, 1}, {QStringLiteral("2026-05-03_noise.acp"), 1}}));
    ProcessChart *chart = window->chart();
    // The unreadable file has nothing to chart.
    QCOMPARE(chart->voltageGraphs().size(), 2);
    QCOMPARE(chart->voltageGraphs().at(0)->data()->size(), 40);
    QCOMPARE(chart->voltageGraphs().at(1)->data()->size(), 30);
    QVERIFY(
        chart->voltageGraphs().at(0)->pen().color() != chart->voltageGraphs().at(1)->pen().color());
    QCOMPARE(chart->timeAxis()->range().upper, 195.0);
}

void TestRecordingsWindow::cellVoltagesFollowTheCheckBox()
{
    QVERIFY(openWindow());
    QVERIFY(select({{firstCharge, 1}}));
    auto *cells = window->findChild<QCheckBox *>(QStringLiteral("cellsCheck"));
    QVERIFY(cells);
    cells->setChecked(true);
    QCOMPARE(window->chart()->cellGraphs().size(), 4);
    QCOMPARE(window->chart()->cellGraphs().first()->data()->size(), 40);
    cells->setChecked(false);
    QVERIFY(window->chart()->cellGraphs().isEmpty());
}

void TestRecordingsWindow::fileDroppedIntoTheFolderAppears()
{
    QVERIFY(openWindow());
    QSignalSpy updated(window.data(), &RecordingsWindow::listUpdated);
    write(folder, QStringLiteral("2026-05-04_10-00-00_C04-7.acp"), RecordingFolder::charge(8, 444));
    QVERIFY(updated.wait(10000));
    QCOMPARE(window->listModel()->rowCount(), 5);
    QVERIFY(window->listModel()->rowOf(QStringLiteral("2026-05-04_10-00-00_C04-7.acp"), 1) >= 0);
}

// The folder is looked at every few seconds: a look that finds nothing new leaves the
// list, its order and the selection as they are.
void TestRecordingsWindow::rescanWithoutChangeKeepsTheListAsItIs()
{
    QVERIFY(openWindow());
    QVERIFY(select({{chargeThenDischarge, 2}}));
    QSignalSpy listReset(window->listModel(), &QAbstractItemModel::modelReset);
    QSignalSpy shownReset(window->filterModel(), &QAbstractItemModel::modelReset);
    QSignalSpy reordered(window->filterModel(), &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(window->listModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy charted(window.data(), &RecordingsWindow::chartUpdated);
    QVERIFY(rescanUntilRows(4));
    QCOMPARE(listReset.size(), 0);
    QCOMPARE(shownReset.size(), 0);
    QCOMPARE(reordered.size(), 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(charted.size(), 0);
    QCOMPARE(selectedProcesses(), (QVector<QPair<QString, int>> {{chargeThenDischarge, 2}}));
}

// A process that ended meanwhile joins the list as one new row; the rows around it,
// and what is selected and charted, stay.
void TestRecordingsWindow::newProcessIsInsertedAsOneRow()
{
    QVERIFY(openWindow());
    QVERIFY(select({{firstCharge, 1}}));
    QSignalSpy reset(window->listModel(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(window->listModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(window->listModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy charted(window.data(), &RecordingsWindow::chartUpdated);
    const QString ended = QStringLiteral("2026-05-04_10-00-00_C04-7.acp");
    write(folder, ended, RecordingFolder::charge(8, 444));
    QVERIFY(rescanUntilRows(5));
    QCOMPARE(reset.size(), 0);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), inserted.first().at(2).toInt());
    QCOMPARE(inserted.first().at(1).toInt(), window->listModel()->rowOf(ended, 1));
    QCOMPARE(window->processView()->model()->rowCount(), 5);
    QCOMPARE(selectedProcesses(), (QVector<QPair<QString, int>> {{firstCharge, 1}}));
    QCOMPARE(charted.size(), 0);
}

void TestRecordingsWindow::importedRecordingIsCopiedAndListed()
{
    QVERIFY(openWindow());
    const QString elsewhere = write(dir->path(), firstCharge, RecordingFolder::charge(5, 77));
    QSignalSpy updated(window.data(), &RecordingsWindow::listUpdated);
    window->importRecordings({elsewhere});
    QVERIFY(updated.wait(10000));
    // The name is taken in the folder: the copy gets a free one, the original stays.
    QVERIFY(QFile::exists(elsewhere));
    const int row
        = window->listModel()->rowOf(QStringLiteral("2026-05-01_14-30-05_C04-7-2.acp"), 1);
    QVERIFY(row >= 0);
    QCOMPARE(window->listModel()->entry(row).chargeMah, 77);
}

void TestRecordingsWindow::packHistoryShowsLabelledProcesses()
{
    QVERIFY(openWindow());
    ProcessListModel *list = window->listModel();
    QVERIFY(list->setData(list->index(list->rowOf(firstCharge, 1), ProcessListModel::LabelColumn),
        QStringLiteral("4S 2200 red"), Qt::EditRole));
    QVERIFY(list->setData(
        list->index(list->rowOf(chargeThenDischarge, 2), ProcessListModel::LabelColumn),
        QStringLiteral("4S 2200 red"), Qt::EditRole));
    PackHistoryView *history = window->packHistory();
    QCOMPARE(history->currentPack(), QStringLiteral("4S 2200 red"));
    QCOMPARE(history->model()->rowCount(), 2);
    auto *plot = history->plot();
    QCOMPARE(plot->graph(0)->data()->size(), 1); // charged
    QCOMPARE(plot->graph(1)->data()->size(), 1); // discharged
    QCOMPARE(plot->graph(1)->data()->constBegin()->value, 600.0);
}

void TestRecordingsWindow::sizeAndSplitterAreRemembered()
{
    QVERIFY(openWindow());
    window->resize(1000, 700);
    auto *splitter = window->findChild<QSplitter *>(QStringLiteral("splitter"));
    splitter->setSizes({100, 500});
    const QList<int> sizes = splitter->sizes();
    window->close();
    QVERIFY(openWindow());
    QCOMPARE(window->size(), QSize(1000, 700));
    // The layout may round the restored panes by a pixel.
    const QList<int> restored = window->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes();
    QCOMPARE(restored.size(), 2);
    QVERIFY2(qAbs(restored.at(0) - sizes.at(0)) <= 2, qPrintable(QString::number(restored.at(0))));
}

void TestRecordingsWindow::secondOpeningUsesTheIndex()
{
    QVERIFY(openWindow());
    window.reset();
    {
        // Another program writes the index: the scan waits for it, while the list the
        // index already holds is read beside it and shown.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
        writer.setDatabaseName(database);
        QVERIFY(writer.open());
        QSqlQuery lock(writer);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        window.reset(new RecordingsWindow(folder, database));
        QTRY_COMPARE_WITH_TIMEOUT(window->listModel()->rowCount(), 4, 1500);
        QVERIFY(window->isIndexing());
        lock.exec(QStringLiteral("ROLLBACK"));
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    QSignalSpy updated(window.data(), &RecordingsWindow::listUpdated);
    QVERIFY(updated.wait(10000));
    QCOMPARE(window->listModel()->rowCount(), 4);
    QVERIFY(!window->isIndexing());
}

// The picture holds what the chart shows, at the size asked for, with its title line.
void TestRecordingsWindow::chartIsSavedAsPicture()
{
    QVERIFY(openWindow());
    auto *save = window->findChild<QPushButton *>(QStringLiteral("savePictureButton"));
    QVERIFY(!save->isEnabled());
    QString error;
    QVERIFY(
        !window->saveChartPicture(dir->filePath(QStringLiteral("none.png")), {640, 400}, &error));
    QCOMPARE(error, QStringLiteral("Select a process to chart first."));

    QVERIFY(select({{firstCharge, 1}}));
    QVERIFY(save->isEnabled());
    const QString png = dir->filePath(QStringLiteral("charge.png"));
    QVERIFY2(window->saveChartPicture(png, {640, 400}, &error), qPrintable(error));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(640, 400));
    // The voltage's blue, away from the legend in the top left corner.
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x)
            blue += image.pixel(x, y) == qRgb(0x1f, 0x77, 0xb4) ? 1 : 0;
    }
    QVERIFY(blue > 20);

    const QString svg = dir->filePath(QStringLiteral("charge.svg"));
    QVERIFY2(window->saveChartPicture(svg, {800, 500}, &error), qPrintable(error));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY(content.contains(QStringLiteral("viewBox=\"0 0 800 500\"")));
    QVERIFY(content.contains(QStringLiteral("<title>2026-05-01 14:30 · Charge 4×LiFe · 0:03:15")));

    QVERIFY(select({{firstCharge, 1}, {chargeThenDischarge, 1}}));
    QVERIFY2(window->saveChartPicture(svg, {800, 500}, &error), qPrintable(error));
    // The picture is written anew, as a new file.
    QFile overlay(svg);
    QVERIFY(overlay.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(overlay.readAll())
                .contains(QStringLiteral("<title>2 processes compared: 2026-05-01 14:30 Charge to "
                                         "2026-05-02 09:00 Charge")));
    QVERIFY(
        !window->saveChartPicture(dir->filePath(QStringLiteral("chart.bmp")), {800, 500}, &error));
    QVERIFY(error.contains(QStringLiteral("unknown picture format")));
}

// The second process of a file is replayed from its own first line to its last.
void TestRecordingsWindow::replayAsksForTheSelectedProcess()
{
    QVERIFY(openWindow());
    auto *replay = window->findChild<QPushButton *>(QStringLiteral("replayButton"));
    QVERIFY(!replay->isEnabled());
    QVERIFY(select({{chargeThenDischarge, 2}}));
    QVERIFY(replay->isEnabled());
    QSignalSpy requested(window.data(), &RecordingsWindow::replayRequested);
    replay->click();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().at(0).toString(), QDir(folder).filePath(chargeThenDischarge));
    QCOMPARE(requested.first().at(1).toLongLong(), qint64(31));
    QCOMPARE(requested.first().at(2).toLongLong(), qint64(42));
}

// A FIFO and a link to /dev/zero: the list shows them as unreadable, and the window
// closes with no scan left behind.
void TestRecordingsWindow::specialFilesDoNotHoldUpTheWindow()
{
    const QStringList special = RecordingFolder::writeSpecialFiles(folder);
    if (special.isEmpty())
        QSKIP("no FIFOs or /dev/zero on this system");
    QVERIFY(openWindow());
    for (const QString &name : special) {
        const int row = window->listModel()->rowOf(name, 1);
        QVERIFY2(row >= 0, qPrintable(name));
        QCOMPARE(window->listModel()->entry(row).errorText(), QStringLiteral("not a regular file"));
    }
    QVERIFY(select({{special.first(), 1}, {special.last(), 1}}));
    QVERIFY(window->chart()->voltageGraphs().isEmpty());
    window->close();
    QVERIFY(!window->isIndexing());
    QVERIFY(!window->isChartLoading());
}

// A process still being recorded: without any call from outside, its row and its
// open chart catch up with the lines written since.
void TestRecordingsWindow::growingRecordingUpdatesItsRowAndChart()
{
    const QString growing = QStringLiteral("2026-05-04_10-00-00_C04-7.acp");
    QStringList lines = RecordingFolder::charge(60, 900);
    const QStringList early = lines.mid(0, 8);
    write(folder, growing, early);
    QVERIFY(openWindow());
    const ProcessEntry before = window->listModel()->entry(window->listModel()->rowOf(growing, 1));
    QCOMPARE(before.durationSeconds, 35);
    QCOMPARE(before.ending(), ProcessEntry::Unfinished);
    QVERIFY(select({{growing, 1}}));
    QCOMPARE(window->chart()->voltageGraphs().first()->data()->size(), 8);

    QSignalSpy charted(window.data(), &RecordingsWindow::chartUpdated);
    write(folder, growing, lines);
    QVERIFY(charted.wait(3 * RecordingsWindow::FollowInterval + 10000));
    const ProcessEntry after = window->listModel()->entry(window->listModel()->rowOf(growing, 1));
    QCOMPARE(after.durationSeconds, 295);
    QCOMPARE(after.ending(), ProcessEntry::Completed);
    QCOMPARE(window->chart()->voltageGraphs().first()->data()->size(), 60);
    QCOMPARE(window->chart()->timeAxis()->range().upper, 295.0);
}

// A process far longer than the chart is wide: its chart holds a bounded number of
// points, from its first line to its last, with its highest and lowest voltage.
void TestRecordingsWindow::longProcessIsChartedThinned()
{
    const QString longCharge = QStringLiteral("2026-05-05_10-00-00_C04-7.acp");
    const int lines = 20000; // 5 s apart: the charger's time field counts to 99999 s
    QStringList charge = RecordingFolder::realisticCharge(lines, 4, 3);
    // One short spike that must stay visible however thin the chart is.
    charge[lines / 3] = StatusLines::withField(charge.at(lines / 3), 2, QStringLiteral("16900"));
    write(folder, longCharge, charge);
    QVERIFY(openWindow());
    QVERIFY(select({{longCharge, 1}}));
    const QSharedPointer<QCPGraphDataContainer> voltage
        = window->chart()->voltageGraphs().first()->data();
    QVERIFY2(voltage->size() < lines / 2, qPrintable(QString::number(voltage->size())));
    QCOMPARE(voltage->constBegin()->key, 0.0);
    QCOMPARE((voltage->constEnd() - 1)->key, 5.0 * (lines - 1));
    bool found = false;
    const QCPRange range = voltage->valueRange(found);
    QVERIFY(found);
    QCOMPARE(range.upper, 16.9);
}

void TestRecordingsWindow::unusableIndexIsNamedInTheStatusLine()
{
    write(dir->path(), QStringLiteral("blocker"), {});
    database = dir->filePath(QStringLiteral("blocker/index.sqlite"));
    QVERIFY(openWindow());
    QCOMPARE(window->listModel()->rowCount(), 4);
    auto *status = window->findChild<QLabel *>(QStringLiteral("statusLabel"));
    QVERIFY(status);
    QVERIFY2(status->text().contains(QStringLiteral("Listed from the folder")),
        qPrintable(status->text()));
    QCOMPARE(status->text().contains(window->indexNote()), true);
}

// A name from another system that is not valid UTF-8: shown with U+FFFD for its odd
// byte, and its chart read from the file by the name the list holds.
void TestRecordingsWindow::nonUtf8NameIsListedAndCharted()
{
    const QByteArray path = QFile::encodeName(folder) + "/2026-05-05_10-00-00_caf\xe9.acp";
    QFile file;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    for (const QString &line : RecordingFolder::charge(6, 321))
        file.write(line.toLatin1() + "\r\n");
    file.close();
    // QTemporaryDir cannot see the name to remove it.
    const auto remove = qScopeGuard([&] { ::unlink(path.constData()); });

    QVERIFY(openWindow());
    QCOMPARE(window->listModel()->rowCount(), 5);
    const int row = window->listModel()->rowOf(
        NativeFileName::decode(path.mid(path.lastIndexOf('/') + 1)), 1);
    QVERIFY(row >= 0);
    const QModelIndex odd = window->listModel()->index(row, 0);
    QCOMPARE(odd.siblingAtColumn(ProcessListModel::FileColumn).data().toString(),
        QStringLiteral("2026-05-05_10-00-00_caf\uFFFD.acp"));
    QCOMPARE(odd.siblingAtColumn(ProcessListModel::ChargeColumn).data().toString(),
        QStringLiteral("321"));
    QSignalSpy charted(window.data(), &RecordingsWindow::chartUpdated);
    window->processView()->selectRow(window->filterModel()->mapFromSource(odd).row());
    QVERIFY(charted.wait(10000));
    QCOMPARE(window->chart()->voltageGraphs().first()->data()->size(), 6);
}

void TestRecordingsWindow::closesFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void TestRecordingsWindow::closesFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(openWindow());
    window->activateWindow();
    window->processView()->setFocus();
    QTest::keyClick(window->processView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!window->isVisible());
}

// With a larger system font, the window first opens as wide as every column's title
// and a recording's file name need, as far as the screen allows.
void TestRecordingsWindow::opensWideEnoughForEveryColumn()
{
    const QFont original = QApplication::font();
    QFont large = original;
    large.setPointSizeF(original.pointSizeF() * 1.25);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
    QVERIFY(openWindow());

    const int screenWidth = window->screen()->availableSize().width();
    const QSize wanted = window->sizeHint();
    QCOMPARE(window->width(),
        qMax(qMin(wanted.width(), screenWidth), window->minimumSizeHint().width()));
    // At that width, as on a screen wide enough, the whole list shows.
    window->resize(wanted);
    QApplication::processEvents();
    QTableView *view = window->processView();
    const QHeaderView *header = view->horizontalHeader();
    const int visible = view->viewport()->width();
    for (int column = 0; column < ProcessListModel::ColumnCount; ++column) {
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionViewportPosition(column) >= 0, qPrintable(title));
        QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <= visible,
            qPrintable(
                QStringLiteral("%1 ends at %2 of %3 (window %4)")
                    .arg(title)
                    .arg(header->sectionViewportPosition(column) + header->sectionSize(column))
                    .arg(visible)
                    .arg(window->width())));
        QVERIFY2(header->fontMetrics().horizontalAdvance(title) < header->sectionSize(column),
            qPrintable(title));
    }
    const int fileName = view->fontMetrics().horizontalAdvance(firstCharge);
    QVERIFY(fileName < header->sectionSize(ProcessListModel::FileColumn));
    // And no wider: the last column takes what is left, and little is left.
    QVERIFY2(header->sectionSize(ProcessListModel::FileColumn) < fileName + 100,
        qPrintable(QString::number(header->sectionSize(ProcessListModel::FileColumn))));
}

// The read-out under the pointer shows every series in full, cells included.
void TestRecordingsWindow::readoutFitsItsLabel()
{
    QVERIFY(openWindow());
    select({{firstCharge, 1}});
    window->findChild<QCheckBox *>(QStringLiteral("cellsCheck"))->setChecked(true);
    QCustomPlot *plot = window->plot();
    const QRect area = plot->axisRect()->rect();
    QTest::mouseMove(plot, area.center());
    auto *label = window->findChild<QLabel *>(QStringLiteral("readoutLabel"));
    QTRY_VERIFY(label->text().contains(QStringLiteral("cell")));
    QTest::qWait(0);
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
    QVERIFY2(needed.height() <= room.height(),
        qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(room.height())));
    QVERIFY(needed.width() <= room.width());
    QVERIFY(label->mapTo(window.data(), room.topRight()).x() <= window->width());
}

void TestRecordingsWindow::buttonsHaveTheirLetters()
{
    QVERIFY(openWindow());
    const QStringList problems = FormCheck::mnemonicProblems(*window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // The pack history page, with its own field.
    window->findChild<QTabWidget *>(QStringLiteral("pages"))->setCurrentIndex(1);
    const QStringList onHistory = FormCheck::mnemonicProblems(*window);
    QVERIFY2(onHistory.isEmpty(), qPrintable(onHistory.join(QStringLiteral("; "))));
    QVERIFY(
        !QKeySequence::mnemonic(window->findChild<QLabel *>(QStringLiteral("packLabel"))->text())
             .isEmpty());
}

// A recording opened from a file manager lands in the folder, selected and charted.
void TestRecordingsWindow::openedFileIsShownAndCharted()
{
    QVERIFY(openWindow());
    const QString elsewhere = dir->filePath(QStringLiteral("downloads"));
    QDir().mkpath(elsewhere);
    const QString name = QStringLiteral("2026-06-01_08-00-00_C04-7.acp");
    write(elsewhere, name, RecordingFolder::charge(20, 900) + RecordingFolder::discharge(8, 300));
    QSignalSpy updated(window.data(), &RecordingsWindow::listUpdated);
    QSignalSpy charted(window.data(), &RecordingsWindow::chartUpdated);
    window->showRecordingFiles({QDir(elsewhere).filePath(name)});
    QVERIFY(updated.wait(10000));
    // The chart is drawn from what a worker read, once it has read it.
    QTRY_VERIFY(!charted.isEmpty() && !window->isChartLoading());

    QVERIFY(QFileInfo::exists(QDir(folder).filePath(name)));
    const QModelIndexList rows = window->processView()->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 2);
    for (const QModelIndex &row : rows)
        QCOMPARE(row.siblingAtColumn(ProcessListModel::FileColumn).data().toString(), name);
    QCOMPARE(window->chart()->voltageGraphs().size(), 2);
}

QTEST_MAIN(TestRecordingsWindow)
#include "tst_recordingswindow.moc"
