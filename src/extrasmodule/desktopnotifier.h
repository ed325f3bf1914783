#ifndef DESKTOPNOTIFIER_H
#define DESKTOPNOTIFIER_H

#include "notifier.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Desktop notifications through org.freedesktop.Notifications on a D-Bus connection,
// for a user who is looking at another window. Each notification is sent without
// waiting for the answer, so a slow or missing notification service never holds up
// the window; without a bus or a service nothing happens.
class DesktopNotifier : public QObject, public Notifier
{
    Q_OBJECT

public:
    static inline const QString Service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString Path = QStringLiteral("/org/freedesktop/Notifications");
    // The application's desktop entry, whose name is also its icon's: the desktop
    // shows them beside the text.
    static QString desktopEntry();

    explicit DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    // False when there is no bus to send on.
    bool notify(const QString &title, const QString &text) override;

private:
    QDBusConnection bus;
};

#endif // DESKTOPNOTIFIER_H
