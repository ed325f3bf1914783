#include "ekrandata.h"
#include "tervox3data.h"

#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

namespace {

const QString emptyCells = QStringLiteral(",0000,0").repeated(12);

// Status lines of the recorded processes; the four-cell ones lack their twelve empty cells.
const QString balancingFirst
    = QStringLiteral("#04B07____B1,00000,13369,00000,193,00000,00000,3345,0,3340,0,3341,0,3343,0")
    + emptyCells;
const QString chargeFullBalance
    = QStringLiteral("#04C07____B2,03520,13941,02296,197,02003,00051,3483,0,3484,0,3483,0,3502,:")
    + emptyCells;
const QString chargeEnd
    = QStringLiteral("#04C07__EEB2,03794,14584,00247,195,02069,00064,3649,0,3651,0,3650,0,3644,0")
    + emptyCells;
const QString dischargeEnd
    = QStringLiteral("#04D07__M__1,00303,12980,02294,196,00173,00000,0000,0,0000,0,0000,0,0000,0")
    + emptyCells;
const QString twelveCellsBalancing = QStringLiteral(
    "#12C07____B4,00635,41581,24998,304,03774,00088,3464,0,3456,0,3458,0,3456,0,3457,0,3460,0,"
    "3463,0,3461,0,3460,0,3464,0,3466,0,3474,1,0000,0,0000,0,0000,0,0000,0");
const QString nimhEnd = QStringLiteral(
    "#08C01__EE_4,03556,11515,01995,000,01758,00723,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");
// Energy counted in tens of mAh (flag2 '1'): 10000 stands for 100000 mAh.
const QString energyInTens
    = QStringLiteral("#04D07_1___1,00303,12980,02294,196,10000,00000,0000,0,0000,0,0000,0,0000,0")
    + emptyCells;
const QString noCells = QStringLiteral(
    "#00D07_____1,00010,13364,00100,193,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");

const QStringList labelNames = { "dataType", "dataMode", "dataVoltage", "dataCurrent",
    "dataBalancer", "dataTemp", "dataBalancerPower", "dataResistance", "dataTime", "dataEnergy" };

Tervox3Data parsed(const QString& line)
{
    Tervox3Data data;
    if (!data.parse(line))
        qFatal("test line does not parse: %s", qPrintable(line));
    return data;
}

QStringList texts(const EkranData& screen)
{
    QStringList result;
    for (const QString& name : labelNames)
        result << screen.findChild<QLabel*>(name)->text();
    return result;
}

QString voltageText(const EkranData& screen)
{
    return screen.findChild<QLabel*>(QStringLiteral("dataVoltage"))->text();
}

QString degrees(const char* number)
{
    return QLatin1String(number) + QChar(0x00B0) + QLatin1Char('C');
}

} // namespace

class TestEkranData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void form();
    void rows_data();
    void rows();
    void showsRecord_data();
    void showsRecord();
    void oneCellVoltage_data();
    void oneCellVoltage();
    void switchingOneCellChangesOnlyTheVoltage();
    void oneCellModeStaysForLaterRecords();
};

void TestEkranData::init()
{
    QLocale::setDefault(QLocale::c());
}

void TestEkranData::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

void TestEkranData::form()
{
    EkranData screen(nullptr);
    QCOMPARE(screen.objectName(), QStringLiteral("ekranData"));
    QCOMPARE(screen.windowTitle(), QStringLiteral("Tervox 3"));
    QCOMPARE(screen.size(), QSize(240, 300));
    QCOMPARE(texts(screen),
        QStringList({ "---", "---", "00.00V", "00.00A", "-----", "--.-", "", "--.-", "00:00:00",
            "00.000Ah" }));

    // The black panel fills the screen, with the read-outs on it.
    auto* panel = screen.findChild<QWidget*>(QStringLiteral("dataTlo"));
    QVERIFY(panel);
    QCOMPARE(screen.layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(screen.layout()->count(), 1);
    QCOMPARE(screen.layout()->itemAt(0)->widget(), panel);
    QCOMPARE(screen.layout()->contentsMargins(), QMargins());
    QCOMPARE(screen.layout()->spacing(), 0);
    auto* rowsLayout = qobject_cast<QVBoxLayout*>(panel->layout());
    QVERIFY(rowsLayout);
    QCOMPARE(rowsLayout->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(rowsLayout->spacing(), 0);
    QCOMPARE(rowsLayout->contentsMargins().top(), 0);
    QCOMPARE(rowsLayout->contentsMargins().bottom(), 0);
    QCOMPARE(rowsLayout->count(), 7);
    for (int index : { 0, 6 }) {
        QSpacerItem* spacer = rowsLayout->itemAt(index)->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(20, 40));
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    }
}

void TestEkranData::rows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    QTest::newRow("type") << 1 << "horizontalLayout_6"
                          << "dataType"
                          << "dataMode";
    QTest::newRow("voltage") << 2 << "horizontalLayout_5"
                             << "dataVoltage"
                             << "dataCurrent";
    QTest::newRow("balancer") << 3 << "horizontalLayout_4"
                              << "dataBalancer"
                              << "dataTemp";
    QTest::newRow("balancing level") << 4 << "horizontalLayout_3"
                                     << "dataBalancerPower"
                                     << "dataResistance";
    QTest::newRow("time") << 5 << "horizontalLayout"
                          << "dataTime"
                          << "dataEnergy";
}

