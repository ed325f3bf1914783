#include "afterfirstpaint.h"
#include "appstartup.h"
#include "commandlineoptions.h"
#include "maindialog.h"
#include "translations.h"
#include "windowscale.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int exitStatus = 0;
    if (CommandLineOptions::answerWithoutDisplay(argc, argv, &exitStatus))
        return exitStatus;

    AppStartup::useRasterWidgetsOnly();
    QApplication app(argc, argv);
    AppStartup::applyIdentity();
    Translations::install(app);
    // Parsed after QApplication has taken its own options (-platform, -style) away.
    CommandLineOptions options;
    if (options.parse(QCoreApplication::arguments()) != CommandLineOptions::Run)
        return options.report();
    AppStartup::applyFont();
    AppStartup::applyStyleSheet(app, QCoreApplication::applicationDirPath());
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);

    MainDialog window(options.startOptions(), nullptr);
    // The large window has sized itself already.
    if (!window.isLargeWindow())
        window.resize(WindowScale::windowSize(false));
    // Decoding the icon can wait until the window is on the screen: the title bar and
    // the task bar take it a moment later.
    new AfterFirstPaint(&window, &AppStartup::applyWindowIcon);
    window.show();
    // Files a file manager opened with the monitor, if any.
    if (options.startOptions().recordings)
        window.showRecordingFiles(options.startOptions().recordingFiles);
    return app.exec();
}
