#include "embeddedpng.h"

#include <QFile>
#include <QImageReader>

QImage EmbeddedPng::image(const QString &path)
{
    // Opened here rather than by the reader, which warns on the console of a file that
    // is missing; a missing picture is told by the null image alone.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&file, QByteArrayLiteral("png"));
    // Without auto-detection the reader asks only a plugin that names "png" itself,
    // of which there is none, and then uses its own decoder.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap EmbeddedPng::pixmap(const QString &path)
{
    return QPixmap::fromImage(image(path));
}
