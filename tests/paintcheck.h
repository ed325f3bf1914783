#ifndef PAINTCHECK_H
#define PAINTCHECK_H

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QRect>
#include <QRegion>
#include <QWidget>

// Paints widgets into images and counts pixels, for tests of the painting views.
namespace PaintCheck {

// The views paint no background: render onto black, as the screens' panels are. With
// a part, only that part is painted, as a partial expose does.
inline QImage paintOnBlack(QWidget &widget, const QRect &part = QRect())
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRegion region = part.isNull() ? QRegion() : QRegion(part);
    widget.render(&image, part.topLeft(), region, QWidget::DrawChildren);
    return image;
}

// The widget as the screen shows it, background and children included: for comparing
// two ways of drawing the same thing pixel for pixel.
inline QImage pixelsOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the colour in row y, from x `from` up to but not including `to`.
inline int countInRow(const QImage &image, int y, QRgb colour, int from, int to)
{
    int count = 0;
    for (int x = from; x < to; ++x)
        count += image.pixel(x, y) == colour;
    return count;
}

inline int countInRow(const QImage &image, int y, QRgb colour)
{
    return countInRow(image, y, colour, 0, image.width());
}

inline int countInImage(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += countInRow(image, y, colour);
    return count;
}

inline bool contains(const QImage &image, QRgb colour)
{
    return countInImage(image, colour) > 0;
}

inline bool allBlack(const QImage &image)
{
    return countInImage(image, QColor(Qt::black).rgb()) == image.width() * image.height();
}

// One part of a widget painted twice: cut out of a full paint, and alone as a partial
// expose paints it. The two must match.
struct PartPaints
{
    QImage full;
    QImage alone;
};

inline PartPaints paintPart(QWidget &widget, const QRect &part)
{
    const QImage full = paintOnBlack(widget);
    return {full.copy(part), paintOnBlack(widget, part).copy(part)};
}

// A painting view shown on a black panel, as its screen shows it, with the paints it
// gets counted.
class ShownOnPanel : public QObject
{
public:
    ShownOnPanel(QWidget *view, const QSize &size)
        : view(view)
    {
        panel.setObjectName(QStringLiteral("panel"));
        panel.setStyleSheet(QStringLiteral("QWidget#panel { background: black; }"));
        panel.resize(size);
        view->setParent(&panel);
        view->setGeometry(QRect(QPoint(), size));
        view->installEventFilter(this);
        panel.show();
    }

    // What the screen shows once the events pending are handled: a paint asked for
    // while they are handled comes a round later.
    QImage onScreen()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()
            ->grabWindow(panel.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    int paints = 0;
    QWidget panel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == view && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget *view;
};

} // namespace PaintCheck

#endif // PAINTCHECK_H
