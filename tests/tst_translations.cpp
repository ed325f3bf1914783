/*
 * Checks the program's translations from several sides: which catalogue a list of preferred UI
 * languages selects, that the embedded catalogues are stored compressed and load, that every .ts
 * source is finished and keeps its source text's placeholders, that the committed .ts files hold
 * the same messages the update script would write now, and that the command-line tool and the main
 * window work in each language. The anonymous-namespace helpers parse a .ts file into Message
 * records, which catalogueProblems checks and keys reduces to sorted identities. windowFits
 * changes the application's translators, font and style sheet and puts them back through a scope
 * guard, so later rows and slots start from the platform state.
 */
#include "appstartup.h"
#include "elidedlabel.h"
#include "maindialog.h"
#include "statuslines.h"
#include "testsupport.h"
#include "translations.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Given by the build as a macro. The .ts files are read from the source tree, while the compiled
// catalogues come from the embedded resources through Translations::cataloguePath.
const QString sourceDir = QStringLiteral(TERVOX3_SOURCE_DIR);

QString tsPath(const QString &folder, const QString &language)
{
    // Joins the folder, a slash, the fixed file prefix, the language and ".ts". For example,
    // language "pl" gives a name ending in "_pl.ts".
    return folder + QStringLiteral("/tervox3-monitor_") + language + QStringLiteral(".ts");
}

// One message of a .ts file, as a translator sees it.
struct Message
{
    // Taken from the latest <name> element, which in a .ts file names the enclosing context.
    // readCatalogue copies it into each message it starts.
    QString context;
    QString source;
    // Part of key(), so two messages with the same context and source but different comments count
    // as different messages.
    QString comment;
    // Set from numerus="yes" on <message>. It decides whether the translation text is read
    // directly or collected from <numerusform> children.
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
    QStringList translations; // the numerus forms, or the one translation

    // Identifies a message regardless of its translation or state. It is used to compare a
    // committed catalogue with a freshly generated one.
    QString key() const
    {
        return context + QLatin1Char('|') + source + QLatin1Char('|') + comment;
    }
};

// Reads the file in one pass of QXmlStreamReader. A message is started at its <message> start tag
// and appended at the matching end tag, so everything read in between belongs to it. An unreadable
// file or malformed XML ends the whole test program through qFatal instead of failing a single
// test.
QVector<Message> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QVector<Message> messages;
    QString context;
    Message message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // Tested before the start-element filter below, which would otherwise skip every end
        // element with continue.
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages << message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset so that no field of the previous message carries over. The context stays as
            // set by the last <name>.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus"))
                == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // For a numerus message, the forms follow as <numerusform> children. readElementText,
            // with its default behaviour, reports an error on a child element, so it is only
            // called for plain messages.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    // An error makes atEnd() true and stops the loop, so errors are only checked once, here.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// %1 and %L1 are different placeholders: one formats by the locale, the other not.
QStringList placeholders(const QString &text)
{
    // Matches %1, %12, %n and their %L forms. Sorting and removing duplicates make the result
    // independent of order and repetition. For example, "%2 of %1" and "%1 von %2" both give
    // {"%1", "%2"}, and "%1 (%1)" gives {"%1"}.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Polish counts one, a few and many; German and English one and many.
int numerusForms(const QString &language)
{
    // Any language other than "pl" is expected to have two forms, English included.
    return language == QLatin1String("pl") ? 3 : 2;
}

// Builds one line per fault. An unfinished, vanished or obsolete message is reported once by its
// type and not checked further. Otherwise there must be 1 translation, or numerusForms(language)
// of them for a numerus message. Every translation must be non-empty and use the same placeholder
// set as the source. For example, a Polish numerus message with two forms gives "... has 2 forms",
// and a German translation that drops %n from a source containing %n is reported with the
// placeholders it does have.
QStringList catalogueProblems(const QString &language, const QVector<Message> &messages)
{
    QStringList problems;
    for (const Message &message : messages) {
        // This prefix identifies the message in every report line, as the context followed by the
        // quoted source text.
        const QString where = message.context + QStringLiteral(" \"") + message.source
            + QLatin1Char('"');
        if (!message.type.isEmpty()) {
            problems << where + QLatin1Char(' ') + message.type;
            continue;
        }
        const int forms = message.numerus ? numerusForms(language) : 1;
        if (message.translations.size() != forms)
            problems << where + QStringLiteral(" has %1 forms").arg(message.translations.size());
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                problems << where + QStringLiteral(" has an empty translation");
            else if (placeholders(translation) != placeholders(message.source))
                problems << where + QStringLiteral(" has placeholders ")
                        + placeholders(translation).join(QLatin1Char(' ')) + QStringLiteral(" in \"")
                        + translation + QLatin1Char('"');
        }
    }
    return problems;
}

