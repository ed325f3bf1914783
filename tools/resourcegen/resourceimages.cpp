/*
 * Paints the program's pictures with QPainter: the nine images that all() lists with their file
 * names, the launcher icon at any size, as SVG and as raw RGBA bytes, and a picture of the
 * charger. Each picture starts from a transparent canvas and is built by small helpers called back
 * to front, since later strokes cover earlier ones. Coordinates are fixed design units: 64 x 64
 * for the badges, 7 x 9 pixels for the trend marks, 182 x 125 for the charger, and
 * launcherDesignSize for the launcher, whose drawing drawLauncher shares between the bitmap and
 * the SVG.
 */
#include "resourceimages.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

namespace {

QImage canvas(int width, int height)
{
    // QPainter draws fastest into premultiplied ARGB; the fill is needed because a new QImage
    // holds uninitialised pixels.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The soft reflection on the upper half of a badge.
void drawGloss(QPainter &painter, const QRectF &area)
{
    // Vertical gradient from white at alpha 110 at the top of area to fully transparent at its
    // bottom, so the reflection fades downward.
    QLinearGradient gloss(area.topLeft(), area.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(area);
}

// A round badge of the end-of-process pictures: lit from the upper left.
void drawDisc(QPainter &painter, const QColor &light, const QColor &dark)
{
    // The gradient centre (25, 21) lies up and to the left of the disc centre (32, 32), which puts
    // the light colour on the upper left. Radius 40 reaches about to the far rim (roughly 12 to
    // the centre plus 29), so the dark colour shows on the lower right.
    QRadialGradient fill(QPointF(25, 21), 40);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setPen(QPen(dark.darker(140), 1.5));
    painter.setBrush(fill);
    // Radius 29 on the 64 x 64 canvas leaves 3 units of margin, room for the 1.5-wide outline.
    painter.drawEllipse(QPointF(32, 32), 29, 29);
    drawGloss(painter, QRectF(14, 6, 36, 22));
}

QPen markPen(qreal width)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A 7 x 9 mark from rows of '#' (set) and '.' (clear) pixels.
QImage pixelMark(const char *const rows[9], const QColor &colour)
{
    QImage image = canvas(7, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 7; ++x) {
            // Any character other than '#' leaves the pixel transparent; each row string needs at
            // least seven characters.
            if (rows[y][x] == '#')
                image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

// Segment masks of the digits 0 to 9, bit 0 = a (top) ... bit 6 = g (middle).
constexpr unsigned char segmentMasks[]
    = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// Builds a hexagon with pointed ends, so neighbouring segments meet at mitred corners. From (0,0)
// to (10,0) with thickness 2 it gives (0,0), (1,-1), (9,-1), (10,0), (9,1), (1,1). Any pair with
// different y is treated as vertical with from above to: (0,0) to (0,10) gives (0,0), (1,1),
// (1,9), (0,10), (-1,9), (-1,1).
QPolygonF segment(QPointF from, QPointF to, qreal thickness)
{
    const qreal half = thickness / 2;
    if (from.y() == to.y()) {
        return QPolygonF({from, from + QPointF(half, -half), to + QPointF(-half, -half), to,
            to + QPointF(-half, half), from + QPointF(half, half)});
    }
    return QPolygonF({from, from + QPointF(half, half), to + QPointF(half, -half), to,
        to + QPointF(-half, -half), from + QPointF(-half, half)});
}

// One seven-segment digit of an LCD, its unlit segments faintly visible.
void drawDigit(QPainter &painter, QPointF topLeft, qreal height, int digit, const QColor &on)
{
    const qreal width = height * 0.5;
    const qreal t = height * 0.13;
    const qreal x0 = topLeft.x() + t / 2;
    const qreal x1 = topLeft.x() + width - t / 2;
    const qreal y0 = topLeft.y() + t / 2;
    const qreal y1 = topLeft.y() + height / 2;
    const qreal y2 = topLeft.y() + height - t / 2;
    // The array order follows the mask bits: top, upper right, lower right, bottom, lower left,
    // upper left, middle.
    const QPolygonF segments[] = {
        segment({x0, y0}, {x1, y0}, t),
        segment({x1, y0}, {x1, y1}, t),
        segment({x1, y1}, {x1, y2}, t),
        segment({x0, y2}, {x1, y2}, t),
        segment({x0, y1}, {x0, y2}, t),
        segment({x0, y0}, {x0, y1}, t),
        segment({x0, y1}, {x1, y1}, t),
    };
    QColor off = on;
    off.setAlpha(28);
    painter.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        // Bit s of the digit's mask picks the lit or the faint colour; digit must be 0 to 9 to
        // index the table.
        painter.setBrush((segmentMasks[digit] >> s) & 1 ? on : off);
        painter.drawPolygon(segments[s]);
    }
}

// Digits and decimal points, left to right; returns the x after the last one.
qreal drawReadout(
    QPainter &painter, QPointF topLeft, qreal height, const char *text, const QColor &on)
{
    qreal x = topLeft.x();
    // Each digit advances x by 0.64 x height and a point by 0.24 x height. For "13.94" at height
    // 17 from x 38, the digits start at 38 and 48.88, the point moves x to 63.84, and 9 and 4 end
    // at 85.6, which is returned.
    for (const char *c = text; *c; ++c) {
        if (*c == '.') {
            painter.setBrush(on);
            // The point sits on the baseline, moved slightly left into the gap after the previous
            // digit.
            painter.drawRect(QRectF(
                x - height * 0.04, topLeft.y() + height * 0.87, height * 0.13, height * 0.13));
            x += height * 0.24;
            continue;
        }
        drawDigit(painter, QPointF(x, topLeft.y()), height, *c - '0', on);
        x += height * 0.64;
    }
    return x;
}

void drawButton(QPainter &painter, QPointF centre, qreal radius, const QColor &colour)
{
    // The gradient centre is a third of the radius up and to the left and its radius is 1.4 x
    // radius, so the button looks lit from the upper left.
    QRadialGradient fill(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour.darker(160));
    painter.setPen(QPen(QColor(10, 11, 13), 1.2));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void drawLed(QPainter &painter, QPointF centre, const QColor &colour, bool lit)
{
    if (lit) {
        // The glow of radius 6 is painted only for a lit LED and lies under the 2.2 body, which is
        // drawn in both states.
        QRadialGradient glow(centre, 6);
        glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 150));
        glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, 6, 6);
    }
    painter.setPen(QPen(QColor(10, 11, 13), 0.8));
    painter.setBrush(lit ? colour.lighter(120) : colour.darker(300));
    painter.drawEllipse(centre, 2.2, 2.2);
}

void drawSocket(QPainter &painter, QPointF centre, const QColor &colour)
{
    drawButton(painter, centre, 5.5, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(8, 8, 8));
    painter.drawEllipse(centre, 2, 2);
}

// A lead from a socket down to a crocodile clip lying in front of the charger.
void drawLead(QPainter &painter, const QPainterPath &path, const QColor &colour)
{
    painter.setBrush(Qt::NoBrush);
    // Three passes along the same path: a dark 5-wide edge, the 3.2-wide lead colour, and a 1-wide
    // light line shifted 0.6 up and left as a highlight.
    painter.setPen(QPen(colour.darker(250), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    painter.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    painter.setPen(QPen(colour.lighter(160), 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path.translated(-0.6, -0.6));
}

void drawClip(QPainter &painter, QPointF mouth, qreal direction, const QColor &colour)
{
    // save and restore keep the translate and the mirroring local to this clip.
    painter.save();
    painter.translate(mouth);
    // Direction 1 points the jaws right of mouth and -1 mirrors the clip to point left; the grip
    // then spans 9 to 22 units from the mouth. The red clip at x 76 has its grip at 85 to 98,
    // where the red lead ends; the black clip at 178 has it at 156 to 169.
    painter.scale(direction, 1);
    QLinearGradient metal(QPointF(0, -3), QPointF(0, 3));
    metal.setColorAt(0, QColor(222, 224, 228));
    metal.setColorAt(1, QColor(120, 124, 130));
    painter.setPen(QPen(QColor(60, 62, 66), 0.8));
    painter.setBrush(metal);
    painter.drawPolygon(QPolygonF({{0, -1}, {9, -3.5}, {9, 3.5}, {0, 1}}));
    QLinearGradient grip(QPointF(0, -4), QPointF(0, 4));
    grip.setColorAt(0, colour.lighter(140));
    grip.setColorAt(1, colour.darker(170));
    painter.setPen(QPen(colour.darker(250), 0.8));
    painter.setBrush(grip);
    painter.drawRoundedRect(QRectF(9, -4, 13, 8), 2.5, 2.5);
    painter.restore();
}

void drawShadow(QPainter &painter)
{
    QRadialGradient shadow(QPointF(91, 104), 80);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    // Scales y by 0.12 about the line y = 104: the circle of radius 80 centred on (91, 104)
    // becomes a flat ellipse 160 wide and 19.2 high at the case bottom.
    painter.translate(0, 104);
    painter.scale(1, 0.12);
    painter.translate(0, -104);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(91, 104), 80, 80);
    painter.restore();
}

void drawCase(QPainter &painter)
{
    QLinearGradient body(QPointF(0, 8), QPointF(0, 104));
    body.setColorAt(0, QColor(106, 114, 128));
    body.setColorAt(0.5, QColor(66, 72, 84));
    body.setColorAt(1, QColor(38, 42, 50));
    painter.setPen(QPen(QColor(22, 24, 29), 1.5));
    painter.setBrush(body);
    // The case spans x 14 to 168 and y 8 to 104; the faint one-unit white line at y 10 highlights
    // its top edge.
    painter.drawRoundedRect(QRectF(14, 8, 154, 96), 11, 11);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.drawLine(QPointF(24, 10), QPointF(158, 10));

    QLinearGradient panel(QPointF(0, 17), QPointF(0, 96));
    panel.setColorAt(0, QColor(42, 46, 54));
    panel.setColorAt(1, QColor(24, 27, 32));
    painter.setPen(QPen(QColor(12, 13, 16), 1.2));
    painter.setBrush(panel);
    painter.drawRoundedRect(QRectF(22, 17, 138, 79), 6, 6);
}

// The backlit LCD with the pack voltage and a bar per cell.
void drawDisplay(QPainter &painter)
{
    painter.setPen(QPen(QColor(6, 7, 8), 1));
    painter.setBrush(QColor(14, 15, 18));
    painter.drawRoundedRect(QRectF(30, 24, 82, 45), 3, 3);
    QLinearGradient lcd(QPointF(0, 27), QPointF(0, 66));
    lcd.setColorAt(0, QColor(196, 232, 132));
    lcd.setColorAt(1, QColor(138, 190, 86));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lcd);
    painter.drawRect(QRectF(33, 27, 76, 39));

    const QColor ink(28, 44, 22);
    // The returned x puts the V one unit to the right of the voltage readout.
    const qreal right = drawReadout(painter, QPointF(38, 31), 17, "13.94", ink);
    painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{right + 1, 39}, {right + 4, 47}, {right + 7, 39}}));
    painter.setPen(Qt::NoPen);

