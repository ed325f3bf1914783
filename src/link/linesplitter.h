#ifndef LINESPLITTER_H
#define LINESPLITTER_H

#include <QByteArray>
#include <QStringList>

// Turns the byte stream of the charger link into status lines. A line ends at its
// line feed; only bytes that are printable as Latin-1 characters are kept, so the
// carriage return, control bytes and line noise of a flaky radio link vanish.
class LineSplitter
{
public:
    // Well above a 158-character status line: a stream without line feeds must
    // not grow memory without end.
    static constexpr int MaxLineLength = 4096;

    // Returns the lines completed by these bytes, in order, without their line ends.
    QStringList feed(const QByteArray &bytes);

    void clear();

    // Printable bytes of the line being received.
    const QByteArray &pending() const { return buffer; }

private:
    QByteArray buffer;
    bool discarding = false; // the current line grew too long; skip to its line feed
};

#endif // LINESPLITTER_H