// Sorted so the order of messages in the file does not matter. Duplicates are kept, so a message
// present twice in one catalogue and once in the other still makes the lists differ.
QStringList keys(const QVector<Message> &messages)
{
    QStringList found;
    for (const Message &message : messages)
        found << message.key();
    found.sort();
    return found;
}

// A label cut by its geometry shows less than its text: its wanted width is more than
// it has. Elided labels cut on purpose and show the whole text as a tool tip.
QStringList cutLabels(const QWidget &page)
{
    QStringList cut;
    // findChildren searches recursively, so labels inside nested layouts and group boxes of the
    // page are included.
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        // Hidden labels are skipped, as are word-wrapped ones, which can grow in height instead of
        // width, and ElidedLabel, which shortens its text on purpose.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()
            || qobject_cast<const ElidedLabel *>(label))
            continue;
        // For example, a label whose size hint wants 130 px but was laid out 118 px wide is
        // reported as "wants 130 px, has 118 px".
        if (label->sizeHint().width() > label->width())
            cut << QStringLiteral("%1 \"%2\" wants %3 px, has %4 px")
                       .arg(label->objectName(), label->text())
                       .arg(label->sizeHint().width())
                       .arg(label->width());
    }
    return cut;
}

} // namespace

// QtTest runs the private slots in declaration order and feeds each _data table to the slot of the
// same name, one row at a time.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void languageChoice_data();
    void languageChoice();
    void embeddedCatalogues();
    void catalogueFinished_data();
    void catalogueFinished();
    void cataloguesFollowTheSources();
    void programsSpeakTheSessionLanguage_data();
    void programsSpeakTheSessionLanguage();
    void windowFits_data();
    void windowFits();
};

void TestTranslations::initTestCase()
{
    // Runs once, before the first test slot.
    TestSupport::isolateSettings();
}

void TestTranslations::languageChoice_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // Each row gives a preference list of language tags, in the order a session would list them,
    // and the catalogue expected from it. An empty string means none.
    QTest::newRow("LANGUAGE=pl") << QStringList{"pl"} << "pl";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    // Underscore separators, other letter case, and script or region subtags all reduce to the
    // plain language.
    QTest::newRow("underscore tag") << QStringList{"pl_PL"} << "pl";
    QTest::newRow("letter case") << QStringList{"DE-de"} << "de";
    QTest::newRow("script and region") << QStringList{"de-Latn-DE"} << "de";
    // The user's order decides. French has no catalogue, so the next entry, Polish, wins over
    // German further down.
    QTest::newRow("first known wins") << QStringList{"fr-FR", "pl-PL", "de-DE"} << "pl";
    QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "en";
    QTest::newRow("German before English") << QStringList{"de-CH", "en-GB"} << "de";
    QTest::newRow("no catalogue") << QStringList{"fr-FR", "cs-CZ"} << "";
    // C and POSIX carry no language, yet they are expected to give English.
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("POSIX locale") << QStringList{"POSIX"} << "en";
    QTest::newRow("nothing") << QStringList{} << "";
    // "pl" must not match as a prefix of another language's tag.
    QTest::newRow("no partial match") << QStringList{"plt", "den"} << "";
}

void TestTranslations::languageChoice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // The available list is alphabetical. The "English before German" and "German before English"
    // rows show that its order has no say.
    QCOMPARE(Translations::chooseLanguage(uiLanguages, {"de", "en", "pl"}), chosen);
}

