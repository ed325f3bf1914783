#include "dialogsettings.h"

#include "demorecordings.h"
#include "serialportdiscovery.h"
#include "settingskeys.h"
#include "ui_dialogsettings.h"

#include <QCompleter>
#include <QSettings>

namespace {

// The graph_time values in the order of the time list; its texts may be translated.
const QStringList graphTimes {
    QStringLiteral("15min"), QStringLiteral("30min"), QStringLiteral("60min")};

constexpr int StoredRole = Qt::UserRole; // a list item's value in the settings store

} // namespace

DialogSettings::DialogSettings(QWidget *parent)
    : DialogSettings(SerialPortDiscovery::discoverSerialPorts(), parent)
{
}

DialogSettings::DialogSettings(const QStringList &discoveredPorts, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogSettings)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogSettings::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogSettings::reject);
    // Never shown, yet loaded and saved, so vibrator_at_end passes through unchanged.
    ui->cbVibrator->hide();
    keepStoredValues();
    fillPorts(discoveredPorts);
    load();
    ui->labelDemoNote->hide();
    connect(ui->cbDemo, &QCheckBox::toggled, this, &DialogSettings::showDemoNote);
}

DialogSettings::~DialogSettings()
{
    delete ui;
}

// The stored values ride on the items, so that the store never holds a shown,
// possibly translated, text.
void DialogSettings::keepStoredValues()
{
    for (int i = 0; i < ui->cbTime->count(); ++i)
        ui->cbTime->setItemData(i, graphTimes.value(i));
    const QStringList recordings = DemoRecordings::names();
    for (int i = 0; i < ui->testData->count(); ++i)
        ui->testData->item(i)->setData(StoredRole, recordings.value(i));
}

// The window reads the demo setting when it starts, so a change waits for the next start.
void DialogSettings::showDemoNote()
{
    ui->labelDemoNote->setVisible(ui->cbDemo->isChecked() != storedDemoMode);
}

void DialogSettings::fillPorts(const QStringList &discoveredPorts)
{
    ui->cbBtPort->clear();
    ui->cbBtPort->addItems(SerialPortDiscovery::portsForDialog(
        discoveredPorts, SerialPortDiscovery::windowsPortNames));
}

void DialogSettings::load()
{
    const QSettings settings;
    const Qt::MatchFlags exactText = Qt::MatchExactly | Qt::MatchCaseSensitive;
    loadPort(settings);
    // A time missing from its list leaves the list without a selection.
    ui->cbTime->setCurrentIndex(ui->cbTime->findData(
        settings.value(SettingsKeys::graphTime, SettingsKeys::graphTimeDefault).toString(),
        Qt::UserRole, exactText));
    storedDemoMode = settings.value(SettingsKeys::demoMode, SettingsKeys::demoModeDefault).toBool();
    ui->cbDemo->setChecked(storedDemoMode);
    ui->cbVibrator->setChecked(
        settings.value(SettingsKeys::vibratorAtEnd, SettingsKeys::vibratorAtEndDefault).toBool());
    ui->cbPlay->setChecked(
        settings.value(SettingsKeys::userWave, SettingsKeys::userWaveDefault).toBool());
    storedTestData
        = settings.value(SettingsKeys::testData, SettingsKeys::testDataDefault).toString();
    // Part of a name in any letter case picks the first recording containing it.
    ui->testData->setCurrentItem(nullptr);
    for (int i = 0; i < ui->testData->count(); ++i) {
        QListWidgetItem *item = ui->testData->item(i);
        if (item->data(StoredRole).toString().contains(storedTestData, Qt::CaseInsensitive)) {
            ui->testData->setCurrentItem(item);
            break;
        }
    }
    ui->cbRecord->setChecked(
        settings.value(SettingsKeys::recordProcesses, SettingsKeys::recordProcessesDefault)
            .toBool());
    ui->cbStayOnTop->setChecked(
        settings.value(SettingsKeys::stayOnTop, SettingsKeys::stayOnTopDefault).toBool());
    ui->cbLargeWindow->setChecked(
        settings.value(SettingsKeys::windowSize, SettingsKeys::windowSizeDefault).toString()
        == SettingsKeys::windowSizeLarge);
    ui->cbConnectAtStart->setChecked(
        settings.value(SettingsKeys::connectAtStart, SettingsKeys::connectAtStartDefault).toBool());
}

// Any device path may be typed into the port box, so a stored port that the system
// does not list (an unbound rfcomm device, a socat pty) is shown as typed, and OK
// keeps it. With nothing stored, the default is offered only when it is listed.
void DialogSettings::loadPort(const QSettings &settings)
{
    // Matched case-sensitively: "com3" is not "COM3".
    ui->cbBtPort->completer()->setCaseSensitivity(Qt::CaseSensitive);
    if (!settings.contains(SettingsKeys::btPort)) {
        ui->cbBtPort->setCurrentIndex(ui->cbBtPort->findText(
            SettingsKeys::btPortDialogDefault, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    const QString stored = settings.value(SettingsKeys::btPort).toString();
    const int listed = ui->cbBtPort->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->cbBtPort->setCurrentIndex(listed);
    if (listed < 0)
        ui->cbBtPort->setEditText(stored);
}

void DialogSettings::accept()
{
    QSettings settings;
    settings.setValue(SettingsKeys::btPort, ui->cbBtPort->currentText());
    settings.setValue(SettingsKeys::graphTime, ui->cbTime->currentData().toString());
    settings.setValue(SettingsKeys::demoMode, ui->cbDemo->isChecked());
    settings.setValue(SettingsKeys::vibratorAtEnd, ui->cbVibrator->isChecked());
    settings.setValue(SettingsKeys::userWave, ui->cbPlay->isChecked());
    const QListWidgetItem *recording = ui->testData->currentItem();
    settings.setValue(SettingsKeys::testData,
        recording ? recording->data(StoredRole).toString() : storedTestData);
    settings.setValue(SettingsKeys::recordProcesses, ui->cbRecord->isChecked());
    settings.setValue(SettingsKeys::connectAtStart, ui->cbConnectAtStart->isChecked());
    settings.setValue(SettingsKeys::stayOnTop, ui->cbStayOnTop->isChecked());
    settings.setValue(SettingsKeys::windowSize,
        ui->cbLargeWindow->isChecked() ? SettingsKeys::windowSizeLarge
                                       : SettingsKeys::windowSizeSmall);
    // Readers after the dialog closes (graph window, demo restart) must see the new values.
    settings.sync();
    QDialog::accept();
}

void DialogSettings::reject()
{
    QDialog::reject();
}