    const qreal levels[] = {0.6, 0.75, 0.55, 0.9};
    for (int cell = 0; cell < 4; ++cell) {
        // Four bars 5 wide and 7 apart from x 38, each a faint full bar with the filled part over
        // its bottom: level 0.6 moves the top down 4 of the 10 units.
        const QRectF bar(38 + cell * 7, 53, 5, 10);
        painter.setBrush(QColor(28, 44, 22, 40));
        painter.drawRect(bar);
        painter.setBrush(ink);
        painter.drawRect(bar.adjusted(0, bar.height() * (1 - levels[cell]), 0, 0));
    }
    drawReadout(painter, QPointF(72, 54), 9, "2.29", ink);
}

void drawControls(QPainter &painter)
{
    drawButton(painter, QPointF(126, 34), 6, QColor(150, 154, 160));
    drawButton(painter, QPointF(145, 34), 6, QColor(150, 154, 160));
    drawButton(painter, QPointF(126, 53), 6, QColor(220, 40, 36));
    drawButton(painter, QPointF(145, 53), 6, QColor(40, 180, 60));
    drawLed(painter, QPointF(37, 78), QColor(60, 255, 80), true);
    drawLed(painter, QPointF(46, 78), QColor(255, 170, 0), false);
    drawLed(painter, QPointF(55, 78), QColor(255, 50, 40), false);

    // The maker's orange accent and the balancer port.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(248, 150, 20));
    painter.drawRoundedRect(QRectF(32, 86, 44, 3), 1.5, 1.5);
    painter.setPen(QPen(QColor(6, 7, 8), 1));
    painter.setBrush(QColor(236, 236, 230));
    painter.drawRoundedRect(QRectF(84, 75, 22, 7), 1.5, 1.5);
}