void TestTranslations::embeddedCatalogues()
{
    // Exactly these three languages, in this order.
    QCOMPARE(Translations::embeddedLanguages(), (QStringList{"de", "en", "pl"}));
    for (const QString &language : Translations::embeddedLanguages()) {
        // Stored compressed, so that no program maps all three in full; read whole.
        const QResource stored(Translations::cataloguePath(language));
        QCOMPARE(stored.compressionAlgorithm(), QResource::ZlibCompression);
        QTranslator translator;
        QVERIFY2(translator.load(Translations::cataloguePath(language)), qPrintable(language));
        // isEmpty() is true for a translator holding no messages, so this catches a catalogue that
        // loads but was compiled empty.
        QVERIFY(!translator.isEmpty());
    }
}

void TestTranslations::catalogueFinished_data()
{
    QTest::addColumn<QString>("language");
    // One data row per language, so a failure names the language in its row tag.
    for (const char *language : {"de", "pl", "en"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::catalogueFinished()
{
    QFETCH(QString, language);
    const QVector<Message> messages
        = readCatalogue(tsPath(sourceDir + QStringLiteral("/translations"), language));
    // Without this check, a file with no messages, or one read with the wrong element names, would
    // pass with no problems.
    QVERIFY(!messages.isEmpty());
    const QStringList problems = catalogueProblems(language, messages);
    // The message gives the total count but lists at most the first 20 problems.
    QVERIFY2(problems.isEmpty(),
        qPrintable(QStringLiteral("%1 problems, first:\n").arg(problems.size())
            + problems.mid(0, 20).join(QLatin1Char('\n'))));
}

// What the refresh script would write now holds the same messages as the committed
// catalogues: none is missing and none is left from texts gone from the sources.
void TestTranslations::cataloguesFollowTheSources()
{
    // The script writes into a temporary folder given through TS_DIR, so the committed catalogues
    // are never overwritten. LUPDATE points it at the lupdate found by the build.
    QTemporaryDir fresh;
    QVERIFY(fresh.isValid());
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(TERVOX3_LUPDATE));
    environment.insert(QStringLiteral("TS_DIR"), fresh.path());
    update.setProcessEnvironment(environment);
    update.start(sourceDir + QStringLiteral("/scripts/update-translations"), QStringList());
    // Waits up to 60 s, so a hung script fails here instead of blocking the run.
    QVERIFY(update.waitForFinished(60000));
    // Both a crash and a non-zero exit fail, with the script's error output as the message.
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
        update.readAllStandardError().constData());
    for (const QString &language : QStringList{"de", "pl", "en"}) {
        const QStringList committed
            = keys(readCatalogue(tsPath(sourceDir + QStringLiteral("/translations"), language)));
        const QStringList current = keys(readCatalogue(tsPath(fresh.path(), language)));
        // Only the sorted keys are compared, so translations and their states may differ. A source
        // text added to or removed from the code shows up as a key present on one side only.
        QCOMPARE(committed, current);
    }
}

void TestTranslations::programsSpeakTheSessionLanguage_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("language");
    // The third column is the language the tool should answer in. An empty value means no
    // catalogue applies, so the answer stays in the source text.
    QTest::newRow("LANGUAGE=pl") << "LANGUAGE"
                                 << "pl"
                                 << "pl";
    QTest::newRow("LANG=de_DE.UTF-8") << "LANG"
                                      << "de_DE.UTF-8"
                                      << "de";
    QTest::newRow("LANGUAGE=fr") << "LANGUAGE"
                                 << "fr"
                                 << "";
}

