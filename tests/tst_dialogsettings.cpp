/*
 * Checks the settings dialog's layout, texts, translation and port list, and the round trip
 * between its widgets and the QSettings store. A dialog is built from a list of discovered port
 * names and shows the stored values as soon as it is built. It writes only on accept: Cancel,
 * Escape and reject leave the store as it was. Helpers find children by object name and snapshot
 * the whole store, so tests compare exact key sets before and after. MarkingTranslator wraps each
 * text looked up under the DialogSettings context in angle brackets, which shows what gets
 * translated while stored values stay untranslated.
 */
#include "dialogsettings.h"
#include "formcheck.h"
#include "serialportdiscovery.h"
#include "settingskeys.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <iterator>

namespace {

using FormCheck::child;

// The time combo's items, in order. indexOf into this list gives the expected currentIndex, and -1
// for a text the combo does not offer.
const QStringList times {"15min", "30min", "60min"};
// The recording list's items in row order. The row numbers in the data rows below index into this
// list.
const QStringList recordings {
    "Balancing 4xLiFe", "Charge 4xLiFe", "Discharge 4xLiFe", "Charge 12xLiFe", "Charge 8xNiCd"};

QComboBox *portCombo(const DialogSettings &dialog)
{
    return child<QComboBox>(dialog, "cbBtPort");
}

QComboBox *timeCombo(const DialogSettings &dialog)
{
    return child<QComboBox>(dialog, "cbTime");
}

QListWidget *recordingList(const DialogSettings &dialog)
{
    return child<QListWidget>(dialog, "testData");
}

QCheckBox *checkBox(const DialogSettings &dialog, const char *name)
{
    return child<QCheckBox>(dialog, name);
}

// Item texts in index order, so comparisons also catch wrong order and duplicates.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList listItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Writes each pair under its key as given, then syncs so a dialog built afterwards reads these
// values.
void store(const QVariantMap &values)
{
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
}

// Every key in the store with its value. Compared with the map that was stored, any key the dialog
// added, removed or changed makes the maps differ.
QVariantMap storeContents()
{
    const QSettings settings;
    QVariantMap contents;
    for (const QString &key : settings.allKeys())
        contents.insert(key, settings.value(key));
    return contents;
}

// Clicks the real button, so the path from the button box to the dialog is exercised, not just the
// slot.
void clickButton(const DialogSettings &dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

// Answers every lookup of the settings form's own context, so the test sees which
// texts pass through translation under that context.
class MarkingTranslator : public QTranslator
{
public:
    // Returns the bracketed source text only for the DialogSettings context. For any other context
    // it returns a null QString, which makes Qt fall back to another translator or to the source
    // text.
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
        int = -1) const override
    {
        if (qstrcmp(context, "DialogSettings") == 0)
            return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
        return QString();
    }
    // Without a loaded file a QTranslator reports itself empty, and the tests expect
    // installTranslator to return true.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestDialogSettings : public QObject
{
    Q_OBJECT

    enum RejectRoute { CancelButton, EscapeKey, RejectSlot };

private slots:
    void initTestCase();
    void init();
    void form();
    void formTextsTranslated();
    void acceptAndRejectAreSlots();
    void translatedListsStoreTheirValues();
    void demoNoteSaysWhenItApplies();
    void portList_data();
    void portList();
    void loadAndAcceptUnchanged_data();
    void loadAndAcceptUnchanged();
    void acceptStoresUserChoices();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void okWithoutPortStoresEmptyText();
    void typedPortIsStored_data();
    void typedPortIsStored();
};

void TestDialogSettings::initTestCase()
{
    TestSupport::isolateSettings();
}

void TestDialogSettings::init()
{
    TestSupport::clearSettings();
}

// Pins the whole form: object names, size, spacing, margins, row order, label texts, buddies,
// visibility and the list contents.
void TestDialogSettings::form()
{
    const DialogSettings dialog(QStringList {"COM1"});
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogSettings"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(dialog.size(), QSize(240, 320));

    // The outer layout must hold exactly two items: the form first, then the button box.
    auto *outer = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(outer->spacing(), 3);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 1, 1, 2));
    QCOMPARE(outer->count(), 2);
    auto *form = qobject_cast<QFormLayout *>(outer->itemAt(0)->layout());
    QVERIFY(form);
    QCOMPARE(form->objectName(), QStringLiteral("formLayout"));
    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    QCOMPARE(outer->itemAt(1)->widget(), buttons);
    QCOMPARE(buttons->orientation(), Qt::Horizontal);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(buttons->centerButtons());

