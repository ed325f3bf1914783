/*
 * Runs one scan in the worker thread. It tries the index first and falls back to FolderListing
 * when the index cannot be opened or is not left Ready, emitting finished exactly once either way.
 */
#include "indexjob.h"

#include "folderlisting.h"
#include "progressthrottle.h"
#include "recordingindex.h"

#include <QElapsedTimer>

IndexJob::IndexJob(
    const QString &databasePath, const QString &folder, std::shared_ptr<FolderListing> listing)
    : m_databasePath(databasePath)
    , m_folder(folder)
    , m_listing(std::move(listing))
{
}

void IndexJob::run()
{
    QElapsedTimer clock;
    clock.start();
    ProgressThrottle throttle;
    const auto report = [this, &clock, &throttle](int done, int total) {
        // ProgressThrottle decides from the counts and the elapsed time which reports go out.
        if (throttle.admits(done, total, clock.elapsed()))
            emit progress(done, total);
    };
    RecordingIndex index(m_databasePath);
    if (index.open()) {
        const bool complete = index.update(m_folder, report, &m_stop);
        // Still usable: stopped, or brought up to date.
        if (index.status() == RecordingIndex::Ready) {
            emit finished(index.entries(), complete, QString());
            return;
        }
    }
    // A stopped scan returns an empty, incomplete list rather than reading the folder.
    if (m_stop) {
        emit finished({}, false, QString());
        return;
    }
    const QString note = index.status() == RecordingIndex::Busy
        ? tr("Listed from the folder: the index is in use by another program and is tried "
             "again in a few seconds.")
        : tr("Listed from the folder: the index cannot be used (%1).").arg(index.errorString());
    // The shared listing keeps its earlier reads, so only changed files are read again.
    const bool complete = m_listing->update(m_folder, report, &m_stop);
    emit finished(m_listing->entries(), complete, note);
}
