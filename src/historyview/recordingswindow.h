#ifndef RECORDINGSWINDOW_H
#define RECORDINGSWINDOW_H

#include "processchart.h"
#include "processentry.h"

#include <QScopedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class ChartLoader;
class IndexRunner;
class ProcessFilterModel;
class ProcessListModel;
class PackHistoryView;
class QCPItemStraightLine;
class QCustomPlot;
class QFileSystemWatcher;
template<typename T> class QFutureWatcher;
class QMouseEvent;
class QTableView;
class QTimer;

namespace Ui {
class RecordingsWindow;
}

// The window of past processes: the list of every process in the recordings folder,
// the chart of the selected ones (overlaid when several), the history of a pack, and
// the housekeeping of the files. It runs beside the monitor's window and never holds
// it up: the index is brought up to date in a worker thread.
class RecordingsWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxOverlay = 8; // processes charted at once

    explicit RecordingsWindow(
        const QString &folder, const QString &databasePath, QWidget *parent = nullptr);
    ~RecordingsWindow() override;

    QString folder() const { return m_folder; }
    bool isIndexing() const;

    // While the window is open the folder is checked every FollowInterval, so that a
    // recording that grows (this monitor's or another's) updates its row and chart.
    static constexpr int FollowInterval = 3000; // ms

    // Reads the folder again soon, e.g. after the monitor finished a recording.
    void refresh();
    // The note of the last scan when the list was read from the folder rather than
    // from the index (busy, read-only, impossible to create); empty otherwise.
    QString indexNote() const { return m_indexNote; }
    // A chart is being read in the background.
    bool isChartLoading() const;

    // Copies recordings from elsewhere into the folder and indexes them.
    void importRecordings(const QStringList &paths);

    // Shows recording files opened from outside (a file manager, the command line):
    // copied into the folder unless they are in it, and selected, so that their
    // processes are charted, once the list holds them.
    void showRecordingFiles(const QStringList &paths);

    // Writes the chart of the selected processes as a PNG or SVG picture (by the file
    // name's suffix) of the given size, with a title line; false with the reason in
    // *error, or when nothing is charted.
    bool saveChartPicture(const QString &fileName, const QSize &size, QString *error);

    // Wide enough to show every column of the list.
    QSize sizeHint() const override;

    // For tests and the benchmark.
    ProcessListModel *listModel() const { return m_list; }
    ProcessFilterModel *filterModel() const { return m_filter; }
    QTableView *processView() const;
    QCustomPlot *plot() const;
    ProcessChart *chart() const { return m_chart.data(); }
    PackHistoryView *packHistory() const;

signals:
    // After every index update has been shown.
    void listUpdated();
    // After the chart shows what is selected, read in the background.
    void chartUpdated();
    // The user asks to replay the lines of one process through the monitor's window.
    void replayRequested(const QString &path, qint64 firstLine, qint64 lastLine);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setUpList();
    void setUpChart();
    void setUpFilters();
    void setUpShortcuts();
    QSize defaultSize() const;
    void reserveReadoutSpace();
    void connectActions();
    void showCachedList();
    void rescan();
    void indexProgress(int done, int total);
    void indexFinished(const QVector<ProcessEntry> &entries, bool complete, const QString &note);
    void showEntries(const QVector<ProcessEntry> &entries);
    void updatePackFilter();
    void selectShownFiles();
    void selectionChanged();
    QVector<ProcessEntry> chartedEntries(int *readable) const;
    void chartLoaded(const QVector<QVector<Tervox3Data>> &records);
    void rechartWhenChanged(const QVector<ProcessEntry> &before);
    QString pictureTitle() const;
    void savePicture();
    void replaySelection();
    void plotMouseMoved(QMouseEvent *event);
    void showContextMenu(const QPoint &position);
    void openRecordings();
    void exportSelection();
    void revealFolder();
    void deleteSelection();
    void labelSelection();
    QVector<ProcessEntry> selectedEntries() const;
    QStringList selectedFiles() const;
    void showStatus();

    Ui::RecordingsWindow *form;
    QString m_folder;
    ProcessListModel *m_list;
    ProcessFilterModel *m_filter;
    IndexRunner *m_runner;
    QFileSystemWatcher *m_watcher;
    QTimer *m_rescanTimer;
    QTimer *m_followTimer;
    QFutureWatcher<QVector<ProcessEntry>> *m_cachedList;
    bool m_scanShown = false; // a scan's list is shown: the cached one is older
    ChartLoader *m_chartLoader;
    QVector<ProcessEntry> m_chartedEntries; // what the chart shows or is being read for
    QString m_indexNote;
    QScopedPointer<ProcessChart> m_chart;
    QCPItemStraightLine *m_cursor = nullptr;
    QString m_chartNote;
    QStringList m_filesToShow; // names in the folder, selected once listed
    bool m_sizeOnShow = false;
};

#endif // RECORDINGSWINDOW_H
