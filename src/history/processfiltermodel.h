#ifndef PROCESSFILTERMODEL_H
#define PROCESSFILTERMODEL_H

#include <QSortFilterProxyModel>

class ProcessListModel;

// Sorts the recordings list by the values of its columns and keeps the rows that
// match the filter: a text found in any column, a mode and a pack ("4S LiPo").
class ProcessFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int AnyMode = -1;

    explicit ProcessFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;
    void setText(const QString &text);
    void setMode(int mode);
    void setPack(const QString &pack);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void refilter();

    const ProcessListModel *m_list = nullptr; // the source, when it is a list of processes
    QString m_text;
    int m_mode = AnyMode;
    QString m_pack;
};

#endif // PROCESSFILTERMODEL_H
