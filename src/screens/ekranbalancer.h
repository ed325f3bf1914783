#ifndef EKRANBALANCER_H
#define EKRANBALANCER_H

#include <QWidget>

class Tervox3Data;

namespace Ui {
class EkranBalancer;
}

// The "Balancer" tab: mean, lowest and highest cell voltage and their spread above
// the per-cell bar chart. Shown only while the charger sends per-cell data.
class EkranBalancer : public QWidget
{
    Q_OBJECT

public:
    explicit EkranBalancer(QWidget *parent = nullptr);
    ~EkranBalancer() override;

public slots:
    void updateData(const Tervox3Data &data);

private:
    Ui::EkranBalancer *ui;
};

#endif // EKRANBALANCER_H
