#include "tablook.h"

#include "lookstyle.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QVariant>

namespace {

const char *const lookProperty = "tervox3TabLook";

// The sheet's box: "padding: 3px 6px; margin-right: 1px; border: 1px solid;
// border-bottom: none" and 3-pixel top corners.
constexpr int paddingX = 6;
constexpr int paddingY = 3;
constexpr int marginRight = 1;
constexpr int border = 1; // top, left and right; none at the bottom
constexpr int radius = 3;
const QColor borderColor(0x9a, 0x9a, 0x9a);
const QColor textColor(0, 0, 0);

// The rounded corners only where both fit, as the engine normalises its radii.
bool cornersFit(const QRect &frame)
{
    return 2 * radius <= frame.width() && radius <= frame.height();
}

// The background's outline, traced along the middle of the border line: the engine
// fills this path with antialiasing rather than clipping to it.
QPainterPath backgroundPath(const QRectF &frame)
{
    const qreal half = border / 2.0;
    const qreal top = frame.y() + half;
    const qreal right = frame.x() + frame.width() - half;
    const qreal left = frame.x() + half;
    const qreal bottom = frame.y() + frame.height();
    const qreal arc = 2 * radius - border;
    QPainterPath path;
    path.moveTo(frame.x() + radius, top);
    path.lineTo(frame.x() + frame.width() - radius, top);
    path.arcTo(right - 2 * radius + border, top, arc, arc, 90, -90);
    path.lineTo(right, bottom);
    // The square bottom corners, as degenerate arcs: they add the same path elements
    // the engine's outline has.
    path.arcTo(right + border, bottom, -border, 0, 0, -90);
    path.lineTo(frame.x(), bottom);
    path.arcTo(left, bottom, -border, 0, 270, -90);
    path.lineTo(left, frame.y() + radius);
    path.arcTo(left, top, arc, arc, 180, -90);
    path.closeSubpath();
    return path;
}

void fillEdge(QPainter *painter, const QRectF &edge)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(borderColor);
    painter->drawRect(edge);
    painter->restore();
}

// QPainter's arcs are cubic Béziers with control points this far along the tangents,
// in radii.
constexpr qreal kappa = 0.5522847498;

// The second half of the quarter circle's cubic from start to end, which by symmetry
// starts at the quarter's 45-degree point. The engine draws the corner's border as
// such eighths of a circle; QPainter's arcs would find them with sine and cosine and
// so map libm's tables into memory, for the same curve.
QPainterPath halfQuarter(
    const QPointF &start, const QPointF &control1, const QPointF &control2, const QPointF &end)
{
    const QPointF a = (start + control1) / 2;
    const QPointF b = (control1 + control2) / 2;
    const QPointF c = (control2 + end) / 2;
    const QPointF ab = (a + b) / 2;
    const QPointF bc = (b + c) / 2;
    QPainterPath path((ab + bc) / 2);
    path.cubicTo(bc, c, end);
    return path;
}

// The eighth of the corner's circle that meets the top edge (towardsTop) or the side,
// drawn as a 1-pixel line; the circle's top-left (left) or top-right quarter.
void drawCorner(QPainter *painter, const QRectF &circle, bool left, bool towardsTop)
{
    const qreal halfWidth = circle.width() / 2;
    const qreal halfHeight = circle.height() / 2;
    const qreal sideX = left ? circle.x() : circle.x() + circle.width();
    const qreal towardsSide = left ? -halfWidth * kappa : halfWidth * kappa;
    const QPointF top(circle.x() + halfWidth, circle.y());
    const QPointF topControl(circle.x() + halfWidth + towardsSide, circle.y());
    const QPointF side(sideX, circle.y() + halfHeight);
    const QPointF sideControl(sideX, circle.y() + halfHeight - halfHeight * kappa);
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(borderColor, border, Qt::SolidLine, Qt::SquareCap));
    painter->drawPath(towardsTop ? halfQuarter(side, sideControl, topControl, top)
                                 : halfQuarter(top, topControl, sideControl, side));
    painter->restore();
}

