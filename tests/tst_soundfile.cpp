/*
 * Checks how SoundFile chooses a sound file. The fake tree built in initTestCase fixes the rows'
 * expectations. eventSoundPath looks in the application folder first, then in each data folder in
 * the order given. Within one folder, the file for the chosen language ("<name>_<lang>.wav") is
 * taken before the plain one. When nothing is found, the path of the plain file in the application
 * folder is returned. Returned paths use native separators. The last test runs
 * Translations::install under different session locales while the system country stays Germany, so
 * the file suffix has to follow the chosen language.
 */
#include "soundfile.h"
#include "testsupport.h"
#include "translations.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

// initMain runs before the application object exists, so the locale pinned there is the one Qt
// reads as the system locale.
class TestSoundFile : public QObject
{
    Q_OBJECT

public:
    // The system says Germany; the program may speak another language. Qt takes the
    // system's country from LANGUAGE when that is set, as the tests' runner sets it.
    static void initMain()
    {
        qunsetenv("LANGUAGE");
        TestSupport::pinGermanSystemLocale();
    }

private slots:
    void initTestCase();
    void eventSoundPath_data();
    void eventSoundPath();
    void userSoundPath_data();
    void userSoundPath();
    void dataFoldersFollowTheSystemDataLocations();
    void languageSuffix_data();
    void languageSuffix();
    void eventSoundFollowsTheChosenLanguage_data();
    void eventSoundFollowsTheChosenLanguage();

private:
    QString appDir() const { return root.filePath(QStringLiteral("bin")); }
    QString userData() const { return root.filePath(QStringLiteral("home/sounds")); }
    QString systemData() const { return root.filePath(QStringLiteral("usr/sounds")); }
    // The order matters: the user's folder is searched before the system's.
    QStringList dataFolders() const { return {userData(), systemData()}; }

    // Every file created in initTestCase lives under this directory and is removed with it when
    // the test object is destroyed.
    QTemporaryDir root;
};

