#ifndef WINDOWSCALE_H
#define WINDOWSCALE_H

#include <QSize>
#include <QString>

class QWidget;

// The two sizes of the window: the small one of the charger's own display and a
// large one, twice as wide and high, with the style sheet made for it. The screens'
// read-outs have fixed sizes made for the small sheet's fonts; in the large window
// every fixed size doubles with the fonts.
class WindowScale
{
public:
    static QSize windowSize(bool large);
    static QString embeddedStyleSheet(bool large);
    // Multiplies the minimum and maximum sizes the forms gave the widget and its
    // children by factor; factor 1 gives them back as the forms made them.
    static void apply(QWidget *screen, int factor);
};

#endif // WINDOWSCALE_H
