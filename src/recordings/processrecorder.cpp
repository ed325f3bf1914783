/*
 * Turns each charger process into one append-only recording file and keeps its lines through write
 * failures. startProcess or continueProcess fills m_current and sets m_running. appendLine queues
 * each line in m_current.lines, and writeOut drains the queue front to back through writeWhole,
 * which keeps wholeSize as the length of the file's whole lines. On failure, failed() starts
 * m_retry and the lines stay queued; finish moves an unwritten process into m_backlog.
 * writePending, the timer's slot, drains m_backlog before m_current, so lines reach the disk in
 * order.
 */
#include "processrecorder.h"

#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These letters are the [CDBN] that isRecordingOf's pattern accepts; any mode not listed becomes
// 'N'.
QChar modeLetter(int mode)
{
    switch (mode) {
    case Tervox3Data::Charge: return QLatin1Char('C');
    case Tervox3Data::Discharge: return QLatin1Char('D');
    case Tervox3Data::Balancing: return QLatin1Char('B');
    default: return QLatin1Char('N');
    }
}

// Used both to write and to parse names: startFromFileName reads exactly its 19 characters from
// the start of a file name.
const QString StartFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// Letters, digits, '.', '-' and '_' stay; a slash or a control character in a name
// typed by the user must not reach the file system.
QString fileNamePart(const QString &name)
{
    // Example: " Bench A/1 " becomes "Bench-A-1": the outer spaces are trimmed, and the inner
    // space and the slash become '-'.
    QString part = name.trimmed();
    for (QChar &c : part) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')
            && c != QLatin1Char('_'))
            c = QLatin1Char('-');
    }
    return part;
}

QString systemError(int code)
{
    return qt_error_string(code);
}

} // namespace

ProcessRecorder::ProcessRecorder(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
    // The timer is only started by failed() and stopped by writePending once every kept line is on
    // disk.
    m_retry.setInterval(DefaultRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &ProcessRecorder::retry);
}

ProcessRecorder::~ProcessRecorder()
{
    // The owner may be half destroyed already: nobody is told any more.
    blockSignals(true);
    // finish moves the running process into m_backlog and tries one write, so whatever is still in
    // m_backlog afterwards will never be written.
    finish();
    for (const Output &output : m_backlog) {
        qCWarning(lcRecordings).noquote() << "ProcessRecorder:" << output.lines.size() << "lines of"
                             << QDir(m_folder).filePath(output.baseName) << "are lost";
    }
}

QString ProcessRecorder::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QLatin1String("/recordings");
}

QString ProcessRecorder::fileBaseName(const QDateTime &localStart, const Tervox3Data &firstLine)
{
    // Example: a charge of 4 cells of type 7 started at 14:30:05 on 2026-05-01 gives
    // "2026-05-01_14-30-05_C04-7"; a count above 99 takes three digits.
    return QStringLiteral("%1_%2%3-%4")
        .arg(localStart.toString(StartFormat))
        .arg(modeLetter(firstLine.mode))
        .arg(firstLine.cellCount, 2, 10, QLatin1Char('0'))
        .arg(int(firstLine.cellType));
}

QDateTime ProcessRecorder::startFromFileName(const QString &fileName)
{
    // Any folder is dropped first, so only the name's first 19 characters are parsed; a name that
    // does not start with the format gives an invalid time.
    return QDateTime::fromString(
        QFileInfo(fileName).fileName().left(StartFormat.size()), StartFormat);
}

bool ProcessRecorder::isRecordingOf(const QString &fileName, const QString &chargerName)
{
    // The name is cleaned the same way as in setChargerName, so a raw name matches the files that
    // name produced.
    const QString name = fileNamePart(chargerName);
    // With no name, nothing may follow the cell type but "-N", so files of named chargers do not
    // count; the name is escaped because '.' may remain in it.
    const QRegularExpression pattern(
        QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_[CDBN]\\d\\d-\\d+%1(-\\d+)?\\.acp$")
            .arg(name.isEmpty() ? QString() : QLatin1Char('_') + QRegularExpression::escape(name)));
    const QString base = QFileInfo(fileName).fileName();
    // The pattern alone accepts a month 13 or an hour 25; parsing the start rejects those.
    return pattern.match(base).hasMatch() && startFromFileName(base).isValid();
}

void ProcessRecorder::setChargerName(const QString &name)
{
    m_chargerName = fileNamePart(name);
}

void ProcessRecorder::startProcess(const Tervox3Data &firstLine, const QDateTime &localStart)
{
    // The previous process goes to the backlog under its own base name before m_current is
    // replaced.
    finish();
    // fileName stays empty, so createUnique makes the file only when the first line is written.
    m_current = Output();
    m_current.baseName = fileBaseName(localStart, firstLine);
    if (!m_chargerName.isEmpty())
        m_current.baseName += QLatin1Char('_') + m_chargerName;
    m_running = true;
}

