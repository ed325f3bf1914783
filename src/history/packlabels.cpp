/*
 * Reads and writes per-process pack labels kept in a JSON sidecar beside a recording, shaped as
 * {"labels": {"<process>": "<label>"}}. read() first makes sure the sidecar is a regular file
 * within MaxSidecarSize. It then parses it and keeps only entries with a positive process number
 * and a non-empty label. write() reads the current map, renames an unreadable sidecar out of the
 * way and applies the one change. It then writes the whole map back through a temporary file and a
 * rename, or removes the sidecar when no label is left.
 */
#include "packlabels.h"

#include "nativefilename.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString LabelsKey = QStringLiteral("labels");

// This uses lstat, so a symbolic link counts as present even when what it points to does not
// exist.
bool isThere(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0;
}

// Reads the whole file when it is a regular file of at most MaxSidecarSize bytes. The
// type is checked before the open, so that no device is ever opened, and again on the
// open file, which is opened without waiting in case a FIFO took the name meanwhile.
bool readRegularFile(const QByteArray &path, QByteArray *bytes, QString *error)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = PackLabels::tr("not a regular file");
        return false;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    // The guard closes fd on every return below.
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *error = PackLabels::tr("not a regular file");
        return false;
    }
    const QString tooLarge
        = PackLabels::tr("larger than %1 KiB").arg(PackLabels::MaxSidecarSize / 1024);
    if (info.st_size > PackLabels::MaxSidecarSize) {
        *error = tooLarge;
        return false;
    }
    // One byte more than allowed tells a file that grew since the check.
    bytes->resize(int(PackLabels::MaxSidecarSize) + 1);
    // The loop reads until end of file. Because the buffer is one byte over the limit, a file of
    // exactly 65536 bytes fits (total 65536), while one that grew to 65537 bytes or more trips the
    // check.
    int total = 0;
    for (;;) {
        const ssize_t count = ::read(fd, bytes->data() + total, size_t(bytes->size() - total));
        // A read cut short by a signal is retried.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            *error = qt_error_string(errno);
            return false;
        }
        if (count == 0)
            break;
        total += int(count);
        if (total > PackLabels::MaxSidecarSize) {
            *error = tooLarge;
            return false;
        }
    }
    bytes->resize(total);
    return true;
}

// Renames the sidecar to a free "<sidecar>.broken-<time>" name, itself and not what a
// symbolic link points to. The new name, or empty with the reason in *error.
QString moveAside(const QString &path, QString *error)
{
    // The time is to the second. A second sidecar moved aside in the same second gets "-2", then
    // "-3", up to "-99"; after that the function gives up.
    const QString base
        = QStringLiteral("%1.broken-%2")
              .arg(path, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (int suffix = 1; suffix < 100; ++suffix) {
        const QString aside = suffix == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(suffix);
        // The check uses lstat, so an existing name of any kind, a dangling link included, is
        // skipped rather than replaced by the rename.
        if (isThere(NativeFileName::encode(aside)))
            continue;
        if (std::rename(
                NativeFileName::encode(path).constData(), NativeFileName::encode(aside).constData())
            == 0)
            return aside;
        *error = qt_error_string(errno);
        return QString();
    }
    *error = PackLabels::tr("no free name beside it");
    return QString();
}

bool writeLabels(const QString &path, const QMap<int, QString> &labels, QString *error)
{
    const QByteArray native = NativeFileName::encode(path);
    // With no labels left the sidecar is removed, and a sidecar that is already absent counts as
    // success.
    if (labels.isEmpty()) {
        if (!isThere(native) || ::unlink(native.constData()) == 0)
            return true;
        *error = qt_error_string(errno);
        return false;
    }
    QJsonObject byProcess;
    for (auto it = labels.constBegin(); it != labels.constEnd(); ++it)
        byProcess.insert(QString::number(it.key()), it.value());
    // Written beside it under a temporary name, then renamed over it, so that a crash
    // never leaves half a file: as QSaveFile does, but by the name's own bytes, which
    // need not be valid UTF-8.
    QByteArray temporary = native + ".XXXXXX";
    // mkstemp replaces the six X's with a unique suffix and creates the file exclusively with mode
    // 0600; the fchmod below gives it 0644.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    ::fchmod(fd, 0644);
    QFile file;
    // QFile takes over fd and closes it in close().
    file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    const QByteArray content = QJsonDocument(QJsonObject {{LabelsKey, byProcess}}).toJson();
    const bool written = file.write(content) == content.size() && file.flush() && ::fsync(fd) == 0;
    // errno is saved before close() can change it, so a failed write, flush or fsync reports its
    // own cause.
    const int code = errno;
    file.close();
    // The rename swaps the new sidecar in within the same folder. On any failure the temporary
    // file is removed and the old sidecar is left as it was.
    if (written && std::rename(temporary.constData(), native.constData()) == 0)
        return true;
    *error = qt_error_string(written ? errno : code);
    ::unlink(temporary.constData());
    return false;
}

} // namespace

