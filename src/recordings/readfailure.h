#ifndef READFAILURE_H
#define READFAILURE_H

#include <QCoreApplication>
#include <QString>

// Why a recording could not be read, as a key that reads the same whatever language
// the program speaks ("system-error 13", "not-regular-file"). The recordings index is
// shared by every monitor and tervox3d on the folder, each perhaps in another
// language, so it stores the key, and each program tells it in its own (text()).
class ReadFailure
{
    Q_DECLARE_TR_FUNCTIONS(ReadFailure)

public:
    static QString systemError(int errorNumber);
    static QString notRegularFile();
    static QString tooLarge(qint64 limitMiB);
    static QString noStatusLine();
    static QString readError();
    static QString stopped();
    static QString stoppedAfter(qint64 limitMiB);

    // The key told in the program's language, the system's errors in the system's
    // words; a text that is no key (an index written by an older monitor) as it is.
    static QString text(const QString &key);
};

#endif // READFAILURE_H
