#include "soundmodule.h"
#include "soundplayer.h"

#include <QtTest>

class TestSoundModule : public QObject
{
    Q_OBJECT

private slots:
    void loadsThePlayerBesideTheProgram();
    void missingModuleLeavesTheMonitorSilent();
};

// The build puts the module beside the monitor's executable, in the build folder.
void TestSoundModule::loadsThePlayerBesideTheProgram()
{
    SoundModule module(QStringLiteral(TERVOX3_BINARY_DIR));
    QVERIFY(!module.loadedPlayer());
    SoundPlayer *player = module.player();
    QVERIFY(player);
    QCOMPARE(module.loadedPlayer(), player);
    QCOMPARE(module.player(), player);
    // Whatever the machine has, the answer is kept: both calls agree.
    QCOMPARE(player->outputExists(), player->outputExists());
    player->stop();
}

void TestSoundModule::missingModuleLeavesTheMonitorSilent()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    SoundModule module(empty.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sounds: ")));
    QVERIFY(!module.player());
    // Tried once: the second call does not try again.
    QVERIFY(!module.player());
    QVERIFY(!module.loadedPlayer());
}

QTEST_GUILESS_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
