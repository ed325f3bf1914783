#ifndef INDEXRUNNER_H
#define INDEXRUNNER_H

#include "processentry.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

class QThread;

// Brings the recordings index up to date in a worker thread of its own, so that
// reading a thousand recordings never holds up the monitor's intake or the window.
// A request while a scan runs is remembered and run once the scan ends.
class IndexRunner : public QObject
{
    Q_OBJECT

public:
    explicit IndexRunner(const QString &databasePath, QObject *parent = nullptr);
    // Stops a running scan between two files and waits for the worker.
    ~IndexRunner() override;

    void start(const QString &folder);
    void stop();
    bool isRunning() const { return m_thread != nullptr; }

signals:
    void progress(int done, int total);
    // complete is false when the scan was stopped or the index could not be opened;
    // entries then hold what the index had.
    void finished(const QVector<ProcessEntry> &entries, bool complete);

private:
    void run(const QString &folder);
    void threadFinished();

    QString m_databasePath;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop {false};
    QString m_pendingFolder;
    // Written by the worker, read after its thread has finished.
    QVector<ProcessEntry> m_result;
    bool m_complete = false;
};

#endif // INDEXRUNNER_H
