#include "seriallinesource.h"

#include "logcategories.h"

#include <QScopedValueRollback>
#include <QTimer>

SerialLineSource::SerialLineSource(QObject *parent)
    : LineSource(parent)
    , m_serial(new QSerialPort(this))
    , m_lostTimer(new QTimer(this))
    , m_reopenTimer(new QTimer(this))
{
    connect(m_serial, &QSerialPort::readyRead, this, &SerialLineSource::readAvailable);
    connect(m_serial, &QSerialPort::errorOccurred, this, &SerialLineSource::onError);
    m_lostTimer->setObjectName(QStringLiteral("lostTimer"));
    connect(m_lostTimer, &QTimer::timeout, this, &SerialLineSource::watchdogTick);
    m_reopenTimer->setObjectName(QStringLiteral("reopenTimer"));
    m_reopenTimer->setInterval(ReopenIntervalMs);
    connect(m_reopenTimer, &QTimer::timeout, this, &SerialLineSource::reopen);
}

bool SerialLineSource::open(const QString &portName)
{
    if (m_serial->isOpen())
        return true;
    m_reopenTimer->stop();
    m_portName = portName;
    m_serial->setPortName(portName);
    m_splitter.clear();
    m_lostCount = 0;
    m_wanted = m_serial->open(QIODevice::ReadWrite);
    if (m_wanted) {
        applyPortSettings();
        setStatus(tr("Connected to %1").arg(m_portName));
        m_lostTimer->start(WatchdogTickMs);
        return true;
    }
    // An explicit failed open also ends the watch kept over a hung-up port.
    m_lostTimer->stop();
    const PortFailure failure = PortFailure::inspect(*m_serial, m_portName);
    qCWarning(lcLink).noquote() << "Cannot open port" << m_portName << "-" << failure.systemReason;
    setStatus(tr("Cannot open port %1").arg(m_portName));
    emit openFailed(failure);
    return false;
}

void SerialLineSource::close()
{
    m_lostTimer->stop();
    m_lostCount = 0;
    m_reopenTimer->stop();
    // While a hung-up port is being reopened the user still sees the link as connected.
    const bool wasConnected = m_wanted;
    m_wanted = false;
    if (wasConnected) {
        if (m_serial->isOpen())
            m_serial->close();
        setStatus(tr("Disconnect from %1").arg(m_portName));
    } else {
        setStatus(tr("Port %1 is closed.").arg(m_portName));
    }
}

void SerialLineSource::applyPortSettings()
{
    m_serial->setReadBufferSize(1024);
    m_serial->setBaudRate(QSerialPort::Baud19200, QSerialPort::AllDirections);
    m_serial->setParity(QSerialPort::NoParity);
    m_serial->setDataBits(QSerialPort::Data8);
    m_serial->setFlowControl(QSerialPort::NoFlowControl);
    m_serial->setDataTerminalReady(true);
    m_serial->setRequestToSend(true);
    // Characters with parity or framing errors are taken as they come: that is the
    // port's default data error policy, whose setter Qt 5.15 deprecates.
}

// Bytes that reach the port's buffer while lines are handed out (a stop command
// written meanwhile may read them) bring no second readyRead: the loop reads on
// until the buffer is empty.
void SerialLineSource::readAvailable()
{
    if (m_reading)
        return;
    QScopedValueRollback<bool> reading(m_reading, true);
    while (m_serial->isOpen() && m_serial->bytesAvailable() > 0) {
        qCDebug(lcLink) << "onDataReceived" << m_serial->bytesAvailable();
        if (m_lostCount >= SilentTicks)
            setStatus(tr("Reconnected to %1").arg(m_portName));
        m_lostCount = 0;
        const QStringList lines = m_splitter.feed(m_serial->readAll());
        if (!lines.isEmpty())
            emit linesFlow();
        for (const QString &line : lines)
            emit lineReceived(line);
    }
}

void SerialLineSource::watchdogTick()
{
    ++m_lostCount;
    if (m_lostCount != SilentTicks)
        return;
    setStatus(tr("Lost connection to the BT."));
    emit silenceReached();
}

bool SerialLineSource::sendStop()
{
    if (!m_serial->isOpen())
        return false;
    m_serial->write("#STOP\r\n");
    // Handed to the device now; waiting is only safe outside the reading loop, where
    // the port still signals what it reads during the wait.
    m_serial->flush();
    if (!m_reading)
        m_serial->waitForBytesWritten(StopWriteWaitMs);
    return true;
}

// A device that hangs up (radio link lost, adapter pulled) leaves the port open but
// failing on every read; closing it stops the error storm, and the same port is
// tried again until it answers or the link is no longer wanted. The watchdog keeps
// counting, so the status tells the user as for any silence.
void SerialLineSource::onError(QSerialPort::SerialPortError error)
{
    // Settings a device does not support (DTR on a pseudo-terminal) are no hang-up.
    const bool deviceFailed = error == QSerialPort::ResourceError || error == QSerialPort::ReadError
        || error == QSerialPort::WriteError;
    if (!deviceFailed || !m_serial->isOpen())
        return;
    qCInfo(lcLink).noquote() << "Port" << m_portName << "hung up:" << m_serial->errorString();
    m_serial->close();
    m_splitter.clear();
    if (m_wanted)
        m_reopenTimer->start();
    emit hangUpChanged();
}

void SerialLineSource::reopen()
{
    if (m_serial->isOpen() || !m_wanted) {
        m_reopenTimer->stop();
        return;
    }
    m_serial->clearError();
    if (m_serial->open(QIODevice::ReadWrite)) {
        qCInfo(lcLink).noquote() << "Port" << m_portName << "reopened";
        applyPortSettings();
        m_reopenTimer->stop();
        emit hangUpChanged();
    }
}