    // Each row: label object and text (none for a bare check box), field object.
    const struct
    {
        const char *label;
        const char *labelText;
        const char *field;
    } rows[] = {
        {"label", "BT &port:", "cbBtPort"},
        {nullptr, nullptr, "cbConnectAtStart"},
        {nullptr, nullptr, "cbDemo"},
        {nullptr, nullptr, "labelDemoNote"},
        {nullptr, nullptr, "cbVibrator"},
        {nullptr, nullptr, "cbPlay"},
        {nullptr, nullptr, "cbRecord"},
        {nullptr, nullptr, "cbStayOnTop"},
        {nullptr, nullptr, "cbLargeWindow"},
        {"label_2", "&Time Graph", "cbTime"},
        {"label_3", "Test D&ata", "testData"},
    };
    // The row count must equal the table size, so a new form row needs a matching entry in the
    // table, in the same position.
    QCOMPARE(form->rowCount(), int(std::size(rows)));
    for (int row = 0; row < form->rowCount(); ++row) {
        const auto &expected = rows[row];
        QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
        if (expected.label) {
            QVERIFY(label);
            QCOMPARE(label->widget()->objectName(), QLatin1String(expected.label));
            QCOMPARE(
                qobject_cast<QLabel *>(label->widget())->text(), QLatin1String(expected.labelText));
        } else {
            // A bare check box or note sits in the field role only; the failure message names the
            // field.
            QVERIFY2(!label, expected.field);
        }
        QCOMPARE(form->itemAt(row, QFormLayout::FieldRole)->widget()->objectName(),
            QLatin1String(expected.field));
    }

    // The vibrator box is the only one listed here without an ampersand, and it is expected to be
    // hidden below.
    QCOMPARE(checkBox(dialog, "cbDemo")->text(), QStringLiteral("&Demo Mode"));
    QCOMPARE(checkBox(dialog, "cbVibrator")->text(), QStringLiteral("Vibrator at the end"));
    QCOMPARE(checkBox(dialog, "cbPlay")->text(), QStringLiteral("Play &mp3's"));
    QCOMPARE(checkBox(dialog, "cbRecord")->text(), QStringLiteral("&Record processes"));
    QCOMPARE(checkBox(dialog, "cbConnectAtStart")->text(), QStringLiteral("Connect at &start"));
    const QStringList keyProblems = FormCheck::mnemonicProblems(dialog);
    QVERIFY2(keyProblems.isEmpty(), qPrintable(keyProblems.join(QStringLiteral("; "))));
    QCOMPARE(child<QLabel>(dialog, "label")->buddy(), portCombo(dialog));
    QCOMPARE(child<QLabel>(dialog, "label_2")->buddy(), timeCombo(dialog));
    QCOMPARE(child<QLabel>(dialog, "label_3")->buddy(), recordingList(dialog));
    // The box is hidden, yet its value is still loaded and written back, as the vibrator rows
    // show.
    QVERIFY(checkBox(dialog, "cbVibrator")->isHidden());
    for (const char *shown : {"cbConnectAtStart", "cbDemo", "cbPlay", "cbRecord"})
        QVERIFY2(!checkBox(dialog, shown)->isHidden(), shown);

