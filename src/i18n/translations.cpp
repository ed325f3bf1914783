#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString catalogueFolder = QStringLiteral(":/translations/");
const QString cataloguePrefix = QStringLiteral("tervox3-monitor_");
const QString catalogueSuffix = QStringLiteral(".qm");

// "de-DE" and "de_DE" alike become "de_DE", then "de". The C locale speaks English.
QStringList namesToTry(const QString &uiLanguage)
{
    if (uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX"))
        return {QStringLiteral("en")};
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names {name};
    for (int cut = name.lastIndexOf(QLatin1Char('_')); cut > 0;
         cut = name.lastIndexOf(QLatin1Char('_'))) {
        name.truncate(cut);
        names << name;
    }
    return names;
}

// Installed only when it loads, as a child of app: it lives as long as the application.
void installCatalogue(QCoreApplication &app, const QString &fileName, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(fileName, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// Set once at start-up, before any window reads it.
QString chosenLanguage;

} // namespace

QStringList Translations::embeddedLanguages()
{
    // Matched by hand: a name filter would compile a regular expression, and with it
    // load the PCRE library's JIT at every start, for three file names.
    QStringList languages;
    const QStringList files = QDir(catalogueFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith(cataloguePrefix) && file.endsWith(catalogueSuffix))
            languages << file.mid(cataloguePrefix.size(),
                file.size() - cataloguePrefix.size() - catalogueSuffix.size());
    }
    return languages;
}

QString Translations::cataloguePath(const QString &language)
{
    return catalogueFolder + cataloguePrefix + language + catalogueSuffix;
}

QString Translations::qtCatalogueFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

QString Translations::chooseLanguage(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &uiLanguage : uiLanguages) {
        for (const QString &name : namesToTry(uiLanguage)) {
            for (const QString &language : available) {
                if (language.compare(name, Qt::CaseInsensitive) == 0)
                    return language;
            }
        }
    }
    return QString();
}

QString Translations::install(QCoreApplication &app)
{
    const QString language = chooseLanguage(QLocale().uiLanguages(), embeddedLanguages());
    chosenLanguage = language;
    if (language.isEmpty())
        return language;
    installCatalogue(app, cataloguePath(language), QString());
    installCatalogue(app, QStringLiteral("qt_") + language, qtCatalogueFolder());
    return language;
}

QString Translations::installedLanguage()
{
    return chosenLanguage;
}
