/*
 * Holds the single recorded line to be sent next, read ahead by readAhead(), and the monitor's
 * unfinished incoming line. receive() sets the stop flag, which makes nextLine() mark its line as
 * aborted and end the stream instead of reading further.
 */
#include "chargersimulator.h"

namespace {

constexpr int EndMarkerPosition = 8;

} // namespace

ChargerSimulator::ChargerSimulator(QIODevice *recording)
    : m_reader(recording)
{
    // The first line is read at once, so atEnd() and hasError() can answer before anything is
    // sent.
    readAhead();
}

QStringList ChargerSimulator::receive(const QByteArray &bytes)
{
    QStringList lines;
    for (const char byte : bytes) {
        if (byte != '\n') {
            // A monitor that never ends its line must not fill the memory.
            if (m_received.size() < MaxReceivedLine)
                m_received.append(byte);
            continue;
        }
        const QString line = QString::fromLatin1(m_received).trimmed();
        m_received.clear();
        // The match is made on the trimmed line, so a CR before the LF still counts as the stop
        // command.
        if (line == QLatin1String("#STOP"))
            m_stopRequested = true;
        lines << line;
    }
    return lines;
}

QByteArray ChargerSimulator::nextLine()
{
    if (atEnd())
        return QByteArray();
    QString line = m_next;
    ++m_sent;
    if (m_stopRequested) {
        // No further line is read here. After the marked line, m_stopSent makes atEnd() true.
        line = withAbortMarker(line);
        m_stopSent = true;
    } else {
        readAhead();
    }
    return line.toLatin1() + "\r\n";
}

void ChargerSimulator::readAhead()
{
    m_hasNext = false;
    while (m_reader.readLine()) {
        if (!m_reader.line().isEmpty()) {
            m_next = m_reader.text();
            m_hasNext = true;
            return;
        }
    }
}

QString ChargerSimulator::withAbortMarker(const QString &line)
{
    QString marked = line;
    // A line of eight characters or fewer has no position 8 and is sent unchanged.
    if (marked.size() > EndMarkerPosition)
        marked[EndMarkerPosition] = QLatin1Char('M');
    return marked;
}
