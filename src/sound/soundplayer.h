#ifndef SOUNDPLAYER_H
#define SOUNDPLAYER_H

#include <QString>

// Plays the notification's sound files. The implementation lives in a module of its
// own that the program loads at its first sound (see SoundModule), so that the
// multimedia libraries cost nothing at start-up.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // Whether the system has an audio output; asked of the system once.
    virtual bool outputExists() = 0;
    // Stops the current sound and plays the WAVE file at path once.
    virtual void play(const QString &path) = 0;
    virtual void stop() = 0;
};

// The module's entry point, looked up by this name.
#define TERVOX3_SOUND_PLAYER_FACTORY "tervox3CreateSoundPlayer"
using SoundPlayerFactory = SoundPlayer *(*)();

#endif // SOUNDPLAYER_H
