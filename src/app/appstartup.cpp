#include "appstartup.h"

#include "logcategories.h"
#include "lookstyle.h"
#include "rawpicture.h"
#include "windowscale.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>

void AppStartup::useRasterWidgetsOnly()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

void AppStartup::applyIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("tervox3-monitor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TERVOX3_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kavrin.example"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kavrin"));
    // The desktop entry's name: Wayland compositors find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TERVOX3_APP_ID));
}

void AppStartup::applyWindowIcon()
{
    const QImage icon = RawPicture::image(QStringLiteral(":/icons/launcher-64.rgba"), {64, 64});
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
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

QString AppStartup::styleSheetPath(const QString &dir, bool large)
{
    const QString external = dir + QDir::separator() + QStringLiteral("application.qss");
    if (QFile::exists(external))
        return external;
    return WindowScale::embeddedStyleSheet(large);
}

bool AppStartup::applyStyleSheet(QApplication &app, const QString &dir, bool large)
{
    const QString path = styleSheetPath(dir, large);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The same text whichever file was chosen, as users and scripts know it.
        qCWarning(lcApp, "Unable to open :/files/application.qss");
        return false;
    }
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString sheet = QString::fromUtf8(bytes);
    // The embedded look costs less through the style than through a style sheet; a
    // user's own sheet may say anything and is installed as it is.
    QVector<LookStyle::Rule> rules;
    const bool embedded = path == WindowScale::embeddedStyleSheet(large);
    if (embedded && LookStyle::parse(sheet, &rules)) {
        app.setStyleSheet(QString());
        QApplication::setStyle(new LookStyle(plainStyle(), rules));
    } else {
        QApplication::setStyle(plainStyle());
        app.setStyleSheet(sheet);
    }
    return true;
}

// The style the platform chose, without a look of ours around it. A style that has
// been a look's base keeps pointing at the look, so a new one of its kind is made.
QStyle *AppStartup::plainStyle()
{
    QStyle *style = QApplication::style();
    if (auto *look = qobject_cast<LookStyle *>(style)) {
        style = QStyleFactory::create(look->baseStyle()->objectName());
        if (!style)
            style = QStyleFactory::create(QStringLiteral("fusion"));
    }
    return style;
}
