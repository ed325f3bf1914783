#ifndef EXTRASMODULE_H
#define EXTRASMODULE_H

#include <QLibrary>
#include <QString>

#include <memory>

class Notifier;
class RecordingsUi;

// The extras module beside the program, loaded at the first use of what it holds:
// the Recordings window (charts, printing, SVG, the SQL index) and desktop
// notifications (D-Bus). A monitor that only watches its charger then pays for none
// of those libraries at start-up, in time or in memory.
class ExtrasModule
{
public:
    // dir: the executable's directory, where the module lies or from where it is found.
    explicit ExtrasModule(const QString &dir);
    ~ExtrasModule();

    // Each loads the module at its first call; null, with a warning once, when the
    // module cannot be loaded.
    RecordingsUi *recordingsUi();
    Notifier *notifier();

    static QString fileName();

private:
    QFunctionPointer entry(const char *name, QFunctionPointer linked);

    QString dir;
    QLibrary library;
    bool tried = false;
    std::unique_ptr<RecordingsUi> recordings;
    std::unique_ptr<Notifier> desktop;
};

#endif // EXTRASMODULE_H
