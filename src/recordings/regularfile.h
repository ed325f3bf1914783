#ifndef REGULARFILE_H
#define REGULARFILE_H

#include <QByteArray>
#include <QString>

class QFile;

// Opens a recording for reading only when it is a regular file (a symbolic link is
// followed, its target must be one). A FIFO, a device such as /dev/zero or a socket
// named like a recording would block the open or never end the read, and a thread
// reading it could never be stopped. The open itself never waits: it is made without
// blocking and the type is checked on what was opened, so a file swapped for a FIFO
// after a look at the folder is refused too.
class RegularFile
{
public:
    // Opens the file read-only (a path as NativeFileName gives it); false with the
    // reason in *failure (may be null) as a ReadFailure key, and the file is then closed.
    static bool open(QFile &file, const QString &path, QString *failure = nullptr);
    // The same for a name in the file system's own bytes, which need not be valid
    // text in any encoding.
    static bool open(QFile &file, const QByteArray &nativePath, QString *failure = nullptr);

    // Whether the path names a regular file, without opening it.
    static bool isRegular(const QString &path);
    static bool isRegular(const QByteArray &nativePath);
};

#endif // REGULARFILE_H
