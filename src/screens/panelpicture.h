#ifndef PANELPICTURE_H
#define PANELPICTURE_H

#include <QImage>
#include <QPoint>

#include <functional>

class QPainter;
class QRect;
class QWidget;

// The picture of a painting widget, kept between its paints. It is drawn over what
// the panel behind the widget paints there (its style-sheet background), so a paint
// of the widget is one copy of the picture and, where that backdrop is opaque, the
// panel need not be painted underneath first. The widget draws its picture again
// only when what it shows changes, or when it was moved, resized or restyled.
class PanelPicture
{
public:
    explicit PanelPicture(QWidget &widget);

    // True when the picture no longer fits the widget: never drawn, or drawn at
    // another size, place or style.
    bool isStale() const;
    // Draws the picture anew: the panel's backdrop, then `draw` in widget coordinates.
    void redraw(const std::function<void(QPainter &)> &draw);
    // Paints the part `area` (widget coordinates) of the picture.
    void paint(QPainter &painter, const QRect &area) const;
    // The widget's style, palette or font changed: the picture and the backdrop under
    // it are drawn anew.
    void invalidate();

private:
    bool backdropFits() const;
    void takeBackdrop();

    QWidget &widget;
    QImage backdrop;
    QPoint backdropPosition;
    bool backdropTaken = false;
    QImage picture;
};

#endif // PANELPICTURE_H
