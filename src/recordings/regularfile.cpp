#include "regularfile.h"

#include "nativefilename.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool RegularFile::open(QFile &file, const QString &path, QString *error)
{
    // An embedded recording lives in the resources, which hold only plain files.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            return true;
        setError(error, file.errorString());
        return false;
    }
    return open(file, NativeFileName::encode(path), error);
}

bool RegularFile::open(QFile &file, const QByteArray &nativePath, QString *error)
{
    file.close();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, systemError(errno));
        return false;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        setError(error, systemError(code));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        setError(error, tr("not a regular file"));
        return false;
    }
    // Reads of a regular file are not affected by the flag; cleared all the same so
    // that the file behaves as any other QFile.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, file.errorString());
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