bool ProcessRecorder::continueProcess(const QString &fileName)
{
    finish();
    const QString path = QDir(m_folder).filePath(fileName);
    const QFileInfo info(path);
    // isFile follows a link, so a symlink to a regular file is refused separately.
    if (!info.isFile() || info.isSymLink()) {
        qCWarning(lcRecordings).noquote() << "ProcessRecorder: cannot continue" << path
                             << "- not a regular file";
        return false;
    }
    m_file.setFileName(path);
    // ReadWrite rather than WriteOnly, because the last byte is read back just below.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        qCWarning(lcRecordings).noquote() << "ProcessRecorder: cannot continue" << path << "-"
                             << m_file.errorString();
        return false;
    }
    m_current = Output();
    m_current.fileName = path;
    // Everything already in the file counts as whole, so writeWhole never cuts it off.
    m_current.wholeSize = m_file.size();
    // A line cut by a crash is closed, so that the next line starts a line of its own.
    if (m_file.size() > 0 && m_file.seek(m_file.size() - 1)) {
        char last = 0;
        if (m_file.getChar(&last) && last != '\n')
            m_current.lines.push_back(last == '\r' ? QByteArray("\n") : QByteArray("\r\n"));
    }
    m_running = true;
    QString reason;
    // A failed write still continues the process: the closing line stays queued for the retries.
    if (!writeOut(m_current, m_file, &reason))
        failed(reason);
    return true;
}

void ProcessRecorder::appendLine(const QString &line)
{
    if (!m_running)
        return;
    // Characters outside Latin-1 do not survive toLatin1.
    m_current.lines.push_back(line.toLatin1() + "\r\n");
    // The bound applies before the write, so even while failing at most MaxPendingLines are held.
    keepWithinBound();
    // While failing, the retries write the line in its turn.
    if (m_failing)
        return;
    QString reason;
    if (!writeOut(m_current, m_file, &reason))
        failed(reason);
}

void ProcessRecorder::finish()
{
    if (!m_running)
        return;
    m_running = false;
    // A backlog entry is reopened later through its fileName with a QFile of its own.
    m_file.close();
    // No lines left means all were written, or none ever came: nothing to keep.
    if (m_current.lines.empty())
        return;
    m_backlog.push_back(std::move(m_current));
    m_current = Output();
    const QString reason = writePending();
    if (!reason.isEmpty()) {
        qCWarning(lcRecordings).noquote() << "ProcessRecorder:" << m_backlog.back().lines.size()
                             << "lines of the finished process"
                             << QDir(m_folder).filePath(m_backlog.back().baseName)
                             << "still wait for the disk:" << reason;
    }
}

QString ProcessRecorder::currentFileName() const
{
    return m_running ? m_current.fileName : QString();
}

qint64 ProcessRecorder::pendingLineCount() const
{
    // After finish, the process's lines are counted in m_backlog, not here.
    qint64 count = m_running ? qint64(m_current.lines.size()) : 0;
    for (const Output &output : m_backlog)
        count += qint64(output.lines.size());
    return count;
}

void ProcessRecorder::retry()
{
    writePending();
}

// The finished processes first, each into its own file, then the running one.
QString ProcessRecorder::writePending()
{
    QString reason;
    // An entry leaves the backlog only when all its lines are written; the next retry resumes with
    // it.
    while (!m_backlog.empty()) {
        QFile file;
        if (!writeOut(m_backlog.front(), file, &reason)) {
            failed(reason);
            return reason;
        }
        m_backlog.pop_front();
    }
    // The running process comes last, so its lines never pass those of earlier processes.
    if (m_running && !writeOut(m_current, m_file, &reason)) {
        failed(reason);
        return reason;
    }
    m_retry.stop();
    if (m_failing) {
        m_failing = false;
        // Reset so that another episode of failure warns again about dropped lines.
        m_dropWarned = false;
        qCInfo(lcRecordings).noquote() << "ProcessRecorder: writing to" << m_folder << "works again";
        emit writeRecovered();
    }
    return QString();
}

bool ProcessRecorder::writeOut(Output &output, QFile &file, QString *reason)
{
    // No file is opened for an empty queue, which is why a process without lines leaves no file.
    if (output.lines.empty())
        return true;
    if (!file.isOpen() && !openOutput(output, file, reason))
        return false;
    while (!output.lines.empty()) {
        // A line is popped only once all of it is written; a failed line stays at the front for
        // the next try.
        if (!writeWhole(output, file, output.lines.front(), reason)) {
            forgetIfEmpty(output, file);
            return false;
        }
        output.lines.pop_front();
    }
    return true;
}

