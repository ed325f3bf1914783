#ifndef PACKHISTORYMODEL_H
#define PACKHISTORYMODEL_H

#include "processentry.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>
#include <QVector>

// The life of one battery pack: every readable process that carries its label, in
// the order they ran, with what shows wear: the charge put in and taken out, the
// internal resistance at the end, the highest temperature and the final cell spread.
class PackHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        DateColumn,
        ModeColumn,
        ChargedColumn,
        DischargedColumn,
        ResistanceColumn,
        TemperatureColumn,
        SpreadColumn,
        ColumnCount
    };

    explicit PackHistoryModel(QObject *parent = nullptr);

    // Every label in use, sorted, case-insensitively.
    static QStringList labels(const QVector<ProcessEntry> &entries);

    void setEntries(const QVector<ProcessEntry> &entries, const QString &label);
    QString label() const { return m_label; }
    // The pack's processes, oldest first.
    const QVector<ProcessEntry> &history() const { return m_history; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString m_label;
    QVector<ProcessEntry> m_history;
    const QLocale m_locale; // one for every cell
};

#endif // PACKHISTORYMODEL_H
