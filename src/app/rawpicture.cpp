#include "rawpicture.h"

#include <QResource>

QImage RawPicture::image(const QString &path, const QSize &size)
{
    const QResource resource(path);
    const QByteArray rows = resource.uncompressedData();
    const int bytesPerLine = size.width() * 4;
    if (size.isEmpty() || rows.size() != qint64(bytesPerLine) * size.height())
        return QImage();
    // A copy: the image must not refer to the temporary rows.
    return QImage(reinterpret_cast<const uchar *>(rows.constData()), size.width(), size.height(),
        bytesPerLine, QImage::Format_RGBA8888)
        .copy();
}
