#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "appstartup.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

// Shared set-up of the test programs: the application's identity (which scopes the
// settings store) and a settings store of the test's own, never the user's.
namespace TestSupport {

// Empties the isolated store, so each test starts from a first run.
inline void clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

inline void isolateSettings()
{
    AppStartup::applyIdentity();
    QStandardPaths::setTestModeEnabled(true);
    const QString configDir
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(configDir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir);
    clearSettings();
}

// The locale of a test table's row: "C" or a name such as "de_DE".
inline QLocale localeNamed(const QString &name)
{
    return name == QLatin1String("C") ? QLocale::c() : QLocale(name);
}

// Qt reads the system locale from the environment once, on first use: read it as
// German (decimal comma) before the application starts, then give the C library its
// environment back. The default locale, which the numbers use, is set per test.
inline void pinGermanSystemLocale()
{
    const bool wasSet = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "de_DE");
    QLocale::system();
    if (wasSet)
        qputenv("LC_ALL", saved);
    else
        qunsetenv("LC_ALL");
}

} // namespace TestSupport

#endif // TESTSUPPORT_H
