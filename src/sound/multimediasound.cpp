#include "multimediasound.h"

#include <QSoundEffect>
#include <QUrl>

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
    auto *effect = new QSoundEffect;
    sound = effect;
    // A sound that cannot play may mean that the device is gone (or a new one is
    // there): the next sound asks the system again. Connected before the source is
    // set, so that no change of status is missed.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
        if (effect->status() == QSoundEffect::Error)
            outputs.forget();
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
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
