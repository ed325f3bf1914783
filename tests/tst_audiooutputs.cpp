/*
 * Tests that AudioOutputs asks its given question only when an answer is first needed, keeps that
 * answer for later calls, and asks again only after forget().
 */
#include "audiooutputs.h"

#include <QtTest>

class TestAudioOutputs : public QObject
{
    Q_OBJECT

private slots:
    void asksOnceAndKeepsTheAnswer_data();
    void asksOnceAndKeepsTheAnswer();
    void asksAgainAfterForgetting();
};

void TestAudioOutputs::asksOnceAndKeepsTheAnswer_data()
{
    QTest::addColumn<bool>("systemAnswer");
    QTest::newRow("an output") << true;
    QTest::newRow("no output") << false;
}

void TestAudioOutputs::asksOnceAndKeepsTheAnswer()
{
    QFETCH(bool, systemAnswer);
    int questions = 0;
    AudioOutputs outputs([&] {
        ++questions;
        return systemAnswer;
    });
    // Nothing is asked at construction: known() is false and the count stays at zero until the
    // first exist().
    QVERIFY(!outputs.known());
    QCOMPARE(questions, 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(outputs.exist(), systemAnswer);
    QCOMPARE(questions, 1);
    QVERIFY(outputs.known());
}

void TestAudioOutputs::asksAgainAfterForgetting()
{
    bool deviceThere = false;
    int questions = 0;
    AudioOutputs outputs([&] {
        ++questions;
        return deviceThere;
    });
    QVERIFY(!outputs.exist());
    deviceThere = true; // plugged in: the kept answer is still the old one
    QVERIFY(!outputs.exist());
    outputs.forget();
    QVERIFY(!outputs.known());
    // After forget(), the next exist() asks again and sees the plugged-in device, which makes two
    // questions in all.
    QVERIFY(outputs.exist());
    QCOMPARE(questions, 2);
}

QTEST_GUILESS_MAIN(TestAudioOutputs)
#include "tst_audiooutputs.moc"