// A file that could not take its first line is removed again and made afresh at the
// next try, so that a full disk leaves no empty recording.
void ProcessRecorder::forgetIfEmpty(Output &output, QFile &file)
{
    // Zero means a file this recorder created that holds no whole line; a continued file keeps its
    // size and is never removed.
    if (output.wholeSize != 0)
        return;
    file.close();
    QFile::remove(output.fileName);
    output.fileName.clear();
    // An empty name with size -1 makes openOutput call createUnique again.
    output.wholeSize = -1;
}

bool ProcessRecorder::openOutput(Output &output, QFile &file, QString *reason)
{
    if (output.fileName.isEmpty())
        return createUnique(output, file, reason);
    file.setFileName(output.fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    if (output.wholeSize < 0)
        output.wholeSize = file.size();
    return true;
}

bool ProcessRecorder::createUnique(Output &output, QFile &file, QString *reason)
{
    // A folder that cannot be made shows its reason in the open below.
    QDir().mkpath(m_folder);
    const QDir dir(m_folder);
    // Example for base "X": "X.acp", then "X-2.acp" up to "X-9999.acp".
    for (int suffix = 1; suffix <= MaxSuffix; ++suffix) {
        const QString name = suffix == 1
            ? output.baseName + QLatin1String(".acp")
            : QStringLiteral("%1-%2.acp").arg(output.baseName).arg(suffix);
        const QString path = dir.filePath(name);
        // exists() follows links, so a dangling symlink would look free without the second check.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        file.setFileName(path);
        // NewOnly: a file that appeared since the check is still not overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Append
                | QIODevice::Unbuffered)) {
            output.fileName = path;
            output.wholeSize = 0;
            return true;
        }
        // When the name is still free, the failure is real (permissions, full disk), so the search
        // stops; otherwise another writer took the name and the next suffix is tried.
        if (!QFileInfo::exists(path)) {
            *reason = file.errorString();
            return false;
        }
    }
    *reason = tr("no free file name for %1").arg(dir.filePath(output.baseName));
    return false;
}

// Straight through the file descriptor, so that a short write is seen as such and
// errno gives its reason. A line that went in part is cut off again: the file always
// ends after a whole line.
bool ProcessRecorder::writeWhole(
    Output &output, QFile &file, const QByteArray &bytes, QString *reason)
{
    const int fd = file.handle();
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        *reason = systemError(errno);
        return false;
    }
    // Example: wholeSize 1000 and a file of 1012 bytes after a line was cut: the file goes back to
    // 1000 before the line is written again.
    if (info.st_size != output.wholeSize && ::ftruncate(fd, output.wholeSize) != 0) {
        *reason = systemError(errno);
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked; the loop goes on from done.
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count > 0) {
            done += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        *reason = count < 0 ? systemError(errno) : tr("the file system takes no more bytes");
        // If this truncate fails, the size check above removes the part at the next call.
        if (done > 0 && ::ftruncate(fd, output.wholeSize) != 0)
            *reason = tr("%1; a part of a line stays until the next try cuts it off").arg(*reason);
        return false;
    }
    output.wholeSize += bytes.size();
    return true;
}

void ProcessRecorder::keepWithinBound()
{
    // Example: 100003 pending lines give an excess of 3, so the three oldest go, from the backlog
    // first.
    qint64 excess = pendingLineCount() - MaxPendingLines;
    if (excess <= 0)
        return;
    if (!m_dropWarned) {
        m_dropWarned = true;
        qCWarning(lcRecordings).noquote() << "ProcessRecorder: more than" << MaxPendingLines
                             << "lines wait for the disk; the oldest are dropped";
    }
    while (excess > 0 && !m_backlog.empty()) {
        m_backlog.front().lines.pop_front();
        if (m_backlog.front().lines.empty())
            m_backlog.pop_front();
        --excess;
    }
    for (; excess > 0 && !m_current.lines.empty(); --excess)
        m_current.lines.pop_front();
}

void ProcessRecorder::failed(const QString &reason)
{
    // The first failure starts the timer; later failures leave it running.
    if (!m_retry.isActive())
        m_retry.start();
    // The warning and writeFailed come once per episode of failure.
    if (m_failing)
        return;
    m_failing = true;
    qCWarning(lcRecordings).noquote() << "ProcessRecorder: cannot write to" << m_folder << "-" << reason
                         << "- the lines are kept and written when it works again";
    emit writeFailed(m_folder, reason);
}