// Beside the executable: "end" in Polish and plain, "aborted" plain. In the user's
// data folder: "error" plain and the user's sound. In the system's data folder: every
// event sound plain, "aborted" and "error" also in German.
void TestSoundFile::initTestCase()
{
    QVERIFY(root.isValid());
    const QMap<QString, QStringList> files {
        {appDir(), {"end_pl.wav", "end.wav", "aborted.wav"}},
        {userData(), {"error.wav", "t3_mp3.wav"}},
        {systemData(),
            {"end.wav", "aborted.wav", "aborted_de.wav", "error.wav", "error_de.wav",
                "t3_mp3.wav"}},
    };
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QVERIFY(QDir().mkpath(it.key()));
        for (const QString &name : it.value()) {
            QFile file(QDir(it.key()).filePath(name));
            // Opening for writing creates an empty file; only the file's existence matters to the
            // lookup.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
}

void TestSoundFile::eventSoundPath_data()
{
    QTest::addColumn<QString>("soundName");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("withDataFolders");
    QTest::addColumn<QString>("folder"); // "app", "user" or "system"
    QTest::addColumn<QString>("fileName");

    QTest::newRow("application folder, localised") << "end"
                                                   << "pl" << true << "app"
                                                   << "end_pl.wav";
    QTest::newRow("application folder, plain") << "end"
                                               << "fr" << true << "app"
                                               << "end.wav";
    // A folder's rank comes before the language: the plain file in the application folder beats
    // "aborted_de.wav" in a later folder.
    QTest::newRow("application folder's plain file wins over a localised installed one")
        << "aborted"
        << "de" << true << "app"
        << "aborted.wav";
    QTest::newRow("user's data folder when the application folder has none")
        << "error"
        << "fr" << true << "user"
        << "error.wav";
    QTest::newRow("user's plain file wins over the system's localised one")
        << "error"
        << "de" << true << "user"
        << "error.wav";
    // With no data folders and no "error" file beside the executable, the fallback path is
    // returned even though that file does not exist.
    QTest::newRow("nothing found names the application folder's plain file")
        << "error"
        << "pl" << false << "app"
        << "error.wav";
    // An unknown sound name gets the same fallback path as a sound that is not found.
    QTest::newRow("unknown sound") << "alarm"
                                   << "de" << true << "app"
                                   << "alarm.wav";
}

void TestSoundFile::eventSoundPath()
{
    QFETCH(QString, soundName);
    QFETCH(QString, language);
    QFETCH(bool, withDataFolders);
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    const QMap<QString, QString> folders {
        {"app", appDir()}, {"user", userData()}, {"system", systemData()}};
    const QString path = SoundFile::eventSoundPath(
        appDir(), withDataFolders ? dataFolders() : QStringList(), soundName, language);
    // The folder key selects which fake directory the expected file should come from.
    QCOMPARE(path, QDir::toNativeSeparators(QDir(folders.value(folder)).filePath(fileName)));
}

void TestSoundFile::userSoundPath_data()
{
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QString>("expected");
    // The system folder is listed first here, so its copy wins even though the user's folder also
    // has the file.
    QTest::newRow("first data folder that has it")
        << QStringList {systemData(), userData()} << systemData();
    // With no data folders, the path beside the executable is returned although no such file
    // exists.
    QTest::newRow("not installed anywhere") << QStringList() << appDir();
}

void TestSoundFile::userSoundPath()
{
    QFETCH(QStringList, data);
    QFETCH(QString, expected);
    QCOMPARE(SoundFile::userSoundPath(appDir(), data),
        QDir::toNativeSeparators(QDir(expected).filePath(QStringLiteral("t3_mp3.wav"))));

    // Beside the executable it wins, as the event sounds do.
    QFile own(QDir(appDir()).filePath(QStringLiteral("t3_mp3.wav")));
    QVERIFY(own.open(QIODevice::WriteOnly));
    QCOMPARE(SoundFile::userSoundPath(appDir(), data), QDir::toNativeSeparators(own.fileName()));
    // The file is removed so the next data row starts without a sound beside the executable.
    own.remove();
}

void TestSoundFile::dataFoldersFollowTheSystemDataLocations()
{
    const QStringList locations
        = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QStringList folders = SoundFile::dataFolders();
    // There is one sound folder per generic data location, in the same order.
    QCOMPARE(folders.size(), locations.size());
    for (int i = 0; i < folders.size(); ++i)
        QCOMPARE(folders.at(i), locations.at(i) + QStringLiteral("/tervox3-monitor/sounds"));
    // The package installs into /usr/share, found after the user's own data folder.
    QVERIFY(folders.contains(QStringLiteral("/usr/share/tervox3-monitor/sounds")));
    // A positive index means at least one location, the user's own, is searched before the
    // packaged folder.
    QVERIFY(folders.indexOf(QStringLiteral("/usr/share/tervox3-monitor/sounds")) > 0);
}

void TestSoundFile::languageSuffix_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Polish") << "pl"
                            << "_pl";
    QTest::newRow("German") << "de"
                            << "_de";
    QTest::newRow("English") << "en" << QString();
    QTest::newRow("none chosen") << QString() << QString();
    // A language with no catalogue gets no suffix, just as English does.
    QTest::newRow("no catalogue") << "fr" << QString();
}

void TestSoundFile::languageSuffix()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    QCOMPARE(SoundFile::languageSuffix(language), suffix);
}

void TestSoundFile::eventSoundFollowsTheChosenLanguage_data()
{
    QTest::addColumn<QString>("locale"); // the one the session asks for
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Polish in Germany") << "pl_PL"
                                       << "end_pl.wav";
    QTest::newRow("German") << "de_DE"
                            << "end_de.wav";
    QTest::newRow("English in Germany") << "en_US"
                                        << "end.wav";
    // No French catalogue exists, so the texts stay English and the plain file is chosen.
    QTest::newRow("French: English texts") << "fr_FR"
                                           << "end.wav";
}

// A Pole in Germany hears the Polish sound the window's texts speak, not the German
// one of the country.
void TestSoundFile::eventSoundFollowsTheChosenLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, fileName);
    // Depends on the German system locale pinned in initMain.
    QCOMPARE(QLocale::system().country(), QLocale::Germany);
    // The first generic data location is the writable one, and dataFolders lists it first, so
    // these files are found by eventSound.
    const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tervox3-monitor/sounds");
    QVERIFY(QDir().mkpath(installed));
    for (const char *name : {"end.wav", "end_pl.wav", "end_de.wav"}) {
        QFile file(QDir(installed).filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The requested locale is the default only while Translations::install runs, then it is reset
    // to C. The lookup must therefore rely on what install chose, not on the default locale or the
    // German country.
    QLocale::setDefault(QLocale(locale));
    Translations::install(*QCoreApplication::instance());
    QLocale::setDefault(QLocale::c());
    QCOMPARE(SoundFile::eventSound(QStringLiteral("end")),
        QDir::toNativeSeparators(QDir(installed).filePath(fileName)));
}

QTEST_GUILESS_MAIN(TestSoundFile)
#include "tst_soundfile.moc"
