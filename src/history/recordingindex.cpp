#include "recordingindex.h"

#include "packlabels.h"
#include "recordingprocesses.h"
#include "recordingreader.h"

#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

namespace {

// Raised whenever the tables change, so that an older index is rebuilt.
constexpr int SchemaVersion = 1;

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

ProcessEntry unreadable(const QString &fileName, const QString &error, const QDateTime &modified)
{
    ProcessEntry entry;
    entry.fileName = fileName;
    entry.error = error;
    entry.start = modified;
    return entry;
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
void setStartTimes(QVector<ProcessEntry> &entries, const QDateTime &fileStart)
{
    QDateTime start = fileStart;
    for (ProcessEntry &entry : entries) {
        entry.start = start;
        start = start.addSecs(qMax(entry.durationSeconds, 0));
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

QString RecordingIndex::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QLatin1String("/recordings-index.sqlite");
}

bool RecordingIndex::open()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    // The window's list and a scan may meet on the same file.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (m_db.open() && usable())
        return true;
    qCWarning(lcHistory) << "recordings index unusable, rebuilding:" << m_path
                         << m_db.lastError().text();
    m_db.close();
    moveAside();
    m_rebuilt = true;
    if (!m_db.open()) {
        fail(m_db.lastError().text());
        return false;
    }
    return createSchema();
}

bool RecordingIndex::usable()
{
    if (pragma(QStringLiteral("quick_check")) != QLatin1String("ok"))
        return false;
    const int version = pragma(QStringLiteral("user_version")).toInt();
    if (version == 0 && m_db.tables().isEmpty())
        return createSchema();
    // Commits need not wait for the disk: a transaction lost in a crash is only a
    // file to read again.
    return version == SchemaVersion && pragma(QStringLiteral("journal_mode=WAL")).isValid()
        && exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

QVariant RecordingIndex::pragma(const QString &statement)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA ") + statement) || !query.next())
        return QVariant();
    return query.value(0);
}

bool RecordingIndex::exec(const QString &statement)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    fail(query.lastError().text());
    return false;
}

bool RecordingIndex::createSchema()
{
    return exec(QString::fromLatin1(CreateFiles)) && exec(QString::fromLatin1(CreateProcesses))
        && exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion))
        && pragma(QStringLiteral("journal_mode=WAL")).isValid()
        && exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

void RecordingIndex::moveAside()
{
    const QString aside = m_path + QLatin1String(".corrupt");
    QFile::remove(aside);
    if (QFile::exists(m_path) && !QFile::rename(m_path, aside))
        QFile::remove(m_path);
    // The write-ahead log and shared memory belong to the file moved aside.
    QFile::remove(m_path + QLatin1String("-wal"));
    QFile::remove(m_path + QLatin1String("-shm"));
}

void RecordingIndex::fail(const QString &message)
{
    m_error = message;
    qCWarning(lcHistory) << "recordings index:" << message;
}

RecordingIndex::FileKey RecordingIndex::keyOf(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo labels(PackLabels::sidecarPath(path));
    FileKey key;
    key.size = file.size();
    key.modified = file.lastModified().toMSecsSinceEpoch();
    key.labelsModified = labels.exists() ? labels.lastModified().toMSecsSinceEpoch() : 0;
    return key;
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
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.acp")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    QHash<QString, FileKey> stored = storedKeys();
    QSet<QString> present;
    for (const QFileInfo &file : files)
        present.insert(file.fileName());
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        if (!present.contains(it.key()))
            forget(it.key());
    }
    for (int i = 0; i < files.size(); ++i) {
        if (stop && stop->load())
            return false;
        const QString path = files.at(i).absoluteFilePath();
        const FileKey key = keyOf(path);
        const auto known = stored.constFind(files.at(i).fileName());
        if (known == stored.constEnd() || !(*known == key))
            store(files.at(i).fileName(), key, readRecording(path));
        if (progress)
            progress(i + 1, files.size());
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
    if (done)
        return m_db.commit();
    fail(query.lastError().text());
    m_db.rollback();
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
        for (const QVariant &value : {QVariant(fileName), QVariant(entry.process),
                 QVariant(entry.error), QVariant(entry.start.toMSecsSinceEpoch()),
                 QVariant(entry.mode), QVariant(entry.cellType), QVariant(entry.cellCount),
                 QVariant(entry.durationSeconds), QVariant(entry.chargeMah),
                 QVariant(entry.energyWh), QVariant(entry.hasTemperature),
                 QVariant(entry.maxTemperature), QVariant(entry.hasCells),
                 QVariant(entry.cellSpread), QVariant(entry.finalInternalResistance),
                 QVariant(int(entry.endMarker)), QVariant(entry.firstLine),
                 QVariant(entry.lastLine), QVariant(entry.label)})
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
        entry.start = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong());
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

QVector<ProcessEntry> RecordingIndex::readRecording(const QString &path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {unreadable(info.fileName(), file.errorString(), info.lastModified())};
    RecordingReader reader(&file);
    const QVector<RecordingProcesses::Process> processes = RecordingProcesses::split(reader);
    if (reader.hasError())
        return {unreadable(info.fileName(), reader.errorString(), info.lastModified())};
    if (processes.isEmpty())
        return {unreadable(info.fileName(), tr("no status line that parses"), info.lastModified())};

    QVector<ProcessEntry> entries;
    int totalSeconds = 0;
    for (int i = 0; i < processes.size(); ++i) {
        entries.append(entryOf(info.fileName(), i + 1, processes.at(i)));
        totalSeconds += qMax(entries.last().durationSeconds, 0);
    }
    QDateTime start = startFromName(info.fileName());
    if (!start.isValid())
        start = info.lastModified().addSecs(-totalSeconds);
    setStartTimes(entries, start);
    const QMap<int, QString> labels = PackLabels::read(path);
    for (ProcessEntry &entry : entries)
        entry.label = labels.value(entry.process);
    return entries;
}