void TestEkranData::rows()
{
    QFETCH(int, index);
    QFETCH(QString, layout);
    QFETCH(QString, left);
    QFETCH(QString, right);

    EkranData screen(nullptr);
    auto* panel = screen.findChild<QWidget*>(QStringLiteral("dataTlo"));
    QLayout* row = panel->layout()->itemAt(index)->layout();
    QVERIFY(row);
    QCOMPARE(row->objectName(), layout);
    QCOMPARE(row->count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* label = qobject_cast<QLabel*>(row->itemAt(i)->widget());
        QVERIFY(label);
        QCOMPARE(label->objectName(), i == 0 ? left : right);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(static_cast<QBoxLayout*>(row)->stretch(i), 0);
    }
}

void TestEkranData::showsRecord_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);

    QTest::newRow("start-up record")
        << c << QString()
        << QStringList { "-----", "-----", " 0.00 V", " 0.00 A", "-----", degrees("--.- "), "",
               "Ri -.---", "00:00:00", "0.000Ah" };
    QTest::newRow("balancing, first line")
        << c << balancingFirst
        << QStringList { " 4xLiFe", "Balancing", "13.37 V", " 0.00 A", "5 mV", degrees("19.3 "),
               "B: 0 %", "Ri -.---", "00:00:00", "0.000Ah" };
    QTest::newRow("balancing, first line, decimal comma")
        << german << balancingFirst
        << QStringList { " 4xLiFe", "Balancing", "13,37 V", " 0,00 A", "5 mV", degrees("19,3 "),
               "B: 0 %", "Ri -,---", "00:00:00", "0,000Ah" };
    QTest::newRow("charge, full balancing level")
        << c << chargeFullBalance
        << QStringList { " 4xLiFe", "Charge", "13.94 V", " 2.30 A", "19 mV", degrees("19.7 "),
               "B: 100 %", "Ri 0.051", "00:58:40", "2.003Ah" };
    QTest::newRow("charge, completed")
        << c << chargeEnd
        << QStringList { " 4xLiFe", "Charge", "14.58 V", " 0.25 A", "7 mV", degrees("19.5 "),
               "B: 0 %", "Ri 0.064", "01:03:14", "2.069Ah" };
    QTest::newRow("discharge, aborted")
        << c << dischargeEnd
        << QStringList { " 4xLiFe", "Discharge", "12.98 V", "-2.29 A", "-----", degrees("19.6 "),
               "", "Ri -.---", "00:05:03", "0.173Ah" };
    QTest::newRow("discharge, aborted, decimal comma")
        << german << dischargeEnd
        << QStringList { " 4xLiFe", "Discharge", "12,98 V", "-2,29 A", "-----", degrees("19,6 "),
               "", "Ri -,---", "00:05:03", "0,173Ah" };
    QTest::newRow("twelve cells balancing")
        << c << twelveCellsBalancing
        << QStringList { "12xLiFe", "Charge", "41.58 V", "25.00 A", "18 mV", degrees("30.4 "),
               "B: 10 %", "Ri 0.088", "00:10:35", "3.774Ah" };
    QTest::newRow("NiMh without temperature")
        << c << nimhEnd
        << QStringList { " 8xNiMh", "Charge", "11.52 V", " 2.00 A", "-----", degrees("--.- "), "",
               "Ri 0.723", "00:59:16", "1.758Ah" };
    QTest::newRow("NiMh without temperature, decimal comma")
        << german << nimhEnd
        << QStringList { " 8xNiMh", "Charge", "11,52 V", " 2,00 A", "-----", degrees("--,- "), "",
               "Ri 0,723", "00:59:16", "1,758Ah" };
    QTest::newRow("energy in tens of mAh")
        << c << energyInTens
        << QStringList { " 4xLiFe", "Discharge", "12.98 V", "-2.29 A", "-----", degrees("19.6 "),
               "", "Ri -.---", "00:05:03", "100.00Ah" };
    QTest::newRow("no cells") << c << noCells
                              << QStringList { "-----", "Discharge", "13.36 V", "-0.10 A", "-----",
                                     degrees("19.3 "), "", "Ri -.---", "00:00:10", "0.000Ah" };
}

