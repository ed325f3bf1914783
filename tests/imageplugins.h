#ifndef IMAGEPLUGINS_H
#define IMAGEPLUGINS_H

#include <QFile>
#include <QString>

// Whether this process has loaded any of Qt's image-format plugins (SVG, JPEG, GIF,
// ICO, ...): they are mapped from the plugins' "imageformats" folder.
inline bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

#endif // IMAGEPLUGINS_H
