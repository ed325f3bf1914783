/*
 * A window listing every process in the recordings folder, with a chart of the selected ones and a
 * pack history page. An IndexRunner scans the folder in the background; indexFinished passes new
 * results to showEntries, which keeps the selection and refreshes the pack filter and the pack
 * history. A selection change has the ChartLoader read records in the background, and chartLoaded
 * hands them to the ProcessChart. A folder watcher and a follow timer start new scans. The index's
 * cached list is shown first, unless a scan has already been shown.
 */
#include "recordingswindow.h"

#include "chartloader.h"
#include "chartpicture.h"
#include "filetrash.h"
#include "indexrunner.h"
#include "nativefilename.h"
#include "packhistoryview.h"
#include "processchart.h"
#include "processfiltermodel.h"
#include "processlistmodel.h"
#include "recordedprocess.h"
#include "recordingimport.h"
#include "recordingindex.h"
#include "settingskeys.h"
#include "tervox3data.h"
#include "ui_recordingswindow.h"

#include <qcustomplot.h>

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Each directoryChanged restarts the single-shot timer, so a burst of changes gives one scan 500
// ms after the last one.
constexpr int RescanDelay = 500;   // ms of quiet in the folder before it is scanned again
constexpr int DefaultHeight = 600; // px; the list and a chart of readable height

// A column wide enough for the sample text and the cell's padding.
int columnWidth(const QFontMetrics &metrics, const QString &sample)
{
    // The 24 px covers the cell's padding beyond the text.
    return metrics.horizontalAdvance(sample) + 24;
}

// This sample sizes the file column and is used again by sizeHint for the stretched last column.
const QString fileSample = QStringLiteral("2026-05-01_14-30-05_C04-7.acp");

// The read-out wraps between its series, never inside one ("cell 12: 3.412 V").
QString readoutText(const QString &time, const QStringList &series)
{
    // Example: "1:05", "cell 12: 3.412 V" gives "1:05   cell 12: 3.412 V", with non-breaking
    // spaces inside the series, so a line can break only at the three-space gaps.
    QStringList parts {time};
    for (const QString &part : series)
        parts << QString(part).replace(QLatin1Char(' '), QChar::Nbsp);
    return parts.join(QStringLiteral("   "));
}