// The edges in the engine's order, each later one over the earlier: right, left, top.
void drawBorder(QPainter *painter, const QRect &frame)
{
    const qreal x = frame.x();
    const qreal y = frame.y();
    const qreal width = frame.width();
    const qreal height = frame.height();
    const qreal corner = cornersFit(frame) ? radius : 0;
    const qreal half = border / 2.0;
    const qreal circle = 2 * corner - border;
    fillEdge(painter, QRectF(x + width - border, y + corner, border, height - corner));
    if (corner > 0)
        drawCorner(
            painter, QRectF(x + width - 2 * corner + half, y + half, circle, circle), false, false);
    fillEdge(painter, QRectF(x, y + corner, border, height - corner));
    if (corner > 0)
        drawCorner(painter, QRectF(x + half, y + half, circle, circle), true, false);
    fillEdge(painter, QRectF(x + corner, y, width - 2 * corner, border));
    if (corner > 0) {
        drawCorner(painter, QRectF(x + half, y + half, circle, circle), true, true);
        drawCorner(
            painter, QRectF(x + width - 2 * corner + half, y + half, circle, circle), false, true);
    }
}

} // namespace

void TabLook::apply(QTabBar *bar)
{
    if (!isFor(bar)) {
        bar->setProperty(lookProperty, true);
        // The bar measures its tabs again, now by the look.
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(bar, &styleChange);
    }
    const bool drawnByStyle = qobject_cast<LookStyle *>(QApplication::style());
    const QString sheet = drawnByStyle ? QString() : styleSheet();
    if (bar->styleSheet() != sheet)
        bar->setStyleSheet(sheet);
}

bool TabLook::isFor(const QWidget *widget)
{
    return widget && widget->property(lookProperty).toBool();
}

QString TabLook::styleSheet()
{
    return QStringLiteral(
        "QTabBar::tab { padding: 3px 6px; margin-right: 1px; border: 1px solid #9a9a9a;"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: #d6d6d6; color: #000000; }"
        "QTabBar::tab:selected { background: #ffffff; color: #000000; }");
}

QColor TabLook::background(bool selected)
{
    return selected ? QColor(0xff, 0xff, 0xff) : QColor(0xd6, 0xd6, 0xd6);
}

// Padding, border and margin around the text.
QSize TabLook::tabSize(const QSize &contents)
{
    return contents + QSize(2 * paddingX + 2 * border + marginRight, 2 * paddingY + border);
}

QRect TabLook::contentsRect(const QRect &tab)
{
    return tab.adjusted(
        border + paddingX, border + paddingY, -(marginRight + border + paddingX), -paddingY);
}

// The engine's palette for a tab: its background behind every role that paints one,
// with the shades a style derives from it, and the text colour.
void TabLook::configurePalette(QPalette *palette, bool selected)
{
    const QColor fill = background(selected);
    palette->setBrush(QPalette::Base, fill);
    palette->setBrush(QPalette::Window, fill);
    palette->setBrush(QPalette::Light, fill.lighter(115));
    palette->setBrush(QPalette::Midlight, fill.lighter(107));
    palette->setBrush(QPalette::Dark, fill.darker(150));
    palette->setBrush(QPalette::Shadow, fill.darker(300));
    palette->setBrush(QPalette::WindowText, textColor);
    palette->setBrush(QPalette::Text, textColor);
}

void TabLook::drawShape(QPainter *painter, const QStyleOptionTab &tab)
{
    const QRect frame = tab.rect.adjusted(0, 0, -marginRight, 0);
    const QColor fill = background(tab.state & QStyle::State_Selected);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (cornersFit(frame))
        painter->fillPath(backgroundPath(frame), fill);
    else
        painter->fillRect(frame, fill);
    drawBorder(painter, frame);
    painter->restore();
}
