#include "indexrunner.h"

#include "folderlisting.h"
#include "indexjob.h"
#include "workerthreads.h"

#include <QThread>

IndexRunner::IndexRunner(const QString &databasePath, QObject *parent)
    : QObject(parent)
    , m_databasePath(databasePath)
    , m_listing(std::make_shared<FolderListing>())
{
    qRegisterMetaType<QVector<ProcessEntry>>();
}

IndexRunner::~IndexRunner()
{
    stop();
}

void IndexRunner::start(const QString &folder)
{
    if (m_job) {
        m_pendingFolder = folder;
        return;
    }
    auto *job = new IndexJob(m_databasePath, folder, m_listing);
    QThread *thread = QThread::create([job] { job->run(); });
    const int generation = ++m_generation;
    // Emitted in the worker thread, so queued into this one.
    connect(job, &IndexJob::progress, this, &IndexRunner::progress);
    connect(job, &IndexJob::finished, this,
        [this, generation](const QVector<ProcessEntry> &entries, bool complete,
            const QString &note) { jobFinished(generation, entries, complete, note); });
    connect(thread, &QThread::finished, job, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_job = job;
    m_thread = thread;
    WorkerThreads::keep(thread, job);
    thread->start(QThread::LowPriority);
}

void IndexRunner::stop()
{
    if (!m_job)
        return;
    m_pendingFolder.clear();
    ++m_generation;
    disconnect(m_job, nullptr, this, nullptr);
    m_job->requestStop();
    // The worker checks its stop flag at every line it reads, so it normally ends at
    // once; then nothing is left for the event loop to clean up. One that does not (it
    // waits for a lock on the index, or a read that the system holds up) deletes itself
    // when it ends, and is waited for if the application goes first (WorkerThreads).
    if (m_thread && m_thread->wait(StopWaitMs)) {
        delete m_job;
        delete m_thread;
    }
    m_job = nullptr;
    m_thread = nullptr;
}

void IndexRunner::jobFinished(
    int generation, const QVector<ProcessEntry> &entries, bool complete, const QString &note)
{
    if (generation != m_generation)
        return;
    // The thread ends right after this signal (it still closes the index) and deletes
    // itself and the job.
    m_job = nullptr;
    m_thread = nullptr;
    emit finished(entries, complete, note);
    if (!m_pendingFolder.isEmpty()) {
        const QString folder = m_pendingFolder;
        m_pendingFolder.clear();
        start(folder);
    }
}
