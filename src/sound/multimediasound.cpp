#include "multimediasound.h"

#include <QSound>
#include <QSoundEffect>

MultimediaSound::~MultimediaSound()
{
    stop();
}

bool MultimediaSound::outputExists()
{
    return outputs.exist();
}

void MultimediaSound::play(const QString &path)
{
    stop();
    sound = new QSound(path);
    // A sound that cannot play may mean that the device is gone (or a new one is
    // there): the next sound asks the system again.
    if (auto *effect = sound->findChild<QSoundEffect *>()) {
        QObject::connect(effect, &QSoundEffect::statusChanged, sound, [this, effect] {
            if (effect->status() == QSoundEffect::Error)
                outputs.forget();
        });
    }
    sound->play();
}

void MultimediaSound::stop()
{
    if (sound)
        sound->stop();
    if (sound)
        delete sound;
}

extern "C" Q_DECL_EXPORT SoundPlayer *tervox3CreateSoundPlayer()
{
    return new MultimediaSound;
}
