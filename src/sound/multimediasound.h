#ifndef MULTIMEDIASOUND_H
#define MULTIMEDIASOUND_H

#include "audiooutputs.h"
#include "soundplayer.h"

#include <QPointer>

class QSoundEffect;

// The sound files played through Qt Multimedia: one sound at a time, each a
// QSoundEffect without a parent, deleted when the next one starts or when stopped.
class MultimediaSound : public SoundPlayer
{
public:
    MultimediaSound() = default;
    ~MultimediaSound() override;

    bool outputExists() override;
    void play(const QString &path) override;
    void stop() override;

private:
    AudioOutputs outputs;
    QPointer<QSoundEffect> sound;
};

#endif // MULTIMEDIASOUND_H
