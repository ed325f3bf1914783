#ifndef RECORDINGINDEX_H
#define RECORDINGINDEX_H

#include "processentry.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

class QSqlQuery;

// A cache of the summaries of every process in the recordings folder, in an SQLite
// database, so that the recordings list opens without reading every recording again.
// Each file is keyed by its name, size, modification time and the modification time
// of its labels sidecar; only new or changed files are read. The recordings stay the
// truth: a database that cannot be used is moved aside and rebuilt from them.
//
// An index belongs to the thread that creates it (an SQL connection of its own).
class RecordingIndex
{
    Q_DECLARE_TR_FUNCTIONS(RecordingIndex)

public:
    using Progress = std::function<void(int done, int total)>;

    explicit RecordingIndex(const QString &databasePath);
    ~RecordingIndex();

    RecordingIndex(const RecordingIndex &) = delete;
    RecordingIndex &operator=(const RecordingIndex &) = delete;

    // "recordings-index.sqlite" in the application's local data folder.
    static QString defaultPath();

    // Qt's SQLite driver is a package of its own: without it no index can be opened.
    static bool isDriverAvailable();

    // Opens the database, moving a corrupt or foreign file aside to
    // "<path>.corrupt" and starting afresh. False only when no database can be made.
    bool open();
    QString errorString() const { return m_error; }
    bool wasRebuilt() const { return m_rebuilt; }

    // Brings the index up to date with the folder: forgets deleted files, reads new
    // and changed ones, each file in one transaction. When stop becomes true it stops
    // between two files and returns false; what is stored is then still whole.
    bool update(const QString &folder, const Progress &progress = {},
        const std::atomic<bool> *stop = nullptr);

    // Every stored process, in the order of the file names and process numbers.
    QVector<ProcessEntry> entries() const;

    // The processes of one recording file as the list shows them; a file that cannot
    // be read gives one entry with the error. Labels come from the sidecar.
    static QVector<ProcessEntry> readRecording(const QString &path);

private:
    struct FileKey
    {
        qint64 size = -1;
        qint64 modified = 0;
        qint64 labelsModified = 0;
        bool operator==(const FileKey &other) const
        {
            return size == other.size && modified == other.modified
                && labelsModified == other.labelsModified;
        }
    };

    bool usable();
    bool createSchema();
    QVariant pragma(const QString &statement);
    bool exec(const QString &statement);
    void moveAside();
    QHash<QString, FileKey> storedKeys() const;
    static FileKey keyOf(const QString &path);
    bool deleteProcesses(QSqlQuery &query, const QString &fileName);
    bool finishTransaction(const QSqlQuery &query, bool done);
    bool forget(const QString &fileName);
    bool store(const QString &fileName, const FileKey &key, const QVector<ProcessEntry> &entries);
    void fail(const QString &message);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    QString m_error;
    bool m_rebuilt = false;
};

#endif // RECORDINGINDEX_H
