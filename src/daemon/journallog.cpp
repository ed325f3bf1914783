/*
 * Sends every Qt message to standard error as one line in the systemd journal's format, with a
 * "<priority>" prefix and the category. install() makes this the process's message handler.
 */
#include "journallog.h"

#include <cstdio>

namespace {

void writeToStandardError(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray line = JournalLog::format(type, context.category, message);
    // The whole line is written and then flushed, so each message reaches the journal even if the
    // process ends right after.
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    // Fatal messages abort only after their line has been written.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void JournalLog::install()
{
    qInstallMessageHandler(&writeToStandardError);
}

int JournalLog::priority(QtMsgType type)
{
    switch (type) {
    // Syslog levels: debug, info, warning, err and crit.
    case QtDebugMsg: return 7;
    case QtInfoMsg: return 6;
    case QtWarningMsg: return 4;
    case QtCriticalMsg: return 3;
    case QtFatalMsg: return 2;
    }
    // Any other type is logged at info.
    return 6;
}

QByteArray JournalLog::format(QtMsgType type, const char *category, const QString &message)
{
    QByteArray line = '<' + QByteArray::number(priority(type)) + '>';
    // Messages without their own category, or with a null one, get no prefix.
    if (category && qstrcmp(category, "default") != 0)
        line += QByteArray(category) + ": ";
    QString text = message;
    // Keeps one message on one journal line.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line + text.toUtf8() + '\n';
}