    // Any device path can be typed; typing adds nothing to the discovered list.
    QVERIFY(portCombo(dialog)->isEditable());
    // With NoInsert, typed text lives only in the edit line, leaving the discovered entries as
    // they are.
    QCOMPARE(portCombo(dialog)->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(!timeCombo(dialog)->isEditable());
    QCOMPARE(comboItems(timeCombo(dialog)), times);
    QCOMPARE(listItems(recordingList(dialog)), recordings);
    // Sorting stays off so the rows keep the order of recordings, on which the stored row numbers
    // depend.
    QVERIFY(!recordingList(dialog)->isSortingEnabled());
    QCOMPARE(recordingList(dialog)->selectionMode(), QAbstractItemView::SingleSelection);
}

void TestDialogSettings::formTextsTranslated()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The translator is present only while the dialog is built, so every text checked below must
    // have been translated in the constructor.
    const DialogSettings dialog(QStringList {"COM1"});
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("<Settings>"));
    QCOMPARE(child<QLabel>(dialog, "label")->text(), QStringLiteral("<BT &port:>"));
    QCOMPARE(checkBox(dialog, "cbRecord")->text(), QStringLiteral("<&Record processes>"));
    QCOMPARE(timeCombo(dialog)->itemText(2), QStringLiteral("<60min>"));
    // Row 4 is "Charge 8xNiCd".
    QCOMPARE(recordingList(dialog)->item(4)->text(), QStringLiteral("<Charge 8xNiCd>"));
    // Port names are the system's, never translated.
    QCOMPARE(comboItems(portCombo(dialog)), QStringList {"COM1"});
}

// The store holds the same values whatever language the lists are shown in.
void TestDialogSettings::translatedListsStoreTheirValues()
{
    QSettings settings;
    // Values are stored untranslated, while the items below will show them in brackets.
    settings.setValue(SettingsKeys::graphTime, QStringLiteral("30min"));
    settings.setValue(SettingsKeys::testData, QStringLiteral("Charge 12xLiFe"));
    settings.sync();
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    DialogSettings dialog(QStringList {"COM1"});
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(timeCombo(dialog)->currentText(), QStringLiteral("<30min>"));
    QCOMPARE(recordingList(dialog)->currentItem()->text(), QStringLiteral("<Charge 12xLiFe>"));

    // Although the items show "<30min>", the store must receive the plain "30min": the dialog
    // stores the untranslated value, not the text it shows.
    dialog.accept();
    QSettings stored;
    QCOMPARE(stored.value(SettingsKeys::graphTime).toString(), QStringLiteral("30min"));
    QCOMPARE(stored.value(SettingsKeys::testData).toString(), QStringLiteral("Charge 12xLiFe"));

    DialogSettings again(QStringList {"COM1"});
    // This dialog is built without the translator; index 0 must write "15min" and row 0 "Balancing
    // 4xLiFe".
    timeCombo(again)->setCurrentIndex(0);
    recordingList(again)->setCurrentRow(0);
    again.accept();
    QCOMPARE(QSettings().value(SettingsKeys::graphTime).toString(), QStringLiteral("15min"));
    QCOMPARE(
        QSettings().value(SettingsKeys::testData).toString(), QStringLiteral("Balancing 4xLiFe"));
}

// The window reads demo mode when it starts: a change says so, going back unsays it.
void TestDialogSettings::demoNoteSaysWhenItApplies()
{
    DialogSettings dialog(QStringList {});
    // The dialog is shown because isVisible on the note is false for any widget in a window that
    // was never shown.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *note = child<QLabel>(dialog, "labelDemoNote");
    QVERIFY(!note->isVisible());
    checkBox(dialog, "cbDemo")->click();
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Demo mode takes effect at the next start."));
    checkBox(dialog, "cbDemo")->click();
    QVERIFY(!note->isVisible());
}

void TestDialogSettings::acceptAndRejectAreSlots()
{
    const DialogSettings dialog(QStringList {});
    const QMetaObject *meta = dialog.metaObject();
    // Declared by DialogSettings itself, accept() first, and nothing else.
    QStringList own;
    // methodOffset skips QDialog's methods, so only DialogSettings' own meta methods are walked,
    // in declaration order. Any added signal or invokable fails the Slot check. Other tests call
    // accept and reject by name through invokeMethod.
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        own << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(own, QStringList({"accept()", "reject()"}));
}

