#include "filetrash.h"

#include "nativefilename.h"
#include "packlabels.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFolder(const QByteArray &path, struct stat *info = nullptr)
{
    struct stat own
    {
    };
    struct stat *status = info ? info : &own;
    return ::lstat(path.constData(), status) == 0 && S_ISDIR(status->st_mode);
}

bool makeFolder(const QByteArray &path)
{
    return ::mkdir(path.constData(), 0700) == 0 || (errno == EEXIST && isFolder(path));
}

// "name" alone lies in the working folder.
QByteArray absolute(const QByteArray &path)
{
    return path.startsWith('/') ? path : QFile::encodeName(QDir::currentPath()) + '/' + path;
}

// The folder holding "/a/b/name" is "/a/b".
QByteArray parentOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The top of the file system that holds path: the last folder up from it on the
// same device.
QByteArray mountTop(const QByteArray &path, dev_t device)
{
    QByteArray top = parentOf(path);
    while (top != "/") {
        const QByteArray up = parentOf(top);
        struct stat info
        {
        };
        if (::stat(up.constData(), &info) != 0 || info.st_dev != device)
            break;
        top = up;
    }
    return top;
}

struct TrashFolder
{
    QByteArray path; // holds files/ and info/
    QByteArray top;  // empty for the home trash, whose Path= is absolute
};

// The trash that a file of device goes to, made when missing; empty when none can be.
TrashFolder trashFor(const QByteArray &path, dev_t device)
{
    const QString dataHomeName
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QByteArray dataHome = QFile::encodeName(dataHomeName);
    struct stat home
    {
    };
    if (QDir().mkpath(dataHomeName) && ::stat(dataHome.constData(), &home) == 0
        && home.st_dev == device)
        return {dataHome + "/Trash", QByteArray()};
    const QByteArray top = mountTop(path, device);
    const QByteArray uid = QByteArray::number(qulonglong(::getuid()));
    // Below "/" without a second slash.
    const QByteArray below = top == "/" ? QByteArray() : top;
    const QByteArray shared = below + "/.Trash";
    struct stat info
    {
    };
    // The shared trash counts only when it is a real folder with the sticky bit.
    if (isFolder(shared, &info) && (info.st_mode & S_ISVTX) && makeFolder(shared + '/' + uid))
        return {shared + '/' + uid, top};
    const QByteArray own = below + "/.Trash-" + uid;
    if (makeFolder(own))
        return {own, top};
    return {};
}

// Reserves a free name in the trash by creating its info file; the name, or empty.
QByteArray reserveName(const QByteArray &trash, const QByteArray &name, int *infoFd)
{
    for (int number = 1; number < 10000; ++number) {
        const QByteArray candidate = number == 1 ? name : name + '.' + QByteArray::number(number);
        const QByteArray info = trash + "/info/" + candidate + ".trashinfo";
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *infoFd = fd;
            return candidate;
        }
        if (errno != EEXIST)
            return QByteArray();
    }
    errno = EEXIST;
    return QByteArray();
}

bool fail(QString *error, int code)
{
    if (error)
        *error = qt_error_string(code);
    return false;
}

} // namespace

bool FileTrash::moveToTrash(const QByteArray &nativePath, QString *error)
{
    const QByteArray path = absolute(nativePath);
    struct stat file
    {
    };
    if (::lstat(path.constData(), &file) != 0)
        return fail(error, errno);
    const TrashFolder trash = trashFor(path, file.st_dev);
    if (trash.path.isEmpty() || !makeFolder(trash.path) || !makeFolder(trash.path + "/files")
        || !makeFolder(trash.path + "/info"))
        return fail(error, errno);

    int infoFd = -1;
    const QByteArray name = reserveName(trash.path, path.mid(path.lastIndexOf('/') + 1), &infoFd);
    if (name.isEmpty())
        return fail(error, errno);
    const QByteArray infoPath = trash.path + "/info/" + name + ".trashinfo";
    // The path as bytes, percent-encoded, relative to the top of the file system for
    // its own trash.
    const QByteArray original = trash.top.isEmpty() ? path : path.mid(trash.top.size() + 1);
    const QByteArray info = "[Trash Info]\nPath=" + original.toPercentEncoding("/")
        + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1()
        + '\n';
    QFile infoFile;
    infoFile.open(infoFd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    const bool infoWritten = infoFile.write(info) == info.size() && infoFile.flush();
    const int infoCode = errno;
    infoFile.close();
    if (!infoWritten) {
        ::unlink(infoPath.constData());
        return fail(error, infoCode);
    }
    const QByteArray target = trash.path + "/files/" + name;
    if (std::rename(path.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(infoPath.constData());
        return fail(error, code);
    }
    return true;
}

QStringList FileTrash::moveRecordings(const QString &folder, const QStringList &fileNames)
{
    QStringList failed;
    for (const QString &name : fileNames) {
        const QString path = QDir(folder).filePath(name);
        QString error;
        if (!moveToTrash(NativeFileName::encode(path), &error)) {
            failed << tr("%1: %2").arg(NativeFileName::displayName(name), error);
            continue;
        }
        const QByteArray labels = NativeFileName::encode(PackLabels::sidecarPath(path));
        struct stat info
        {
        };
        if (::lstat(labels.constData(), &info) == 0)
            moveToTrash(labels);
    }
    return failed;
}
