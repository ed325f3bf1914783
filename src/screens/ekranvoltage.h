#ifndef EKRANVOLTAGE_H
#define EKRANVOLTAGE_H

#include "tervox3data.h"
#include "waitingrecord.h"

#include <QWidget>

#include <array>

class QLabel;

namespace Ui {
class EkranVoltage;
}

// The "Voltage" tab: mean, lowest and highest cell voltage with their spread, and
// a 4 x 4 grid with the voltage of every cell, the highest yellow and the lowest cyan.
// Behind another tab it only notes the record, and shows the latest when shown.
class EkranVoltage : public QWidget
{
    Q_OBJECT

public:
    explicit EkranVoltage(QWidget *parent = nullptr);
    ~EkranVoltage() override;

public slots:
    void updateData(const Tervox3Data &data);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateSummary(const Tervox3Data &data);
    void updateGrid(const Tervox3Data &data);

    Ui::EkranVoltage *ui;
    // The grid labels in cell order; children of the form.
    std::array<QLabel *, Tervox3Data::MaxCells> cellLabels;
    WaitingRecord waiting;
};

#endif // EKRANVOLTAGE_H
