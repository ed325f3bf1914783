/*
 * Lists the port names QSerialPortInfo reports, sorts them so that COM names compare by number and
 * other names as text, and filters them for the settings dialog by the platform's naming.
 */
#include "serialportdiscovery.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace {

const QString comPrefix = QStringLiteral("COM");

int comNumber(const QString &name)
{
    // "COM10" gives 10, while "COM" alone or "COMx" give 0 and so sort before "COM1".
    return name.mid(comPrefix.size()).toInt(); // 0 when not a decimal number
}

} // namespace

QStringList SerialPortDiscovery::discoverSerialPorts()
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    names.reserve(ports.size());
    for (const QSerialPortInfo &port : ports)
        names.append(port.portName());
    sortPortNames(names);
    return names;
}

bool SerialPortDiscovery::portNameLessThan(const QString &a, const QString &b)
{
    // A mixed pair such as "COM3" and "ttyS0" compares as plain text.
    if (a.startsWith(comPrefix) && b.startsWith(comPrefix))
        return comNumber(a) < comNumber(b);
    return a < b;
}

void SerialPortDiscovery::sortPortNames(QStringList &names)
{
    std::sort(names.begin(), names.end(), portNameLessThan);
}

QStringList SerialPortDiscovery::portsForDialog(const QStringList &discovered, bool windowsNaming)
{
    QStringList ports;
    for (const QString &name : discovered) {
        // With Windows naming a name must start with "COM"; otherwise only empty names are
        // dropped.
        if (windowsNaming ? name.startsWith(comPrefix) : !name.isEmpty())
            ports.append(name);
    }
    return ports;
}
