#ifndef EKRANGRAPH_H
#define EKRANGRAPH_H

#include "waitingrecord.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QWidget>

namespace Ui {
class ekranGraph;
}

// The "Graph" tab: read-outs of the latest record around the chart of the mean
// cell voltage, with an arrow for the voltage trend since the previous record.
// Behind another tab it only notes the record, and shows the latest when shown.
class EkranGraph : public QWidget
{
    Q_OBJECT

public:
    explicit EkranGraph(QWidget *parent = nullptr);
    ~EkranGraph() override;

    // Applies a changed "graph_time" setting to the chart at once.
    void reloadTimeWindow();

    // The line under the voltage: temperature, internal resistance and, with
    // per-cell data, cell spread, balancing current and balancing level.
    static QString secondaryValues(const Tervox3Data &data);
    // The arrow image for a pack voltage against that of the previous record (mV).
    static QString trendIcon(qint32 lastVoltage, qint32 voltage);
    // Ampere-hours from mAh: 3 decimals, 2 from 100 Ah on.
    static QString energy(qint32 milliampHours);

public slots:
    // probki (the sample list, not owned) may be null; firstSample: how many samples
    // of the process it no longer holds.
    void updateData(const Tervox3Data &data, const QList<int> *probki, int firstSample = 0);
    // Shows the voltage per cell ("Vc") instead of the pack voltage ("V").
    void setJednaCela(bool jednaCela);

    // None until the screen is first shown; see measured.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRecord(const Tervox3Data &data);
    void showWaitingRecord();
    void showTrend(const QString &icon);

    Ui::ekranGraph *ui;
    bool jednaCela;
    qint32 lastVoltage;                  // mV, pack voltage of the previous record
    qint32 lastCellVoltage;              // mV, its integer mean per cell
    QHash<QString, QPixmap> trendArrows; // by the path trendIcon() gives
    QString trend;                       // the arrow of the latest record
    QString shownTrend;                  // the arrow on the screen; none before the first show
    const QList<int> *probki = nullptr;  // of the latest record, not owned
    int firstSample = 0;
    WaitingRecord waiting;
    // The tab widget asks every page for its size, shown or not. Measuring this
    // screen's texts for that costs a window that opens on another tab a twentieth of
    // its start-up, so the screen answers once it is first shown.
    bool measured = false;
};

#endif // EKRANGRAPH_H