void TestDialogSettings::portList_data()
{
    QTest::addColumn<QStringList>("discovered");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("nothing discovered") << QStringList() << QStringList();
    QStringList numbered {"COM10", "COM2", "COM9"};
    // The expected list is in numeric order, so this row holds only if sortPortNames yields that
    // order and the dialog keeps it.
    SerialPortDiscovery::sortPortNames(numbered);
    QTest::newRow("discovery order kept") << numbered << QStringList {"COM2", "COM9", "COM10"};
    // Duplicate names stay as two entries.
    QTest::newRow("equal names not merged")
        << QStringList {"COM3", "COM3"} << QStringList {"COM3", "COM3"};
    // The empty name is dropped on every platform.
    const QStringList mixed {"", "COM1", "LPT1", "rfcomm0", "ttyUSB0"};
#ifdef Q_OS_WIN
    // Only COM ports can be the charger link; LPT1 is a parallel port.
    QTest::newRow("unreadable and other devices") << mixed << QStringList {"COM1"};
#else
    // Here ports go by other names, which QSerialPort opens as they are.
    QTest::newRow("unreadable and other devices")
        << mixed << QStringList {"COM1", "LPT1", "rfcomm0", "ttyUSB0"};
#endif
}

void TestDialogSettings::portList()
{
    QFETCH(QStringList, discovered);
    QFETCH(QStringList, offered);
    const DialogSettings dialog(discovered);
    QCOMPARE(comboItems(portCombo(dialog)), offered);
}

