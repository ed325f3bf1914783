/*
 * Checks DesktopNotifier against a notification service that the test exports on a private
 * dbus-daemon session bus, so nothing reaches the user's desktop. initTestCase starts the daemon,
 * points the session bus at it, and exports the recording service on a second connection. Each
 * test then claims the service name if needed and sends notifications through the notifier or
 * through the main dialog's end-of-process path. It then inspects the calls the service recorded.
 * The notifier must not block on a service in its own thread, and here it reports failure only
 * when there is no bus.
 */
#include "desktopnotifier.h"
#include "maindialog.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

namespace {

// What one Notify call carried.
struct Notification
{
    QString appName;
    QString icon;
    QString title;
    QString text;
    // The hints as sent; the tests check the desktop-entry and suppress-sound keys.
    QVariantMap hints;
};

} // namespace

// A notification service of the test's own: it records every call and answers
// with an id, as a desktop's notification daemon does.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Filled in call order; init clears it before each test.
    QList<Notification> received;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &title,
        const QString &text, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(actions)
        Q_UNUSED(timeout)
        received.append({appName, icon, title, text, hints});
        // Ids count up from 1 with each call received.
        return uint(received.size());
    }
};

class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void notificationCarriesTitleTextAndHints();
    void noServiceIsSilent();
    void noBusIsSilent();
    void endOfProcessNotifiesWhenWindowIsInactive_data();
    void endOfProcessNotifiesWhenWindowIsInactive();
    void hiddenWindowDoesNotNotify();

private:
    QDBusConnection serviceConnection() const;
    void registerService();

    QProcess daemon;
    QString address;
    NotificationService service;
};

// A private session bus: the user's desktop never sees the test's notifications.
void TestDesktopNotifier::initTestCase()
{
    TestSupport::isolateSettings();
    // --print-address=1 writes the bus address as one line on stdout, which is read next.
    daemon.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1")});
    QVERIFY2(daemon.waitForStarted(), "dbus-daemon is not installed");
    // Waits up to 10 s for the address line.
    QVERIFY(daemon.waitForReadyRead(10000));
    address = QString::fromLatin1(daemon.readLine()).trimmed();
    QVERIFY(!address.isEmpty());
    // Set before sessionBus() is first used, so the process's session bus is the private daemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLatin1());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QDBusConnection serviceSide = serviceConnection();
    QVERIFY(serviceSide.isConnected());
    // The service object is exported at the notifier's path on its own connection, with all its
    // slots callable, so Notify is reachable.
    QVERIFY(serviceSide.registerObject(
        DesktopNotifier::Path, &service, QDBusConnection::ExportAllSlots));
}

void TestDesktopNotifier::init()
{
    service.received.clear();
}

void TestDesktopNotifier::cleanupTestCase()
{
    daemon.terminate();
    daemon.waitForFinished();
}

// The service's own connection to the bus, as a separate program would have.
QDBusConnection TestDesktopNotifier::serviceConnection() const
{
    // The same connection name each time, so Qt hands back the already open connection instead of
    // a new one.
    return QDBusConnection::connectToBus(address, QStringLiteral("notification-service"));
}

void TestDesktopNotifier::registerService()
{
    QDBusConnection serviceSide = serviceConnection();
    // Claims the name only when unclaimed, because noServiceIsSilent releases it and later tests
    // need it back.
    if (!serviceSide.interface()->isServiceRegistered(DesktopNotifier::Service))
        QVERIFY(serviceSide.registerService(DesktopNotifier::Service));
}