QString PackLabels::sidecarPath(const QString &recordingPath)
{
    return recordingPath + QLatin1String(".json");
}

QMap<int, QString> PackLabels::read(const QString &recordingPath, QString *error)
{
    QMap<int, QString> labels;
    const QString path = sidecarPath(recordingPath);
    const QByteArray name = NativeFileName::encode(path);
    // Having no sidecar at all is the normal case: an empty map and no error.
    if (!isThere(name))
        return labels;
    QByteArray bytes;
    QString reason;
    QJsonParseError parseError;
    QJsonDocument document;
    if (readRegularFile(name, &bytes, &reason)) {
        document = QJsonDocument::fromJson(bytes, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            reason = tr("does not parse: %1").arg(parseError.errorString());
        else if (!document.isObject())
            reason = tr("does not parse: not a JSON object");
    }
    // A read or parse failure also yields an empty map, and the caller tells it apart from a
    // missing sidecar only through *error.
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return labels;
    }
    // A missing or non-object "labels" value gives an empty object, and so an empty map with no
    // error.
    const QJsonObject byProcess = document.object().value(LabelsKey).toObject();
    for (auto it = byProcess.constBegin(); it != byProcess.constEnd(); ++it) {
        bool ok = false;
        const int process = it.key().toInt(&ok);
        const QString label = it.value().toString().trimmed();
        // For {"labels": {"2": " Pack A ", "0": "B", "x": "C", "3": ""}}, only 2 → "Pack A" is
        // kept. "0" is not positive, "x" does not parse as a number, and 3's label is empty.
        if (ok && process > 0 && !label.isEmpty())
            labels.insert(process, label);
    }
    return labels;
}

bool PackLabels::write(
    const QString &recordingPath, int process, const QString &label, QString *message)
{
    QString readError;
    QMap<int, QString> labels = read(recordingPath, &readError);
    const QString path = sidecarPath(recordingPath);
    QString error;
    QString keptAs;
    // A sidecar that is there but unreadable is renamed first, so the write below never destroys
    // its content. If that rename fails, nothing is written at all.
    if (!readError.isEmpty()) {
        keptAs = moveAside(path, &error);
        if (keptAs.isEmpty()) {
            if (message)
                *message = tr("The labels file %1 cannot be read (%2) nor kept aside: %3")
                               .arg(NativeFileName::displayName(QFileInfo(path).fileName()),
                                   readError, error);
            return false;
        }
    }
    // The label is stored trimmed, and a label made only of spaces removes the process's entry.
    if (label.trimmed().isEmpty())
        labels.remove(process);
    else
        labels.insert(process, label.trimmed());
    if (!writeLabels(path, labels, &error)) {
        if (message)
            *message = error;
        return false;
    }
    // On success *message is either cleared or tells where a broken sidecar is now kept.
    if (message) {
        *message = keptAs.isEmpty()
            ? QString()
            : tr("The labels file %1 could not be read (%2); it is kept as %3.")
                  .arg(NativeFileName::displayName(QFileInfo(path).fileName()), readError,
                      NativeFileName::displayName(QFileInfo(keptAs).fileName()));
    }
    return true;
}