// Each row gives the discovered ports, the stored map, and the expected widget state after
// loading, then the test_data value written after OK. The values in each << chain must follow the
// addColumn order. An empty store gives: COM1 if listed, 60min, row 0, and record on with the
// other flags off.
void TestDialogSettings::loadAndAcceptUnchanged_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("recordingRow");
    QTest::addColumn<QString>("recordingStored"); // test_data after OK
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("vibrator");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("connectAtStart");

    const QStringList com1to3 {"COM1", "COM2", "COM3"};
    const QString balancing = recordings.at(0);

    QTest::newRow("empty store") << com1to3 << QVariantMap() << "COM1"
                                 << "60min" << 0 << balancing << false << false << false << true
                                 << false;
    // Without COM1 the port text stays empty, so currentIndex is -1.
    QTest::newRow("empty store, no COM1")
        << QStringList {"COM2", "COM3"} << QVariantMap() << QString() << "60min" << 0 << balancing
        << false << false << false << true << false;
    QTest::newRow("stored port selected")
        << com1to3 << QVariantMap {{"bt_port", "COM3"}, {"graph_time", "15min"}} << "COM3"
        << "15min" << 0 << balancing << false << false << false << true << false;
    // A stored port the system does not list stays as typed, and OK keeps it.
    QTest::newRow("stored port not present")
        << QStringList {"COM3", "COM4"} << QVariantMap {{"bt_port", "COM5"}} << "COM5"
        << "60min" << 0 << balancing << false << false << false << true << false;
    QTest::newRow("stored device path")
        << com1to3 << QVariantMap {{"bt_port", "/dev/serial/by-id/usb-Tervox_3-if00"}}
        << "/dev/serial/by-id/usb-Tervox_3-if00"
        << "60min" << 0 << balancing << false << false << false << true << false;
    // Port matching is exact: "com3" is not matched to COM3 and stays as typed, with index -1.
    QTest::newRow("port differs in case")
        << com1to3 << QVariantMap {{"bt_port", "com3"}} << "com3"
        << "60min" << 0 << balancing << false << false << false << true << false;
    QTest::newRow("stored empty port is not the default")
        << com1to3 << QVariantMap {{"bt_port", ""}} << QString() << "60min" << 0 << balancing
        << false << false << false << true << false;
    // An unmatched time leaves the combo empty at index -1, and OK then stores an empty text for
    // graph_time.
    QTest::newRow("unknown time text")
        << com1to3 << QVariantMap {{"graph_time", "45min"}} << "COM1" << QString() << 0 << balancing
        << false << false << false << true << false;
    // Time matching is case-sensitive: "30MIN" is not "30min".
    QTest::newRow("time differs in case")
        << com1to3 << QVariantMap {{"graph_time", "30MIN"}} << "COM1" << QString() << 0 << balancing
        << false << false << false << true << false;
    // A stored recording is matched as a case-insensitive substring, and the first row containing
    // it wins. "charge" skips "Balancing 4xLiFe" and lands on row 1. OK then writes that row's
    // full name.
    QTest::newRow("recording part, lower case")
        << com1to3 << QVariantMap {{"test_data", "charge"}} << "COM1"
        << "60min" << 1 << "Charge 4xLiFe" << false << false << false << true << false;
    // "4xLiFe" is found in rows 0, 1 and 2, so row 0 wins.
    QTest::newRow("recording part shared by three")
        << com1to3 << QVariantMap {{"test_data", "4xLiFe"}} << "COM1"
        << "60min" << 0 << balancing << false << false << false << true << false;
    // An empty text is found in every row, so row 0 is picked.
    QTest::newRow("recording empty text")
        << com1to3 << QVariantMap {{"test_data", ""}} << "COM1"
        << "60min" << 0 << balancing << false << false << false << true << false;
    // "NICD" matches only "Charge 8xNiCd", row 4.
    QTest::newRow("recording upper case")
        << com1to3 << QVariantMap {{"test_data", "NICD"}} << "COM1"
        << "60min" << 4 << "Charge 8xNiCd" << false << false << false << true << false;
    QTest::newRow("recording full name")
        << com1to3 << QVariantMap {{"test_data", "Charge 12xLiFe"}} << "COM1"
        << "60min" << 3 << "Charge 12xLiFe" << false << false << false << true << false;
    // No recording contains it: none current, and OK keeps the stored name.
    QTest::newRow("recording unknown")
        << com1to3 << QVariantMap {{"test_data", "Charge 3xLiPo"}} << "COM1"
        << "60min" << -1 << "Charge 3xLiPo" << false << false << false << true << false;
    QTest::newRow("vibrator carried through")
        << com1to3 << QVariantMap {{"vibrator_at_end", true}} << "COM1"
        << "60min" << 0 << balancing << false << true << false << true << false;
    // user_wave drives the mp3 box, and a stored false for record_processes overrides its default
    // of true.
    QTest::newRow("flags flipped")
        << com1to3
        << QVariantMap {{"demo_mode", true}, {"user_wave", true}, {"record_processes", false}}
        << "COM1"
        << "60min" << 0 << balancing << true << false << true << false << false;
    QTest::newRow("connect at start")
        << com1to3 << QVariantMap {{"connect_at_start", true}} << "COM1"
        << "60min" << 0 << balancing << false << false << false << true << true;
    // Flags stored as the texts "true" and "false", as an INI file returns them, must load as
    // booleans.
    QTest::newRow("flags as the store's texts")
        << com1to3
        << QVariantMap {{"demo_mode", "true"}, {"vibrator_at_end", "true"}, {"user_wave", "false"}}
        << "COM1"
        << "60min" << 0 << balancing << true << true << false << true << false;
}