void TestDesktopNotifier::notificationCarriesTitleTextAndHints()
{
    registerService();
    DesktopNotifier notifier(QDBusConnection::sessionBus());
    // The service answers in this very thread: a call that waited for the answer
    // would sit out the whole D-Bus timeout first.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(notifier.notify(QStringLiteral("Link lost"), QStringLiteral("No data.\nPort: x")));
    // Under a second shows the call did not wait for a reply.
    QVERIFY(clock.elapsed() < 1000);
    // QTRY_COMPARE runs the event loop, letting the service handle the pending call.
    QTRY_COMPARE(service.received.size(), 1);
    const Notification &received = service.received.first();
    QCOMPARE(received.appName, QCoreApplication::applicationName());
    // The application id of the desktop files, which the identity sets.
    QCOMPARE(received.icon, QStringLiteral("example.kavrin.Tervox3Monitor"));
    QCOMPARE(received.title, QStringLiteral("Link lost"));
    QCOMPARE(received.text, QStringLiteral("No data.\nPort: x"));
    QCOMPARE(received.hints.value(QStringLiteral("desktop-entry")).toString(),
        QStringLiteral("example.kavrin.Tervox3Monitor"));
    QCOMPARE(received.hints.value(QStringLiteral("suppress-sound")).toBool(), true);
}

void TestDesktopNotifier::noServiceIsSilent()
{
    QDBusConnection serviceSide = serviceConnection();
    // The name is released on the service's connection; QTRY waits until the notifier's connection
    // also sees it gone.
    serviceSide.unregisterService(DesktopNotifier::Service);
    QTRY_VERIFY(
        !QDBusConnection::sessionBus().interface()->isServiceRegistered(DesktopNotifier::Service));
    DesktopNotifier notifier(QDBusConnection::sessionBus());
    QElapsedTimer clock;
    clock.start();
    // With no service, notify still returns true and returns quickly; nothing is received.
    QVERIFY(notifier.notify(QStringLiteral("End"), QStringLiteral("Process completed.")));
    QVERIFY(clock.elapsed() < 1000);
    QTest::qWait(100);
    QVERIFY(service.received.isEmpty());
}

void TestDesktopNotifier::noBusIsSilent()
{
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/tmp/i12-no-such-bus"), QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    DesktopNotifier notifier(none);
    // Without a connected bus, notify reports failure.
    QVERIFY(!notifier.notify(QStringLiteral("End"), QStringLiteral("Process completed.")));
}

void TestDesktopNotifier::endOfProcessNotifiesWhenWindowIsInactive_data()
{
    QTest::addColumn<bool>("windowActive");
    QTest::newRow("window inactive") << false;
    QTest::newRow("window active") << true;
}

void TestDesktopNotifier::endOfProcessNotifiesWhenWindowIsInactive()
{
    QFETCH(bool, windowActive);
    registerService();
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The user works in another window, or in the monitor's.
    QWidget elsewhere;
    elsewhere.show();
    // The row decides whether the monitor window or an unrelated widget takes focus.
    QWidget *active = windowActive ? static_cast<QWidget *>(&window) : &elsewhere;
    active->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(active));
    // Both calls run at once on this thread: a balancing line at time 0, then one at 5 with the
    // flag that opens the end-of-process box.
    QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, StatusLines::balancing(0)));
    QMetaObject::invokeMethod(
        &window, "parseData", Q_ARG(QString, StatusLines::balancing(5, QStringLiteral("__E_B"))));
    QVERIFY(window.endOfProcessBox());
    if (windowActive) {
        // While the monitor window is active no notification is sent; 300 ms leaves time for one
        // to arrive if it were.
        QTest::qWait(300);
        QVERIFY(service.received.isEmpty());
        return;
    }
    QTRY_COMPARE(service.received.size(), 1);
    QCOMPARE(service.received.first().title, QStringLiteral("End"));
    // The notification text is the same as the box's text.
    QCOMPARE(service.received.first().text, window.endOfProcessBox()->text());
}

void TestDesktopNotifier::hiddenWindowDoesNotNotify()
{
    registerService();
    // Never shown, so never active, and still no notification is sent.
    MainDialog window;
    QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, StatusLines::balancing(0)));
    QMetaObject::invokeMethod(
        &window, "parseData", Q_ARG(QString, StatusLines::balancing(5, QStringLiteral("__E_B"))));
    QVERIFY(window.endOfProcessBox());
    QTest::qWait(300);
    QVERIFY(service.received.isEmpty());
}

QTEST_MAIN(TestDesktopNotifier)
#include "tst_desktopnotifier.moc"