QString startText(const ProcessEntry &entry)
{
    return QLocale().toString(entry.startTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString chartName(const ProcessEntry &entry)
{
    // Names a process by its start time and mode; it labels the chart's series and the picture's
    // title.
    return QStringLiteral("%1 %2").arg(startText(entry), Tervox3Data::modeName(entry.mode));
}

// Only local files that RecordingImport::isRecording accepts count; drag enter uses this to decide
// whether to accept the drag, and drop uses it to import.
QStringList localRecordings(const QMimeData *mime)
{
    QStringList paths;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile() && RecordingImport::isRecording(url.toLocalFile()))
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

RecordingsWindow::RecordingsWindow(
    const QString &folder, const QString &databasePath, QWidget *parent)
    : QWidget(parent)
    , form(new Ui::RecordingsWindow)
    , m_folder(folder)
    , m_list(new ProcessListModel(this))
    , m_filter(new ProcessFilterModel(this))
    , m_runner(new IndexRunner(databasePath, this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_rescanTimer(new QTimer(this))
    , m_followTimer(new QTimer(this))
    , m_cachedList(new QFutureWatcher<QVector<ProcessEntry>>(this))
    , m_chartLoader(new ChartLoader(this))
{
    form->setupUi(this);
    // A window of its own even when it has a parent.
    setWindowFlag(Qt::Window);
    m_list->setFolder(folder);
    setUpList();
    setUpChart();
    setUpFilters();
    connectActions();
    form->indexProgress->hide();
    // The note's text carries a %1 for the package name. The note shows only when the SQLite
    // driver is missing.
    form->driverNote->setText(form->driverNote->text().arg(RecordingIndex::driverPackage()));
    form->driverNote->setVisible(!RecordingIndex::isDriverAvailable());
    setUpShortcuts();

    const QSettings settings;
    // Without a stored size the first show sizes the window, once its list is laid out.
    m_sizeOnShow = !restoreGeometry(settings.value(SettingsKeys::recordingsGeometry).toByteArray());
    // When no state is stored, restoreState returns false and the default split applies.
    if (!form->splitter->restoreState(
            settings.value(SettingsKeys::recordingsSplitter).toByteArray()))
        form->splitter->setSizes({260, 340});
    form->packHistory->restoreSplitterState(
        settings.value(SettingsKeys::packHistorySplitter).toByteArray());

    // What the index already knows shows as soon as it is read, beside the window
    // rather than before it: thousands of processes take longer to read than the
    // window to show. The scan then adds what changed.
    connect(m_cachedList, &QFutureWatcherBase::finished, this, &RecordingsWindow::showCachedList);
    // cachedEntries runs on a pool thread; showCachedList picks up its result when it finishes.
    m_cachedList->setFuture(QtConcurrent::run(&RecordingIndex::cachedEntries, databasePath));
    // The folder is made first because the watcher can only watch a path that exists.
    QDir().mkpath(folder);
    m_watcher->addPath(folder);
    // The first scan starts at once; after that, the follow timer and the watcher start further
    // scans.
    rescan();
    m_followTimer->start(FollowInterval);
}

RecordingsWindow::~RecordingsWindow()
{
    // Stops the scan and the chart read before the form they update is deleted.
    m_runner->stop();
    m_chartLoader->cancel();
    delete form;
}

void RecordingsWindow::setUpList()
{
    m_filter->setSourceModel(m_list);
    QTableView *table = form->processTable;
    // The table shows the filter model, so every table row must be mapped through m_filter to
    // reach its row in m_list.
    table->setModel(m_filter);
    // Newest process first.
    table->sortByColumn(ProcessListModel::StartColumn, Qt::DescendingOrder);
    table->verticalHeader()->hide();
    // A row is the font's height plus 6 px.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const QFontMetrics metrics = table->fontMetrics();
    const auto width = [&metrics](const QString &sample) { return columnWidth(metrics, sample); };
    header->resizeSection(ProcessListModel::StartColumn, width(QStringLiteral("2026-05-01 14:30")));
    header->resizeSection(ProcessListModel::ModeColumn, width(QStringLiteral("Discharge")));
    header->resizeSection(ProcessListModel::PackColumn, width(QStringLiteral("12S LiHV")));
    header->resizeSection(ProcessListModel::DurationColumn, width(QStringLiteral("10:00:00")));
    header->resizeSection(ProcessListModel::EndingColumn, width(QStringLiteral("Unfinished")));
    header->resizeSection(ProcessListModel::LabelColumn, width(QStringLiteral("4S 2200 red pack")));
    header->resizeSection(ProcessListModel::FileColumn, width(fileSample));
    // A column's title is never cut: "Max temp. (°C)" is wider than its numbers.
    const QFontMetrics headerMetrics = header->fontMetrics();
    // Each column gets its title's width plus 32 px when that is more than its sample's width.
    for (int column = 0; column < ProcessListModel::ColumnCount; ++column) {
        const QString title
            = m_list->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(
            column, qMax(header->sectionSize(column), headerMetrics.horizontalAdvance(title) + 32));
    }
}

void RecordingsWindow::setUpShortcuts()
{
    auto *closeAction = new QAction(tr("Close"), this);
    // The platform's Close bindings, plus Ctrl+W and Escape, each added only once.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence &key :
        {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        if (!keys.contains(key))
            keys << key;
    }
    closeAction->setShortcuts(keys);
    // Added to the window itself, so the shortcuts work wherever its focus is.
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

// Wide enough for every column of the list, within the screen.
QSize RecordingsWindow::sizeHint() const
{
    const QTableView *table = form->processTable;
    const QHeaderView *header = table->horizontalHeader();
    // The last column stretches over what is left, so its own width is the sample's.
    int columns = columnWidth(table->fontMetrics(), fileSample);
    for (int column = 0; column < ProcessListModel::FileColumn; ++column)
        columns += header->sectionSize(column);
    // Chrome is everything in the window outside the table's viewport, plus a vertical scroll
    // bar's width, so the list fits with its scroll bar showing.
    const int chrome
        = width() - table->viewport()->width() + table->verticalScrollBar()->sizeHint().width();
    return QSize(columns + chrome, DefaultHeight);
}

QSize RecordingsWindow::defaultSize() const
{
    const QScreen *shown = screen();
    // Without a screen the bound is the hint itself, so the hint is used unchanged.
    const QSize available = shown ? shown->availableSize() : sizeHint();
    return sizeHint().boundedTo(available);
}

void RecordingsWindow::setUpChart()
{
    QCustomPlot *plot = form->plot;
    m_chart.reset(new ProcessChart(plot));
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Zoom and pan move through time; each quantity keeps its own scale.
    plot->axisRect()->setRangeDrag(Qt::Horizontal);
    plot->axisRect()->setRangeZoom(Qt::Horizontal);
    plot->setMouseTracking(true);
    // One vertical line that follows the pointer: its two points share the time and differ in y.
    // It is hidden until the pointer is over data.
    m_cursor = new QCPItemStraightLine(plot);
    m_cursor->setPen(QPen(QColor(0, 0, 0, 90), 1, Qt::DashLine));
    m_cursor->setVisible(false);
    connect(plot, &QCustomPlot::mouseMove, this, &RecordingsWindow::plotMouseMoved);
}

void RecordingsWindow::setUpFilters()
{
    // The first mode item carries AnyMode. The first pack item carries an empty string;
    // updatePackFilter keeps that item and replaces only the ones after it.
    form->modeCombo->addItem(tr("All modes"), ProcessFilterModel::AnyMode);
    for (int mode : {Tervox3Data::Charge, Tervox3Data::Discharge, Tervox3Data::Balancing})
        form->modeCombo->addItem(Tervox3Data::modeName(mode), mode);
    form->packCombo->addItem(tr("All packs"), QString());
    connect(form->filterEdit, &QLineEdit::textChanged, m_filter, &ProcessFilterModel::setText);
    // QOverload picks the int form of the overloaded currentIndexChanged signal.
    connect(form->modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this] { m_filter->setMode(form->modeCombo->currentData().toInt()); });
    connect(form->packCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this] { m_filter->setPack(form->packCombo->currentData().toString()); });
}

void RecordingsWindow::connectActions()
{
    connect(m_runner, &IndexRunner::progress, this, &RecordingsWindow::indexProgress);
    connect(m_runner, &IndexRunner::finished, this, &RecordingsWindow::indexFinished);
    m_rescanTimer->setSingleShot(true);
    m_rescanTimer->setInterval(RescanDelay);
    connect(m_rescanTimer, &QTimer::timeout, this, &RecordingsWindow::rescan);
    // Each folder change restarts the timer rather than starting a scan at once.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_rescanTimer,
        QOverload<>::of(&QTimer::start));
    // A file that grows does not change the folder; only a look at it tells.
    connect(m_followTimer, &QTimer::timeout, this, [this] {
        // A tick that falls during a scan is skipped rather than queued.
        if (!m_runner->isRunning())
            rescan();
    });
    connect(m_chartLoader, &ChartLoader::loaded, this, &RecordingsWindow::chartLoaded);
    connect(form->processTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &RecordingsWindow::selectionChanged);
    connect(form->processTable, &QWidget::customContextMenuRequested, this,
        &RecordingsWindow::showContextMenu);
    connect(m_list, &ProcessListModel::labelWriteFailed, this,
        [this](const QString &fileName, const QString &reason) {
            QMessageBox::warning(
                this, windowTitle(), tr("Cannot write the label of %1: %2").arg(fileName, reason));
        });
    connect(m_list, &ProcessListModel::labelsKeptAside, this,
        [this](const QString &, const QString &message) {
            QMessageBox::information(this, windowTitle(), message);
        });
    // A label edit changes the list's data, and with it which packs the history page offers.
    connect(m_list, &QAbstractItemModel::dataChanged, this,
        [this] { form->packHistory->setEntries(m_list->entries()); });
    // Showing cells changes the number of series in the read-out, so its reserved height is
    // measured again.
    connect(form->cellsCheck, &QCheckBox::toggled, this, [this](bool shown) {
        m_chart->setCellVoltagesShown(shown);
        reserveReadoutSpace();
        form->plot->replot();
    });
    connect(form->fitButton, &QPushButton::clicked, this, [this] {
        m_chart->rescale();
        form->plot->replot();
    });
    connect(form->openButton, &QPushButton::clicked, this, &RecordingsWindow::openRecordings);
    connect(form->exportButton, &QPushButton::clicked, this, &RecordingsWindow::exportSelection);
    connect(form->revealButton, &QPushButton::clicked, this, &RecordingsWindow::revealFolder);
    connect(form->deleteButton, &QPushButton::clicked, this, &RecordingsWindow::deleteSelection);
    connect(form->replayButton, &QPushButton::clicked, this, &RecordingsWindow::replaySelection);
    connect(form->savePictureButton, &QPushButton::clicked, this, &RecordingsWindow::savePicture);
}

void RecordingsWindow::showCachedList()
{
    // A scan result already shown is newer than the cache, which may finish later. An empty cache
    // leaves the list as it is.
    if (m_scanShown)
        return;
    const QVector<ProcessEntry> cached = m_cachedList->result();
    if (!cached.isEmpty())
        showEntries(cached);
}

bool RecordingsWindow::isIndexing() const
{
    return m_runner->isRunning();
}

bool RecordingsWindow::isChartLoading() const
{
    return m_chartLoader->isLoading();
}

QTableView *RecordingsWindow::processView() const
{
    return form->processTable;
}

QCustomPlot *RecordingsWindow::plot() const
{
    return form->plot;
}

PackHistoryView *RecordingsWindow::packHistory() const
{
    return form->packHistory;
}

void RecordingsWindow::refresh()
{
    m_rescanTimer->start();
}

void RecordingsWindow::rescan()
{
    m_runner->start(m_folder);
}

void RecordingsWindow::indexProgress(int done, int total)
{
    // The bar hides itself once done reaches total.
    form->indexProgress->setRange(0, total);
    form->indexProgress->setValue(done);
    form->indexProgress->setVisible(done < total);
}

void RecordingsWindow::indexFinished(
    const QVector<ProcessEntry> &entries, bool complete, const QString &note)
{
    form->indexProgress->hide();
    m_indexNote = note;
    // The folder is looked at every few seconds: an unchanged list is left as it is, so
    // that the view keeps its scroll position and an edit in progress.
    if (complete || !entries.isEmpty()) {
        // An incomplete scan with no entries leaves m_scanShown false, so a cached list that
        // arrives later is still shown.
        m_scanShown = true;
        // The list is reset only when the entries differ, so an unchanged folder keeps the view's
        // state.
        if (entries != m_list->entries())
            showEntries(entries);
    }
    showStatus();
    emit listUpdated();
}

void RecordingsWindow::showEntries(const QVector<ProcessEntry> &entries)
{
    // The selection and the chart outlive a refresh of the list.
    QVector<QPair<QString, int>> selected;
    for (const ProcessEntry &entry : selectedEntries())
        selected.append({entry.fileName, entry.process});
    // Blocking the selection model keeps the model reset and the reselection from calling
    // selectionChanged on each step.
    const QSignalBlocker blocker(form->processTable->selectionModel());
    m_list->setEntries(entries);
    QItemSelection selection;
    for (const auto &key : qAsConst(selected)) {
        const int row = m_list->rowOf(key.first, key.second);
        // A process that is gone, or that the filter hides, is not selected again.
        if (row < 0)
            continue;
        const QModelIndex index = m_filter->mapFromSource(m_list->index(row, 0));
        if (index.isValid())
            selection.select(index, index.siblingAtColumn(ProcessListModel::ColumnCount - 1));
    }
    form->processTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    updatePackFilter();
    form->packHistory->setEntries(entries);
    // A count that differs means some selected processes are gone, so the chart is reloaded.
    // Otherwise it is reloaded only when a charted process has grown.
    if (selectedEntries().size() != selected.size())
        selectionChanged();
    else
        rechartWhenChanged(m_chartedEntries);
    // This runs after the list is set, so files copied in can be found in it.
    selectShownFiles();
    showStatus();
}

// A process being recorded grows between two scans: its chart follows.
void RecordingsWindow::rechartWhenChanged(const QVector<ProcessEntry> &before)
{
    int readable = 0;
    const QVector<ProcessEntry> now = chartedEntries(&readable);
    const auto sameLines = [](const ProcessEntry &a, const ProcessEntry &b) {
        // A process counts as the same while its file, number and first and last line are
        // unchanged; a recording that grows moves its last line.
        return a.fileName == b.fileName && a.process == b.process && a.firstLine == b.firstLine
            && a.lastLine == b.lastLine;
    };
    // std::equal with both ranges also returns false when the counts differ.
    if (!std::equal(now.cbegin(), now.cend(), before.cbegin(), before.cend(), sameLines))
        selectionChanged();
}

void RecordingsWindow::showRecordingFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QStringList errors;
    for (const QString &path : paths) {
        QString error;
        // The copy's name, not the source's, is remembered, since the list shows the folder's
        // files.
        const QString copy = RecordingImport::copyInto(m_folder, path, &error);
        if (copy.isEmpty())
            errors << error;
        else
            m_filesToShow << QFileInfo(copy).fileName();
    }
    // The copies are selected later, by selectShownFiles, once the scan lists them.
    rescan();
    if (!errors.isEmpty())
        QMessageBox::warning(this, windowTitle(), errors.join(QLatin1Char('\n')));
}

// The processes of the files opened from outside, as soon as the list has them.
void RecordingsWindow::selectShownFiles()
{
    if (m_filesToShow.isEmpty())
        return;
    QItemSelection selection;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        // Rows are matched by file name, so every process of an opened file is selected.
        if (!m_filesToShow.contains(m_list->entry(row).fileName))
            continue;
        const QModelIndex index = m_filter->mapFromSource(m_list->index(row, 0));
        if (index.isValid())
            selection.select(index, index.siblingAtColumn(ProcessListModel::ColumnCount - 1));
    }
    // Until a scan lists at least one of the files, m_filesToShow is kept for the next scan.
    if (selection.isEmpty())
        return;
    m_filesToShow.clear();
    form->processTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    form->processTable->scrollTo(selection.indexes().first());
    selectionChanged();
}

