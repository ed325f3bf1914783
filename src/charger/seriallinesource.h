#ifndef SERIALLINESOURCE_H
#define SERIALLINESOURCE_H

#include "linesource.h"
#include "linesplitter.h"
#include "portfailure.h"

#include <QSerialPort>

class QTimer;

// The serial link to a charger: opens and closes the port on request, turns its
// bytes into status lines, reopens a port that hung up for as long as the link is
// wanted, watches it for silence and sends the stop command.
class SerialLineSource : public LineSource
{
    Q_OBJECT

public:
    static constexpr int WatchdogTickMs = 1000;
    static constexpr int SilentTicks = 15; // seconds of silence before the link is lost
    static constexpr int ReopenIntervalMs = 2000;
    static constexpr int StopWriteWaitMs = 500;

    explicit SerialLineSource(QObject *parent = nullptr);

    // Live while the link is wanted: from a successful open until close(), also while
    // a hung-up port is reopened. An open port is always a wanted one.
    bool isLive() const override { return m_wanted; }
    bool isOpen() const { return m_serial->isOpen(); }
    QString portName() const { return m_portName; }

    // Opens the port; false when it cannot be opened (openFailed tells why).
    // Does nothing, and returns true, while the port is open.
    bool open(const QString &portName);
    void close();
    // Reads what the port has; every completed line goes out as lineReceived.
    void readAvailable();
    // One second of the watchdog.
    void watchdogTick();
    // Writes "#STOP\r\n"; false when the port is closed. Never waits while lines are
    // being handed out, so an answer that comes at once is read like any other.
    bool sendStop();

signals:
    void openFailed(const PortFailure &failure);
    // SilentTicks seconds passed without a byte from the open link.
    void silenceReached();
    // Lines came again after silence (or for the first time since the open).
    void linesFlow();
    // The port hung up, or opened again after a hang-up.
    void hangUpChanged();

private:
    void applyPortSettings();
    void onError(QSerialPort::SerialPortError error);
    void reopen();

    QSerialPort *m_serial;
    QTimer *m_lostTimer;
    QTimer *m_reopenTimer;
    QString m_portName;
    LineSplitter m_splitter;
    int m_lostCount = 0;
    bool m_wanted = false;
    bool m_reading = false;
};

#endif // SERIALLINESOURCE_H