// The tool's answer to an unknown command, in the language the session asks for.
void TestTranslations::programsSpeakTheSessionLanguage()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, language);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes all four locale variables, so none inherited from the test's own session can outrank
    // the single variable under test.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(variable, value);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    // "nonsense" is no known command, so the tool writes its unknown-command message to standard
    // error.
    tool.start(QStringLiteral(TERVOX3_BINARY_DIR "/tools/tervox3-tool"), {QStringLiteral("nonsense")});
    QVERIFY(tool.waitForFinished(30000));

    QTranslator catalogue;
    // With no language the translator stays empty. translate() then returns an empty string, and
    // the source text becomes the expected answer.
    if (!language.isEmpty())
        QVERIFY(catalogue.load(Translations::cataloguePath(language)));
    const char *source = "unknown command '%1'";
    // The expectation is the catalogue's entry for this context and source text. A catalogue
    // lacking it also falls back to the source text below.
    QString expected = catalogue.translate("ToolCommands", source);
    if (expected.isEmpty())
        expected = QString::fromLatin1(source);
    const QString printed = QString::fromUtf8(tool.readAllStandardError());
    // arg() fills %1 after translation, which works because catalogueFinished requires every
    // translation to keep %1. contains() allows other text around the message.
    QVERIFY2(printed.contains(expected.arg(QStringLiteral("nonsense"))), qPrintable(printed));
}

void TestTranslations::windowFits_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The window at 240 × 320 with the style sheet and the desktop's usual font: every
// tab title fits the tab bar and no read-out or label is cut, on every tab.
void TestTranslations::windowFits()
{
    QFETCH(QString, language);
    QTranslator program;
    QTranslator qt;
    // The program catalogue must load for every language, English included.
    QVERIFY(program.load(Translations::cataloguePath(language)));
    // Qt has no catalogue of its own for English.
    const bool qtLoaded = qt.load(QStringLiteral("qt_") + language, Translations::qtCatalogueFolder());
    QVERIFY(qtLoaded || language == QLatin1String("en"));
    // Installed before MainDialog is built, so its texts come out in the row's language.
    QCoreApplication::installTranslator(&program);
    QCoreApplication::installTranslator(&qt);
    // Kept so the scope guard can restore the platform font for the next row.
    const QFont platformFont = QApplication::font();
    QFont desktopFont = platformFont;
    // Only the point size changes, to 9; family and other attributes stay those of the platform
    // font.
    desktopFont.setPointSize(9);
    QApplication::setFont(desktopFont);
    AppStartup::applyFont();
    QVERIFY(AppStartup::applyStyleSheet(*qApp, QDir::tempPath() + QStringLiteral("/no-such-dir")));
    // The guard runs at every return, including the early return of a failed QVERIFY or QCOMPARE.
    // So a failing row leaves no translator, font or style sheet behind for the next one.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&program);
        QApplication::setFont(platformFont);
        qApp->setStyleSheet(QString());
    });

    MainDialog window;
    // The size is set once and checked again after each line, so a layout that would grow the
    // window counts as a failure rather than hiding a cut.
    window.resize(240, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
    // Each mode's name, four and twelve cells; all with per-cell data, so four tabs.
    const QStringList lines{StatusLines::balancingLine, StatusLines::fullBalanceLine,
        StatusLines::withHeader(QStringLiteral("#04D07____B1")),
        StatusLines::twelveCellBalancingLine};
    for (const QString &line : lines) {
        // parseData is called through the meta-object system by name, so invokeMethod returns
        // false if the window has no such slot or invokable.
        QVERIFY(QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, line)));
        QCOMPARE(window.size(), QSize(240, 320));
        // Every line used here carries per-cell data, so the tab count stays at four for all of
        // them.
        QCOMPARE(tabs->count(), 4);
        // The titles are those of the catalogue.
        if (language != QLatin1String("en"))
            QCOMPARE(tabs->tabText(0), program.translate("MainDialog", "Data"));
        // The tab bar's wanted width must not exceed the tab widget's width, so no tab title is
        // cut or scrolled away.
        QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->width(),
            qPrintable(QStringLiteral("tabs %1 px wide in %2 px")
                           .arg(tabs->tabBar()->sizeHint().width())
                           .arg(tabs->width())));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Only the current tab's page is visible, and cutLabels skips hidden labels.
            // processEvents lets the newly shown page lay out before its widths are read.
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            const QStringList cut = cutLabels(*tabs->widget(tab));
            QVERIFY2(cut.isEmpty(),
                qPrintable(line.left(12) + QLatin1Char(' ') + tabs->tabText(tab)
                    + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
        }
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
