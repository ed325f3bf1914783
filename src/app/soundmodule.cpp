#include "soundmodule.h"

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

SoundPlayer *SoundModule::player()
{
    if (tried)
        return loaded.get();
    tried = true;
    // The library stays loaded for the rest of the process: the player's code is in it.
    QLibrary library(QDir(dir).filePath(fileName()));
    const auto create
        = reinterpret_cast<SoundPlayerFactory>(library.resolve(TERVOX3_SOUND_PLAYER_FACTORY));
    if (!create) {
        qWarning("No sounds: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    loaded.reset(create());
    return loaded.get();
}
