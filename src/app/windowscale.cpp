/*
 * Scales a screen's fixed sizes for the large window, and names the window size and embedded style
 * sheet for each of the two sizes. Each widget's minimum and maximum sizes from its form are saved
 * once as dynamic properties. Scaling always starts from those saved sizes, so repeated calls
 * never compound.
 */
#include "windowscale.h"

#include <QVariant>
#include <QWidget>

namespace {

// The sizes as the form made them, kept on the widget the first time it is scaled.
const char formMinimumProperty[] = "tervox3FormMinimumSize";
const char formMaximumProperty[] = "tervox3FormMaximumSize";

int scaled(int length, int factor)
{
    // An unbounded length (QWIDGETSIZE_MAX) stays unbounded instead of growing; other lengths are
    // multiplied and capped, e.g. 100 at factor 2 gives 200.
    return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(length * factor, QWIDGETSIZE_MAX);
}

QSize scaled(const QSize &size, int factor)
{
    return QSize(scaled(size.width(), factor), scaled(size.height(), factor));
}

void scaleOne(QWidget *widget, int factor)
{
    // Saved only on the first call, so a later factor of 1 restores the form's sizes.
    if (!widget->property(formMinimumProperty).isValid()) {
        widget->setProperty(formMinimumProperty, widget->minimumSize());
        widget->setProperty(formMaximumProperty, widget->maximumSize());
    }
    const QSize minimum = widget->property(formMinimumProperty).toSize();
    const QSize maximum = widget->property(formMaximumProperty).toSize();
    widget->setMinimumSize(scaled(minimum, factor));
    widget->setMaximumSize(scaled(maximum, factor));
}

} // namespace

QSize WindowScale::windowSize(bool large)
{
    return large ? QSize(480, 640) : QSize(240, 320);
}

QString WindowScale::embeddedStyleSheet(bool large)
{
    return large ? QStringLiteral(":/files/application-vga.qss")
                 : QStringLiteral(":/files/application-qvga.qss");
}

void WindowScale::apply(QWidget *screen, int factor)
{
    scaleOne(screen, factor);
    for (QWidget *child : screen->findChildren<QWidget *>())
        scaleOne(child, factor);
}
