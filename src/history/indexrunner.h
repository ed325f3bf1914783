#ifndef INDEXRUNNER_H
#define INDEXRUNNER_H

#include "processentry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class FolderListing;
class IndexJob;
class QThread;

// Brings the recordings index up to date in a worker thread of its own, so that
// reading a thousand recordings never holds up the monitor's intake or the window.
// A request while a scan runs is remembered and run once the scan ends.
class IndexRunner : public QObject
{
    Q_OBJECT

public:
    // How long stop() waits for the worker to end; a worker still busy then (a read
    // that the system holds up) is let go and ends by itself.
    static constexpr int StopWaitMs = 500;

    explicit IndexRunner(const QString &databasePath, QObject *parent = nullptr);
    ~IndexRunner() override;

    void start(const QString &folder);
    // Stops a running scan; never waits longer than StopWaitMs, and no result of that
    // scan is reported afterwards.
    void stop();
    bool isRunning() const { return m_job != nullptr; }

signals:
    void progress(int done, int total);
    // complete is false when the scan was stopped; entries then hold what the index
    // had. note, when not empty, says why the list was read from the folder itself
    // (the index busy, read-only or impossible to create).
    void finished(const QVector<ProcessEntry> &entries, bool complete, const QString &note);

private:
    void jobFinished(
        int generation, const QVector<ProcessEntry> &entries, bool complete, const QString &note);

    QString m_databasePath;
    std::shared_ptr<FolderListing> m_listing;
    IndexJob *m_job = nullptr;
    QPointer<QThread> m_thread;
    int m_generation = 0;
    QString m_pendingFolder;
};

#endif // INDEXRUNNER_H
