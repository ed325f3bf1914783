#ifndef GRAPHVIEW_H
#define GRAPHVIEW_H

#include <QList>
#include <QWidget>

class Tervox3Data;

// The chart in the middle of the Graph screen: the mean cell voltage of the
// process so far against a time axis of 16, 31 or 62 minutes ("graph_time").
// Paints the main window's sample list; keeps no samples of its own. No
// background: the black panel behind it belongs to the screen.
class GraphView : public QWidget
{
    Q_OBJECT

public:
    explicit GraphView(QWidget *parent = nullptr);

    // Re-reads the time window from the settings store.
    void loadTimeWindow();
    int timeWindowMinutes() const { return timeWindow; }

public slots:
    // Keeps the list pointer (not owned, may be null) and the record's cell type,
    // then repaints at once.
    void updateData(const QList<int> *probki, const Tervox3Data &data);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QList<int> *probki;
    qint32 timeWindow; // minutes
    qint32 cellType;
};

#endif // GRAPHVIEW_H
