/*
 * Builds a table of one pack's history from the recordings list. labels() gathers the distinct
 * pack labels to choose from. setEntries() keeps the readable processes that carry exactly the
 * chosen label, ordered by start time, one per row. data() and headerData() show each row's date,
 * mode and wear figures through one locale, and leave a cell empty where a figure does not apply
 * to that process.
 */
#include "packhistorymodel.h"

#include "tervox3data.h"

#include <QSet>

#include <algorithm>

PackHistoryModel::PackHistoryModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QStringList PackHistoryModel::labels(const QVector<ProcessEntry> &entries)
{
    // The set only answers whether a label was already seen. The list keeps each non-empty label
    // once, in first-seen order until the sort.
    QSet<QString> seen;
    QStringList labels;
    for (const ProcessEntry &entry : entries) {
        if (!entry.label.isEmpty() && !seen.contains(entry.label)) {
            seen.insert(entry.label);
            labels.append(entry.label);
        }
    }
    // std::sort is not stable, so labels that differ only in case, such as "pack" and "Pack", come
    // out in no fixed order between themselves.
    std::sort(labels.begin(), labels.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return labels;
}

void PackHistoryModel::setEntries(const QVector<ProcessEntry> &entries, const QString &label)
{
    // The whole table is reset because both the rows and the label change. An empty label matches
    // no entry, and the match is case-sensitive, so "Pack" and "pack" are different packs.
    beginResetModel();
    m_label = label;
    m_history.clear();
    for (const ProcessEntry &entry : entries) {
        if (entry.isReadable() && !label.isEmpty() && entry.label == label)
            m_history.append(entry);
    }
    // The sort is stable, so two processes with the same start keep the order they had in entries.
    std::stable_sort(m_history.begin(), m_history.end(),
        [](const ProcessEntry &a, const ProcessEntry &b) { return a.startMs < b.startMs; });
    endResetModel();
}

int PackHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_history.size();
}

int PackHistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PackHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_history.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() >= ChargedColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                               : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    const ProcessEntry &entry = m_history.at(index.row());
    switch (index.column()) {
    case DateColumn:
        return m_locale.toString(entry.startTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
    case ModeColumn: return Tervox3Data::modeName(entry.mode);
    // A process fills only the column of its own mode. A charge's chargeMah appears under Charged,
    // a discharge's under Discharged, and any other mode shows neither.
    case ChargedColumn:
        return entry.mode == Tervox3Data::Charge ? m_locale.toString(entry.chargeMah) : QVariant();
    case DischargedColumn:
        return entry.mode == Tervox3Data::Discharge ? m_locale.toString(entry.chargeMah)
                                                    : QVariant();
    case ResistanceColumn:
        // A resistance of 0 means it was never measured, so the cell stays empty.
        return entry.finalInternalResistance != 0 ? m_locale.toString(entry.finalInternalResistance)
                                                  : QVariant();
    case TemperatureColumn:
        // maxTemperature is in tenths of a degree, so 453 shows as "45.3".
        return entry.hasTemperature ? m_locale.toString(entry.maxTemperature / 10.0, 'f', 1)
                                    : QVariant();
    case SpreadColumn: return entry.hasCells ? m_locale.toString(entry.cellSpread) : QVariant();
    default: return QVariant();
    }
}

QVariant PackHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DateColumn: return tr("Date");
    case ModeColumn: return tr("Mode");
    case ChargedColumn: return tr("Charged (mAh)");
    case DischargedColumn: return tr("Discharged (mAh)");
    case ResistanceColumn: return tr("Resistance (mΩ)");
    case TemperatureColumn: return tr("Max temp. (°C)");
    case SpreadColumn: return tr("Spread (mV)");
    default: return QVariant();
    }
}
