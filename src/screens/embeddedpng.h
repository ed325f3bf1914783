#ifndef EMBEDDEDPNG_H
#define EMBEDDEDPNG_H

#include <QImage>
#include <QPixmap>
#include <QString>

// Reads the program's own PNG pictures with Qt's built-in decoder alone. A plain
// QPixmap(path) first offers the file to every image-format plugin installed (SVG,
// JPEG, GIF, ICO, ...), loading each library, which costs a window with a few icons
// more time and memory at start-up than all its pictures together.
class EmbeddedPng
{
public:
    // A null image or pixmap when the file is missing or not a PNG.
    static QImage image(const QString &path);
    static QPixmap pixmap(const QString &path);
};

#endif // EMBEDDEDPNG_H
