#ifndef FILETRASH_H
#define FILETRASH_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Moves files to the desktop's trash as the freedesktop.org trash specification says
// (what file managers restore from), by the name's own bytes: a recording copied from
// another system may have a name that is no valid UTF-8, which Qt's file functions
// cannot name at all. A file on the home's file system goes to the home trash
// ($XDG_DATA_HOME/Trash), one on another to that file system's own trash
// (TOP/.Trash/UID, else TOP/.Trash-UID).
class FileTrash
{
    Q_DECLARE_TR_FUNCTIONS(FileTrash)

public:
    // False with the system's reason in *error (may be null) when the file stays.
    static bool moveToTrash(const QByteArray &nativePath, QString *error = nullptr);

    // Moves each named recording of folder (names as NativeFileName gives them) with
    // its pack labels file, if any. The names of the recordings that stay, each with
    // its reason, for people ("name: reason").
    static QStringList moveRecordings(const QString &folder, const QStringList &fileNames);
};

#endif // FILETRASH_H
