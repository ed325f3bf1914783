#ifndef CHARTLOADER_H
#define CHARTLOADER_H

#include "processentry.h"
#include "tervox3data.h"

#include <QFutureWatcher>
#include <QObject>
#include <QVector>

#include <atomic>
#include <memory>

// Reads the chart records of listed processes (RecordedProcess::chartRecords) in a
// worker thread, so that a recording of millions of lines never holds up the window.
// Only the newest load is reported: a new one cancels the one before, which stops at
// its next line.
class ChartLoader : public QObject
{
    Q_OBJECT

public:
    using Records = QVector<QVector<Tervox3Data>>;

    explicit ChartLoader(QObject *parent = nullptr);
    ~ChartLoader() override;

    void load(const QString &folder, const QVector<ProcessEntry> &entries);
    void cancel();
    bool isLoading() const { return m_loading; }

signals:
    // One list of records per entry, in the order given.
    void loaded(const ChartLoader::Records &records);

private:
    void finished();

    QFutureWatcher<Records> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_loading = false;
};

#endif // CHARTLOADER_H
