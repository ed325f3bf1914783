#include "processlistmodel.h"

#include "nativefilename.h"
#include "packlabels.h"
#include "processsummary.h"
#include "tervox3data.h"

#include <QDir>
#include <QLocale>

ProcessListModel::ProcessListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ProcessListModel::setEntries(const QVector<ProcessEntry> &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

int ProcessListModel::rowOf(const QString &fileName, int process) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).fileName == fileName && m_entries.at(row).process == process)
            return row;
    }
    return -1;
}

bool ProcessListModel::setLabel(int row, const QString &label)
{
    ProcessEntry &entry = m_entries[row];
    if (!entry.isReadable())
        return false;
    QString message;
    if (!PackLabels::write(
            QDir(m_folder).filePath(entry.fileName), entry.process, label, &message)) {
        emit labelWriteFailed(entry.fileName, message);
        return false;
    }
    if (!message.isEmpty())
        emit labelsKeptAside(entry.fileName, message);
    entry.label = label.trimmed();
    emit dataChanged(index(row, LabelColumn), index(row, LabelColumn));
    return true;
}

int ProcessListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int ProcessListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProcessListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const ProcessEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return display(entry, index.column());
    case Qt::EditRole: return index.column() == LabelColumn ? entry.label : QVariant();
    case SortRole: return sortValue(entry, index.column());
    case Qt::ToolTipRole:
        return entry.isReadable() ? NativeFileName::displayName(entry.fileName) : entry.error;
    case Qt::TextAlignmentRole:
        if (index.column() >= DurationColumn && index.column() <= SpreadColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default: return QVariant();
    }
}

QVariant ProcessListModel::display(const ProcessEntry &entry, int column) const
{
    const QLocale locale;
    if (column == StartColumn)
        return locale.toString(entry.start, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (column == FileColumn)
        return NativeFileName::displayName(entry.fileName);
    if (!entry.isReadable())
        return column == EndingColumn ? tr("Unreadable: %1").arg(entry.error) : QVariant();
    switch (column) {
    case ModeColumn: return Tervox3Data::modeName(entry.mode);
    case PackColumn: return entry.packText();
    case DurationColumn: return ProcessSummary::formatDuration(entry.durationSeconds);
    case ChargeColumn: return locale.toString(entry.chargeMah);
    case EnergyColumn: return locale.toString(entry.energyWh, 'f', 2);
    case TemperatureColumn:
        return entry.hasTemperature ? locale.toString(entry.maxTemperature / 10.0, 'f', 1)
                                    : QVariant();
    case SpreadColumn: return entry.hasCells ? locale.toString(entry.cellSpread) : QVariant();
    case EndingColumn: return entry.endingText();
    case LabelColumn: return entry.label;
    default: return QVariant();
    }
}

QVariant ProcessListModel::sortValue(const ProcessEntry &entry, int column)
{
    switch (column) {
    case StartColumn: return entry.start.toMSecsSinceEpoch();
    case ModeColumn: return entry.isReadable() ? Tervox3Data::modeName(entry.mode) : QString();
    case PackColumn: return entry.cellCount * 100 + entry.cellType;
    case DurationColumn: return entry.durationSeconds;
    case ChargeColumn: return entry.chargeMah;
    case EnergyColumn: return entry.energyWh;
    case TemperatureColumn: return entry.hasTemperature ? entry.maxTemperature : -100000;
    case SpreadColumn: return entry.hasCells ? entry.cellSpread : -1;
    case EndingColumn: return entry.endingText();
    case LabelColumn: return entry.label;
    case FileColumn: return entry.fileName;
    default: return QVariant();
    }
}

QVariant ProcessListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case StartColumn: return tr("Start");
    case ModeColumn: return tr("Mode");
    case PackColumn: return tr("Pack");
    case DurationColumn: return tr("Duration");
    case ChargeColumn: return tr("Charge (mAh)");
    case EnergyColumn: return tr("Energy (Wh)");
    case TemperatureColumn: return tr("Max temp. (°C)");
    case SpreadColumn: return tr("Spread (mV)");
    case EndingColumn: return tr("End");
    case LabelColumn: return tr("Pack label");
    case FileColumn: return tr("File");
    default: return QVariant();
    }
}

Qt::ItemFlags ProcessListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == LabelColumn && m_entries.at(index.row()).isReadable())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ProcessListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() != LabelColumn)
        return false;
    return setLabel(index.row(), value.toString());
}
