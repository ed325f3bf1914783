#ifndef SOUNDMODULE_H
#define SOUNDMODULE_H

#include <QString>

#include <memory>

class SoundPlayer;

// The sound module beside the program, loaded at the first sound: Qt Multimedia
// and the audio libraries below it then cost neither start-up time nor memory to a
// monitor that has not announced anything yet.
class SoundModule
{
public:
    // dir: where the module lies, the executable's directory.
    explicit SoundModule(const QString &dir);
    ~SoundModule();

    // Loads the module at the first call; null, with a warning once, when it cannot
    // be loaded (the monitor then stays silent).
    SoundPlayer *player();
    // The player if the module is loaded already, else null; never loads it.
    SoundPlayer *loadedPlayer() const { return loaded.get(); }

    static QString fileName();

private:
    QString dir;
    bool tried = false;
    std::unique_ptr<SoundPlayer> loaded;
};

#endif // SOUNDMODULE_H
