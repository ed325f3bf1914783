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
    QVector<QPair<QString, RecordingIndex::FileKey>> changed;
    for (const QString &name : names) {
        if (stop && stop->load())
            return false;
        const RecordingIndex::FileKey key = RecordingIndex::keyOf(QDir(folder).filePath(name));
        const auto known = m_files.constFind(name);
        if (known == m_files.constEnd() || !(known->key == key))
            changed.append({name, key});
    }
    // As the index does: the progress counts the files read.
    for (int i = 0; i < changed.size(); ++i) {
        const QVector<ProcessEntry> entries
            = RecordingIndex::readRecording(QDir(folder).filePath(changed.at(i).first), stop);
        if (stop && stop->load())
            return false;
        m_files.insert(changed.at(i).first, {changed.at(i).second, entries});
        if (progress)
            progress(i + 1, changed.size());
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
