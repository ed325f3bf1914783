#ifndef PACKHISTORYVIEW_H
#define PACKHISTORYVIEW_H

#include "processentry.h"

#include <QScopedPointer>
#include <QVector>
#include <QWidget>

class PackHistoryChart;
class PackHistoryModel;
class QCustomPlot;
class QTableView;

namespace Ui {
class PackHistoryView;
}

// The "Pack history" page: a pack chosen by its label, its processes as a table
// and as a chart over the calendar.
class PackHistoryView : public QWidget
{
    Q_OBJECT

public:
    explicit PackHistoryView(QWidget *parent = nullptr);
    ~PackHistoryView() override;

    // Keeps the chosen pack when it still has processes.
    void setEntries(const QVector<ProcessEntry> &entries);
    void showPack(const QString &label);
    QString currentPack() const;

    QByteArray splitterState() const;
    void restoreSplitterState(const QByteArray &state);

    PackHistoryModel *model() const { return m_model; }
    QCustomPlot *plot() const;
    QTableView *table() const;

private:
    void packChosen();

    Ui::PackHistoryView *form;
    PackHistoryModel *m_model;
    QScopedPointer<PackHistoryChart> m_chart;
    QVector<ProcessEntry> m_entries;
};

#endif // PACKHISTORYVIEW_H