void drawLeads(QPainter &painter)
{
    const QColor red(214, 30, 28);
    const QColor black(40, 40, 44);
    // Each lead starts at its socket centre; the sockets are painted last so they cover the lead
    // ends.
    QPainterPath redLead(QPointF(128, 82));
    redLead.cubicTo(QPointF(128, 104), QPointF(112, 104), QPointF(98, 114));
    QPainterPath blackLead(QPointF(147, 82));
    blackLead.cubicTo(QPointF(148, 104), QPointF(150, 112), QPointF(156, 120));
    drawLead(painter, redLead, red);
    drawLead(painter, blackLead, black);
    drawClip(painter, QPointF(76, 116), 1, red);
    drawClip(painter, QPointF(178, 120), -1, black);

    // The balancer ribbon hangs from its plug, one wire per cell and the common.
    const QColor wires[] = {QColor(40, 40, 44), QColor(200, 40, 40), QColor(240, 240, 240),
        QColor(240, 240, 240), QColor(240, 240, 240)};
    for (int w = 0; w < 5; ++w) {
        // Wire w starts at x 87 + 4w inside the balancer port (84 to 106) and ends at x 44 + 3w at
        // y 121, so the five wires fan out below the case; each gets a darker outline under a
        // thinner core.
        QPainterPath wire(QPointF(87 + w * 4, 79));
        wire.cubicTo(QPointF(87 + w * 4, 98), QPointF(60 + w * 3, 100), QPointF(44 + w * 3, 121));
        painter.setPen(QPen(wires[w].darker(200), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(wire);
        painter.setPen(QPen(wires[w], 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(wire);
    }
    drawSocket(painter, QPointF(128, 82), red);
    drawSocket(painter, QPointF(147, 82), black);
}

} // namespace

QVector<ResourceImages::Entry> ResourceImages::all()
{
    // The suffix of each file name picks the format in writeImage, so the launcher goes to an ico
    // file and the others to PNG.
    return {{QStringLiteral("ic_launcher.ico"), launcher()},
        {QStringLiteral("finish.png"), finish()}, {QStringLiteral("error.png"), error()},
        {QStringLiteral("cancel.png"), cancel()}, {QStringLiteral("warning.png"), warning()},
        {QStringLiteral("wgore.png"), trendUp()}, {QStringLiteral("wdol.png"), trendDown()},
        {QStringLiteral("wnic.png"), trendNone()}, {QStringLiteral("tervox3.png"), charger()}};
}

// A battery with a lightning bolt: the charger at work.
QImage ResourceImages::launcher()
{
    return launcher(launcherDesignSize);
}

QImage ResourceImages::launcher(int size)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Floating division makes sizes that are not multiples of the design size scale exactly; at
    // launcherDesignSize the factor is 1.
    painter.scale(double(size) / launcherDesignSize, double(size) / launcherDesignSize);
    drawLauncher(painter);
    return image;
}

QByteArray ResourceImages::windowIconRgba()
{
    // Converting to RGBA8888 gives un-premultiplied bytes R, G, B, A per pixel. Copying width x 4
    // bytes per row leaves out any row padding, so the result is 64 x 64 x 4 = 16384 bytes.
    const QImage rgba = launcher(64).convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    for (int y = 0; y < rgba.height(); ++y)
        rows.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), rgba.width() * 4);
    return rows;
}

