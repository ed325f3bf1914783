#ifndef BALANCERWIEV_H
#define BALANCERWIEV_H

#include "balancergeometry.h"
#include "panelpicture.h"

#include <QWidget>

class Tervox3Data;

// The bar chart of the Balancer screen: each cell's deviation from the mean of all
// cells and its balancing level. Keeps the address of the main window's record, not
// a copy, so any later paint (after a resize, say) draws its current contents. No
// background of its own: the black panel behind it belongs to the screen. The chart
// is kept as a picture over that panel and drawn again only when it changes.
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
    void changeEvent(QEvent *event) override;

private:
    // Draws the chart into the picture when it differs from the one drawn there, or
    // the picture no longer fits; returns whether it did.
    bool refreshPicture();

    const Tervox3Data *data;
    PanelPicture picture;
    BalancerGeometry::Chart drawnChart;
};

#endif // BALANCERWIEV_H
