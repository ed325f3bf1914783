#include "panelpicture.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

bool everyPixelOpaque(const QImage &pixels)
{
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

// What the panel paints behind its child, as Qt paints a widget's background: its
// palette's brush when it fills its background, then its style-sheet background.
void paintPanelBackground(QPainter &painter, const QWidget &panel)
{
    if (panel.autoFillBackground())
        painter.fillRect(panel.rect(), panel.palette().brush(panel.backgroundRole()));
    if (panel.testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(&panel);
        panel.style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, &panel);
    }
}

} // namespace

PanelPicture::PanelPicture(QWidget &widget)
    : widget(widget)
{
}

bool PanelPicture::isStale() const
{
    return picture.isNull() || !backdropFits();
}

bool PanelPicture::backdropFits() const
{
    return backdropTaken && backdropPosition == widget.pos()
        && backdrop.size() == widget.size() * widget.devicePixelRatioF();
}

void PanelPicture::invalidate()
{
    backdropTaken = false;
}

void PanelPicture::redraw(const std::function<void(QPainter &)> &draw)
{
    if (!backdropFits())
        takeBackdrop();
    picture = backdrop.copy();
    QPainter painter(&picture);
    // As a painter on the widget would start.
    painter.setFont(widget.font());
    draw(painter);
}

void PanelPicture::paint(QPainter &painter, const QRect &area) const
{
    const qreal ratio = picture.devicePixelRatioF();
    painter.drawImage(area, picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

// Opaque painting is claimed only over a backdrop without a transparent pixel. Where
// the panel lets what lies behind it show, Qt must go on painting the panel and what
// is behind it first, and the picture then holds the widget's own drawing alone.
void PanelPicture::takeBackdrop()
{
    const qreal ratio = widget.devicePixelRatioF();
    backdrop = QImage(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    backdrop.setDevicePixelRatio(ratio);
    // Fonts in points come out at the widget's resolution.
    constexpr double inchesPerMetre = 1 / 0.0254;
    backdrop.setDotsPerMeterX(qRound(widget.logicalDpiX() * inchesPerMetre));
    backdrop.setDotsPerMeterY(qRound(widget.logicalDpiY() * inchesPerMetre));
    backdrop.fill(Qt::transparent);
    if (const QWidget *panel = widget.parentWidget()) {
        QPainter painter(&backdrop);
        painter.translate(-widget.pos());
        paintPanelBackground(painter, *panel);
    }
    backdropPosition = widget.pos();
    backdropTaken = true;
    const bool opaque = !backdrop.isNull() && everyPixelOpaque(backdrop);
    if (!opaque)
        backdrop.fill(Qt::transparent);
    widget.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}
