#ifndef PROCESSLISTMODEL_H
#define PROCESSLISTMODEL_H

#include "processentry.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QString>
#include <QTimer>
#include <QVector>

// The recordings list: one row per process of every recording, in the order of file
// name and process number. The display role gives the texts of a cell; lessThan()
// orders rows by the values of a column (numbers as numbers, times as times). Only the
// label can be edited; it is written to the recording's labels sidecar at once.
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
    // Above this many separate row insertions, removals and changes one update is
    // shown as a reset: a view then catches up at once rather than row by row.
    static constexpr int MaxRowwiseChanges = 256;
    // The rows' texts for the filter are made in slices of this many ms while the GUI
    // thread has nothing else to do.
    static constexpr int SearchTextSliceMs = 4;

    explicit ProcessListModel(QObject *parent = nullptr);

    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }

    // Shows the entries row by row: the rows of processes that are gone are removed,
    // new processes inserted and changed ones updated, so that a view keeps its
    // selection, scroll position and sorting; an unchanged list changes nothing.
    void setEntries(QVector<ProcessEntry> entries);
    const QVector<ProcessEntry> &entries() const { return m_entries; }
    const ProcessEntry &entry(int row) const { return m_entries.at(row); }
    // -1 when no row shows that process.
    int rowOf(const QString &fileName, int process) const;

    // Writes the label to the sidecar and shows it. False when it cannot be written.
    // A sidecar that could not be read is kept aside first, and labelsKeptAside() says so.
    bool setLabel(int row, const QString &label);

    // Whether the left row's value in the column orders before the right row's.
    bool lessThan(int leftRow, int rightRow, int column, Qt::CaseSensitivity texts) const;
    // Whether a text shown in any column of the row holds the text, in any letter case.
    bool rowContains(int row, const QString &text) const;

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
    struct RowChange;

    QVariant display(const ProcessEntry &entry, int column) const;
    QString modeText(const ProcessEntry &entry) const;
    QString endingText(const ProcessEntry &entry) const;
    const QString &searchText(int row) const;
    void makeSearchTexts();
    QVector<RowChange> changesTo(const QVector<ProcessEntry> &entries) const;
    void apply(const QVector<RowChange> &changes, const QVector<ProcessEntry> &entries);

    QString m_folder;
    QVector<ProcessEntry> m_entries;
    // Each row's texts of all columns in one, made when a filter first looks at the
    // row; null until then and after the row changes.
    mutable QVector<QString> m_searchTexts;
    // Makes them ahead of the first filter, a slice at a time.
    QTimer m_searchTextMaker;
    int m_searchTextsFrom = 0; // rows before it have their text
    // Made once, not for every cell: a list of thousands of rows is formatted in a
    // filter's every pass.
    const QLocale m_locale;
    QVector<QString> m_modeNames;   // by Tervox3Data::Mode
    QVector<QString> m_endingNames; // by ProcessEntry::Ending
};

#endif // PROCESSLISTMODEL_H
