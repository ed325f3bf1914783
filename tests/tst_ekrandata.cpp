/*
 * Checks the data screen, EkranData, which shows ten read-outs from one charger record. The tests
 * cover its widget tree, its label texts for status lines parsed by StatusLines, and the one-cell
 * mode switched by setJednaCela. The system locale is pinned to German before the application
 * starts, while each test sets the default locale, normally C. That way the tests can tell which
 * of the two locales a text follows. texts() reads the labels in the fixed order of labelNames,
 * and every expected list follows that order.
 */
#include "ekrandata.h"
#include "statuslines.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QtTest>

namespace {

using StatusLines::balancingLine;
using StatusLines::chargeEndLine;
using StatusLines::dischargeEndLine;
using StatusLines::fullBalanceLine;
using StatusLines::nimhEndLine;
using StatusLines::parsed;
using StatusLines::twelveCellBalancingLine;

// Energy counted in tens of mAh (flag2 '1'): 10000 stands for 100000 mAh. The
// twelve unused cell pairs follow the four cells.
const QString energyInTens
    = QStringLiteral("#04D07_1___1,00303,12980,02294,196,10000,00000,0000,0,0000,0,0000,0,0000,0")
    + QStringLiteral(",0000,0").repeated(12);
// Used wherever a record without cells is needed: the type reads ----- and the one-cell voltage
// reads 0.000 Vc.
const QString noCells = QStringLiteral(
    "#00D07_____1,00010,13364,00100,193,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,"
    "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0");

// The order is fixed: index 2 is the voltage label, which the one-cell tests pick out by position.
const QStringList labelNames = {"dataType", "dataMode", "dataVoltage", "dataCurrent",
    "dataBalancer", "dataTemp", "dataBalancerPower", "dataResistance", "dataTime", "dataEnergy"};

// Reads every label in labelNames order; each name must exist on the screen.
QStringList texts(const EkranData &screen)
{
    QStringList result;
    for (const QString &name : labelNames)
        result << screen.findChild<QLabel *>(name)->text();
    return result;
}

QString voltageText(const EkranData &screen)
{
    return screen.findChild<QLabel *>(QStringLiteral("dataVoltage"))->text();
}

// Builds a temperature text as number, degree sign and C. Callers pass the number with the
// trailing space the screen writes.
QString degrees(const char *number)
{
    return QLatin1String(number) + QChar(0x00B0) + QLatin1Char('C');
}

} // namespace

class TestEkranData : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before the application object exists, so the system locale is
    // German for the whole run.
    static void initMain() { TestSupport::pinGermanSystemLocale(); }

private slots:
    void initTestCase();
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

void TestEkranData::initTestCase()
{
    // The dash texts expected below rely on the system locale using a decimal comma.
    QCOMPARE(QString(QLocale::system().decimalPoint()), QStringLiteral(","));
}

void TestEkranData::init()
{
    // Each test starts under C; rows that want German set it themselves after this.
    QLocale::setDefault(QLocale::c());
}

void TestEkranData::cleanupTestCase()
{
    // Puts the default back to the system locale once all tests have run.
    QLocale::setDefault(QLocale::system());
}

void TestEkranData::form()
{
    EkranData screen(nullptr);
    QCOMPARE(screen.objectName(), QStringLiteral("ekranData"));
    QCOMPARE(screen.windowTitle(), QStringLiteral("Tervox 3"));
    QCOMPARE(screen.size(), QSize(240, 300));
    // These are the form's texts before any record. They differ from what a default record
    // produces: the start-up row of showsRecord expects " 0.00 V" where the form shows "00.00V".
    QCOMPARE(texts(screen),
        QStringList({"---", "---", "00.00V", "00.00A", "-----", "--.-", "", "--.-", "00:00:00",
            "00.000Ah"}));

    // The black panel fills the screen, with the read-outs on it.
    auto *panel = screen.findChild<QWidget *>(QStringLiteral("dataTlo"));
    QVERIFY(panel);
    QCOMPARE(screen.layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(screen.layout()->count(), 1);
    QCOMPARE(screen.layout()->itemAt(0)->widget(), panel);
    QCOMPARE(screen.layout()->contentsMargins(), QMargins());
    QCOMPARE(screen.layout()->spacing(), 0);
    auto *rowsLayout = qobject_cast<QVBoxLayout *>(panel->layout());
    QVERIFY(rowsLayout);
    QCOMPARE(rowsLayout->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(rowsLayout->spacing(), 0);
    QCOMPARE(rowsLayout->contentsMargins().top(), 0);
    QCOMPARE(rowsLayout->contentsMargins().bottom(), 0);
    // Left and right keep the style's margin.
    const int styleMargin
        = panel->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, panel);
    QVERIFY(styleMargin > 0);
    QCOMPARE(rowsLayout->contentsMargins().left(), styleMargin);
    QCOMPARE(rowsLayout->contentsMargins().right(),
        panel->style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, panel));
    // Seven items: a spacer at each end, with the five label rows between them at indexes 1 to 5,
    // which rows_data uses.
    QCOMPARE(rowsLayout->count(), 7);
    for (int index : {0, 6}) {
        QSpacerItem *spacer = rowsLayout->itemAt(index)->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(20, 40));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    }
}

