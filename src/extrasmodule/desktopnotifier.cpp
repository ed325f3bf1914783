#include "desktopnotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace {

constexpr int ServerDefaultTimeout = -1;

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , bus(bus)
{
}

QString DesktopNotifier::desktopEntry()
{
    const QString name = QGuiApplication::desktopFileName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

bool DesktopNotifier::notify(const QString &title, const QString &text)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage call
        = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    // The monitor plays its own sound with every box it opens.
    const QString entry = desktopEntry();
    const QVariantMap hints {
        {QStringLiteral("desktop-entry"), entry}, {QStringLiteral("suppress-sound"), true}};
    call << QCoreApplication::applicationName() << uint(0) << entry << title << text
         << QStringList() << hints << ServerDefaultTimeout;
    // send() queues the call and returns: the answer, or the error of a bus without a
    // notification service, is never waited for.
    return bus.send(call);
}

// The session bus is looked up here, at the first notification, not at start-up.
extern "C" Q_DECL_EXPORT Notifier *tervox3CreateNotifier()
{
    return new DesktopNotifier(QDBusConnection::sessionBus());
}
