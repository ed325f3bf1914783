#include "extrasmodule.h"

#include "logcategories.h"
#include "modulefolders.h"
#include "notifier.h"
#include "recordingsui.h"

#include <QDir>

// A program that links the module's code (the tests do) has these entry points and is
// served by them; in the monitor they are null and the module is loaded instead.
extern "C" RecordingsUi *tervox3CreateRecordingsUi() __attribute__((weak));
extern "C" Notifier *tervox3CreateNotifier() __attribute__((weak));

ExtrasModule::ExtrasModule(const QString &dir)
    : dir(dir)
{
}

// The library stays loaded for the rest of the process: the windows' code is in it.
ExtrasModule::~ExtrasModule() = default;

QString ExtrasModule::fileName()
{
    return QStringLiteral("tervox3extras");
}

QFunctionPointer ExtrasModule::entry(const char *name, QFunctionPointer linked)
{
    if (linked)
        return linked;
    if (!tried) {
        tried = true;
        for (const QString &folder : ModuleFolders::of(dir)) {
            library.setFileName(QDir(folder).filePath(fileName()));
            if (library.load())
                break;
        }
        if (!library.isLoaded())
            qCWarning(lcApp, "No recordings window or notifications: %s",
                qPrintable(library.errorString()));
    }
    return library.isLoaded() ? library.resolve(name) : nullptr;
}

RecordingsUi *ExtrasModule::recordingsUi()
{
    if (!recordings) {
        const auto create
            = reinterpret_cast<RecordingsUiFactory>(entry(TERVOX3_RECORDINGS_UI_FACTORY,
                reinterpret_cast<QFunctionPointer>(&tervox3CreateRecordingsUi)));
        if (create)
            recordings.reset(create());
    }
    return recordings.get();
}

Notifier *ExtrasModule::notifier()
{
    if (!desktop) {
        const auto create = reinterpret_cast<NotifierFactory>(entry(
            TERVOX3_NOTIFIER_FACTORY, reinterpret_cast<QFunctionPointer>(&tervox3CreateNotifier)));
        if (create)
            desktop.reset(create());
    }
    return desktop.get();
}
