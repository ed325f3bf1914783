#include "soundfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SoundFile::languageSuffix(QLocale::Country country)
{
    switch (country) {
    case QLocale::Poland: return QStringLiteral("_pl");
    case QLocale::Germany: return QStringLiteral("_de");
    default: return QString();
    }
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
    const QString &soundName, QLocale::Country country)
{
    const QString plain = soundName + QStringLiteral(".wav");
    return firstExisting(
        appDir, dataFolders, {soundName + languageSuffix(country) + QStringLiteral(".wav"), plain});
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
    return QDir::toNativeSeparators(appDir + QLatin1Char('/') + fileNames.constLast());
}
