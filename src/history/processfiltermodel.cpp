#include "processfiltermodel.h"

#include "processlistmodel.h"

ProcessFilterModel::ProcessFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(ProcessListModel::SortRole);
    setDynamicSortFilter(true);
}

void ProcessFilterModel::setText(const QString &text)
{
    m_text = text.trimmed();
    invalidateFilter();
}

void ProcessFilterModel::setMode(int mode)
{
    m_mode = mode;
    invalidateFilter();
}

void ProcessFilterModel::setPack(const QString &pack)
{
    m_pack = pack;
    invalidateFilter();
}

bool ProcessFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto *list = qobject_cast<const ProcessListModel *>(sourceModel());
    if (!list)
        return true;
    const ProcessEntry &entry = list->entry(sourceRow);
    if (m_mode != AnyMode && (!entry.isReadable() || entry.mode != m_mode))
        return false;
    if (!m_pack.isEmpty() && entry.packText() != m_pack)
        return false;
    if (m_text.isEmpty())
        return true;
    for (int column = 0; column < ProcessListModel::ColumnCount; ++column) {
        const QString text = list->index(sourceRow, column).data().toString();
        if (text.contains(m_text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
