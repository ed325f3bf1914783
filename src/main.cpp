#include "appstartup.h"
#include "maindialog.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    AppStartup::useRasterWidgetsOnly();
    QApplication app(argc, argv);
    AppStartup::applyIdentity();
    AppStartup::applyFont();
    AppStartup::applyStyleSheet(app, QCoreApplication::applicationDirPath());
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);

    MainDialog window(nullptr);
    window.resize(240, 320);
    window.show();
    if (AppStartup::recordingsRequested(QCoreApplication::arguments()))
        window.showRecordings();
    return app.exec();
}