QByteArray ResourceImages::launcherSvg()
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(launcherDesignSize, launcherDesignSize));
    svg.setViewBox(QRect(0, 0, launcherDesignSize, launcherDesignSize));
    svg.setTitle(QStringLiteral("Tervox 3 Monitor"));
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLauncher(painter);
    // end() makes the generator finish the SVG document before the buffer is read.
    painter.end();
    return buffer.data();
}

// In the 48 x 48 units of the embedded icon.
void ResourceImages::drawLauncher(QPainter &painter)
{
    const QColor outline(20, 40, 20);
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(QColor(70, 76, 86));
    // The terminal cap comes first so that the body, whose top at 8.5 lies above the cap's bottom
    // at 9.5, covers its lower edge.
    painter.drawRoundedRect(QRectF(18.5, 3.5, 11, 6), 2, 2);
    QLinearGradient body(QPointF(11, 0), QPointF(37, 0));
    body.setColorAt(0, QColor(58, 196, 58));
    body.setColorAt(0.45, QColor(140, 240, 120));
    body.setColorAt(1, QColor(24, 130, 30));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(11.5, 8.5, 25, 37), 4, 4);
    painter.setPen(QPen(QColor(70, 50, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 214, 0));
    painter.drawPolygon(
        QPolygonF({{27, 12}, {16, 29}, {23, 29}, {20, 42}, {32, 24}, {25, 24}, {29, 12}}));
}

