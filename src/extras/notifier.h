#ifndef NOTIFIER_H
#define NOTIFIER_H

#include <QString>

// Tells the desktop of an event, for a user who is looking at another window. The
// implementation talks D-Bus from the extras module, loaded at the first
// notification (see ExtrasModule).
class Notifier
{
public:
    virtual ~Notifier() = default;

    // False when there is nobody to tell (no session bus).
    virtual bool notify(const QString &title, const QString &text) = 0;
};

// The module's entry point, looked up by this name: a notifier on the session bus.
#define TERVOX3_NOTIFIER_FACTORY "tervox3CreateNotifier"
using NotifierFactory = Notifier *(*)();

#endif // NOTIFIER_H
