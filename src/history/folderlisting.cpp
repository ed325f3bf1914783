#include "folderlisting.h"

#include <QDir>
#include <QSet>

bool FolderListing::update(
    const QString &folder, const RecordingIndex::Progress &progress, const std::atomic<bool> *stop)
{
    const QMutexLocker locker(&m_mutex);
    const QStringList names = RecordingIndex::recordingNames(folder);
    const QSet<QString> present(names.cbegin(), names.cend());
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (present.contains(it.key()))
            ++it;
        else
            it = m_files.erase(it);
    }
    for (int i = 0; i < names.size(); ++i) {
        if (stop && stop->load())
            return false;
        const QString path = QDir(folder).filePath(names.at(i));
        const RecordingIndex::FileKey key = RecordingIndex::keyOf(path);
        const auto known = m_files.constFind(names.at(i));
        if (known == m_files.constEnd() || !(known->key == key)) {
            const QVector<ProcessEntry> entries = RecordingIndex::readRecording(path, stop);
            if (stop && stop->load())
                return false;
            m_files.insert(names.at(i), {key, entries});
        }
        if (progress)
            progress(i + 1, names.size());
    }
    return true;
}

QVector<ProcessEntry> FolderListing::entries() const
{
    const QMutexLocker locker(&m_mutex);
    QVector<ProcessEntry> result;
    for (const Known &file : m_files)
        result += file.entries;
    return result;
}
