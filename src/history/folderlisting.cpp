/*
 * Keeps the folder's files in m_files and lets RecordingIndex::walkChanges decide, from the known
 * keys, which files to drop and which to read again. All of this runs under one mutex, so updates
 * from different threads run one at a time.
 */
#include "folderlisting.h"

#include <QHash>

bool FolderListing::update(
    const QString &folder, const RecordingIndex::Progress &progress, const std::atomic<bool> *stop)
{
    const QMutexLocker locker(&m_mutex);
    // A copy of the keys, so walkChanges compares against the state as it was before any removal.
    QHash<QString, RecordingIndex::FileKey> known;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        known.insert(it.key(), it->key);
    return RecordingIndex::walkChanges(
        folder, known, [this](const QString &name) { return m_files.remove(name) > 0; },
        [this](const QString &name, const RecordingIndex::FileKey &key,
            const QVector<ProcessEntry> &entries) {
            m_files.insert(name, {key, entries});
            return true;
        },
        progress, stop);
}

QVector<ProcessEntry> FolderListing::entries() const
{
    const QMutexLocker locker(&m_mutex);
    QVector<ProcessEntry> result;
    for (const Known &file : m_files)
        result += file.entries;
    return result;
}
