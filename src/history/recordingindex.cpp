#include "recordingindex.h"

#include "nativefilename.h"
#include "packlabels.h"
#include "readfailure.h"
#include "recordingprocesses.h"
#include "recordingreader.h"
#include "regularfile.h"

#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

// Raised whenever the tables change, so that an older index is rebuilt.
// 2: the reasons of unreadable files are stored as ReadFailure keys, no longer as texts
// in the language of the program that wrote them.
constexpr int SchemaVersion = 2;

// How long a statement waits for another connection's lock; a scan that still finds
// the index busy lists the folder directly and tries the index again at its next run.
constexpr int BusyTimeoutMs = 2000;
// The list shown while the window opens must not wait for anybody.
constexpr int CachedReadTimeoutMs = 100;

const char *const CreateFiles = "CREATE TABLE files (name TEXT PRIMARY KEY, size INTEGER, "
                                "modified INTEGER, labels_modified INTEGER)";
const char *const CreateProcesses
    = "CREATE TABLE processes (name TEXT, process INTEGER, error TEXT, start INTEGER, "
      "mode INTEGER, cell_type INTEGER, cell_count INTEGER, duration INTEGER, charge INTEGER, "
      "energy REAL, has_temperature INTEGER, max_temperature INTEGER, has_cells INTEGER, "
      "spread INTEGER, resistance INTEGER, end_marker INTEGER, first_line INTEGER, "
      "last_line INTEGER, label TEXT, PRIMARY KEY (name, process))";
const char *const ProcessColumns
    = "name, process, error, start, mode, cell_type, cell_count, duration, charge, energy, "
      "has_temperature, max_temperature, has_cells, spread, resistance, end_marker, first_line, "
      "last_line, label";

// The recorder names a file by the local time its first process started.
QDateTime startFromName(const QString &fileName)
{
    static const QRegularExpression stamp(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)"));
    const QRegularExpressionMatch match = stamp.match(fileName);
    if (!match.hasMatch())
        return QDateTime();
    return QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

ProcessEntry unreadable(const QString &fileName, const QString &failure, qint64 modifiedMs)
{
    ProcessEntry entry;
    entry.fileName = fileName;
    entry.error = failure;
    entry.startMs = modifiedMs;
    return entry;
}

// SQLite's primary result codes that tell the kinds of failure apart; the driver
// gives them as the native error code (extended codes carry them in the low byte).
enum SqliteCode { SqliteBusy = 5, SqliteLocked = 6, SqliteCorrupt = 11, SqliteNotADatabase = 26 };

int primaryCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// ms since the epoch
qint64 modifiedOf(const struct stat &info)
{
    return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

ProcessEntry entryOf(
    const QString &fileName, int number, const RecordingProcesses::Process &process)
{
    const ProcessSummary &summary = process.summary;
    ProcessEntry entry;
    entry.fileName = fileName;
    entry.process = number;
    entry.mode = summary.mode();
    entry.cellType = summary.cellType();
    entry.cellCount = summary.cellCount();
    entry.durationSeconds = summary.durationSeconds();
    entry.chargeMah = summary.chargeMah();
    entry.energyWh = summary.energyWh();
    entry.hasTemperature = summary.hasTemperature();
    entry.maxTemperature = summary.maxTemperature();
    entry.hasCells = summary.hasCells();
    entry.cellSpread = summary.cellSpread();
    entry.finalInternalResistance = process.finalInternalResistance;
    entry.endMarker = summary.endMarker();
    entry.firstLine = process.firstLine;
    entry.lastLine = process.lastLine;
    return entry;
}

// Processes after the first start where the one before ended, as far as the file
// tells: the recorder starts a new file for each live process, so only files from
// elsewhere hold several.
void setStartTimes(QVector<ProcessEntry> &entries, qint64 fileStartMs)
{
    qint64 startMs = fileStartMs;
    for (ProcessEntry &entry : entries) {
        entry.startMs = startMs;
        startMs += qint64(qMax(entry.durationSeconds, 0)) * 1000;
    }
}

} // namespace

RecordingIndex::RecordingIndex(const QString &databasePath)
    : m_path(databasePath)
    , m_connection(QStringLiteral("recording-index-") + QUuid::createUuid().toString())
{
}

RecordingIndex::~RecordingIndex()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool RecordingIndex::isDriverAvailable()
{
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
}

QString RecordingIndex::driverPackage()
{
    return QStringLiteral("libqt%1sql%1-sqlite").arg(QT_VERSION_MAJOR);
}

QString RecordingIndex::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QLatin1String("/recordings-index.sqlite");
}

