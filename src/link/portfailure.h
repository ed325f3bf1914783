#ifndef PORTFAILURE_H
#define PORTFAILURE_H

#include <QCoreApplication>
#include <QSerialPort>
#include <QString>

// Why a serial port could not be opened and what the user can do about it. The
// facts are gathered from the system once (inspect); everything after that is a
// plain mapping that the tests drive with made-up facts.
class PortFailure
{
    Q_DECLARE_TR_FUNCTIONS(PortFailure)

public:
    enum Kind { PermissionDenied, Busy, NoSuchDevice, NotSerialDevice, OtherReason };

    QSerialPort::SerialPortError error = QSerialPort::NoError;
    QString systemReason;      // QSerialPort::errorString() after the failed open
    QString device;            // the path or name that was opened
    QString deviceGroup;       // group owning the device node; empty when it cannot be read
    QString userName;          // the user running the monitor
    QString lockHolder;        // program holding the port's lock file, e.g. "minicom (process 812)"
    bool debianFamily = false; // serial devices belong to "dialout" there, elsewhere "uucp"
    // The path exists but is no terminal, so no charger can talk through it: a plain
    // file, a folder, /dev/null.
    bool notATerminal = false;

    // The facts of a failed open of port, as the system tells them now; device is
    // the name the user gave (port.portName() drops a leading "/dev/").
    static PortFailure inspect(const QSerialPort &port, const QString &device);

    // Qt reports both a permission refused by the device node and a port locked or
    // held by another program as PermissionError; the system's reason tells them apart.
    Kind kind() const;

    // The reason and the remedy, in a few sentences for a small window.
    QString explanation() const;

    // Whether the path names something that exists and is no terminal. A device node
    // is opened for a moment, without waiting, to ask; a node that cannot be opened
    // is given the benefit of the doubt.
    static bool isNotATerminal(const QString &path);

    // The group that grants access to serial devices when the node cannot tell.
    QString serialGroup() const;

    // The program named by a UUCP-style or QLockFile lock file of device (its first
    // line is the process id), or empty when no lock file is found.
    static QString lockHolderOf(const QString &device);

    // The lock file QSerialPort and the other serial programs use for device, in
    // the first of the usual lock folders that holds one; empty when none does.
    static QString lockFileOf(const QString &device);
};

#endif // PORTFAILURE_H
