/*
 * Turns native file-name bytes into text and back. decode() keeps each valid UTF-8 sequence and
 * maps every other byte, which is always at least 0x80, to one character in U+F780..U+F7FF.
 * encode() turns those characters back into their bytes and passes the text between them to
 * QFile::encodeName(). displayName() shows each escaped byte as the replacement character. The
 * round trip relies on decode() also escaping, byte by byte, any valid sequence that would decode
 * into that range.
 */
#include "nativefilename.h"

#include <QFile>

namespace {

// U+F780 + (byte - 0x80): only bytes from 0x80 can be outside valid UTF-8.
constexpr ushort EscapeBase = 0xF700;
constexpr ushort FirstEscape = EscapeBase + 0x80;
constexpr ushort LastEscape = EscapeBase + 0xFF;

// The length of the valid UTF-8 sequence at data[0], or 0 when there is none.
int utf8SequenceLength(const uchar *data, int available)
{
    const uchar lead = data[0];
    int length = 0;
    uint code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((data[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (data[i] & 0x3F);
    }
    // A three-byte form of a code below 0x800, or a four-byte form of one below 0x10000, could be
    // written shorter; such overlong forms are escaped.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // A name that already holds an escape character is escaped byte by byte, so that
    // decoding and encoding stay each other's inverse.
    const bool escapeLike = code >= FirstEscape && code <= LastEscape;
    if (overlong || surrogate || escapeLike || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString NativeFileName::decode(const QByteArray &name)
{
    QString text;
    const auto *data = reinterpret_cast<const uchar *>(name.constData());
    const int size = name.size();
    for (int i = 0; i < size;) {
        const int length = utf8SequenceLength(data + i, size - i);
        if (length == 0) {
            // For example, a lone byte 0xE9 becomes U+F7E9 (0xF700 + 0xE9).
            text.append(QChar(ushort(EscapeBase + data[i])));
            ++i;
            continue;
        }
        text.append(QString::fromUtf8(name.constData() + i, length));
        i += length;
    }
    return text;
}

QByteArray NativeFileName::encode(const QString &name)
{
    QByteArray bytes;
    int plainFrom = 0;
    const auto flushPlain
        = [&](int upTo) { bytes.append(QFile::encodeName(name.mid(plainFrom, upTo - plainFrom))); };
    for (int i = 0; i < name.size(); ++i) {
        if (!isEscapedByte(name.at(i)))
            continue;
        flushPlain(i);
        // Subtracting the base gives the byte back: U+F7E9 yields 0xE9.
        bytes.append(char(name.at(i).unicode() - EscapeBase));
        plainFrom = i + 1;
    }
    // Flushes the text after the last escape, or the whole name when it has none.
    flushPlain(name.size());
    return bytes;
}

QString NativeFileName::displayName(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown) {
        if (isEscapedByte(c))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

bool NativeFileName::isEscapedByte(QChar c)
{
    return c.unicode() >= FirstEscape && c.unicode() <= LastEscape;
}
