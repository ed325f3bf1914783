/*
 * Finds the WAVE files the monitor plays by searching the executable's folder first, then each
 * GenericDataLocation sounds folder. eventSoundPath asks firstExisting for the language-suffixed
 * name before the plain one; userSoundPath asks only for the fixed user file. firstExisting tries
 * every name in one folder before moving to the next, so a plain file beside the program wins over
 * a suffixed one in a data folder.
 */
#include "soundfile.h"

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SoundFile::languageSuffix(const QString &language)
{
    // Only these two languages have variants: "de" gives "_de", while "en" gives an empty suffix,
    // so both candidates are then the same plain name.
    if (language == QLatin1String("pl") || language == QLatin1String("de"))
        return QLatin1Char('_') + language;
    return QString();
}

QStringList SoundFile::dataFolders()
{
    QStringList folders;
    for (const QString &data :
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(data + QStringLiteral("/tervox3-monitor/sounds"));
    return folders;
}

QString SoundFile::eventSoundPath(const QString &appDir, const QStringList &dataFolders,
    const QString &soundName, const QString &language)
{
    const QString plain = soundName + QStringLiteral(".wav");
    return firstExisting(appDir, dataFolders,
        {soundName + languageSuffix(language) + QStringLiteral(".wav"), plain});
}

QString SoundFile::eventSound(const QString &soundName)
{
    return eventSoundPath(QCoreApplication::applicationDirPath(), dataFolders(), soundName,
        Translations::installedLanguage());
}

QString SoundFile::userSoundPath(const QString &appDir, const QStringList &dataFolders)
{
    return firstExisting(appDir, dataFolders, {QStringLiteral("t3_mp3.wav")});
}

QString SoundFile::firstExisting(
    const QString &appDir, const QStringList &dataFolders, const QStringList &fileNames)
{
    for (const QString &folder : QStringList {appDir} + dataFolders) {
        for (const QString &fileName : fileNames) {
            const QString path = folder + QLatin1Char('/') + fileName;
            if (QFileInfo::exists(path))
                return QDir::toNativeSeparators(path);
        }
    }
    // When nothing is found, the result is the last candidate under appDir, which for event sounds
    // is the plain name.
    return QDir::toNativeSeparators(appDir + QLatin1Char('/') + fileNames.constLast());
}