void RecordingsWindow::updatePackFilter()
{
    // A pack's text is made once for each kind of pack, not for each of thousands of rows.
    QSet<QPair<int, int>> kinds;
    QStringList packs;
    for (const ProcessEntry &entry : m_list->entries()) {
        if (!entry.isReadable() || kinds.contains({entry.cellCount, entry.cellType}))
            continue;
        kinds.insert({entry.cellCount, entry.cellType});
        if (!packs.contains(entry.packText()))
            packs << entry.packText();
    }
    std::sort(packs.begin(), packs.end());
    const QString current = form->packCombo->currentData().toString();
    const QSignalBlocker blocker(form->packCombo);
    // Item 0, "All packs", is kept; every item after it is rebuilt.
    while (form->packCombo->count() > 1)
        form->packCombo->removeItem(1);
    for (const QString &pack : qAsConst(packs))
        form->packCombo->addItem(pack, pack);
    // The chosen pack is found again by its data. When it is gone, findData gives -1 and "All
    // packs" is chosen.
    form->packCombo->setCurrentIndex(qMax(form->packCombo->findData(current), 0));
}

QVector<ProcessEntry> RecordingsWindow::selectedEntries() const
{
    QVector<ProcessEntry> entries;
    const QModelIndexList rows = form->processTable->selectionModel()->selectedRows();
    for (const QModelIndex &index : rows)
        entries.append(m_list->entry(m_filter->mapToSource(index).row()));
    // Sorted by start time whatever the table's sort order, so "first" always means the earliest
    // started.
    std::sort(entries.begin(), entries.end(),
        [](const ProcessEntry &a, const ProcessEntry &b) { return a.startMs < b.startMs; });
    return entries;
}

