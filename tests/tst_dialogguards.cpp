/*
 * Drives the guards dialog through its child widgets, found by object name, and checks both what
 * it shows and what GuardSettings loads from QSettings after OK or Cancel. Before each test, init
 * calls TestSupport::clearSettings and sets the C locale, so each dialog starts from the same
 * store and shows decimals with a dot. Edits go through typeInto, which replaces a spin box's text
 * with key events, so the dialog's own checks see the input as a user would type it. Two
 * data-driven slots take their rows from the matching _data functions: refused limits, and the
 * chemistry picked by selectChemistry.
 */
#include "dialogguards.h"
#include "formcheck.h"
#include "guardsettings.h"
#include "settingskeys.h"
#include "testsupport.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

namespace {

// The guard/ keys the store holds now.
QStringList storedGuardKeys()
{
    // Opens a default QSettings, the same store the dialog writes to. Keys come back relative to
    // the guard group, so an empty list means the dialog wrote nothing there.
    QSettings settings;
    settings.beginGroup(QStringLiteral("guard"));
    return settings.allKeys();
}

// Focus comes first so the key events reach the box. Select-all and Delete clear the old value, so
// the typed text replaces it instead of being inserted into it. An empty text leaves the box
// blank, which the refused-limit rows rely on.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

class TestDialogGuards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void showsDefaults();
    void showsStoredLimits();
    void okStoresEachChemistrysLimit();
    void invalidLimitIsRefused_data();
    void invalidLimitIsRefused();
    void cancelWritesNothing();
    void selectsGivenChemistry_data();
    void selectsGivenChemistry();
};

void TestDialogGuards::initTestCase()
{
    // Runs once, before the first test, so its effect on QSettings holds for every test in this
    // file.
    TestSupport::isolateSettings();
}

void TestDialogGuards::init()
{
    TestSupport::clearSettings();
    // With the C locale, the expected "4.250 V" and typed texts such as "4.150" parse the same on
    // any machine.
    QLocale::setDefault(QLocale::c());
}

// With nothing stored, the dialog shows its defaults: temperature set to Warn at 50, cell spread
// Off, and LiPo chosen at 4.250 V.
void TestDialogGuards::showsDefaults()
{
    DialogGuards dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Guards"));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbTemperature"))->currentText(),
        QStringLiteral("Warn"));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbCellSpread"))->currentText(),
        QStringLiteral("Off"));
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("sbTemperature"))->value(), 50);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbChemistry"))->currentText(),
        QStringLiteral("LiPo"));
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("sbCellVoltage"))->text(),
        QStringLiteral("4.250 V"));
    // Alt and a letter reach each guard's action.
    const QStringList keyProblems = FormCheck::mnemonicProblems(dialog);
    QVERIFY2(keyProblems.isEmpty(), qPrintable(keyProblems.join(QStringLiteral("; "))));
    // The cell-voltage label's buddy is the action combo, not the limit spin box beside it.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelCellVoltage"))->buddy(),
        dialog.findChild<QComboBox *>(QStringLiteral("cbCellVoltage")));
}

void TestDialogGuards::showsStoredLimits()
{
    ProcessGuard::Limits stored;
    stored.action[ProcessGuard::ProcessTime] = ProcessGuard::WarnAndStop;
    stored.maxTemperature = 450;
    stored.maxCellVoltage[Tervox3Data::LiPo] = 4180;
    stored.maxCellSpread = 35;
    stored.maxProcessTime = 240;
    QSettings settings;
    // The limits are saved before the dialog is built, so they must be loaded by its constructor.
    GuardSettings::save(settings, stored);

    DialogGuards dialog;
    const ProcessGuard::Limits shown = dialog.limits();
    QCOMPARE(shown.action[ProcessGuard::ProcessTime], ProcessGuard::WarnAndStop);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbProcessTime"))->currentText(),
        QStringLiteral("Warn and stop"));
    QCOMPARE(shown.maxTemperature, 450);
    QCOMPARE(shown.maxCellVoltage[Tervox3Data::LiPo], 4180);
    QCOMPARE(shown.maxCellSpread, 35);
    QCOMPARE(shown.maxProcessTime, 240);
}

