/*
 * Holds the recordings list as entries sorted by file name, then process number, the key that
 * lookups and updates rely on. setEntries() compares a new list with the shown one in one
 * merge-like pass. It then applies removes, inserts and changes row by row, or resets the model
 * when there are more than MaxRowwiseChanges. Each row's search text, the joined texts of its
 * columns, is built on demand and also ahead of time in short timer slices. ProcessFilterModel
 * sorts through lessThan() and filters through rowContains(), and a label edit goes to PackLabels
 * before the row changes.
 */
#include "processlistmodel.h"

#include "nativefilename.h"
#include "packlabels.h"
#include "processsummary.h"
#include "tervox3data.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace {

// The order is case-sensitive by UTF-16 code unit, then by process number within one file.
// setEntries() establishes this order, and changesTo() and rowOf() depend on it.
bool keyLess(const ProcessEntry &a, const ProcessEntry &b)
{
    const int names = QString::compare(a.fileName, b.fileName);
    return names < 0 || (names == 0 && a.process < b.process);
}

bool sameKey(const ProcessEntry &a, const ProcessEntry &b)
{
    return a.process == b.process && a.fileName == b.fileName;
}

// Ordered as a number; a process without the value orders before every one with it.
int temperatureKey(const ProcessEntry &entry)
{
    return entry.hasTemperature ? entry.maxTemperature : -100000;
}

int spreadKey(const ProcessEntry &entry)
{
    // -1 sorts a process without cell data below a real spread of 0 mV.
    return entry.hasCells ? entry.cellSpread : -1;
}

int packKey(const ProcessEntry &entry)
{
    // For example, 4 cells of type 12 give 412 and 6 cells of type 1 give 601, so the cell count
    // decides first while cellType stays below 100.
    return entry.cellCount * 100 + entry.cellType;
}

// What separates the columns' texts in a row's search text: nothing a user types.
const QChar columnSeparator(0x1f);

} // namespace

// One step from the shown rows to the new list; rows count in the shown list.
struct ProcessListModel::RowChange
{
    enum Kind { Remove, Insert, Change } kind;
    int row;   // the first shown row it concerns (Insert: the row it goes before)
    int first; // Insert, Change: the first new entry
    int count;
};

ProcessListModel::ProcessListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Names are looked up once here, so sorting by mode or ending compares these cached strings
    // instead of translating on every comparison.
    for (int mode = Tervox3Data::Charge; mode <= Tervox3Data::ModeNone; ++mode)
        m_modeNames << Tervox3Data::modeName(mode);
    for (int ending = ProcessEntry::Completed; ending <= ProcessEntry::Unfinished; ++ending)
        m_endingNames << ProcessEntry::endingText(ProcessEntry::Ending(ending));
    // A zero interval runs makeSearchTexts() whenever the event loop has nothing else pending,
    // until the function stops the timer itself.
    m_searchTextMaker.setInterval(0);
    connect(&m_searchTextMaker, &QTimer::timeout, this, &ProcessListModel::makeSearchTexts);
}

void ProcessListModel::setEntries(QVector<ProcessEntry> entries)
{
    // Sorting is skipped when the list already comes in key order, and stable_sort keeps entries
    // with an equal key in their given order.
    if (!std::is_sorted(entries.cbegin(), entries.cend(), keyLess))
        std::stable_sort(entries.begin(), entries.end(), keyLess);
    const QVector<RowChange> changes = changesTo(entries);
    // An identical list changes nothing and does not restart the search-text slices.
    if (changes.isEmpty())
        return;
    // Past MaxRowwiseChanges, one reset replaces every row at once instead of sending one signal
    // per change, and every search text starts out null.
    if (changes.size() > MaxRowwiseChanges) {
        beginResetModel();
        m_entries = entries;
        m_searchTexts = QVector<QString>(m_entries.size());
        endResetModel();
    } else {
        apply(changes, entries);
    }
    // Slicing restarts from the top. Rows whose search text survived are passed over at once,
    // since searchText() builds only a null one.
    m_searchTextsFrom = 0;
    m_searchTextMaker.start();
}

