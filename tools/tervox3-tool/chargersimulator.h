#ifndef CHARGERSIMULATOR_H
#define CHARGERSIMULATOR_H

#include "recordingreader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// What a charger does on its serial link, without the link: it sends the lines of a
// recording one by one and, once the monitor has sent the stop command, ends the
// process the way the charger does, with one more line that carries the aborted
// marker 'M', and then sends nothing more. The recording is read as it is sent,
// one line ahead, so an endless pipe plays from its first line on and a huge file
// costs no memory.
class ChargerSimulator
{
public:
    static constexpr int MaxReceivedLine = 1024; // bytes kept of a line from the monitor

    // The recording must be open for reading; the simulator does not own it. Empty
    // lines are skipped.
    explicit ChargerSimulator(QIODevice *recording);

    // Bytes from the monitor; returns the lines completed by them, without line ends.
    QStringList receive(const QByteArray &bytes);
    bool stopRequested() const { return m_stopRequested; }

    bool atEnd() const { return !m_hasNext || m_stopSent; }
    int linesSent() const { return m_sent; }

    // The recorded line that nextLine() sends next, as recorded.
    const QString &pendingLine() const { return m_next; }

    // The next line to send with its CR LF; empty at the end.
    QByteArray nextLine();

    // A read error of the recording ends it early.
    bool hasError() const { return m_reader.hasError(); }
    QString errorString() const { return m_reader.errorString(); }

    // The line with header position 8 (the end marker flag3) set to 'M'.
    static QString withAbortMarker(const QString &line);

private:
    void readAhead();

    RecordingReader m_reader;
    QString m_next;
    bool m_hasNext = false;
    int m_sent = 0;
    QByteArray m_received;
    bool m_stopRequested = false;
    bool m_stopSent = false;
};

#endif // CHARGERSIMULATOR_H
