#include "indexrunner.h"

#include "recordingindex.h"

#include <QThread>

IndexRunner::IndexRunner(const QString &databasePath, QObject *parent)
    : QObject(parent)
    , m_databasePath(databasePath)
{
    qRegisterMetaType<QVector<ProcessEntry>>();
}

IndexRunner::~IndexRunner()
{
    stop();
}

void IndexRunner::start(const QString &folder)
{
    if (m_thread) {
        m_pendingFolder = folder;
        return;
    }
    m_stop = false;
    m_thread = QThread::create([this, folder] { run(folder); });
    connect(m_thread, &QThread::finished, this, &IndexRunner::threadFinished);
    m_thread->start(QThread::LowPriority);
}

void IndexRunner::stop()
{
    if (!m_thread)
        return;
    m_pendingFolder.clear();
    m_stop = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void IndexRunner::run(const QString &folder)
{
    RecordingIndex index(m_databasePath);
    m_complete = false;
    m_result.clear();
    if (!index.open())
        return;
    const auto report = [this](int done, int total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { emit progress(done, total); }, Qt::QueuedConnection);
    };
    m_complete = index.update(folder, report, &m_stop);
    m_result = index.entries();
}

void IndexRunner::threadFinished()
{
    // stop() may have deleted the thread already; then nobody waits for the result.
    if (!m_thread || !m_thread->isFinished())
        return;
    delete m_thread;
    m_thread = nullptr;
    emit finished(m_result, m_complete);
    if (!m_pendingFolder.isEmpty()) {
        const QString folder = m_pendingFolder;
        m_pendingFolder.clear();
        start(folder);
    }
}
