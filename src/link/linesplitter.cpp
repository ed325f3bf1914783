/*
 * Cuts a byte stream into lines at line feeds, keeping only bytes that QChar deems printable as
 * Latin-1 codes, looked up in a table built on first use. The buffer and the discarding flag carry
 * a partial line from one feed call to the next until clear resets both.
 */
#include "linesplitter.h"

#include <QChar>

#include <array>

namespace {

std::array<bool, 256> makePrintableTable()
{
    std::array<bool, 256> table {};
    for (int code = 0; code < 256; ++code)
        table[code] = QChar(code).isPrint();
    return table;
}

bool isPrintableLatin1(char byte)
{
    static const std::array<bool, 256> printable = makePrintableTable();
    return printable[static_cast<uchar>(byte)];
}

} // namespace

QStringList LineSplitter::feed(const QByteArray &bytes)
{
    QStringList lines;
    for (const char byte : bytes) {
        if (byte == '\n') {
            if (!discarding)
                lines.append(QString::fromLatin1(buffer));
            buffer.clear();
            discarding = false;
        } else if (!discarding && isPrintableLatin1(byte)) {
            // A line that reaches MaxLineLength printable bytes is dropped whole, not cut short:
            // its later bytes and its line feed yield nothing.
            if (buffer.size() >= MaxLineLength) {
                buffer.clear();
                discarding = true;
            } else {
                buffer.append(byte);
            }
        }
    }
    return lines;
}

void LineSplitter::clear()
{
    buffer.clear();
    discarding = false;
}
