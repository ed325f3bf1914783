#ifndef APPSTARTUP_H
#define APPSTARTUP_H

#include <QString>

class QApplication;
class QStyle;

// What the program entry does before the main window exists: the identity that
// also scopes the settings store, and the one style sheet of the application.
class AppStartup
{
public:
    // Before the application object exists: the widgets paint into memory only, so
    // the toolkit's OpenGL stack (some 40 ms and 50 MB with a software rasteriser)
    // is never loaded for a window that does not use it.
    static void useRasterWidgetsOnly();

    static void applyIdentity();

    // The launcher icon for every window's title bar and the task bar: a PNG of the
    // desktop theme's set, so nothing but the PNG reader runs for it.
    static void applyWindowIcon();

    // Prefers a font with the narrow metrics the style sheet's pixel sizes were made
    // for, when the system has one; keeps the platform's font otherwise.
    static void applyFont();

    // "application.qss" in dir (the executable's) when it exists, else the embedded sheet
    // of the small or the large window.
    static QString styleSheetPath(const QString &dir, bool large = false);

    // Installs the chosen style sheet, the embedded one through LookStyle where it can;
    // logs a warning and leaves the application unstyled when the file cannot be
    // opened. Returns whether a sheet was installed.
    static bool applyStyleSheet(QApplication &app, const QString &dir, bool large = false);

private:
    static QStyle *plainStyle();
};

#endif // APPSTARTUP_H
