#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <QString>
#include <QStringList>

class QCoreApplication;

// The catalogues of the program's texts, embedded under ":/translations/", and of Qt's
// own (standard buttons, file dialogs, the --help of the command-line parser), chosen
// by the user's interface languages: on Linux LANGUAGE first, then LC_ALL, LC_MESSAGES
// and LANG, so that LANGUAGE=pl or LANG=de_DE.UTF-8 picks Polish or German.
class Translations
{
public:
    // The languages with an embedded catalogue, such as "de", "en" and "pl". English
    // has one for its plural forms only: its source texts say "process(es)".
    static QStringList embeddedLanguages();

    // The embedded catalogue of language.
    static QString cataloguePath(const QString &language);

    // Where the distribution keeps Qt's own catalogues (qttranslations5-l10n,
    // qt6-translations-l10n).
    static QString qtCatalogueFolder();

    // The first of uiLanguages (as QLocale::uiLanguages() gives them: "de-DE", "pl")
    // with a catalogue among available, each tried whole and then by ever shorter
    // prefixes ("de_DE", then "de"); the C locale is English. Empty when none has one:
    // the program then speaks the English of its sources. An earlier language wins,
    // English included.
    static QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available);

    // Installs into app the program's catalogue and Qt's own for the language chosen
    // from QLocale().uiLanguages(); before any text is made, since a text is
    // translated when it is made. Returns the chosen language, empty for none.
    static QString install(QCoreApplication &app);

    // The language install() chose, which the program speaks: "pl", "de", "en", or
    // empty before install() and when none was chosen.
    static QString installedLanguage();
};

#endif // TRANSLATIONS_H
