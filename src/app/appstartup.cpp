#include "appstartup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

void AppStartup::useRasterWidgetsOnly()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

void AppStartup::applyIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("tervox3-monitor"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.10"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kavrin.example"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kavrin"));
}

void AppStartup::applyFont()
{
    // Metric-compatible with Arial, the sans-serif of the desktops the read-outs were
    // laid out on: the large bold numbers then fit the 240-pixel window.
    const QString family = QStringLiteral("Liberation Sans");
    if (!QFontDatabase().families().contains(family))
        return;
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}

QString AppStartup::styleSheetPath(const QString &dir)
{
    const QString external = dir + QDir::separator() + QStringLiteral("application.qss");
    if (QFile::exists(external))
        return external;
    return QStringLiteral(":/files/application-qvga.qss");
}

bool AppStartup::applyStyleSheet(QApplication &app, const QString &dir)
{
    QFile file(styleSheetPath(dir));
    if (!file.open(QIODevice::ReadOnly)) {
        // The same text whichever file was chosen, as users and scripts know it.
        qWarning("Unable to open :/files/application.qss");
        return false;
    }
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    app.setStyleSheet(QString::fromUtf8(bytes));
    return true;
}

bool AppStartup::recordingsRequested(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption recordings(QStringLiteral("recordings"));
    parser.addOption(recordings);
    // Other options are not this function's business: it only looks for its own.
    parser.parse(arguments);
    return parser.isSet(recordings);
}
