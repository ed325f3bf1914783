#ifndef SOUNDMODULE_H
#define SOUNDMODULE_H

#include <QString>
#include <QStringList>

#include <memory>

class SoundPlayer;

// The sound module beside the program, loaded at the first sound: Qt Multimedia
// and the audio libraries below it then cost neither start-up time nor memory to a
// monitor that has not announced anything yet.
class SoundModule
{
public:
    // dir: the executable's directory, where the module lies or from where it is found.
    explicit SoundModule(const QString &dir);
    ~SoundModule();

    // Loads the module at the first call; null, with a warning once, when it cannot
    // be loaded (the monitor then stays silent).
    SoundPlayer *player();
    // The player if the module is loaded already, else null; never loads it.
    SoundPlayer *loadedPlayer() const { return loaded.get(); }

    static QString fileName();
    // Where the module is looked for: the program's own folder (the build tree), then
    // the library folder of an install.
    static QStringList folders(const QString &programDir);

private:
    QString dir;
    bool tried = false;
    std::unique_ptr<SoundPlayer> loaded;
};

#endif // SOUNDMODULE_H
