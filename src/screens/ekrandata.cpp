/*
 * Fills the data tab's read-outs from a record, holding them back through WaitingRecord while the
 * tab is hidden. updateData always stores the pack voltage and the mean cell voltage first. That
 * lets setJednaCela switch the voltage read-out between pack and per-cell at once, even while a
 * record waits.
 */
#include "ekrandata.h"

#include "readoutformat.h"
#include "tervox3data.h"
#include "ui_ekrandata.h"

EkranData::EkranData(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ekranData)
    , jednaCela(false)
    , lastVoltage(0)
    , lastCellVoltage(0)
{
    ui->setupUi(this);
}

EkranData::~EkranData()
{
    delete ui;
}

void EkranData::updateData(const Tervox3Data &data)
{
    // Stored before the hold check, so a switch made while the tab is hidden shows the newest
    // record's voltage.
    lastVoltage = data.voltage;
    lastCellVoltage = ReadoutFormat::meanCellMillivolts(data.voltage, data.cellCount);
    if (!waiting.holdWhileHidden(*this, data))
        showRecord(data);
}

void EkranData::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showWaitingRecord();
}

void EkranData::showWaitingRecord()
{
    if (const Tervox3Data *data = waiting.take())
        showRecord(*data);
}

void EkranData::showRecord(const Tervox3Data &data)
{
    ui->dataType->setText(ReadoutFormat::cellsAndType(data.cellCount, data.cellType));
    ui->dataMode->setText(ReadoutFormat::mode(data.mode));
    const double cellVolts = ReadoutFormat::meanCellVolts(data.voltage, data.cellCount);
    ui->dataVoltage->setText(jednaCela ? ReadoutFormat::cellVoltage(cellVolts)
                                       : ReadoutFormat::packVoltage(data.voltage));
    ui->dataCurrent->setText(ReadoutFormat::current(data.current, data.mode));
    ui->dataEnergy->setText(ReadoutFormat::energy(data.energy));
    ui->dataTime->setText(ReadoutFormat::time(data.hour, data.minute, data.second));
    ui->dataTemp->setText(ReadoutFormat::temperature(data.temperature));
    ui->dataResistance->setText(ReadoutFormat::resistance(data.internalResistance));
    // Cell extremes and balancing level are shown only for a record flagged 'B'; otherwise dashes
    // and an empty level.
    if (data.flag5 == 'B') {
        ui->dataBalancer->setText(
            tr("%L1 mV").arg(qint64(data.maxCellVoltage) - data.minCellVoltage));
        ui->dataBalancerPower->setText(ReadoutFormat::balancingLevel(data.maxCellBalance));
    } else {
        ui->dataBalancer->setText(ReadoutFormat::dashes());
        ui->dataBalancerPower->setText(QString());
    }
}

void EkranData::setJednaCela(bool jednaCela)
{
    // The record waiting is shown as it came, before the switch.
    showWaitingRecord();
    this->jednaCela = jednaCela;
    // lastCellVoltage is in mV, so 4200 becomes 4.2 V.
    ui->dataVoltage->setText(jednaCela ? ReadoutFormat::cellVoltage(lastCellVoltage / 1000.0)
                                       : ReadoutFormat::packVoltage(lastVoltage));
    update();
}
