#include "toolcommands.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tervox3-tool"));
#ifdef Q_OS_WIN
    // The C runtime would turn every LF into CR LF, and the CSV's CR LF into CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    ToolCommands commands(&out, &err);
    return commands.run(QCoreApplication::arguments());
}