void TestDialogSettings::loadAndAcceptUnchanged()
{
    QFETCH(QStringList, ports);
    QFETCH(QVariantMap, stored);
    QFETCH(QString, port);
    QFETCH(QString, time);
    QFETCH(int, recordingRow);
    QFETCH(QString, recordingStored);
    QFETCH(bool, demo);
    QFETCH(bool, vibrator);
    QFETCH(bool, play);
    QFETCH(bool, record);
    QFETCH(bool, connectAtStart);
    store(stored);

    DialogSettings dialog(ports);
    QCOMPARE(portCombo(dialog)->currentText(), port);
    // currentIndex must be the text's position in the discovered list, or -1 when the text is not
    // listed (COM5, a device path, com3).
    QCOMPARE(portCombo(dialog)->currentIndex(), ports.indexOf(port));
    QCOMPARE(timeCombo(dialog)->currentText(), time);
    QCOMPARE(timeCombo(dialog)->currentIndex(), times.indexOf(time));
    QCOMPARE(recordingList(dialog)->currentRow(), recordingRow);
    // There must be no current item exactly when no row matched.
    QCOMPARE(recordingList(dialog)->currentItem() != nullptr, recordingRow >= 0);
    QCOMPARE(checkBox(dialog, "cbDemo")->isChecked(), demo);
    QCOMPARE(checkBox(dialog, "cbVibrator")->isChecked(), vibrator);
    QCOMPARE(checkBox(dialog, "cbPlay")->isChecked(), play);
    QCOMPARE(checkBox(dialog, "cbRecord")->isChecked(), record);
    QCOMPARE(checkBox(dialog, "cbConnectAtStart")->isChecked(), connectAtStart);
    QCOMPARE(storeContents(), stored); // loading writes nothing

    clickButton(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Every key OK writes. Comparing the key lists proves that nothing else is written, so a new
    // stored setting must be added here.
    const QVariantMap written {
        {SettingsKeys::btPort, port},
        {SettingsKeys::graphTime, time},
        {SettingsKeys::demoMode, demo},
        {SettingsKeys::vibratorAtEnd, vibrator},
        {SettingsKeys::userWave, play},
        {SettingsKeys::testData, recordingStored},
        {SettingsKeys::recordProcesses, record},
        {SettingsKeys::connectAtStart, connectAtStart},
        // Not in the rows: the window's manners keep their defaults.
        {SettingsKeys::stayOnTop, true},
        {SettingsKeys::windowSize, QStringLiteral("small")},
    };
    const QVariantMap after = storeContents();
    QCOMPARE(after.keys(), written.keys());
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        // Values are compared as strings, so a stored bool and its "true" or "false" text read
        // back the same.
        QCOMPARE(after.value(it.key()).toString(), it.value().toString());
    }
}

