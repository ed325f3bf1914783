#include "ekranvoltage.h"

#include "readoutformat.h"
#include "ui_ekranvoltage.h"

EkranVoltage::EkranVoltage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EkranVoltage)
{
    ui->setupUi(this);
    cellLabels = {ui->voltageVol0, ui->voltageVol1, ui->voltageVol2, ui->voltageVol3,
        ui->voltageVol4, ui->voltageVol5, ui->voltageVol6, ui->voltageVol7, ui->voltageVol8,
        ui->voltageVol9, ui->voltageVol10, ui->voltageVol11, ui->voltageVol12, ui->voltageVol13,
        ui->voltageVol14, ui->voltageVol15};
}

EkranVoltage::~EkranVoltage()
{
    delete ui;
}

void EkranVoltage::updateData(const Tervox3Data &data)
{
    if (waiting.holdWhileHidden(*this, data))
        return;
    updateSummary(data);
    updateGrid(data);
}

void EkranVoltage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const Tervox3Data *data = waiting.take()) {
        updateSummary(*data);
        updateGrid(*data);
    }
}

void EkranVoltage::updateSummary(const Tervox3Data &data)
{
    // Without cells there is no mean; 0 V shows like the form's initial text.
    const double meanVolts
        = data.cellCount == 0 ? 0.0 : double(data.voltage) / data.cellCount / 1000.0;
    ui->voltageVoltage->setText(ReadoutFormat::volts(meanVolts));
    ui->voltageVoltageMin->setText(ReadoutFormat::volts(data.minCellVoltage / 1000.0));
    ui->voltageVoltageMax->setText(ReadoutFormat::volts(data.maxCellVoltage / 1000.0));
    ui->voltageVoltageDelta->setText(
        tr("%L1 mV").arg(qint64(data.maxCellVoltage) - data.minCellVoltage));
}

// A label is given a style sheet or a text only when it differs from the one it
// has: a new style sheet polishes the label again, and each change repaints it.
void EkranVoltage::updateGrid(const Tervox3Data &data)
{
    // Labels beyond the cell count keep their colour; they show no text.
    const QStringList styles = ReadoutFormat::cellStyleSheets(data);
    for (int i = 0; i < int(cellLabels.size()); ++i) {
        QLabel *label = cellLabels[std::size_t(i)];
        if (i < styles.size() && label->styleSheet() != styles.at(i))
            label->setStyleSheet(styles.at(i));
        const QString text = i < styles.size()
            ? ReadoutFormat::cellReadout(i + 1, data.cellVoltage[i])
            : QString();
        if (label->text() != text)
            label->setText(text);
    }
}
