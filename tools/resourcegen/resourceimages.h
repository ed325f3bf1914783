#ifndef RESOURCEIMAGES_H
#define RESOURCEIMAGES_H

#include <QImage>
#include <QString>
#include <QVector>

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

    static QImage launcher();  // 48 x 48 application icon
    static QImage finish();    // 64 x 64: process completed
    static QImage error();     // 64 x 64: error in process
    static QImage cancel();    // 64 x 64: process aborted
    static QImage warning();   // 64 x 64: an alarm during a process (link lost, guard)
    static QImage trendUp();   // 7 x 9: voltage rising
    static QImage trendDown(); // 7 x 9: voltage falling
    static QImage trendNone(); // 7 x 9: voltage unchanged
    static QImage charger();   // 182 x 125 product picture
};

#endif // RESOURCEIMAGES_H
