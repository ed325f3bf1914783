/*
 * Runs RecordedProcess::chartRecords for each entry on a QtConcurrent thread and emits loaded only
 * if no cancel or newer load came first.
 */
#include "chartloader.h"

#include "recordedprocess.h"

#include <QtConcurrent>

ChartLoader::ChartLoader(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Records>::finished, this, &ChartLoader::finished);
}

ChartLoader::~ChartLoader()
{
    cancel();
}

void ChartLoader::load(const QString &folder, const QVector<ProcessEntry> &entries)
{
    cancel();
    // Each load gets a fresh flag, so setting the old one stops the old task without touching the
    // new one.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_loading = true;
    // The task holds its own stop flag and copies, so it may outlive this loader.
    const std::shared_ptr<std::atomic<bool>> stop = m_stop;
    m_watcher.setFuture(QtConcurrent::run([folder, entries, stop] {
        Records records;
        for (const ProcessEntry &entry : entries)
            records.append(RecordedProcess::chartRecords(folder, entry, stop.get()));
        return records;
    }));
}

void ChartLoader::cancel()
{
    if (m_stop)
        *m_stop = true;
    m_loading = false;
}

void ChartLoader::finished()
{
    // A cancelled load, or a finish with no load pending, is dropped without emitting.
    if (!m_loading || *m_stop)
        return;
    m_loading = false;
    emit loaded(m_watcher.result());
}
