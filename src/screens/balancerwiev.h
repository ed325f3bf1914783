#ifndef BALANCERWIEV_H
#define BALANCERWIEV_H

#include "balancergeometry.h"

#include <QWidget>

class Tervox3Data;

// The bar chart of the Balancer screen: each cell's deviation from the mean of all
// cells and its balancing level. Keeps the address of the main window's record, not
// a copy, so any later paint (after a resize, say) draws its current contents. No
// background of its own: the black panel behind it belongs to the screen. A record
// that leaves the bars as they are repaints nothing.
class BalancerWiev : public QWidget
{
    Q_OBJECT

public:
    explicit BalancerWiev(QWidget *parent = nullptr);

public slots:
    // Keeps the address of data (not owned), then repaints at once if the chart changed.
    void updateData(const Tervox3Data &data);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BalancerGeometry::Chart currentChart() const;

    const Tervox3Data *data;
    BalancerGeometry::Chart drawnChart;
};

#endif // BALANCERWIEV_H
