#ifndef NATIVEFILENAME_H
#define NATIVEFILENAME_H

#include <QByteArray>
#include <QString>

// A file name as the file system holds it (bytes) and as text, both ways without loss.
// A name copied from another system need not be valid UTF-8; Qt's directory listing
// skips such a name and its decoding would turn the odd bytes into U+FFFD, so the
// file could be neither listed nor opened again. Here every byte that is not part of
// valid UTF-8 becomes a character of its own in a private-use block, which a list can
// show and which turns back into the same byte.
class NativeFileName
{
public:
    static QString decode(const QByteArray &name);
    static QByteArray encode(const QString &name);

    // The name for people: each undecodable byte as U+FFFD.
    static QString displayName(const QString &name);

    // Whether the character stands for one undecodable byte.
    static bool isEscapedByte(QChar c);
};

#endif // NATIVEFILENAME_H
