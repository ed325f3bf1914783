#ifndef RECORDINGINDEX_H
#define RECORDINGINDEX_H

#include "processentry.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class QSqlQuery;

// A cache of the summaries of every process in the recordings folder, in an SQLite
// database, so that the recordings list opens without reading every recording again.
// Each file is keyed by its name, size, modification time and the modification time
// of its labels sidecar; only new or changed files are read. The recordings stay the
// truth: a database that is really corrupt is moved aside and rebuilt from them; one
// that is merely busy (another monitor writes it) or cannot be written (a read-only
// disk, a folder that cannot be made) is left alone, and the list is then read from
// the folder itself (FolderListing).
//
// An index belongs to the thread that creates it (an SQL connection of its own).
class RecordingIndex
{
    Q_DECLARE_TR_FUNCTIONS(RecordingIndex)

public:
    using Progress = std::function<void(int done, int total)>;

    enum Status {
        Ready,      // open and writable
        Busy,       // another connection holds a lock beyond the busy timeout: try later
        Unavailable // read-only, or the database cannot be created at all
    };

    // Recordings larger than this are listed with a note and never read: a charge of
    // 24 hours with a line a second is 14 MB, so such a file is not a charger's.
    static constexpr qint64 MaxRecordingBytes = qint64(2) * 1024 * 1024 * 1024;

    explicit RecordingIndex(const QString &databasePath);
    ~RecordingIndex();

    RecordingIndex(const RecordingIndex &) = delete;
    RecordingIndex &operator=(const RecordingIndex &) = delete;

    // "recordings-index.sqlite" in the application's local data folder.
    static QString defaultPath();

    // Qt's SQLite driver is a package of its own: without it no index can be opened.
    static bool isDriverAvailable();
    // The Debian package that brings the driver for the Qt this program runs on.
    static QString driverPackage();

    // Opens the database, moving a corrupt or foreign file aside to
    // "<path>.corrupt" (its write-ahead log and shared memory beside it, as
    // "<path>.corrupt-wal" and "<path>.corrupt-shm") and starting afresh. False when
    // the index cannot be used now; status() then tells why.
    bool open();
    Status status() const { return m_status; }
    QString errorString() const { return m_error; }
    bool wasRebuilt() const { return m_rebuilt; }

    // Brings the index up to date with the folder: forgets deleted files, reads new
    // and changed ones, each file in one transaction. After each file read, progress
    // tells how many of those to read are done; with nothing to read it is not called.
    // When stop becomes true it stops (between two files or inside one) and returns
    // false; what is stored is then still whole. False also when the database became
    // busy or read-only meanwhile.
    bool update(const QString &folder, const Progress &progress = {},
        const std::atomic<bool> *stop = nullptr);

    // Every stored process, in the order of the file names and process numbers.
    QVector<ProcessEntry> entries() const;

    // What the index at that path holds, read without writing, checking or waiting for
    // a lock: for a window that shows it at once while a scan brings it up to date.
    // Empty when the index cannot be read right now.
    static QVector<ProcessEntry> cachedEntries(const QString &databasePath);

    // The processes of one recording file as the list shows them; a file that cannot
    // be read, is not a regular file or is over MaxRecordingBytes gives one entry with
    // the error. Labels come from the sidecar. The path may hold NativeFileName's
    // escapes; a stopped read gives an entry with the error "stopped".
    static QVector<ProcessEntry> readRecording(
        const QString &path, const std::atomic<bool> *stop = nullptr);

    // The names of the recordings ("*.acp") in the folder as NativeFileName decodes
    // them, sorted; names that are not valid UTF-8 included.
    static QStringList recordingNames(const QString &folder);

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
    // What tells that a recording changed; size -1 when it cannot be looked at.
    static FileKey keyOf(const QString &path);

    using Forget = std::function<bool(const QString &fileName)>;
    using Store = std::function<bool(
        const QString &fileName, const FileKey &key, const QVector<ProcessEntry> &entries)>;
    // The walk through the folder that brings a list of it up to date, the index's or
    // one kept in memory (FolderListing): forget is told each file of known that is
    // gone, then each file new or changed since known is read and store is told its
    // processes. After each file read, progress tells how many of those to read are
    // done. False when stop became true, or as soon as forget or store fails.
    static bool walkChanges(const QString &folder, const QHash<QString, FileKey> &known,
        const Forget &forget, const Store &store, const Progress &progress,
        const std::atomic<bool> *stop);

private:
    enum Health { Healthy, Corrupt, Locked, Unwritable };

    Health check();
    Health healthOf(const QSqlError &error) const;
    bool recreateSchema();
    bool createSchema();
    QVariant pragma(const QString &statement, QSqlError *error = nullptr);
    bool exec(const QString &statement);
    void moveAside();
    QHash<QString, FileKey> storedKeys() const;
    bool deleteProcesses(QSqlQuery &query, const QString &fileName);
    bool finishTransaction(const QSqlQuery &query, bool done);
    bool forget(const QString &fileName);
    bool store(const QString &fileName, const FileKey &key, const QVector<ProcessEntry> &entries);
    void fail(const QString &message);
    void noteFailure(const QSqlError &error);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    QString m_error;
    bool m_rebuilt = false;
    Status m_status = Unavailable;
    QSqlError m_lastError;
};

#endif // RECORDINGINDEX_H
