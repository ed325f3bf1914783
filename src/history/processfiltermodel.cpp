#include "processfiltermodel.h"

#include "processlistmodel.h"

ProcessFilterModel::ProcessFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void ProcessFilterModel::setSourceModel(QAbstractItemModel *model)
{
    m_list = qobject_cast<const ProcessListModel *>(model);
    QSortFilterProxyModel::setSourceModel(model);
}

void ProcessFilterModel::setText(const QString &text)
{
    m_text = text.trimmed();
    refilter();
}

void ProcessFilterModel::setMode(int mode)
{
    m_mode = mode;
    refilter();
}

void ProcessFilterModel::setPack(const QString &pack)
{
    m_pack = pack;
    refilter();
}

// As one new layout rather than by invalidateFilter(): that tells the view of every
// run of rows that comes or goes, and a new filter over thousands of rows makes
// thousands of runs, each of which the view's header follows at a cost per row.
void ProcessFilterModel::refilter()
{
    invalidate();
}

bool ProcessFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (!m_list)
        return true;
    const ProcessEntry &entry = m_list->entry(sourceRow);
    if (m_mode != AnyMode && (!entry.isReadable() || entry.mode != m_mode))
        return false;
    if (!m_pack.isEmpty() && entry.packText() != m_pack)
        return false;
    return m_text.isEmpty() || m_list->rowContains(sourceRow, m_text);
}

// By the entries' own values: a list of thousands of rows is compared some hundred
// thousand times in one sort, too often to make a variant of each value every time.
bool ProcessFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_list)
        return QSortFilterProxyModel::lessThan(left, right);
    return m_list->lessThan(left.row(), right.row(), left.column(), sortCaseSensitivity());
}
