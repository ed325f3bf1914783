#ifndef TABLOOK_H
#define TABLOOK_H

#include <QColor>
#include <QString>

class QPainter;
class QPalette;
class QRect;
class QSize;
class QStyleOptionTab;
class QTabBar;
class QWidget;

// The main window's tabs: narrower than the style's own, so that all four fit the
// 240-pixel window with common desktop fonts instead of hiding behind scroll buttons;
// grey with a rounded top border, the chosen one white.
//
// Where LookStyle is the application's style, it draws them, pixel for pixel as the
// style sheet below would, without starting a style sheet engine for one tab bar.
// Under any other style (the large window, a user's own style sheet) the tab bar
// gets the style sheet itself.
class TabLook
{
public:
    // Gives bar the look, by the style or by a style sheet; again after the
    // application's style has changed.
    static void apply(QTabBar *bar);
    // Whether widget is a tab bar that has the look.
    static bool isFor(const QWidget *widget);
    static QString styleSheet();

    // What the style sheet engine does with the sheet's rules.
    static QSize tabSize(const QSize &contents);
    static QRect contentsRect(const QRect &tab);
    static void configurePalette(QPalette *palette, bool selected);
    static void drawShape(QPainter *painter, const QStyleOptionTab &tab);

private:
    static QColor background(bool selected);
};

#endif // TABLOOK_H