// Each row gives the item index in the panel's column, the box layout expected there, and its left
// and right labels.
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
    auto *panel = screen.findChild<QWidget *>(QStringLiteral("dataTlo"));
    // The index counts the top spacer, so the first label row is item 1.
    QLayout *row = panel->layout()->itemAt(index)->layout();
    QVERIFY(row);
    QCOMPARE(row->objectName(), layout);
    QCOMPARE(row->count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto *label = qobject_cast<QLabel *>(row->itemAt(i)->widget());
        QVERIFY(label);
        QCOMPARE(label->objectName(), i == 0 ? left : right);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // Every row is a box layout, so the cast serves to read each item's stretch, which must be
        // 0.
        QCOMPARE(static_cast<QBoxLayout *>(row)->stretch(i), 0);
    }
}

void TestEkranData::showsRecord_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);

    // The numbers follow the default locale; the dashes of a missing reading take the
    // system locale's decimal comma even under "C".
    QTest::newRow("start-up record")
        << c << QString()
        << QStringList {"-----", "-----", " 0.00 V", " 0.00 A", "-----", degrees("--,- "), "",
               "Ri -,---", "00:00:00", "0.000Ah"};
    QTest::newRow("balancing, first line")
        << c << balancingLine
        << QStringList {" 4xLiFe", "Balancing", "13.37 V", " 0.00 A", "5 mV", degrees("19.3 "),
               "B: 0 %", "Ri -,---", "00:00:00", "0.000Ah"};
    QTest::newRow("balancing, first line, decimal comma")
        << german << balancingLine
        << QStringList {" 4xLiFe", "Balancing", "13,37 V", " 0,00 A", "5 mV", degrees("19,3 "),
               "B: 0 %", "Ri -,---", "00:00:00", "0,000Ah"};
    QTest::newRow("charge, full balancing level")
        << c << fullBalanceLine
        << QStringList {" 4xLiFe", "Charge", "13.94 V", " 2.30 A", "19 mV", degrees("19.7 "),
               "B: 100 %", "Ri 0.051", "00:58:40", "2.003Ah"};
    QTest::newRow("charge, completed")
        << c << chargeEndLine
        << QStringList {" 4xLiFe", "Charge", "14.58 V", " 0.25 A", "7 mV", degrees("19.5 "),
               "B: 0 %", "Ri 0.064", "01:03:14", "2.069Ah"};
    QTest::newRow("discharge, aborted")
        << c << dischargeEndLine
        << QStringList {" 4xLiFe", "Discharge", "12.98 V", "-2.29 A", "-----", degrees("19.6 "), "",
               "Ri -,---", "00:05:03", "0.173Ah"};
    QTest::newRow("discharge, aborted, decimal comma")
        << german << dischargeEndLine
        << QStringList {" 4xLiFe", "Discharge", "12,98 V", "-2,29 A", "-----", degrees("19,6 "), "",
               "Ri -,---", "00:05:03", "0,173Ah"};
    QTest::newRow("twelve cells balancing")
        << c << twelveCellBalancingLine
        << QStringList {"12xLiFe", "Charge", "41.58 V", "25.00 A", "18 mV", degrees("30.4 "),
               "B: 10 %", "Ri 0.088", "00:10:35", "3.774Ah"};
    // With no temperature reading the temperature falls back to dashes with the system locale's
    // comma, even under C.
    QTest::newRow("NiMh without temperature")
        << c << nimhEndLine
        << QStringList {" 8xNiMh", "Charge", "11.52 V", " 2.00 A", "-----", degrees("--,- "), "",
               "Ri 0.723", "00:59:16", "1.758Ah"};
    QTest::newRow("NiMh without temperature, decimal comma")
        << german << nimhEndLine
        << QStringList {" 8xNiMh", "Charge", "11,52 V", " 2,00 A", "-----", degrees("--,- "), "",
               "Ri 0,723", "00:59:16", "1,758Ah"};
    // 10000 counted in tens is 100000 mAh, which is shown with two decimals as 100.00Ah instead of
    // three.
    QTest::newRow("energy in tens of mAh")
        << c << energyInTens
        << QStringList {" 4xLiFe", "Discharge", "12.98 V", "-2.29 A", "-----", degrees("19.6 "), "",
               "Ri -,---", "00:05:03", "100.00Ah"};
    QTest::newRow("no cells") << c << noCells
                              << QStringList {"-----", "Discharge", "13.36 V", "-0.10 A", "-----",
                                     degrees("19.3 "), "", "Ri -,---", "00:00:10", "0.000Ah"};
}

