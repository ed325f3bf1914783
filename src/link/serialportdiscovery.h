#ifndef SERIALPORTDISCOVERY_H
#define SERIALPORTDISCOVERY_H

#include <QString>
#include <QStringList>

// Lists the serial ports present on the machine for the settings dialog, with COM
// ports ordered by their number ("COM2" before "COM10").
class SerialPortDiscovery
{
public:
    // Whether the platform names its serial ports "COM1", "COM2", ... and nothing
    // else on it (parallel ports, unreadable devices) may be picked as the charger link.
#ifdef Q_OS_WIN
    static constexpr bool windowsPortNames = true;
#else
    static constexpr bool windowsPortNames = false;
#endif

    // The names under which QSerialPort opens the present ports, sorted with
    // portNameLessThan. Asks the system anew on every call; empty when there is none.
    static QStringList discoverSerialPorts();

    // Two names that both begin with "COM" compare by the decimal number after it
    // (0 when that text is no number, "COM" alone included); any other pair compares
    // as plain text, so the empty name comes first.
    static bool portNameLessThan(const QString &a, const QString &b);

    // Sorts in place by portNameLessThan; names that compare equal keep no particular order.
    static void sortPortNames(QStringList &names);

    // The discovered names the port list offers, in their order, duplicates kept:
    // with Windows naming only the "COM" names, elsewhere every non-empty name
    // ("ttyUSB0", "rfcomm0", ...).
    static QStringList portsForDialog(const QStringList &discovered, bool windowsNaming);
};

#endif // SERIALPORTDISCOVERY_H
