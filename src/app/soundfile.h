#ifndef SOUNDFILE_H
#define SOUNDFILE_H

#include <QString>
#include <QStringList>

// Where the sound files of the notification lie: beside the executable first, then
// in the installed data folders, with a language variant of each event sound chosen
// by the language the program speaks (Translations::installedLanguage()).
class SoundFile
{
public:
    // "_pl" for Polish, "_de" for German ("pl", "de"), empty otherwise.
    static QString languageSuffix(const QString &language);

    // "tervox3-monitor/sounds" under each folder of QStandardPaths'
    // GenericDataLocation, the user's own first: /usr/share/… and /usr/local/share/…
    // after an install.
    static QStringList dataFolders();

    // The first folder of appDir, then dataFolders, that holds name + suffix + ".wav"
    // or else name + ".wav" gives the file (the suffixed one first). When none does,
    // appDir/name + ".wav", which plays nothing. In the platform's native separators.
    static QString eventSoundPath(const QString &appDir, const QStringList &dataFolders,
        const QString &soundName, const QString &language);

    // The event sound this program plays: beside the program, then in dataFolders(),
    // in the language the program speaks.
    static QString eventSound(const QString &soundName);

    // The user's own sound "t3_mp3.wav" (a WAVE file despite its name), looked up
    // the same way.
    static QString userSoundPath(const QString &appDir, const QStringList &dataFolders);

private:
    static QString firstExisting(
        const QString &appDir, const QStringList &dataFolders, const QStringList &fileNames);
};

#endif // SOUNDFILE_H
