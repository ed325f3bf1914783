#include "recordingreader.h"

#include "readfailure.h"

#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <cstring>

namespace {

bool isSpaceByte(char c)
{
    return QChar(uchar(c)).isSpace();
}

} // namespace

RecordingReader::RecordingReader(QIODevice *device)
    : m_device(device)
    , m_chunk(ChunkSize, Qt::Uninitialized)
{
}

bool RecordingReader::readLine()
{
    if (!m_long.isEmpty())
        m_long.clear();
    m_truncated = false;
    bool started = false; // some byte of this line (or its line feed) has been seen
    for (;;) {
        if (m_pos == m_end && !fill()) {
            if (!started)
                return false;
            // The last line of a file without a final line feed.
            takeLine(m_long.constData(), m_long.size());
            return true;
        }
        started = true;
        const char *begin = m_chunk.constData() + m_pos;
        const int available = m_end - m_pos;
        const char *feed = static_cast<const char *>(std::memchr(begin, '\n', size_t(available)));
        if (!feed) {
            appendToLong(begin, available);
            m_pos = m_end;
            continue;
        }
        const int size = int(feed - begin);
        m_pos += size + 1;
        if (m_long.isEmpty() && !m_truncated) {
            // The usual case: the whole line lies in the chunk and is not copied.
            m_truncated = size > MaxLineLength;
            takeLine(begin, qMin(size, MaxLineLength));
        } else {
            appendToLong(begin, size);
            takeLine(m_long.constData(), m_long.size());
        }
        return true;
    }
}

bool RecordingReader::rewind(qint64 offset, qint64 linesBefore)
{
    // Asking a pipe to seek would only log a warning.
    if (m_device->isSequential() || !m_device->seek(offset))
        return false;
    m_pos = m_end = 0;
    m_lineNumber = linesBefore;
    m_bytesRead = 0;
    m_lineData = nullptr;
    m_lineSize = 0;
    m_failure.clear();
    return true;
}

RecordingReader::Skip RecordingReader::skipLines(
    QIODevice *device, qint64 lines, qint64 maxBytes, const std::atomic<bool> *stop)
{
    constexpr qint64 BlockSize = 1024 * 1024;
    Skip skip;
    skip.offset = device->pos();
    skip.linesLeft = lines;
    QByteArray block(int(BlockSize), Qt::Uninitialized);
    qint64 scanned = 0;
    while (skip.linesLeft > 0 && (maxBytes < 0 || scanned < maxBytes)) {
        if (stop && stop->load()) {
            skip.ended = true;
            break;
        }
        const qint64 count = device->read(block.data(), BlockSize);
        if (count <= 0) {
            skip.ended = true;
            break;
        }
        const char *begin = block.constData();
        const char *end = begin + count;
        const char *at = begin;
        while (skip.linesLeft > 0) {
            const auto *feed = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
            if (!feed)
                break;
            --skip.linesLeft;
            at = feed + 1;
        }
        // Stop right after the last line end passed; the bytes after it are read again.
        const qint64 used = skip.linesLeft == 0 ? at - begin : count;
        skip.offset += used;
        scanned += used;
        if (used < count)
            device->seek(skip.offset);
    }
    return skip;
}

QString RecordingReader::errorString() const
{
    return ReadFailure::text(m_failure);
}

QString RecordingReader::resolve(const QString &nameOrPath)
{
    if (QFile::exists(nameOrPath))
        return nameOrPath;
    const QString embedded = QStringLiteral(":/files/%1.acp").arg(nameOrPath);
    return QFile::exists(embedded) ? embedded : nameOrPath;
}

bool RecordingReader::fill()
{
    if (hasError())
        return false;
    if (m_stop && m_stop->load()) {
        m_failure = ReadFailure::stopped();
        return false;
    }
    errno = 0;
    const qint64 count = m_device->read(m_chunk.data(), ChunkSize);
    if (count < 0) {
        // The system's reason, kept as its number: the device's own text is in the
        // language of this program only.
        const int code = errno;
        m_failure = code != 0 ? ReadFailure::systemError(code) : ReadFailure::readError();
    }
    m_pos = 0;
    m_end = int(qMax<qint64>(count, 0));
    m_bytesRead += m_end;
    if (m_byteLimit >= 0 && m_bytesRead > m_byteLimit) {
        m_failure = ReadFailure::stoppedAfter(m_byteLimit / (1024 * 1024));
        m_end = 0;
        return false;
    }
    return count > 0;
}

void RecordingReader::takeLine(const char *data, int size)
{
    // A status line ends in CR (of its CR LF) and starts with '#'.
    if (size > 1 && data[size - 1] == '\r' && data[0] == '#' && !isSpaceByte(data[size - 2])) {
        m_lineData = data;
        m_lineSize = size - 1;
        ++m_lineNumber;
        return;
    }
    while (size > 0 && isSpaceByte(*data)) {
        ++data;
        --size;
    }
    while (size > 0 && isSpaceByte(data[size - 1]))
        --size;
    m_lineData = data;
    m_lineSize = size;
    ++m_lineNumber;
}

void RecordingReader::appendToLong(const char *data, int size)
{
    const int room = MaxLineLength - m_long.size();
    if (size > room)
        m_truncated = true;
    if (room > 0)
        m_long.append(data, qMin(size, room));
}
