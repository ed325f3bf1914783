#ifndef RAWPICTURE_H
#define RAWPICTURE_H

#include <QImage>
#include <QSize>
#include <QString>

// The window icon, kept in the resources as bare 8-bit RGBA rows (top to bottom, no
// header) that tervox3-resourcegen writes. Such a picture becomes an image without a
// decoder: setting the icon at start-up then neither lists Qt's image plugins nor
// runs libpng, which a PNG, even through EmbeddedPng, would.
class RawPicture
{
public:
    // A null image when the resource is missing or does not hold size's pixels.
    static QImage image(const QString &path, const QSize &size);
};

#endif // RAWPICTURE_H
