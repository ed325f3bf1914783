/*
 * Table-driven check of when UserServiceLinger::warning returns text. Each row builds a fake
 * system: an environment, a temporary process folder holding a manager command line under pid
 * 1234, and a linger folder that may hold a mark file for user "bench". The rows expect a warning
 * only for a service whose manager runs with "--user" and whose user has no linger mark. When
 * there is a warning, it must name the loginctl command that enables lingering.
 */
#include "userservicelinger.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestDaemonLinger : public QObject
{
    Q_OBJECT

private slots:
    void warning_data();
    void warning();
};

void TestDaemonLinger::warning_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QByteArray>("managerCommandLine");
    QTest::addColumn<bool>("lingering");
    QTest::addColumn<bool>("told");

    const QStringList service {"INVOCATION_ID=0f3c", "MANAGERPID=1234"};
    // The explicit length keeps the NUL separators that a cmdline file uses between arguments:
    // "/lib/systemd/systemd" is 20 bytes plus NUL, and "--user" is 6 plus NUL, making 28.
    const QByteArray userManager("/lib/systemd/systemd\0--user\0", 28);
    QTest::newRow("user service without lingering") << service << userManager << false << true;
    QTest::newRow("user service with lingering") << service << userManager << true << false;
    // A manager without "--user" (10+1+6+1 = 18 bytes) must not draw a warning even when the
    // service variables are set.
    QTest::newRow("system service of a user")
        << service << QByteArray("/sbin/init\0splash\0", 18) << false << false;
    QTest::newRow("started from a shell") << QStringList() << userManager << false << false;
    // No "proc/99999" folder exists, so the manager's command line cannot be read and no warning
    // is expected.
    QTest::newRow("a manager that is gone")
        << QStringList {"INVOCATION_ID=0f3c", "MANAGERPID=99999"} << userManager << false << false;
}

void TestDaemonLinger::warning()
{
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, managerCommandLine);
    QFETCH(bool, lingering);
    QFETCH(bool, told);

    QTemporaryDir root;
    UserServiceLinger::System system;
    system.user = QStringLiteral("bench");
    // Starts from an empty environment so the variables of the process running the test cannot
    // affect the rows.
    system.environment = QProcessEnvironment();
    for (const QString &variable : variables)
        system.environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    system.processFolder = root.filePath("proc");
    system.lingerFolder = root.filePath("linger");
    QVERIFY(QDir().mkpath(system.processFolder + "/1234"));
    QVERIFY(QDir().mkpath(system.lingerFolder));
    QFile commandLine(system.processFolder + "/1234/cmdline");
    QVERIFY(commandLine.open(QIODevice::WriteOnly));
    commandLine.write(managerCommandLine);
    commandLine.close();
    if (lingering) {
        // Opening for writing creates an empty file named after the user, which is all a lingering
        // mark needs to be.
        QFile mark(system.lingerFolder + "/bench");
        QVERIFY(mark.open(QIODevice::WriteOnly));
    }

    const QString warning = UserServiceLinger::warning(system);
    QCOMPARE(!warning.isEmpty(), told);
    if (told)
        QVERIFY2(warning.contains("loginctl enable-linger bench"), qPrintable(warning));
}

QTEST_GUILESS_MAIN(TestDaemonLinger)
#include "tst_daemonlinger.moc"