QStringList RecordingsWindow::selectedFiles() const
{
    QStringList files;
    for (const ProcessEntry &entry : selectedEntries()) {
        // The file names of the selection, each once, in the order of their first process's start.
        if (!files.contains(entry.fileName))
            files << entry.fileName;
    }
    return files;
}

QVector<ProcessEntry> RecordingsWindow::chartedEntries(int *readable) const
{
    QVector<ProcessEntry> entries;
    *readable = 0;
    for (const ProcessEntry &entry : selectedEntries()) {
        if (!entry.isReadable())
            continue;
        // readable counts every readable selected process, while only the first MaxOverlay by
        // start time are kept; the caller needs both to write its note.
        if (++*readable <= MaxOverlay)
            entries.append(entry);
    }
    return entries;
}

// The records are read in the background; the chart changes when they are there.
void RecordingsWindow::selectionChanged()
{
    int readable = 0;
    m_chartedEntries = chartedEntries(&readable);
    // Saving a picture waits until chartLoaded has the new records.
    form->savePictureButton->setEnabled(false);
    form->replayButton->setEnabled(readable > 0);
    // The note tells how many readable processes were selected and how many of them are charted.
    m_chartNote = readable > MaxOverlay
        ? tr("The first %1 of %n selected processes are charted.", nullptr, readable)
              .arg(MaxOverlay)
        : QString();
    if (m_chartedEntries.isEmpty()) {
        // With nothing to chart, any read under way is cancelled and the chart is cleared at once,
        // without waiting for the loader.
        m_chartLoader->cancel();
        chartLoaded({});
    } else {
        m_chartLoader->load(m_folder, m_chartedEntries);
    }
    showStatus();
}