bool RecordingIndex::open()
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        m_status = Unavailable;
        fail(tr("cannot create the folder %1").arg(QFileInfo(m_path).absolutePath()));
        return false;
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    // The window's list, a scan and another monitor may meet on the same file.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    Health health = m_db.open() ? check() : healthOf(m_db.lastError());
    if (health == Corrupt) {
        qCWarning(lcHistory) << "recordings index corrupt, rebuilding:" << m_path << m_error;
        m_db.close();
        moveAside();
        m_rebuilt = true;
        health = m_db.open() ? check() : healthOf(m_db.lastError());
    }
    m_status = health == Healthy ? Ready : health == Locked ? Busy : Unavailable;
    return m_status == Ready;
}

// Reads the whole file once (quick_check) and makes sure it can be written, so that
// every kind of trouble shows here rather than half-way through an update.
RecordingIndex::Health RecordingIndex::check()
{
    QSqlError error;
    const QVariant verdict = pragma(QStringLiteral("quick_check"), &error);
    if (!verdict.isValid())
        return healthOf(error);
    if (verdict != QLatin1String("ok")) {
        fail(verdict.toString());
        return Corrupt;
    }
    const int version = pragma(QStringLiteral("user_version"), &error).toInt();
    if (error.isValid())
        return healthOf(error);
    if (version != SchemaVersion && !recreateSchema())
        return healthOf(m_lastError);
    // Commits need not wait for the disk: a transaction lost in a crash is only a file
    // to read again. WAL lets the window read while a scan writes.
    pragma(QStringLiteral("journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A write that changes nothing tells a read-only file or disk, and a lock held by
    // another connection, before any recording is read.
    QSqlQuery probe(m_db);
    if (!probe.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return healthOf(probe.lastError());
    probe.exec(QStringLiteral("ROLLBACK"));
    return Healthy;
}

RecordingIndex::Health RecordingIndex::healthOf(const QSqlError &error) const
{
    switch (primaryCode(error)) {
    case SqliteCorrupt:
    case SqliteNotADatabase: return Corrupt;
    case SqliteBusy:
    case SqliteLocked: return Locked;
    // Read-only, impossible to open or create, a full disk: nothing this index can mend.
    default: return Unwritable;
    }
}

// An index of an older layout (or an empty file) is made anew inside the same file,
// so that another connection to it is never cut off.
bool RecordingIndex::recreateSchema()
{
    if (!m_db.transaction()) {
        noteFailure(m_db.lastError());
        return false;
    }
    const bool done = exec(QStringLiteral("DROP TABLE IF EXISTS processes"))
        && exec(QStringLiteral("DROP TABLE IF EXISTS files")) && createSchema();
    if (done && m_db.commit())
        return true;
    if (done)
        noteFailure(m_db.lastError());
    m_db.rollback();
    return false;
}

QVariant RecordingIndex::pragma(const QString &statement, QSqlError *error)
{
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("PRAGMA ") + statement) && query.next())
        return query.value(0);
    noteFailure(query.lastError());
    if (error)
        *error = query.lastError();
    return QVariant();
}

bool RecordingIndex::exec(const QString &statement)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    noteFailure(query.lastError());
    return false;
}

bool RecordingIndex::createSchema()
{
    return exec(QString::fromLatin1(CreateFiles)) && exec(QString::fromLatin1(CreateProcesses))
        && exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
}

// The log and shared memory of a corrupt file go aside with it rather than away: they
// may hold what another program still needs to look at.
void RecordingIndex::moveAside()
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString from = m_path + suffix;
        const QString aside = m_path + QLatin1String(".corrupt") + suffix;
        if (!QFile::exists(from))
            continue;
        QFile::remove(aside);
        if (!QFile::rename(from, aside) && suffix.isEmpty())
            QFile::remove(from);
    }
}

void RecordingIndex::fail(const QString &message)
{
    m_error = message;
    qCWarning(lcHistory) << "recordings index:" << message;
}

void RecordingIndex::noteFailure(const QSqlError &error)
{
    m_lastError = error;
    fail(error.text());
}

