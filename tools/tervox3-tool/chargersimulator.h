#ifndef CHARGERSIMULATOR_H
#define CHARGERSIMULATOR_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a charger does on its serial link, without the link: it sends the lines of a
// recording one by one and, once the monitor has sent the stop command, ends the
// process the way the charger does, with one more line that carries the aborted
// marker 'M', and then sends nothing more.
class ChargerSimulator
{
public:
    static constexpr int MaxReceivedLine = 1024; // bytes kept of a line from the monitor

    explicit ChargerSimulator(const QStringList &lines);

    // Bytes from the monitor; returns the lines completed by them, without line ends.
    QStringList receive(const QByteArray &bytes);
    bool stopRequested() const { return m_stopRequested; }

    bool atEnd() const { return m_next >= m_lines.size() || m_stopSent; }
    int linesSent() const { return m_next; }

    // The next line to send with its CR LF; empty at the end.
    QByteArray nextLine();

    // The line with header position 8 (the end marker flag3) set to 'M'.
    static QString withAbortMarker(const QString &line);

private:
    QStringList m_lines;
    int m_next = 0;
    QByteArray m_received;
    bool m_stopRequested = false;
    bool m_stopSent = false;
};

#endif // CHARGERSIMULATOR_H