void TestEkranData::showsRecord()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, line);

    QLocale::setDefault(locale);
    EkranData screen(nullptr);
    // A record that sets every label first, so each one must be rewritten.
    Tervox3Data previous = parsed(chargeFullBalance);
    screen.updateData(previous);

    Tervox3Data data = line.isEmpty() ? Tervox3Data() : parsed(line);
    screen.updateData(data);
    QTEST(texts(screen), "expected");
}

void TestEkranData::oneCellVoltage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fromRecord");
    QTest::addColumn<QString>("fromSwitch");

    const QLocale c = QLocale::c();
    QTest::newRow("four cells") << c << balancingFirst << "3.342 Vc"
                                << "3.342 Vc";
    QTest::newRow("four cells, decimal comma")
        << QLocale(QLocale::German, QLocale::Germany) << balancingFirst << "3,342 Vc"
        << "3,342 Vc";
    // 13371 mV over 4 cells is 3342.75 mV: the record divides in floating point,
    // the switch uses the remembered integer mean of 3342 mV.
    QTest::newRow("integer mean differs")
        << c << QString(balancingFirst).replace(QLatin1String("13369"), QLatin1String("13371"))
        << "3.343 Vc"
        << "3.342 Vc";
    QTest::newRow("twelve cells") << c << twelveCellsBalancing << "3.465 Vc"
                                  << "3.465 Vc";
    QTest::newRow("no cells") << c << noCells << "0.000 Vc"
                              << "0.000 Vc";
}

void TestEkranData::oneCellVoltage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, line);

    QLocale::setDefault(locale);
    Tervox3Data data = parsed(line);

    EkranData shownInOneCellMode(nullptr);
    shownInOneCellMode.setJednaCela(true);
    shownInOneCellMode.updateData(data);
    QTEST(voltageText(shownInOneCellMode), "fromRecord");

    EkranData switchedAfterwards(nullptr);
    switchedAfterwards.updateData(data);
    switchedAfterwards.setJednaCela(true);
    QTEST(voltageText(switchedAfterwards), "fromSwitch");
}

void TestEkranData::switchingOneCellChangesOnlyTheVoltage()
{
    EkranData screen(nullptr);
    Tervox3Data data = parsed(chargeEnd);
    screen.updateData(data);
    const QStringList before = texts(screen);
    QCOMPARE(before.at(2), QStringLiteral("14.58 V"));

    screen.setJednaCela(true);
    QStringList after = texts(screen);
    QCOMPARE(after.takeAt(2), QStringLiteral("3.646 Vc"));
    QStringList expectedOthers = before;
    expectedOthers.removeAt(2);
    QCOMPARE(after, expectedOthers);

    screen.setJednaCela(false);
    QCOMPARE(texts(screen), before);
}

void TestEkranData::oneCellModeStaysForLaterRecords()
{
    EkranData screen(nullptr);
    Tervox3Data startUp;
    screen.updateData(startUp);
    QCOMPARE(voltageText(screen), QStringLiteral(" 0.00 V"));
    screen.setJednaCela(true);
    QCOMPARE(voltageText(screen), QStringLiteral("0.000 Vc"));

    Tervox3Data data = parsed(chargeEnd);
    screen.updateData(data);
    QCOMPARE(voltageText(screen), QStringLiteral("3.646 Vc"));
    data = parsed(balancingFirst);
    screen.updateData(data);
    QCOMPARE(voltageText(screen), QStringLiteral("3.342 Vc"));
}

QTEST_MAIN(TestEkranData)
#include "tst_ekrandata.moc"