// Walks the shown rows and the new entries side by side, both in the order of their keys.
QVector<ProcessListModel::RowChange> ProcessListModel::changesTo(
    const QVector<ProcessEntry> &entries) const
{
    QVector<RowChange> changes;
    int row = 0;
    int next = 0;
    // Example: shown A1, B1, C1 and new A1, C1 (changed), D1 give Remove{row 1, count 1},
    // Change{row 2, first 1} and Insert{row 3, first 2, count 1}.
    while (row < m_entries.size() || next < entries.size()) {
        // Once the new list is used up, every shown row left is removed in one run.
        if (next == entries.size()) {
            changes.append({RowChange::Remove, row, 0, int(m_entries.size()) - row});
            break;
        }
        // Once the shown list is used up, every new entry left is inserted at the end.
        if (row == m_entries.size()) {
            changes.append({RowChange::Insert, row, next, int(entries.size()) - next});
            break;
        }
        const ProcessEntry &shown = m_entries.at(row);
        if (sameKey(shown, entries.at(next))) {
            // When the key is the same but any field differs, as ProcessEntry::operator== judges
            // it, the row is replaced in place.
            if (shown != entries.at(next))
                changes.append({RowChange::Change, row, next, 1});
            ++row;
            ++next;
        } else if (keyLess(shown, entries.at(next))) {
            // This is a run of shown rows whose keys sort before the next new entry, so they are
            // absent from the new list.
            int end = row + 1;
            while (end < m_entries.size() && keyLess(m_entries.at(end), entries.at(next)))
                ++end;
            changes.append({RowChange::Remove, row, 0, end - row});
            row = end;
        } else {
            // This is a run of new entries whose keys sort before the shown row, so they are
            // inserted ahead of it.
            int end = next + 1;
            while (end < entries.size() && keyLess(entries.at(end), shown))
                ++end;
            changes.append({RowChange::Insert, row, next, end - next});
            next = end;
        }
    }
    return changes;
}

// From the last change to the first, so that the rows of the ones still to come stay put.
void ProcessListModel::apply(
    const QVector<RowChange> &changes, const QVector<ProcessEntry> &entries)
{
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        const int last = change->row + change->count - 1;
        switch (change->kind) {
        case RowChange::Remove:
            beginRemoveRows(QModelIndex(), change->row, last);
            m_entries.remove(change->row, change->count);
            m_searchTexts.remove(change->row, change->count);
            endRemoveRows();
            break;
        case RowChange::Insert:
            beginInsertRows(QModelIndex(), change->row, last);
            // Default entries are inserted and then overwritten by the run from entries.
            // m_searchTexts grows by the same count with null texts, to be built later.
            m_entries.insert(change->row, change->count, ProcessEntry());
            std::copy_n(
                entries.cbegin() + change->first, change->count, m_entries.begin() + change->row);
            m_searchTexts.insert(change->row, change->count, QString());
            endInsertRows();
            break;
        case RowChange::Change:
            // A changed row keeps its position. Its search text is cleared so it will be rebuilt,
            // and all of its columns are reported as changed.
            m_entries[change->row] = entries.at(change->first);
            m_searchTexts[change->row] = QString();
            emit dataChanged(index(change->row, 0), index(change->row, ColumnCount - 1));
            break;
        }
    }
}

int ProcessListModel::rowOf(const QString &fileName, int process) const
{
    ProcessEntry key;
    key.fileName = fileName;
    key.process = process;
    // This binary search is valid only because m_entries stays in keyLess order. It returns -1
    // when that file and process are not listed.
    const auto found = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key, keyLess);
    return found != m_entries.cend() && sameKey(*found, key) ? int(found - m_entries.cbegin()) : -1;
}

bool ProcessListModel::setLabel(int row, const QString &label)
{
    // row must be a valid row of m_entries.
    ProcessEntry &entry = m_entries[row];
    if (!entry.isReadable())
        return false;
    QString message;
    // The sidecar is written before the entry changes, so on failure the shown label stays
    // whatever the file holds, and labelWriteFailed carries the reason.
    if (!PackLabels::write(
            QDir(m_folder).filePath(entry.fileName), entry.process, label, &message)) {
        emit labelWriteFailed(entry.fileName, message);
        return false;
    }
    // A non-empty message after a successful write means a broken sidecar was kept aside.
    if (!message.isEmpty())
        emit labelsKeptAside(entry.fileName, message);
    // The label is trimmed, as PackLabels stores it.
    entry.label = label.trimmed();
    m_searchTexts[row] = QString();
    // Lowering m_searchTextsFrom makes the next slices revisit this row even if they had already
    // passed it.
    m_searchTextsFrom = qMin(m_searchTextsFrom, row);
    m_searchTextMaker.start();
    emit dataChanged(index(row, LabelColumn), index(row, LabelColumn));
    return true;
}