void TestEkranData::showsRecord()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, line);

    QLocale::setDefault(locale);
    EkranData screen(nullptr);
    // A record that sets every label first, so each one must be rewritten.
    Tervox3Data previous = parsed(fullBalanceLine);
    // fullBalanceLine fills every label, including the balancing level. Rows that expect an empty
    // text or dashes therefore prove the screen clears a label rather than keeping the old text.
    screen.updateData(previous);

    // An empty line stands for a default record, the state before any status line arrives.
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
    // 13369 / 4 = 3342.25 mV, so the record and the switch both give 3.342.
    QTest::newRow("four cells") << c << balancingLine << "3.342 Vc"
                                << "3.342 Vc";
    QTest::newRow("four cells, decimal comma")
        << QLocale(QLocale::German, QLocale::Germany) << balancingLine << "3,342 Vc"
        << "3,342 Vc";
    // 13371 mV over 4 cells is 3342.75 mV: the record divides in floating point,
    // the switch uses the remembered integer mean of 3342 mV.
    QTest::newRow("integer mean differs")
        << c << QString(balancingLine).replace(QLatin1String("13369"), QLatin1String("13371"))
        << "3.343 Vc"
        << "3.342 Vc";
    QTest::newRow("twelve cells") << c << twelveCellBalancingLine << "3.465 Vc"
                                  << "3.465 Vc";
    // Without cells both paths give 0 per cell rather than dividing by zero.
    QTest::newRow("no cells") << c << noCells << "0.000 Vc"
                              << "0.000 Vc";
}

void TestEkranData::oneCellVoltage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, line);

    QLocale::setDefault(locale);
    Tervox3Data data = parsed(line);

    // One-cell mode is set before the record, so updateData formats the per-cell voltage from the
    // record itself.
    EkranData shownInOneCellMode(nullptr);
    shownInOneCellMode.setJednaCela(true);
    shownInOneCellMode.updateData(data);
    QTEST(voltageText(shownInOneCellMode), "fromRecord");

    // Record first, then the switch: the label is rebuilt from the mean remembered from that
    // record.
    EkranData switchedAfterwards(nullptr);
    switchedAfterwards.updateData(data);
    switchedAfterwards.setJednaCela(true);
    QTEST(voltageText(switchedAfterwards), "fromSwitch");
}

void TestEkranData::switchingOneCellChangesOnlyTheVoltage()
{
    EkranData screen(nullptr);
    Tervox3Data data = parsed(chargeEndLine);
    screen.updateData(data);
    const QStringList before = texts(screen);
    QCOMPARE(before.at(2), QStringLiteral("14.58 V"));

    screen.setJednaCela(true);
    QStringList after = texts(screen);
    // takeAt removes the voltage, so the remaining nine texts must equal the nine from before the
    // switch.
    QCOMPARE(after.takeAt(2), QStringLiteral("3.646 Vc"));
    QStringList expectedOthers = before;
    expectedOthers.removeAt(2);
    QCOMPARE(after, expectedOthers);

    screen.setJednaCela(false);
    // Switching back reproduces all ten texts from before, the pack voltage included.
    QCOMPARE(texts(screen), before);
}

void TestEkranData::oneCellModeStaysForLaterRecords()
{
    EkranData screen(nullptr);
    Tervox3Data startUp;
    screen.updateData(startUp);
    // A default record gives a padded zero, unlike the form's "00.00V".
    QCOMPARE(voltageText(screen), QStringLiteral(" 0.00 V"));
    screen.setJednaCela(true);
    // With no cells the one-cell text is zero with three decimals.
    QCOMPARE(voltageText(screen), QStringLiteral("0.000 Vc"));

    Tervox3Data data = parsed(chargeEndLine);
    screen.updateData(data);
    // The mode set earlier applies to each later record without calling setJednaCela again.
    QCOMPARE(voltageText(screen), QStringLiteral("3.646 Vc"));
    data = parsed(balancingLine);
    screen.updateData(data);
    QCOMPARE(voltageText(screen), QStringLiteral("3.342 Vc"));
}

QTEST_MAIN(TestEkranData)
#include "tst_ekrandata.moc"
