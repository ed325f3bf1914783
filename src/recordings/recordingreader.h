#ifndef RECORDINGREADER_H
#define RECORDINGREADER_H

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <atomic>

class QIODevice;

// Splits a recording file into lines without trusting its content: every byte is
// taken as its Latin-1 character, a missing final line feed is fine, and a line
// longer than MaxLineLength is cut there and the rest of it skipped. A binary file
// therefore costs bounded memory and is read to its end like any other.
class RecordingReader
{
public:
    static constexpr int MaxLineLength = 4096; // bytes before the line feed; a status line has 158

    // The device must be open for reading; the reader does not own it.
    explicit RecordingReader(QIODevice *device);

    // Advances to the next line; false at the end of the input or on a read error.
    bool readLine();

    // The line just read, without its line end and trimmed of white space at both ends
    // (as the demo replay trims its lines). Valid until the next readLine() or rewind().
    QLatin1String line() const { return QLatin1String(m_lineData, m_lineSize); }
    QString text() const { return QString(line()); }

    qint64 lineNumber() const { return m_lineNumber; } // 1-based
    bool isTruncated() const { return m_truncated; }   // the line was cut at MaxLineLength

    // Reading ends with an error once more than this many bytes have come from the
    // device, so that an endless source (a pipe from /dev/zero) cannot keep a reader
    // busy for ever. No limit by default.
    void setByteLimit(qint64 bytes) { m_byteLimit = bytes; }
    qint64 bytesRead() const { return m_bytesRead; }

    bool hasError() const { return !m_failure.isEmpty(); }
    // Why reading ended early: as a key that reads the same in every language
    // (ReadFailure), and in the program's language.
    QString failure() const { return m_failure; }
    QString errorString() const;

    // A reader in a worker thread ends at the next chunk once *stop is true, with the
    // error "stopped", so that the thread can be ended however long the file is.
    void setStopFlag(const std::atomic<bool> *stop) { m_stop = stop; }

    // Starts again from the first line; false when the device cannot seek. With an
    // offset: from the line that starts there, the line after linesBefore others.
    bool rewind(qint64 offset = 0, qint64 linesBefore = 0);

    // Where the device stands after passing `lines` more line ends from its position.
    struct Skip
    {
        qint64 offset = 0;    // the device's position: the first byte not passed
        qint64 linesLeft = 0; // line ends still to pass: 0 when they were all passed
        bool ended = false;   // the input ended (or *stop became true) before that
    };
    // Passes line ends as readLine() counts them, in large blocks, reading at most
    // maxBytes (none for a negative number) so that a caller can do part of the work
    // now and the rest elsewhere. The device must be able to seek.
    static Skip skipLines(QIODevice *device, qint64 lines, qint64 maxBytes = -1,
        const std::atomic<bool> *stop = nullptr);

    // A recording named on the command line: an existing file, else an embedded
    // recording by its name ("B04-7" for ":/files/B04-7.acp").
    static QString resolve(const QString &nameOrPath);

private:
    bool fill();
    void takeLine(const char *data, int size);
    void appendToLong(const char *data, int size);

    static constexpr int ChunkSize = 64 * 1024;

    QIODevice *m_device;
    const std::atomic<bool> *m_stop = nullptr;
    QByteArray m_chunk;
    int m_pos = 0;
    int m_end = 0;
    QByteArray m_long; // a line that spans chunks, at most MaxLineLength bytes
    const char *m_lineData = nullptr;
    int m_lineSize = 0;
    qint64 m_lineNumber = 0;
    qint64 m_bytesRead = 0;
    qint64 m_byteLimit = -1;
    bool m_truncated = false;
    QString m_failure; // a ReadFailure key, empty while reading goes well
};

#endif // RECORDINGREADER_H