bool ProcessListModel::lessThan(
    int leftRow, int rightRow, int column, Qt::CaseSensitivity texts) const
{
    const ProcessEntry &a = m_entries.at(leftRow);
    const ProcessEntry &b = m_entries.at(rightRow);
    switch (column) {
    // Numeric columns compare raw values, so 10 sorts after 9, and a missing temperature or spread
    // sorts first. Only the text columns use the case sensitivity.
    case StartColumn: return a.startMs < b.startMs;
    case ModeColumn: return QString::compare(modeText(a), modeText(b), texts) < 0;
    case PackColumn: return packKey(a) < packKey(b);
    case DurationColumn: return a.durationSeconds < b.durationSeconds;
    case ChargeColumn: return a.chargeMah < b.chargeMah;
    case EnergyColumn: return a.energyWh < b.energyWh;
    case TemperatureColumn: return temperatureKey(a) < temperatureKey(b);
    case SpreadColumn: return spreadKey(a) < spreadKey(b);
    case EndingColumn: return QString::compare(endingText(a), endingText(b), texts) < 0;
    case LabelColumn: return QString::compare(a.label, b.label, texts) < 0;
    case FileColumn: return QString::compare(a.fileName, b.fileName, texts) < 0;
    default: return false;
    }
}

bool ProcessListModel::rowContains(int row, const QString &text) const
{
    return searchText(row).contains(text, Qt::CaseInsensitive);
}

const QString &ProcessListModel::searchText(int row) const
{
    // A null text means it has not been built yet. A built text is never null, because joining the
    // columns always yields at least the separators.
    QString &searchText = m_searchTexts[row];
    if (searchText.isNull()) {
        const ProcessEntry &entry = m_entries.at(row);
        QStringList texts;
        for (int column = 0; column < ColumnCount; ++column)
            texts << display(entry, column).toString();
        searchText = texts.join(columnSeparator);
    }
    return searchText;
}

// Thousands of rows take longer than a frame: a slice at a time, so that neither the
// window nor the user's first filter waits for all of them.
void ProcessListModel::makeSearchTexts()
{
    QElapsedTimer slice;
    slice.start();
    // Each timer call builds rows until SearchTextSliceMs has elapsed. The timer stops once every
    // row has its text.
    while (m_searchTextsFrom < m_entries.size() && slice.elapsed() < SearchTextSliceMs)
        searchText(m_searchTextsFrom++);
    if (m_searchTextsFrom >= m_entries.size())
        m_searchTextMaker.stop();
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
    case Qt::ToolTipRole:
        // A readable row shows the file's display name as its tooltip, and an unreadable one shows
        // why it could not be read.
        return entry.isReadable() ? NativeFileName::displayName(entry.fileName) : entry.errorText();
    case Qt::TextAlignmentRole:
        // The numeric columns, from Duration through Spread in column order, are aligned right.
        if (index.column() >= DurationColumn && index.column() <= SpreadColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default: return QVariant();
    }
}

QVariant ProcessListModel::display(const ProcessEntry &entry, int column) const
{
    // Start and File are shown even for an unreadable entry. Every other column of such an entry
    // stays empty except End, which carries the reason.
    if (column == StartColumn)
        return m_locale.toString(entry.startTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (column == FileColumn)
        return NativeFileName::displayName(entry.fileName);
    if (!entry.isReadable())
        return column == EndingColumn ? tr("Unreadable: %1").arg(entry.errorText()) : QVariant();
    switch (column) {
    case ModeColumn: return modeText(entry);
    case PackColumn: return entry.packText();
    case DurationColumn: return ProcessSummary::formatDuration(entry.durationSeconds);
    case ChargeColumn: return m_locale.toString(entry.chargeMah);
    case EnergyColumn: return m_locale.toString(entry.energyWh, 'f', 2);
    case TemperatureColumn:
        return entry.hasTemperature ? m_locale.toString(entry.maxTemperature / 10.0, 'f', 1)
                                    : QVariant();
    case SpreadColumn: return entry.hasCells ? m_locale.toString(entry.cellSpread) : QVariant();
    case EndingColumn: return endingText(entry);
    case LabelColumn: return entry.label;
    default: return QVariant();
    }
}

QString ProcessListModel::modeText(const ProcessEntry &entry) const
{
    // A mode outside the cached names gives an empty text instead of an out-of-range lookup.
    if (!entry.isReadable() || entry.mode < 0 || entry.mode >= m_modeNames.size())
        return QString();
    return m_modeNames.at(entry.mode);
}

QString ProcessListModel::endingText(const ProcessEntry &entry) const
{
    // An unreadable entry falls back to ProcessEntry::endingText(), which gives "Unreadable".
    return entry.isReadable() ? m_endingNames.at(entry.ending()) : entry.endingText();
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
    // Only a readable row's label column can be edited, the same rule setLabel() applies.
    if (index.isValid() && index.column() == LabelColumn && m_entries.at(index.row()).isReadable())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ProcessListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only an edit of the label column is accepted, and the result is whatever setLabel() reports.
    if (!index.isValid() || role != Qt::EditRole || index.column() != LabelColumn)
        return false;
    return setLabel(index.row(), value.toString());
}
