#include "regularfile.h"

#include "nativefilename.h"
#include "readfailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setFailure(QString *failure, const QString &key)
{
    if (failure)
        *failure = key;
}

} // namespace

bool RegularFile::open(QFile &file, const QString &path, QString *failure)
{
    // An embedded recording lives in the resources, which hold only plain files: one
    // that does not open is not there.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            return true;
        setFailure(failure, ReadFailure::systemError(ENOENT));
        return false;
    }
    return open(file, NativeFileName::encode(path), failure);
}

bool RegularFile::open(QFile &file, const QByteArray &nativePath, QString *failure)
{
    file.close();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setFailure(failure, ReadFailure::systemError(errno));
        return false;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        setFailure(failure, ReadFailure::systemError(code));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        setFailure(failure, ReadFailure::notRegularFile());
        return false;
    }
    // Reads of a regular file are not affected by the flag; cleared all the same so
    // that the file behaves as any other QFile.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setFailure(failure, ReadFailure::readError());
        return false;
    }
    return true;
}

bool RegularFile::isRegular(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QFile::exists(path);
    return isRegular(NativeFileName::encode(path));
}

bool RegularFile::isRegular(const QByteArray &nativePath)
{
    struct stat info
    {
    };
    return ::stat(nativePath.constData(), &info) == 0 && S_ISREG(info.st_mode);
}
