#ifndef EKRANDATA_H
#define EKRANDATA_H

#include <QWidget>

class Tervox3Data;

namespace Ui {
class ekranData;
}

// The "Data" tab: ten large read-outs of the latest record, in five rows of two.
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

private:
    Ui::ekranData *ui;
    bool jednaCela;
    qint32 lastVoltage;     // mV, pack voltage of the last record shown
    qint32 lastCellVoltage; // mV, its integer mean per cell
};

#endif // EKRANDATA_H
