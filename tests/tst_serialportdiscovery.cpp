/*
 * Checks how SerialPortDiscovery orders, sorts and filters port names, and what it reports for the
 * ports actually present. The comparator rows expect names that start with upper-case "COM" to be
 * ordered by the number that follows. A missing or non-numeric suffix counts as 0. All other names
 * are ordered as plain text. Each comparator row is checked in both directions, so a row that
 * expects false both ways describes two names the comparator treats as equivalent. The dialog rows
 * fix which discovered names are offered with and without Windows naming, in the order they were
 * discovered.
 */
#include "serialportdiscovery.h"

#include <QSerialPortInfo>
#include <QtTest>

#include <algorithm>

class TestSerialPortDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void portNameLessThan_data();
    void portNameLessThan();
    void sortPortNames();
    void portsForDialog_data();
    void portsForDialog();
    void discoverSerialPorts();
};

void TestSerialPortDiscovery::portNameLessThan_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Both columns being false means neither name sorts first, so the sort may place the two in
    // either order.
    QTest::addColumn<bool>("aBeforeB");
    QTest::addColumn<bool>("bBeforeA");

    QTest::newRow("COM2 < COM10, numeric not text") << "COM2"
                                                    << "COM10" << true << false;
    QTest::newRow("COM9 < COM10") << "COM9"
                                  << "COM10" << true << false;
    QTest::newRow("COM1 < COM2") << "COM1"
                                 << "COM2" << true << false;
    QTest::newRow("COM alone counts as 0") << "COM"
                                           << "COM1" << true << false;
    QTest::newRow("COM alone equals COM0") << "COM"
                                           << "COM0" << false << false;
    QTest::newRow("COMx counts as 0") << "COMx"
                                      << "COM1" << true << false;
    // The suffix counts as a number only if it is all digits, so "COM1x" ranks as 0 and sorts
    // before "COM1".
    QTest::newRow("COM1x is no number") << "COM1x"
                                        << "COM1" << true << false;
    QTest::newRow("COM and COMx equal") << "COM"
                                        << "COMx" << false << false;
    // "07" and "7" both read as 7, so the names are equivalent even though the strings differ.
    QTest::newRow("leading zero equal") << "COM07"
                                        << "COM7" << false << false;
    QTest::newRow("equal names") << "COM3"
                                 << "COM3" << false << false;
    // When both names are not "COM" names, plain text order decides, and 'C' sorts before 'L'.
    QTest::newRow("LPT1 after COM10 by text") << "COM10"
                                              << "LPT1" << true << false;
    QTest::newRow("LPT1 after COM, text order") << "COM"
                                                << "LPT1" << true << false;
    QTest::newRow("LPT1 < LPT2") << "LPT1"
                                 << "LPT2" << true << false;
    // Only upper-case "COM" is numeric; text comparison is case-sensitive, so upper-case 'C' sorts
    // before lower-case 'c'.
    QTest::newRow("lower-case com is text, COM9 < com1") << "COM9"
                                                         << "com1" << true << false;
    QTest::newRow("lower-case com is not numeric") << "com10"
                                                   << "com9" << true << false;
    QTest::newRow("empty first against COM") << ""
                                             << "COM" << true << false;
    QTest::newRow("empty first against LPT1") << ""
                                              << "LPT1" << true << false;
    QTest::newRow("empty equals empty") << ""
                                        << "" << false << false;
    // Text order puts "ttyS10" first because '1' sorts before '2'.
    QTest::newRow("tty names by text") << "ttyS10"
                                       << "ttyS2" << true << false;
}

void TestSerialPortDiscovery::portNameLessThan()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, aBeforeB);
    QFETCH(bool, bBeforeA);
    QCOMPARE(SerialPortDiscovery::portNameLessThan(a, b), aBeforeB);
    // The swapped call checks that the comparator is strict: it never returns true for both
    // orders, as std::sort needs.
    QCOMPARE(SerialPortDiscovery::portNameLessThan(b, a), bBeforeA);
}

void TestSerialPortDiscovery::sortPortNames()
{
    // Mixes an empty name, names without numbers, a duplicate, a two-digit number and a non-COM
    // name.
    QStringList names {"COM10", "LPT1", "COM2", "", "COM9", "COMx", "COM3", "COM", "COM3", "COM1"};
    SerialPortDiscovery::sortPortNames(names);

    QCOMPARE(names.size(), 10);
    QCOMPARE(names.first(), QString());
    // "COM" and "COMx" both count as 0 and may come in either order.
    QCOMPARE((QSet<QString> {names.at(1), names.at(2)}), (QSet<QString> {"COM", "COMx"}));
    // Duplicates are kept, not merged.
    QCOMPARE(names.mid(3), (QStringList {"COM1", "COM2", "COM3", "COM3", "COM9", "COM10", "LPT1"}));
}

void TestSerialPortDiscovery::portsForDialog_data()
{
    QTest::addColumn<QStringList>("discovered");
    QTest::addColumn<bool>("windowsNaming");
    QTest::addColumn<QStringList>("offered");

    const QStringList mixed {"", "COM2", "LPT1", "COM10", "com3", "ttyUSB0", "COM2", "rfcomm0"};
    // Only upper-case "COM" names survive; "com3", "LPT1" and the empty name are dropped, and the
    // discovery order is kept unsorted.
    QTest::newRow("windows keeps COM names, duplicates too")
        << mixed << true << QStringList {"COM2", "COM10", "COM2"};
    // Off Windows, only empty names are dropped.
    QTest::newRow("elsewhere every non-empty name")
        << mixed << false
        << QStringList {"COM2", "LPT1", "COM10", "com3", "ttyUSB0", "COM2", "rfcomm0"};
    QTest::newRow("windows, nothing discovered") << QStringList() << true << QStringList();
    QTest::newRow("elsewhere, only unreadable") << QStringList {"", ""} << false << QStringList();
    QTest::newRow("windows, no COM port") << QStringList {"LPT1", ""} << true << QStringList();
}

void TestSerialPortDiscovery::portsForDialog()
{
    QFETCH(QStringList, discovered);
    QFETCH(bool, windowsNaming);
    QFETCH(QStringList, offered);
    QCOMPARE(SerialPortDiscovery::portsForDialog(discovered, windowsNaming), offered);
}

void TestSerialPortDiscovery::discoverSerialPorts()
{
    // Runs against the machine's real ports, so the list may be empty.
    const QStringList names = SerialPortDiscovery::discoverSerialPorts();
    qInfo() << "ports present:" << names;

    QVERIFY(std::is_sorted(names.begin(), names.end(), SerialPortDiscovery::portNameLessThan));
    // One entry per present port, under the name QSerialPort opens it by.
    QStringList present;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        present.append(port.portName());
    QStringList sortedNames = names;
    // Both lists are put in plain text order so they compare as collections, whatever order
    // discovery used.
    sortedNames.sort();
    present.sort();
    QCOMPARE(sortedNames, present);
}

QTEST_GUILESS_MAIN(TestSerialPortDiscovery)
#include "tst_serialportdiscovery.moc"
