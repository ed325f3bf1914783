#ifndef EKRANBALANCER_H
#define EKRANBALANCER_H

#include "waitingrecord.h"

#include <QWidget>

namespace Ui {
class EkranBalancer;
}

// The "Balancer" tab: mean, lowest and highest cell voltage and their spread above
// the per-cell bar chart. Shown only while the charger sends per-cell data. Behind
// another tab it only notes the record, and shows the latest when shown.
class EkranBalancer : public QWidget
{
    Q_OBJECT

public:
    explicit EkranBalancer(QWidget *parent = nullptr);
    ~EkranBalancer() override;

public slots:
    void updateData(const Tervox3Data &data);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The read-outs from `data`; the chart keeps the address of `chartRecord`.
    void showRecord(const Tervox3Data &data, const Tervox3Data &chartRecord);

    Ui::EkranBalancer *ui;
    WaitingRecord waiting;
};

#endif // EKRANBALANCER_H
