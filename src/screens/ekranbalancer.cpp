/*
 * Fills the Balancer tab's read-outs and passes the record to its chart. While the tab is hidden,
 * updateData leaves the record with WaitingRecord, and showEvent shows what it kept.
 */
#include "ekranbalancer.h"

#include "readoutformat.h"
#include "tervox3data.h"
#include "ui_ekranbalancer.h"

namespace {

// Mean cell voltage in V. Without cells there is no mean: it reads 0, as the
// one-cell read-outs of the other screens do.
double meanCellVolts(const Tervox3Data &data)
{
    if (data.cellCount == 0)
        return 0.0;
    // 16800 mV over 4 cells reads 4.2 V.
    return double(data.voltage) / data.cellCount / 1000;
}

} // namespace

EkranBalancer::EkranBalancer(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EkranBalancer)
{
    ui->setupUi(this);
}

EkranBalancer::~EkranBalancer()
{
    delete ui;
}

void EkranBalancer::updateData(const Tervox3Data &data)
{
    if (!waiting.holdWhileHidden(*this, data))
        showRecord(data, data);
}

void EkranBalancer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const Tervox3Data *data = waiting.take())
        showRecord(*data, waiting.source());
}

void EkranBalancer::showRecord(const Tervox3Data &data, const Tervox3Data &chartRecord)
{
    ui->balancerVoltage->setText(ReadoutFormat::volts(meanCellVolts(data)));
    ui->balancerVoltageMin->setText(ReadoutFormat::volts(data.minCellVoltage / 1000.0));
    ui->balancerVoltageMax->setText(ReadoutFormat::volts(data.maxCellVoltage / 1000.0));
    ui->balancerVoltageDelta->setText(
        tr("%L1 mV").arg(qint64(data.maxCellVoltage) - data.minCellVoltage));
    ui->balancerView->updateData(chartRecord);
}
