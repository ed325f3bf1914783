/*
 * Loads the sound player from a shared library on the first request and keeps it for this object's
 * lifetime. player() tries each module folder in turn and takes the first library that exports the
 * factory symbol. It records the attempt, so a failure is reported and tried only once.
 */
#include "soundmodule.h"

#include "logcategories.h"
#include "modulefolders.h"
#include "soundplayer.h"

#include <QDir>
#include <QLibrary>

SoundModule::SoundModule(const QString &dir)
    : dir(dir)
{
}

SoundModule::~SoundModule() = default;

QString SoundModule::fileName()
{
    return QStringLiteral("tervox3sound");
}

QStringList SoundModule::folders(const QString &programDir)
{
    return ModuleFolders::of(programDir);
}

SoundPlayer *SoundModule::player()
{
    if (tried)
        return loaded.get();
    tried = true;
    // The library stays loaded for the rest of the process: the player's code is in it.
    QLibrary library;
    SoundPlayerFactory create = nullptr;
    for (const QString &folder : folders(dir)) {
        library.setFileName(QDir(folder).filePath(fileName()));
        create
            = reinterpret_cast<SoundPlayerFactory>(library.resolve(TERVOX3_SOUND_PLAYER_FACTORY));
        if (create)
            break;
    }
    // The error string comes from the last folder tried.
    if (!create) {
        qCWarning(lcSound, "No sounds: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    loaded.reset(create());
    return loaded.get();
}