// The spin box holds one chemistry's limit at a time. Switching keeps the value typed for the old
// chemistry and shows the new one's: LiPo keeps 4.150 while LiFe shows its default 3.700.
void TestDialogGuards::okStoresEachChemistrysLimit()
{
    DialogGuards dialog;
    auto *chemistry = dialog.findChild<QComboBox *>(QStringLiteral("cbChemistry"));
    auto *cellVoltage = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("sbCellVoltage"));
    typeInto(cellVoltage, QStringLiteral("4.150"));
    chemistry->setCurrentText(QStringLiteral("LiFe"));
    QCOMPARE(cellVoltage->text(), QStringLiteral("3.700 V"));
    typeInto(cellVoltage, QStringLiteral("3.650"));
    chemistry->setCurrentText(QStringLiteral("LiHV"));
    // One step below the least limit switches the chemistry off.
    typeInto(cellVoltage, QStringLiteral("0.5"));
    QTest::keyClick(cellVoltage, Qt::Key_Down);
    QCOMPARE(cellVoltage->text(), QStringLiteral("Off"));
    chemistry->setCurrentText(QStringLiteral("NiMh"));
    QCOMPARE(cellVoltage->text(), QStringLiteral("Off"));
    // Index 2 is the action that is stored as "stop" and loads as WarnAndStop.
    dialog.findChild<QComboBox *>(QStringLiteral("cbCellSpread"))->setCurrentIndex(2);
    typeInto(dialog.findChild<QSpinBox *>(QStringLiteral("sbCellSpread")), QStringLiteral("60"));

    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A fresh QSettings is read after accept, so the values must already have been written by
    // then.
    const ProcessGuard::Limits stored = GuardSettings::load(QSettings());
    QCOMPARE(stored.maxCellVoltage[Tervox3Data::LiPo], 4150);
    QCOMPARE(stored.maxCellVoltage[Tervox3Data::LiFe], 3650);
    // A limit switched off loads as NoLimit and is stored as the text "off".
    QCOMPARE(stored.maxCellVoltage[Tervox3Data::LiHV], ProcessGuard::NoLimit);
    QCOMPARE(stored.maxCellVoltage[Tervox3Data::NiMh], ProcessGuard::NoLimit);
    QCOMPARE(QSettings().value(GuardSettings::cellVoltageKey(Tervox3Data::LiHV)).toString(),
        QStringLiteral("off"));
    QCOMPARE(stored.action[ProcessGuard::CellSpread], ProcessGuard::WarnAndStop);
    QCOMPARE(stored.maxCellSpread, 60);
    QCOMPARE(QSettings().value(SettingsKeys::guardCellSpread).toString(), QStringLiteral("stop"));
}

// Each row types one bad text into one box: an empty box, a zero temperature, a voltage below its
// range, or letters in an integer box.
void TestDialogGuards::invalidLimitIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");

    QTest::newRow("temperature empty") << "sbTemperature"
                                       << "";
    QTest::newRow("temperature zero") << "sbTemperature"
                                      << "0";
    QTest::newRow("cell voltage below range") << "sbCellVoltage"
                                              << "0.1";
    QTest::newRow("spread in letters") << "sbCellSpread"
                                       << "abc";
    QTest::newRow("time empty") << "sbProcessTime"
                                << "";
}

void TestDialogGuards::invalidLimitIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    DialogGuards dialog;
    // The dialog is shown because refusal is judged by isVisible, which is false for a dialog that
    // was never shown.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog.findChild<QAbstractSpinBox *>(box), typed);

    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("labelError"))->text().isEmpty());
    QCOMPARE(storedGuardKeys(), QStringList());

    // Once the limit is mended, OK stores.
    typeInto(dialog.findChild<QAbstractSpinBox *>(box), QStringLiteral("2"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!storedGuardKeys().isEmpty());
}

void TestDialogGuards::cancelWritesNothing()
{
    DialogGuards dialog;
    dialog.findChild<QComboBox *>(QStringLiteral("cbTemperature"))->setCurrentIndex(0);
    // reject must drop the changed action: no guard key appears.
    dialog.reject();
    QCOMPARE(storedGuardKeys(), QStringList());
}

void TestDialogGuards::selectsGivenChemistry_data()
{
    QTest::addColumn<int>("cellType");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("limit");
    QTest::newRow("LiFe") << int(Tervox3Data::LiFe) << "LiFe"
                          << "3.700 V";
    QTest::newRow("NiMh") << int(Tervox3Data::NiMh) << "NiMh"
                          << "Off";
    // CellTypeNone and the out-of-range -1 both fall back to LiPo with its default limit.
    QTest::newRow("no chemistry yet") << int(Tervox3Data::CellTypeNone) << "LiPo"
                                      << "4.250 V";
    QTest::newRow("out of range") << -1 << "LiPo"
                                  << "4.250 V";
}

void TestDialogGuards::selectsGivenChemistry()
{
    QFETCH(int, cellType);
    QFETCH(QString, shown);
    QFETCH(QString, limit);
    DialogGuards dialog;
    // selectChemistry takes a plain int, so -1 can be passed as it is.
    dialog.selectChemistry(cellType);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbChemistry"))->currentText(), shown);
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("sbCellVoltage"))->text(), limit);
}

QTEST_MAIN(TestDialogGuards)
#include "tst_dialogguards.moc"
