#ifndef FOLDERLISTING_H
#define FOLDERLISTING_H

#include "processentry.h"
#include "recordingindex.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>

// The recordings list read from the folder itself, for the times the index cannot be
// used (busy beyond its timeout, read-only, impossible to create), so that the list
// still shows what is on disk. It keeps what it read in memory: a file is read again
// only when its size, time or labels changed, as the index would. Its updates may come
// from several threads, one at a time.
class FolderListing
{
public:
    // Same contract as RecordingIndex::update.
    bool update(const QString &folder, const RecordingIndex::Progress &progress = {},
        const std::atomic<bool> *stop = nullptr);
    QVector<ProcessEntry> entries() const;

private:
    struct Known
    {
        RecordingIndex::FileKey key;
        QVector<ProcessEntry> entries;
    };

    mutable QMutex m_mutex;
    QMap<QString, Known> m_files; // by file name, the order of the index's list
};

#endif // FOLDERLISTING_H
