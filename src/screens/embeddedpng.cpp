#include "embeddedpng.h"

#include <QImageReader>

QImage EmbeddedPng::image(const QString &path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    // Without auto-detection the reader asks only a plugin that names "png" itself,
    // of which there is none, and then uses its own decoder.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap EmbeddedPng::pixmap(const QString &path)
{
    return QPixmap::fromImage(image(path));
}
