#include "soundfile.h"

#include <QtTest>

class TestSoundFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventSoundPath_data();
    void eventSoundPath();
    void userSoundPath();

private:
    QTemporaryDir dir;
};

void TestSoundFile::initTestCase()
{
    QVERIFY(dir.isValid());
    // Only the Polish "end" and the plain "aborted" variants exist.
    for (const char *name : {"end_pl.wav", "end.wav", "aborted.wav"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestSoundFile::eventSoundPath_data()
{
    QTest::addColumn<QString>("soundName");
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("Poland, localised file exists") << "end" << QLocale::Poland << "end_pl.wav";
    QTest::newRow("France, no suffix") << "end" << QLocale::France << "end.wav";
    QTest::newRow("Germany falls back") << "end" << QLocale::Germany << "end.wav";
    QTest::newRow("Poland falls back") << "aborted" << QLocale::Poland << "aborted.wav";
    QTest::newRow("no file at all still names the plain file")
        << "error" << QLocale::Germany << "error.wav";
}

void TestSoundFile::eventSoundPath()
{
    QFETCH(QString, soundName);
    QFETCH(QLocale::Country, country);
    QFETCH(QString, fileName);
    const QString path = SoundFile::eventSoundPath(dir.path(), soundName, country);
    QCOMPARE(path, QDir::toNativeSeparators(dir.filePath(fileName)));
    // A path in native separators: on this platform it must name a reachable place.
    QCOMPARE(QFileInfo(QDir::fromNativeSeparators(path)).dir().path(), dir.path());
}

void TestSoundFile::userSoundPath()
{
    QCOMPARE(SoundFile::userSoundPath(dir.path()),
        QDir::toNativeSeparators(dir.filePath(QStringLiteral("t3_mp3.wav"))));
    QCOMPARE(SoundFile::languageSuffix(QLocale::Poland), QStringLiteral("_pl"));
    QCOMPARE(SoundFile::languageSuffix(QLocale::Germany), QStringLiteral("_de"));
    QCOMPARE(SoundFile::languageSuffix(QLocale::France), QString());
}

QTEST_GUILESS_MAIN(TestSoundFile)
#include "tst_soundfile.moc"
