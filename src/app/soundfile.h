#ifndef SOUNDFILE_H
#define SOUNDFILE_H

#include <QLocale>
#include <QString>

// Where the sound files of the notification lie: beside the executable, with a
// language variant of each event sound chosen by the country of the system locale.
class SoundFile
{
public:
    // "_pl" for Poland, "_de" for Germany, empty otherwise.
    static QString languageSuffix(QLocale::Country country);

    // dir/name + suffix + ".wav" when that file exists, else dir/name + ".wav";
    // in the platform's native separators.
    static QString eventSoundPath(
        const QString &dir, const QString &soundName, QLocale::Country country);

    // The user's own sound, a WAVE file despite its name.
    static QString userSoundPath(const QString &dir);
};

#endif // SOUNDFILE_H
