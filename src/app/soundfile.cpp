#include "soundfile.h"

#include <QDir>
#include <QFileInfo>

QString SoundFile::languageSuffix(QLocale::Country country)
{
    switch (country) {
    case QLocale::Poland: return QStringLiteral("_pl");
    case QLocale::Germany: return QStringLiteral("_de");
    default: return QString();
    }
}

QString SoundFile::eventSoundPath(
    const QString &dir, const QString &soundName, QLocale::Country country)
{
    const QString base = dir + QLatin1Char('/') + soundName;
    const QString localised = base + languageSuffix(country) + QStringLiteral(".wav");
    const QString path = QFileInfo::exists(localised) ? localised : base + QStringLiteral(".wav");
    return QDir::toNativeSeparators(path);
}

QString SoundFile::userSoundPath(const QString &dir)
{
    return QDir::toNativeSeparators(dir + QStringLiteral("/t3_mp3.wav"));
}