void RecordingsWindow::chartLoaded(const QVector<QVector<Tervox3Data>> &records)
{
    QVector<ProcessChart::Process> processes;
    // Records are paired with m_chartedEntries by position, up to the shorter of the two.
    for (int i = 0; i < records.size() && i < m_chartedEntries.size(); ++i)
        processes.append({chartName(m_chartedEntries.at(i)), records.at(i)});
    m_chart->setProcesses(processes);
    form->savePictureButton->setEnabled(!processes.isEmpty());
    // The cursor and the read-out belonged to the previous chart.
    m_cursor->setVisible(false);
    form->readoutLabel->clear();
    reserveReadoutSpace();
    form->plot->replot();
    emit chartUpdated();
}

// The read-out has room for every series of the chart, so that the plot below does not
// jump while the pointer moves.
void RecordingsWindow::reserveReadoutSpace()
{
    QLabel *label = form->readoutLabel;
    // The read-out at time 0 is taken as the text with every series of the chart.
    const QString longest = readoutText(QStringLiteral("0:00"), m_chart->readoutAt(0));
    const QString shown = label->text();
    label->setText(longest);
    // The label's height for that text at its current width becomes its minimum; the text shown
    // before is then put back.
    label->setMinimumHeight(longest.isEmpty() ? 0 : label->heightForWidth(label->width()));
    label->setText(shown);
}

void RecordingsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_sizeOnShow)
        return;
    // The window is sized on its first show only, and only when no geometry was restored.
    m_sizeOnShow = false;
    resize(defaultSize());
}

void RecordingsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width changes where the read-out wraps, and so the height it needs.
    reserveReadoutSpace();
}

void RecordingsWindow::plotMouseMoved(QMouseEvent *event)
{
    const double seconds = m_chart->timeAxis()->pixelToCoord(event->pos().x());
    const QStringList readout = m_chart->readoutAt(seconds);
    m_cursor->setVisible(!readout.isEmpty());
    m_cursor->point1->setCoords(seconds, 0);
    m_cursor->point2->setCoords(seconds, 1);
    // Example: 3725 s gives "1:02", as hours and zero-padded minutes. A time left of 0 shows as
    // "0:00".
    const int whole = int(qMax(seconds, 0.0));
    const QString time
        = QStringLiteral("%1:%2").arg(whole / 3600).arg(whole / 60 % 60, 2, 10, QLatin1Char('0'));
    form->readoutLabel->setText(readout.isEmpty() ? QString() : readoutText(time, readout));
    form->readoutLabel->setToolTip(readout.join(QLatin1Char('\n')));
    // A queued replot folds the many pointer moves before a repaint into one replot.
    form->plot->replot(QCustomPlot::rpQueuedReplot);
}

void RecordingsWindow::showStatus()
{
    const int processes = m_list->rowCount();
    QString text = tr("Processes: %1 in %2").arg(processes).arg(QDir::toNativeSeparators(m_folder));
    if (!m_indexNote.isEmpty())
        text += QStringLiteral(" — ") + m_indexNote;
    if (!m_chartNote.isEmpty())
        text += QStringLiteral(" — ") + m_chartNote;
    form->statusLabel->setText(text);
}

