#ifndef INDEXJOB_H
#define INDEXJOB_H

#include "processentry.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

class FolderListing;

// One scan of the recordings folder, run by IndexRunner in a thread of its own. A
// runner that stops it waits only briefly, so the job may outlive its runner: it never
// refers to the runner and tells its results through its signals alone, which reach
// the runner only while it exists.
class IndexJob : public QObject
{
    Q_OBJECT

public:
    IndexJob(
        const QString &databasePath, const QString &folder, std::shared_ptr<FolderListing> listing);

    // In the worker thread: brings the index up to date, or lists the folder directly
    // when the index cannot be used, and emits finished() in either case.
    void run();
    // From any thread: the scan ends at its next line or file.
    void requestStop() { m_stop = true; }

signals:
    // Files read of those to read: at most about ten times a second, the last always,
    // none when the folder holds nothing new.
    void progress(int done, int total);
    // complete is false when the scan was stopped; note, when not empty, tells the
    // user why the list comes from the folder rather than from the index.
    void finished(const QVector<ProcessEntry> &entries, bool complete, const QString &note);

private:
    QString m_databasePath;
    QString m_folder;
    std::shared_ptr<FolderListing> m_listing;
    std::atomic<bool> m_stop {false};
};

#endif // INDEXJOB_H
