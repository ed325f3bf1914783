#ifndef GRAPHVIEW_H
#define GRAPHVIEW_H

#include "graphgeometry.h"
#include "panelpicture.h"

#include <QList>
#include <QWidget>

class Tervox3Data;

// The chart in the middle of the Graph screen: the mean cell voltage of the
// process so far against a time axis of 16, 31 or 62 minutes ("graph_time").
// Paints the main window's sample list; keeps no samples of its own. No
// background of its own: the black panel behind it belongs to the screen. The chart
// is kept as a picture over that panel and drawn again only when it changes.
class GraphView : public QWidget
{
    Q_OBJECT

public:
    explicit GraphView(QWidget *parent = nullptr);

    // Re-reads the time window from the settings store.
    void loadTimeWindow();
    int timeWindowMinutes() const { return timeWindow; }

public slots:
    // Keeps the list pointer (not owned, may be null) and the record's cell type; the
    // chart is repainted as soon as the caller is done, if it changed. firstSample:
    // how many samples of the process the list no longer holds.
    void updateData(const QList<int> *probki, const Tervox3Data &data, int firstSample = 0);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void repaintIfChanged();
    // Draws the chart into the picture when it differs from the one drawn there, or
    // the picture no longer fits; returns whether it did.
    bool refreshPicture();

    const QList<int> *probki;
    qint32 timeWindow; // minutes
    qint32 cellType;
    int firstSample = 0;
    PanelPicture picture;
    GraphGeometry::Chart drawnChart;
    bool repaintQueued = false;
};

#endif // GRAPHVIEW_H
