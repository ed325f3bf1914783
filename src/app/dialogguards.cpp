/*
 * Edits the process guard limits. Each guard has an action, and there are temperature, spread and
 * time limits plus one cell voltage limit per chemistry, all of which share a single spin box.
 * cellVoltages holds every chemistry's limit in millivolts, and shownChemistry marks the one in
 * the box. A change of chemistry writes the box back before another value is shown. The
 * constructor sets ranges, fills the list, loads the stored limits and only then connects the
 * chemistry signal, so the first selection does not go through showChemistry. accept() checks
 * every box before GuardSettings saves anything.
 */
#include "dialogguards.h"

#include "guardsettings.h"
#include "ui_dialogguards.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TenthsPerDegree = 10;
constexpr double MvPerVolt = 1000.0;

double offCellVoltage()
{
    // This is the "Off" position: one millivolt below the least allowed limit, in volts. For
    // example, a minimum of 3000 mV would give 2.999 V.
    return (GuardSettings::CellVoltageRange.minimum - 1) / MvPerVolt;
}

double shownCellVoltage(int mv)
{
    // NoLimit is shown at the Off position. Any other value is millivolts turned into volts.
    return mv == ProcessGuard::NoLimit ? offCellVoltage() : mv / MvPerVolt;
}

int cellVoltageLimit(const QDoubleSpinBox *box)
{
    // The box at its minimum reads as NoLimit. Any other value is volts rounded to the nearest
    // millivolt, for example 4.2 V gives 4200.
    return box->value() == box->minimum() ? ProcessGuard::NoLimit
                                          : int(std::lround(box->value() * MvPerVolt));
}

} // namespace

DialogGuards::DialogGuards(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogGuards)
{
    ui->setupUi(this);
    setUpRanges();
    for (int cellType = 0; cellType < ProcessGuard::ChemistryCount; ++cellType)
        ui->cbChemistry->addItem(Tervox3Data::cellTypeName(cellType));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogGuards::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogGuards::reject);
    showLimits(GuardSettings::load(QSettings()));
    connect(ui->cbChemistry, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &DialogGuards::showChemistry);
}

DialogGuards::~DialogGuards()
{
    delete ui;
}

void DialogGuards::setUpRanges()
{
    ui->sbTemperature->setRange(
        GuardSettings::TemperatureRange.minimum, GuardSettings::TemperatureRange.maximum);
    // One step below the least limit reads "Off": that chemistry is then not watched.
    ui->sbCellVoltage->setRange(
        offCellVoltage(), GuardSettings::CellVoltageRange.maximum / MvPerVolt);
    ui->sbCellVoltage->setSpecialValueText(tr("Off"));
    ui->sbCellSpread->setRange(
        GuardSettings::CellSpreadRange.minimum, GuardSettings::CellSpreadRange.maximum);
    ui->sbProcessTime->setRange(
        GuardSettings::ProcessTimeRange.minimum, GuardSettings::ProcessTimeRange.maximum);
}

void DialogGuards::showLimits(const ProcessGuard::Limits &limits)
{
    ui->cbTemperature->setCurrentIndex(limits.action[ProcessGuard::Temperature]);
    ui->cbCellVoltage->setCurrentIndex(limits.action[ProcessGuard::CellVoltage]);
    ui->cbCellSpread->setCurrentIndex(limits.action[ProcessGuard::CellSpread]);
    ui->cbProcessTime->setCurrentIndex(limits.action[ProcessGuard::ProcessTime]);
    // Stored in tenths of a degree and shown in whole degrees. Integer division drops the
    // remainder, so 455 shows as 45.
    ui->sbTemperature->setValue(limits.maxTemperature / TenthsPerDegree);
    // All chemistries' limits are kept, not only the shown one, so limits() can return each of
    // them.
    std::copy(std::begin(limits.maxCellVoltage), std::end(limits.maxCellVoltage), cellVoltages);
    ui->sbCellSpread->setValue(limits.maxCellSpread);
    ui->sbProcessTime->setValue(limits.maxProcessTime);
    // This does not reach showChemistry, which the constructor connects only after this call.
    ui->cbChemistry->setCurrentIndex(shownChemistry);
    ui->sbCellVoltage->setValue(shownCellVoltage(cellVoltages[shownChemistry]));
}

void DialogGuards::selectChemistry(int cellType)
{
    // A type out of range is ignored and the shown chemistry stays. A valid one reaches
    // showChemistry through the index-changed signal.
    if (cellType >= 0 && cellType < ProcessGuard::ChemistryCount)
        ui->cbChemistry->setCurrentIndex(cellType);
}

void DialogGuards::showChemistry(int cellType)
{
    // The old chemistry's box value must be saved before shownChemistry moves on, or its edit
    // would be lost.
    keepShownCellVoltage();
    shownChemistry = cellType;
    ui->sbCellVoltage->setValue(shownCellVoltage(cellVoltages[cellType]));
}

void DialogGuards::keepShownCellVoltage()
{
    cellVoltages[shownChemistry] = cellVoltageLimit(ui->sbCellVoltage);
}

ProcessGuard::Limits DialogGuards::limits() const
{
    ProcessGuard::Limits limits;
    limits.action[ProcessGuard::Temperature]
        = ProcessGuard::Action(ui->cbTemperature->currentIndex());
    limits.action[ProcessGuard::CellVoltage]
        = ProcessGuard::Action(ui->cbCellVoltage->currentIndex());
    limits.action[ProcessGuard::CellSpread]
        = ProcessGuard::Action(ui->cbCellSpread->currentIndex());
    limits.action[ProcessGuard::ProcessTime]
        = ProcessGuard::Action(ui->cbProcessTime->currentIndex());
    // Whole degrees back to tenths: 45 gives 450.
    limits.maxTemperature = ui->sbTemperature->value() * TenthsPerDegree;
    std::copy(std::begin(cellVoltages), std::end(cellVoltages), limits.maxCellVoltage);
    // The shown chemistry's box may hold an edit not yet copied into cellVoltages, so the box
    // overrides the array for that chemistry.
    limits.maxCellVoltage[shownChemistry] = cellVoltageLimit(ui->sbCellVoltage);
    limits.maxCellSpread = ui->sbCellSpread->value();
    limits.maxProcessTime = ui->sbProcessTime->value();
    return limits;
}

// A spin box holds its last valid value while its text is empty or out of range:
// OK must not store that old value behind the user's back.
bool DialogGuards::allLimitsValid() const
{
    const QAbstractSpinBox *boxes[]
        = {ui->sbTemperature, ui->sbCellVoltage, ui->sbCellSpread, ui->sbProcessTime};
    return std::all_of(std::begin(boxes), std::end(boxes),
        [](const QAbstractSpinBox *box) { return box->hasAcceptableInput(); });
}

void DialogGuards::accept()
{
    if (!allLimitsValid()) {
        // The dialog stays open with this message, and nothing is written to the store.
        ui->labelError->setText(tr("Each limit must be a number within its range."));
        return;
    }
    QSettings settings;
    GuardSettings::save(settings, limits());
    QDialog::accept();
}
