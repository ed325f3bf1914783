#ifndef BALANCERWIEV_H
#define BALANCERWIEV_H

#include <QWidget>

class Tervox3Data;

// The bar chart of the Balancer screen: each cell's deviation from the mean of all
// cells and its balancing level. Keeps the address of the main window's record, not
// a copy, so any later paint (after a resize, say) draws its current contents. No
// background: the black panel behind it belongs to the screen.
class BalancerWiev : public QWidget
{
    Q_OBJECT

public:
    explicit BalancerWiev(QWidget *parent = nullptr);

public slots:
    // Keeps the address of data (not owned), then repaints at once.
    void updateData(const Tervox3Data &data);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Tervox3Data *data;
};

#endif // BALANCERWIEV_H
