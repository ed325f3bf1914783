#ifndef PROCESSLISTMODEL_H
#define PROCESSLISTMODEL_H

#include "processentry.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// The recordings list: one row per process of every recording. The display role
// gives the texts of a cell, SortRole the value to order by (numbers as numbers,
// times as times). Only the label can be edited; it is written to the recording's
// labels sidecar at once.
class ProcessListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        StartColumn,
        ModeColumn,
        PackColumn,
        DurationColumn,
        ChargeColumn,
        EnergyColumn,
        TemperatureColumn,
        SpreadColumn,
        EndingColumn,
        LabelColumn,
        FileColumn,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit ProcessListModel(QObject *parent = nullptr);

    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }

    void setEntries(const QVector<ProcessEntry> &entries);
    const QVector<ProcessEntry> &entries() const { return m_entries; }
    const ProcessEntry &entry(int row) const { return m_entries.at(row); }
    // -1 when no row shows that process.
    int rowOf(const QString &fileName, int process) const;

    // Writes the label to the sidecar and shows it. False when it cannot be written.
    // A sidecar that could not be read is kept aside first, and labelsKeptAside() says so.
    bool setLabel(int row, const QString &label);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    void labelWriteFailed(const QString &fileName, const QString &reason);
    void labelsKeptAside(const QString &fileName, const QString &message);

private:
    QVariant display(const ProcessEntry &entry, int column) const;
    static QVariant sortValue(const ProcessEntry &entry, int column);

    QString m_folder;
    QVector<ProcessEntry> m_entries;
};

#endif // PROCESSLISTMODEL_H