void TestDialogSettings::acceptStoresUserChoices()
{
    // The unrelated key checks that OK rewrites only the dialog's own keys.
    store({{"bt_port", "COM1"}, {"unrelated", 42}});
    DialogSettings dialog(QStringList {"COM1", "COM7"});
    portCombo(dialog)->setCurrentIndex(1);
    timeCombo(dialog)->setCurrentIndex(0);
    checkBox(dialog, "cbDemo")->setChecked(true);
    checkBox(dialog, "cbPlay")->setChecked(true);
    checkBox(dialog, "cbRecord")->setChecked(false);
    recordingList(dialog)->setCurrentRow(4);

    // The store file as it is on disk when the dialog reports itself accepted, so
    // the values must have been synchronised before, not merely cached.
    QFile storeFile(QSettings().fileName());
    // The copy lives in a temporary directory that is removed when the test ends.
    QTemporaryDir copyDir;
    QVERIFY(copyDir.isValid());
    const QString copyName = copyDir.filePath(QStringLiteral("at-accept.ini"));
    connect(&dialog, &QDialog::accepted, this, [&] { QVERIFY(storeFile.copy(copyName)); });
    QVERIFY(QMetaObject::invokeMethod(&dialog, "accept"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const QSettings onDisk(copyName, QSettings::IniFormat);
    QCOMPARE(onDisk.value("bt_port").toString(), QStringLiteral("COM7"));
    QCOMPARE(onDisk.value("graph_time").toString(), QStringLiteral("15min"));
    QCOMPARE(onDisk.value("demo_mode").toString(), QStringLiteral("true"));
    // Never touched in this test, yet written as its loaded default, false.
    QCOMPARE(onDisk.value("vibrator_at_end").toString(), QStringLiteral("false"));
    QCOMPARE(onDisk.value("user_wave").toString(), QStringLiteral("true"));
    QCOMPARE(onDisk.value("test_data").toString(), QStringLiteral("Charge 8xNiCd"));
    QCOMPARE(onDisk.value("record_processes").toString(), QStringLiteral("false"));
    QCOMPARE(onDisk.value("unrelated").toInt(), 42); // other keys untouched
}

void TestDialogSettings::cancelWritesNothing_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("route");

    // A port missing from the list and a recording that matches no row: values that OK would
    // otherwise carry into the store.
    const QVariantMap absentPort {{"bt_port", "COM5"}, {"test_data", "Charge 3xLiPo"}};
    // Two stores times three routes gives six rows, named through addRow's format.
    for (const QVariantMap &stored : {QVariantMap(), absentPort}) {
        const char *name = stored.isEmpty() ? "empty store" : "unmatched values";
        QTest::addRow("%s, Cancel button", name) << stored << int(CancelButton);
        QTest::addRow("%s, Escape key", name) << stored << int(EscapeKey);
        QTest::addRow("%s, reject slot", name) << stored << int(RejectSlot);
    }
}

void TestDialogSettings::cancelWritesNothing()
{
    QFETCH(QVariantMap, stored);
    QFETCH(int, route);
    store(stored);

    DialogSettings dialog(QStringList {"COM3", "COM4"});
    // Changes that a Cancel must drop.
    portCombo(dialog)->setCurrentIndex(0);
    checkBox(dialog, "cbDemo")->setChecked(true);
    checkBox(dialog, "cbRecord")->setChecked(false);
    switch (route) {
    case CancelButton: clickButton(dialog, QDialogButtonBox::Cancel); break;
    // Escape on a QDialog calls reject.
    case EscapeKey: QTest::keyClick(&dialog, Qt::Key_Escape); break;
    case RejectSlot: QVERIFY(QMetaObject::invokeMethod(&dialog, "reject")); break;
    }
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Exact equality: no key may be added, removed or changed.
    QCOMPARE(storeContents(), stored);
}

void TestDialogSettings::okWithoutPortStoresEmptyText()
{
    {
        // The inner scope destroys the dialog before the store is read.
        DialogSettings dialog(QStringList {});
        QCOMPARE(portCombo(dialog)->count(), 0);
        clickButton(dialog, QDialogButtonBox::Ok);
    }
    QVERIFY(QSettings().contains(SettingsKeys::btPort));
    // The fallback "COM2" would show up if the key were missing, so an empty result proves an
    // empty text was actually written.
    QCOMPARE(QSettings().value(SettingsKeys::btPort, "COM2").toString(), QString());

    // The empty text is now the stored choice: "COM1" is no longer preselected.
    const DialogSettings dialog(QStringList {"COM1"});
    // The stored empty text takes precedence over preselecting COM1, leaving index -1.
    QCOMPARE(portCombo(dialog)->currentIndex(), -1);
}

void TestDialogSettings::typedPortIsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("rfcomm device") << "/dev/rfcomm0";
    QTest::newRow("device by id") << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0";
    // A prefix of a listed port must not be completed into it.
    QTest::newRow("prefix of a listed name") << "/dev/ttyS";
    // Same letters as /dev/ttyS0 in another case; it must not be matched to the listed name.
    QTest::newRow("listed name in other case") << "/DEV/TTYS0";
}

void TestDialogSettings::typedPortIsStored()
{
    QFETCH(QString, typed);
    // connect_at_start is stored as false so that the checked box must turn it to true.
    store({{"bt_port", "/dev/ttyS0"}, {"connect_at_start", false}});
    {
        DialogSettings dialog(QStringList {"/dev/ttyS0", "/dev/ttyS1"});
        QComboBox *combo = portCombo(dialog);
        // Selecting the shown "/dev/ttyS0" first makes the typed text replace it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        checkBox(dialog, "cbConnectAtStart")->setChecked(true);
        clickButton(dialog, QDialogButtonBox::Ok);
        // The discovered list is left as it was.
        QCOMPARE(comboItems(combo), (QStringList {"/dev/ttyS0", "/dev/ttyS1"}));
    }
    // Read after the dialog has been destroyed, so the value comes from the store alone.
    QCOMPARE(QSettings().value(SettingsKeys::btPort).toString(), typed);
    QCOMPARE(QSettings().value(SettingsKeys::connectAtStart).toBool(), true);

    // Shown again as stored at the next opening.
    const DialogSettings dialog(QStringList {"/dev/ttyS0"});
    // The list holds only /dev/ttyS0, yet the typed path must come back as the current text.
    QCOMPARE(portCombo(dialog)->currentText(), typed);
}

QTEST_MAIN(TestDialogSettings)
#include "tst_dialogsettings.moc"