void RecordingsWindow::showContextMenu(const QPoint &position)
{
    if (selectedEntries().isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(tr("Set pack label…"), this, &RecordingsWindow::labelSelection);
    // The label offered is that of the earliest started selected process.
    const QString label = selectedEntries().first().label;
    if (!label.isEmpty()) {
        menu.addAction(tr("Pack history of \"%1\"").arg(label), this, [this, label] {
            form->packHistory->showPack(label);
            form->pages->setCurrentWidget(form->packHistory);
        });
    }
    menu.addSeparator();
    menu.addAction(tr("Replay in the monitor"), this, &RecordingsWindow::replaySelection);
    menu.addAction(tr("Save chart as picture…"), this, &RecordingsWindow::savePicture);
    menu.addAction(tr("Export CSV…"), this, &RecordingsWindow::exportSelection);
    menu.addAction(tr("Show folder"), this, &RecordingsWindow::revealFolder);
    menu.addAction(tr("Delete…"), this, &RecordingsWindow::deleteSelection);
    menu.exec(form->processTable->viewport()->mapToGlobal(position));
}

void RecordingsWindow::labelSelection()
{
    const QVector<ProcessEntry> entries = selectedEntries();
    bool ok = false;
    const QString label = QInputDialog::getText(this, tr("Pack label"),
        tr("Pack label of %n process(es), e.g. \"4S 2200 red\":", nullptr, entries.size()),
        QLineEdit::Normal, entries.first().label, &ok);
    if (!ok)
        return;
    for (const ProcessEntry &entry : entries)
        m_list->setLabel(m_list->rowOf(entry.fileName, entry.process), label);
}

void RecordingsWindow::openRecordings()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Open recordings"), QDir::homePath(), tr("Recordings (*.acp)"));
    // A cancelled dialog gives no paths, and importRecordings then neither copies nor scans.
    importRecordings(paths);
}

void RecordingsWindow::importRecordings(const QStringList &paths)
{
    QStringList errors;
    for (const QString &path : paths) {
        QString error;
        // Unlike showRecordingFiles, the copies are not remembered for selection.
        if (RecordingImport::copyInto(m_folder, path, &error).isEmpty())
            errors << error;
    }
    if (!paths.isEmpty())
        rescan();
    if (!errors.isEmpty())
        QMessageBox::warning(this, windowTitle(), errors.join(QLatin1Char('\n')));
}

void RecordingsWindow::exportSelection()
{
    const QVector<ProcessEntry> entries = selectedEntries();
    if (entries.isEmpty())
        return;
    QStringList targets;
    // One process is saved under a name chosen in a dialog, starting from "<base name>.csv" in the
    // home folder. Several go into a chosen folder as "<base name>-<process>.csv", so that
    // processes of one file do not share a name.
    if (entries.size() == 1) {
        const QString target = QFileDialog::getSaveFileName(this, tr("Export CSV"),
            QDir::home().filePath(
                QFileInfo(entries.first().fileName).completeBaseName() + QLatin1String(".csv")),
            tr("CSV files (*.csv)"));
        if (target.isEmpty())
            return;
        targets << target;
    } else {
        const QString dir
            = QFileDialog::getExistingDirectory(this, tr("Export CSV to"), QDir::homePath());
        if (dir.isEmpty())
            return;
        for (const ProcessEntry &entry : entries)
            targets << QDir(dir).filePath(QStringLiteral("%1-%2.csv")
                                              .arg(QFileInfo(entry.fileName).completeBaseName())
                                              .arg(entry.process));
    }
    QStringList errors;
    // targets holds one path for each entry, at the same position.
    for (int i = 0; i < entries.size(); ++i) {
        QSaveFile file(targets.at(i));
        if (!file.open(QIODevice::WriteOnly)) {
            errors << tr("%1: %2").arg(targets.at(i), file.errorString());
            continue;
        }
        const RecordingCsv::Result result
            = RecordedProcess::writeCsv(m_folder, entries.at(i), &file);
        // QSaveFile writes the target only on commit; a failed write is reported with the CSV
        // writer's error, and a failed commit with the file's.
        if (!result.ok || !file.commit())
            errors << tr("%1: %2").arg(
                targets.at(i), result.ok ? file.errorString() : result.error);
    }
    if (!errors.isEmpty())
        QMessageBox::warning(this, windowTitle(), errors.join(QLatin1Char('\n')));
}

void RecordingsWindow::revealFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder));
}

void RecordingsWindow::deleteSelection()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    QStringList shown;
    // At most ten names are listed, while the count in the question is of all the files.
    for (const QString &name : files.mid(0, 10))
        shown << NativeFileName::displayName(name);
    const auto answer = QMessageBox::question(this, tr("Delete recordings"),
        tr("Move %n recording file(s) to the trash?\n\n%1", nullptr, files.size())
            .arg(shown.join(QLatin1Char('\n'))));
    if (answer != QMessageBox::Yes)
        return;
    const QStringList failed = FileTrash::moveRecordings(m_folder, files);
    // Scans even when some moves failed, so the list matches what is left.
    rescan();
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("Delete recordings"),
            tr("Cannot move to the trash:\n%1").arg(failed.join(QLatin1Char('\n'))));
}