RecordingIndex::FileKey RecordingIndex::keyOf(const QString &path)
{
    FileKey key;
    struct stat info
    {
    };
    if (::stat(NativeFileName::encode(path).constData(), &info) == 0) {
        key.size = info.st_size;
        key.modified = modifiedOf(info);
    }
    // By the name's own bytes, as the recording's: it need not be valid UTF-8.
    struct stat labels
    {
    };
    const QByteArray labelsPath = NativeFileName::encode(PackLabels::sidecarPath(path));
    key.labelsModified = ::stat(labelsPath.constData(), &labels) == 0 ? modifiedOf(labels) : 0;
    return key;
}

QStringList RecordingIndex::recordingNames(const QString &folder)
{
    QStringList names;
    const QByteArray native = NativeFileName::encode(folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith(".acp") || name == ".acp")
            continue;
        struct stat info
        {
        };
        // Anything but a folder is listed: what is not a regular file shows its error.
        if (::stat((native + '/' + name).constData(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        names << NativeFileName::decode(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

QHash<QString, RecordingIndex::FileKey> RecordingIndex::storedKeys() const
{
    QHash<QString, FileKey> keys;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT name, size, modified, labels_modified FROM files"));
    while (query.next())
        keys.insert(query.value(0).toString(),
            {query.value(1).toLongLong(), query.value(2).toLongLong(),
                query.value(3).toLongLong()});
    return keys;
}

bool RecordingIndex::update(
    const QString &folder, const Progress &progress, const std::atomic<bool> *stop)
{
    return walkChanges(
        folder, storedKeys(), [this](const QString &name) { return forget(name); },
        [this](const QString &name, const FileKey &key, const QVector<ProcessEntry> &entries) {
            return store(name, key, entries);
        },
        progress, stop);
}

bool RecordingIndex::walkChanges(const QString &folder, const QHash<QString, FileKey> &known,
    const Forget &forget, const Store &store, const Progress &progress,
    const std::atomic<bool> *stop)
{
    const QStringList names = recordingNames(folder);
    const QSet<QString> present(names.cbegin(), names.cend());
    for (auto it = known.constBegin(); it != known.constEnd(); ++it) {
        if (!present.contains(it.key()) && !forget(it.key()))
            return false;
    }
    QVector<QPair<QString, FileKey>> changed;
    for (const QString &name : names) {
        if (stop && stop->load())
            return false;
        const FileKey key = keyOf(QDir(folder).filePath(name));
        const auto stored = known.constFind(name);
        if (stored == known.constEnd() || !(*stored == key))
            changed.append({name, key});
    }
    // The progress counts the files read, so that a folder without news shows none.
    for (int i = 0; i < changed.size(); ++i) {
        const QVector<ProcessEntry> entries
            = readRecording(QDir(folder).filePath(changed.at(i).first), stop);
        if (stop && stop->load())
            return false;
        if (!store(changed.at(i).first, changed.at(i).second, entries))
            return false;
        if (progress)
            progress(i + 1, changed.size());
    }
    return true;
}

bool RecordingIndex::deleteProcesses(QSqlQuery &query, const QString &fileName)
{
    query.prepare(QStringLiteral("DELETE FROM processes WHERE name = ?"));
    query.addBindValue(fileName);
    return query.exec();
}

// Commits what the transaction did, or undoes all of it, so a file is never stored by half.
bool RecordingIndex::finishTransaction(const QSqlQuery &query, bool done)
{
    if (done && m_db.commit())
        return true;
    noteFailure(done ? m_db.lastError() : query.lastError());
    m_db.rollback();
    // Another monitor may hold the index for longer than the busy timeout, or the
    // disk may have become read-only: either way this update ends here.
    m_status = healthOf(m_lastError) == Locked ? Busy : Unavailable;
    return false;
}

bool RecordingIndex::forget(const QString &fileName)
{
    m_db.transaction();
    QSqlQuery query(m_db);
    bool done = deleteProcesses(query, fileName);
    query.prepare(QStringLiteral("DELETE FROM files WHERE name = ?"));
    query.addBindValue(fileName);
    done = done && query.exec();
    return finishTransaction(query, done);
}

bool RecordingIndex::store(
    const QString &fileName, const FileKey &key, const QVector<ProcessEntry> &entries)
{
    m_db.transaction();
    QSqlQuery query(m_db);
    bool done = deleteProcesses(query, fileName);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO files VALUES (?, ?, ?, ?)"));
    query.addBindValue(fileName);
    query.addBindValue(key.size);
    query.addBindValue(key.modified);
    query.addBindValue(key.labelsModified);
    done = done && query.exec();
    query.prepare(QStringLiteral("INSERT INTO processes (%1) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(QLatin1String(ProcessColumns)));
    for (const ProcessEntry &entry : entries) {
        if (!done)
            break;
        for (const QVariant &value :
            {QVariant(fileName), QVariant(entry.process), QVariant(entry.error),
                QVariant(entry.startMs), QVariant(entry.mode), QVariant(entry.cellType),
                QVariant(entry.cellCount), QVariant(entry.durationSeconds),
                QVariant(entry.chargeMah), QVariant(entry.energyWh), QVariant(entry.hasTemperature),
                QVariant(entry.maxTemperature), QVariant(entry.hasCells),
                QVariant(entry.cellSpread), QVariant(entry.finalInternalResistance),
                QVariant(int(entry.endMarker)), QVariant(entry.firstLine), QVariant(entry.lastLine),
                QVariant(entry.label)})
            query.addBindValue(value);
        done = query.exec();
    }
    return finishTransaction(query, done);
}

QVector<ProcessEntry> RecordingIndex::entries() const
{
    QVector<ProcessEntry> result;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1 FROM processes ORDER BY name, process")
                   .arg(QLatin1String(ProcessColumns)));
    while (query.next()) {
        ProcessEntry entry;
        entry.fileName = query.value(0).toString();
        entry.process = query.value(1).toInt();
        entry.error = query.value(2).toString();
        entry.startMs = query.value(3).toLongLong();
        entry.mode = query.value(4).toInt();
        entry.cellType = query.value(5).toInt();
        entry.cellCount = query.value(6).toInt();
        entry.durationSeconds = query.value(7).toInt();
        entry.chargeMah = query.value(8).toInt();
        entry.energyWh = query.value(9).toDouble();
        entry.hasTemperature = query.value(10).toBool();
        entry.maxTemperature = query.value(11).toInt();
        entry.hasCells = query.value(12).toBool();
        entry.cellSpread = query.value(13).toInt();
        entry.finalInternalResistance = query.value(14).toInt();
        entry.endMarker = char(query.value(15).toInt());
        entry.firstLine = query.value(16).toLongLong();
        entry.lastLine = query.value(17).toLongLong();
        entry.label = query.value(18).toString();
        result.append(entry);
    }
    return result;
}

QVector<ProcessEntry> RecordingIndex::readRecording(
    const QString &path, const std::atomic<bool> *stop)
{
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    struct stat info
    {
    };
    const bool found = ::stat(NativeFileName::encode(path).constData(), &info) == 0;
    const qint64 modified = found ? modifiedOf(info) : ProcessEntry::NoStart;
    if (found && S_ISREG(info.st_mode) && info.st_size > MaxRecordingBytes)
        return {unreadable(
            fileName, ReadFailure::tooLarge(MaxRecordingBytes / (1024 * 1024)), modified)};
    QFile file;
    QString failure;
    if (!RegularFile::open(file, path, &failure))
        return {unreadable(fileName, failure, modified)};
    RecordingReader reader(&file);
    reader.setStopFlag(stop);
    const QVector<RecordingProcesses::Process> processes = RecordingProcesses::split(reader);
    if (reader.hasError())
        return {unreadable(fileName, reader.failure(), modified)};
    if (processes.isEmpty())
        return {unreadable(fileName, ReadFailure::noStatusLine(), modified)};

    QVector<ProcessEntry> entries;
    qint64 totalSeconds = 0; // processes of huge time stamps add up beyond 32 bits
    for (int i = 0; i < processes.size(); ++i) {
        entries.append(entryOf(fileName, i + 1, processes.at(i)));
        totalSeconds += qMax(entries.last().durationSeconds, 0);
    }
    const QDateTime named = startFromName(fileName);
    if (named.isValid())
        setStartTimes(entries, named.toMSecsSinceEpoch());
    else if (modified != ProcessEntry::NoStart)
        setStartTimes(entries, modified - totalSeconds * 1000);
    const QMap<int, QString> labels = PackLabels::read(path);
    for (ProcessEntry &entry : entries)
        entry.label = labels.value(entry.process);
    return entries;
}

QVector<ProcessEntry> RecordingIndex::cachedEntries(const QString &databasePath)
{
    if (!QFileInfo(databasePath).isFile())
        return {};
    RecordingIndex index(databasePath);
    index.m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), index.m_connection);
    index.m_db.setDatabaseName(databasePath);
    index.m_db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(CachedReadTimeoutMs));
    if (!index.m_db.open() || index.pragma(QStringLiteral("user_version")).toInt() != SchemaVersion)
        return {};
    return index.entries();
}