QImage ResourceImages::finish()
{
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawDisc(painter, QColor(120, 230, 90), QColor(20, 130, 30));
    painter.setPen(markPen(7));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{18, 33}, {28, 43}, {46, 22}}));
    return image;
}

// A warning triangle, so that an error differs from the round badges by its shape too.
QImage ResourceImages::error()
{
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF triangle({{32, 6}, {59, 55}, {5, 55}});
    QLinearGradient fill(QPointF(0, 6), QPointF(0, 58));
    fill.setColorAt(0, QColor(255, 110, 90));
    fill.setColorAt(1, QColor(190, 16, 16));
    painter.setPen(QPen(QColor(120, 8, 8), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(triangle);
    painter.setPen(QPen(fill, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The exclamation mark is a bar from y 19 to 41 and a dot of radius 3.5 at y 47.5, both
    // centred on x 32.
    painter.drawRoundedRect(QRectF(29, 19, 6, 22), 3, 3);
    painter.drawEllipse(QPointF(32, 47.5), 3.5, 3.5);
    return image;
}

QImage ResourceImages::cancel()
{
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawDisc(painter, QColor(255, 196, 90), QColor(214, 100, 0));
    painter.setPen(markPen(7));
    painter.drawLine(QPointF(21, 21), QPointF(43, 43));
    painter.drawLine(QPointF(43, 21), QPointF(21, 43));
    return image;
}

// An amber triangle with a black mark, as road signs warn: something needs the user
// while the process goes on, unlike the red triangle of a process that failed.
QImage ResourceImages::warning()
{
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF triangle({{32, 6}, {59, 55}, {5, 55}});
    QLinearGradient fill(QPointF(0, 6), QPointF(0, 58));
    fill.setColorAt(0, QColor(255, 240, 80));
    fill.setColorAt(1, QColor(250, 196, 0));
    painter.setPen(QPen(QColor(40, 30, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 16, 0));
    painter.drawRoundedRect(QRectF(29, 19, 6, 22), 3, 3);
    painter.drawEllipse(QPointF(32, 47.5), 3.5, 3.5);
    return image;
}

QImage ResourceImages::trendUp()
{
    const char *const rows[9] = {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..",
        "..###..", "..###..", "..###.."};
    return pixelMark(rows, QColor(0, 252, 0));
}

QImage ResourceImages::trendDown()
{
    const char *const rows[9] = {"..###..", "..###..", "..###..", "..###..", "..###..", "#######",
        ".#####.", "..###..", "...#..."};
    return pixelMark(rows, QColor(255, 72, 48));
}

QImage ResourceImages::trendNone()
{
    const char *const rows[9] = {".......", ".......", ".......", ".#####.", ".#####.", ".#####.",
        ".......", ".......", "......."};
    return pixelMark(rows, QColor(200, 200, 200));
}

QImage ResourceImages::charger()
{
    QImage image = canvas(182, 125);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted back to front: the flattened shadow first, the leads and clips last, since they hang
    // over the case bottom at y 104 down to about y 121 within the 125-high canvas.
    drawShadow(painter);
    drawCase(painter);
    drawDisplay(painter);
    drawControls(painter);
    drawLeads(painter);
    return image;
}
