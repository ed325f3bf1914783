#ifndef JOURNALLOG_H
#define JOURNALLOG_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Log lines on the standard error as the systemd journal reads them from a service:
// one line a message, the priority as a "<N>" prefix, no time stamp of our own (the
// journal keeps its own).
class JournalLog
{
public:
    static void install();
    // "<4>tervox3.link: Port /dev/rfcomm0 hung up" for a warning; a message of
    // several lines becomes one line.
    static QByteArray format(QtMsgType type, const char *category, const QString &message);
    // The syslog priority of a Qt message type.
    static int priority(QtMsgType type);
};

#endif // JOURNALLOG_H
