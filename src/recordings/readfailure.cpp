/*
 * Builds failure keys as a fixed name, optionally followed by a space and a number, and turns a
 * key back into text in the program's language.
 */
#include "readfailure.h"

#include <QStringList>

#include <cstring>

namespace {

const QLatin1String SystemError("system-error");
const QLatin1String NotRegularFile("not-regular-file");
const QLatin1String TooLarge("too-large");
const QLatin1String NoStatusLine("no-status-line");
const QLatin1String ReadError("read-error");
const QLatin1String Stopped("stopped");
const QLatin1String StoppedAfter("stopped-after");

QString keyWithNumber(QLatin1String key, qint64 number)
{
    // Example: TooLarge with 512 gives "too-large 512".
    return key + QLatin1Char(' ') + QString::number(number);
}

} // namespace

QString ReadFailure::systemError(int errorNumber)
{
    return keyWithNumber(SystemError, errorNumber);
}

QString ReadFailure::notRegularFile()
{
    return NotRegularFile;
}

QString ReadFailure::tooLarge(qint64 limitMiB)
{
    return keyWithNumber(TooLarge, limitMiB);
}

QString ReadFailure::noStatusLine()
{
    return NoStatusLine;
}

QString ReadFailure::readError()
{
    return ReadError;
}

QString ReadFailure::stopped()
{
    return Stopped;
}

QString ReadFailure::stoppedAfter(qint64 limitMiB)
{
    return keyWithNumber(StoppedAfter, limitMiB);
}

QString ReadFailure::text(const QString &key)
{
    const QStringList parts = key.split(QLatin1Char(' '));
    bool numbered = false;
    const qint64 number = parts.value(1).toLongLong(&numbered);
    // The round trip rejects "013" or "+13", so only keys the builders make are read as numbered.
    if (parts.size() == 2 && numbered && parts.at(1) == QString::number(number)) {
        const QString &name = parts.at(0);
        if (name == SystemError)
            return QString::fromLocal8Bit(std::strerror(int(number)));
        if (name == TooLarge)
            return tr("larger than %1 MiB, not read").arg(number);
        if (name == StoppedAfter)
            return tr("stopped after %1 MiB, more than any recording holds").arg(number);
    }
    if (key == NotRegularFile)
        return tr("not a regular file");
    if (key == NoStatusLine)
        return tr("no status line that parses");
    if (key == ReadError)
        return tr("read error");
    if (key == Stopped)
        return tr("stopped");
    // A text that matches no key is returned unchanged.
    return key;
}
