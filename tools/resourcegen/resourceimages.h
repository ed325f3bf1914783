#ifndef RESOURCEIMAGES_H
#define RESOURCEIMAGES_H

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

class QPainter;

// The pictures of the embedded resources, drawn with QPainter from nothing but
// shapes (no text, so the result does not depend on the installed fonts).
class ResourceImages
{
public:
    struct Entry
    {
        QString fileName; // under icons/
        QImage image;
    };

    // All nine, in the order of the resource file.
    static QVector<Entry> all();

    static QImage launcher(); // 48 x 48 application icon
    // The same picture at size x size pixels, for the desktop's icon theme.
    static QImage launcher(int size);
    // The same picture as an SVG drawing, for the theme's scalable folder.
    static QByteArray launcherSvg();
    // The 64 x 64 launcher as bare 8-bit RGBA rows, top to bottom: the window icon,
    // which the program makes into an image without a decoder.
    static QByteArray windowIconRgba();
    // Pixel sizes of the desktop's hicolor icon theme that the install provides.
    static QVector<int> themeSizes() { return {16, 32, 48, 64, 128, 256}; }
    static QImage finish();    // 64 x 64: process completed
    static QImage error();     // 64 x 64: error in process
    static QImage cancel();    // 64 x 64: process aborted
    static QImage warning();   // 64 x 64: an alarm during a process (link lost, guard)
    static QImage trendUp();   // 7 x 9: voltage rising
    static QImage trendDown(); // 7 x 9: voltage falling
    static QImage trendNone(); // 7 x 9: voltage unchanged
    static QImage charger();   // 182 x 125 product picture

private:
    static constexpr int launcherDesignSize = 48;
    static void drawLauncher(QPainter &painter);
};

#endif // RESOURCEIMAGES_H
