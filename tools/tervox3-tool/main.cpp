#include "toolcommands.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char *argv[])
{
    // Only plot draws: a chart is made of widgets, which need a GUI application, but
    // never a display. The other commands start as quickly as a console program.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && qstrcmp(argv[1], "plot") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tervox3-tool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TERVOX3_VERSION));
    Translations::install(*app);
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
