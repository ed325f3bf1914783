#ifndef EKRANDATA_H
#define EKRANDATA_H

#include "waitingrecord.h"

#include <QWidget>

namespace Ui {
class ekranData;
}

// The "Data" tab: ten large read-outs of the latest record, in five rows of two.
// Behind another tab it only notes the record, and shows the latest when shown.
class EkranData : public QWidget
{
    Q_OBJECT

public:
    explicit EkranData(QWidget *parent = nullptr);
    ~EkranData() override;

public slots:
    void updateData(const Tervox3Data &data);
    // Shows the voltage per cell ("Vc") instead of the pack voltage ("V").
    void setJednaCela(bool jednaCela);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRecord(const Tervox3Data &data);
    void showWaitingRecord();

    Ui::ekranData *ui;
    bool jednaCela;
    qint32 lastVoltage;     // mV, pack voltage of the last record shown
    qint32 lastCellVoltage; // mV, its integer mean per cell
    WaitingRecord waiting;
};

#endif // EKRANDATA_H