void RecordingsWindow::closeEvent(QCloseEvent *event)
{
    // The scan and the chart read are stopped before the window's sizes are stored.
    m_runner->stop();
    m_chartLoader->cancel();
    QSettings settings;
    settings.setValue(SettingsKeys::recordingsGeometry, saveGeometry());
    settings.setValue(SettingsKeys::recordingsSplitter, form->splitter->saveState());
    settings.setValue(SettingsKeys::packHistorySplitter, form->packHistory->splitterState());
    event->accept();
}

void RecordingsWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag is accepted only if it carries at least one local recording.
    if (!localRecordings(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void RecordingsWindow::dropEvent(QDropEvent *event)
{
    importRecordings(localRecordings(event->mimeData()));
    event->acceptProposedAction();
}

// One process: its own title line; several: which ones are compared.
QString RecordingsWindow::pictureTitle() const
{
    QVector<ProcessEntry> entries;
    for (const ProcessEntry &entry : selectedEntries()) {
        // The same processes as chartedEntries: the readable ones, up to MaxOverlay, earliest
        // first.
        if (entry.isReadable() && entries.size() < MaxOverlay)
            entries.append(entry);
    }
    if (entries.size() == 1) {
        const ProcessEntry &entry = entries.first();
        return ChartPicture::titleLine({startText(entry), entry.mode, entry.cellType,
            entry.cellCount, entry.durationSeconds, entry.chargeMah, entry.energyWh});
    }
    // Example: three charted processes give "3 processes compared: <first> to <last>", named by
    // chartName.
    return tr("%n processes compared: %1 to %2", nullptr, entries.size())
        .arg(chartName(entries.first()), chartName(entries.last()));
}

bool RecordingsWindow::saveChartPicture(const QString &fileName, const QSize &size, QString *error)
{
    const QVector<ProcessChart::Process> &processes = m_chart->processes();
    // With nothing charted, no picture is made and the error says so.
    if (processes.isEmpty()) {
        *error = tr("Select a process to chart first.");
        return false;
    }
    ChartPicture::Options options;
    options.size = size;
    options.cells = form->cellsCheck->isChecked();
    return ChartPicture::save(processes, pictureTitle(), options, fileName, error);
}

void RecordingsWindow::savePicture()
{
    const QString pngFilter = tr("PNG picture (*.png)");
    const QString svgFilter = tr("SVG picture (*.svg)");
    QString filter = pngFilter;
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save the chart as a picture"),
        QDir::home().filePath(QStringLiteral("chart.png")),
        pngFilter + QLatin1String(";;") + svgFilter, &filter);
    if (fileName.isEmpty())
        return;
    ChartPicture::Format format = ChartPicture::Png;
    // A name with no known picture extension gets the one of the chosen filter; for example,
    // "chart" with the SVG filter becomes "chart.svg".
    if (!ChartPicture::formatOf(fileName, &format))
        fileName += filter == svgFilter ? QLatin1String(".svg") : QLatin1String(".png");

    const QStringList sizes {QStringLiteral("1200x800"), QStringLiteral("1920x1080"),
        QStringLiteral("800x600"), QStringLiteral("2400x1600")};
    bool ok = false;
    // The list is editable, so any size can be typed; parseSize then checks it.
    const QString sizeText = QInputDialog::getItem(
        this, tr("Picture size"), tr("Width x height in pixels:"), sizes, 0, true, &ok);
    if (!ok)
        return;
    QSize size;
    QString error;
    if (!ChartPicture::parseSize(sizeText, &size))
        error = tr("The size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 1200x800.")
                    .arg(ChartPicture::MinSide)
                    .arg(ChartPicture::MaxSide);
    else
        saveChartPicture(fileName, size, &error);
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(), error);
}

// The first selected process that can be read, from its own first line to its last.
void RecordingsWindow::replaySelection()
{
    // The earliest started readable process is replayed; the monitor receives its path and its
    // first and last line.
    for (const ProcessEntry &entry : selectedEntries()) {
        if (entry.isReadable()) {
            emit replayRequested(
                QDir(m_folder).filePath(entry.fileName), entry.firstLine, entry.lastLine);
            return;
        }
    }
}
