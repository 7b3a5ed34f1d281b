/*
 * Carries rows between the organiser lists as plain text and hands each accepted drop to the
 * handler the window has set. mimeData writes the texts of the dragged rows; the receiving list's
 * ReadDrop turns them back into 1-based positions, both for the check while hovering and for the
 * drop itself. The two concrete lists add what a row shows: one reads a profile's banks through a
 * table of slots, the other a bank record it holds by pointer. None of them changes a record, so
 * reordering is left to the handler.
 */
#include "ui/organisers/OrganiserListModel.h"

#include "core/Conversions.h"
#include "ui/organisers/DropPayload.h"

#include <QMimeData>

#include <algorithm>

OrganiserListModel::OrganiserListModel(QStringList captions, QObject* parent)
    : QAbstractTableModel(parent), m_captions(std::move(captions)) {}

void OrganiserListModel::setDragNumbers(int first, int last) {
    m_firstDragNumber = first;
    m_lastDragNumber = last;
}

void OrganiserListModel::Reload() {
    // An empty list has no valid corner indexes to report, so nothing is emitted.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int OrganiserListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant OrganiserListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
    return m_captions[section];
}

// The invalid index gets no flags, so the empty space below the rows takes no drop.
Qt::ItemFlags OrganiserListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (m_dragEnabled) f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList OrganiserListModel::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData* OrganiserListModel::mimeData(const QModelIndexList& indexes) const {
    // One text per selected row, in list order, whatever the columns given.
    QList<int> rows;
    for (const QModelIndex& i : indexes)
        if (i.isValid() && !rows.contains(i.row())) rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    QStringList texts;
    for (int row : rows) texts.append(RowText(row));
    auto* data = new QMimeData;
    data->setText(DropPayload::Make(texts));
    return data;
}

// Used for hovering and dropping alike, so the indicator and the result agree. A drop on empty
// space has neither a valid parent nor a row (-1) and fails the range check.
bool OrganiserListModel::ReadDrop(const QMimeData* data, int row, const QModelIndex& parent, QList<int>& dragged,
                                  int& target) const {
    if (!data || !data->hasText()) return false;
    // On a row the view gives it as the parent; between rows as the row.
    const int targetRow = parent.isValid() ? parent.row() : row;
    if (targetRow < 0 || targetRow >= rowCount()) return false;
    const QList<int> numbers = DropPayload::Numbers(data->text(), m_firstDragNumber, m_lastDragNumber);
    // Compares row numbers, not positions: a dragged row from a list with other numbers may share
    // the target's position without being refused.
    if (numbers.isEmpty() || numbers.contains(RowNumber(targetRow))) return false;
    dragged.clear();
    // Numbers become positions in the list where the drag began: with a first number of 21, 23
    // gives position 3.
    for (int n : numbers) dragged.append(n - m_firstDragNumber + 1);
    target = targetRow + 1;
    return !m_handler.accepts || m_handler.accepts(dragged, target);
}

bool OrganiserListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex& parent) const {
    QList<int> dragged;
    int target = 0;
    return (action & supportedDropActions()) && ReadDrop(data, row, parent, dragged, target);
}

// Checks the drop again, as it needs the positions that the hover check threw away. Drags are
// offered as copies only, so the view removes no rows of its own afterwards.
bool OrganiserListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                      const QModelIndex& parent) {
    QList<int> dragged;
    int target = 0;
    if (!(action & supportedDropActions()) || !ReadDrop(data, row, parent, dragged, target)) return false;
    if (m_handler.drop) m_handler.drop(dragged, target);
    return true;
}

BankOrderModel::BankOrderModel(QObject* parent)
    : OrganiserListModel({QStringLiteral("Bank"), QStringLiteral("Description")}, parent) {
    setDragNumbers(1, NumBanks);
    setDragEnabled(true);
    // Slots count from 1; entry 0 is only filler, so that a position can index the array directly.
    for (int i = 0; i <= NumBanks; ++i) m_order[std::size_t(i)] = i;
}

// Going from one profile to another keeps the number of rows, so a data change is enough; a reset
// is needed when the rows appear or vanish. Either way the order returns to slot k in position k,
// which drops a working order set before.
void BankOrderModel::ShowProfile(const ProfRec* prof) {
    const bool sameRows = prof && m_prof;
    if (!sameRows) beginResetModel();
    m_prof = prof;
    for (int i = 0; i <= NumBanks; ++i) m_order[std::size_t(i)] = i;
    if (sameRows) Reload();
    else endResetModel();
}

// Entries are slots of the profile, not positions in the order shown so far: {2, 1, 3, ...} puts
// the bank of slot 2 in the first row. A list of the wrong length is ignored, but the entries are
// not checked, and Names uses them as indexes.
void BankOrderModel::setOrder(const QList<int>& order) {
    if (order.size() != NumBanks) return;
    for (int i = 1; i <= NumBanks; ++i) m_order[std::size_t(i)] = order[i - 1];
    Reload();
}

QString BankOrderModel::Names(int position) const {
    if (!m_prof || position < 1 || position > NumBanks) return {};
    return m_prof->Banks[std::size_t(SlotAt(position))].BankName;
}

// Made from the row, not the slot, so the first column keeps its numbers while the names move.
QString BankOrderModel::RowText(int row) const { return ModMain::ZeroPad(row + 1, 2); }

int BankOrderModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !m_prof ? 0 : NumBanks; }

QVariant BankOrderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return index.column() == 0 ? RowText(index.row()) : Names(index.row() + 1);
}

ChannelOrderModel::ChannelOrderModel(QObject* parent)
    : OrganiserListModel({QStringLiteral("Ch"), QStringLiteral("Frequency"), QStringLiteral("Description")}, parent) {}

// The record is not copied, so it must outlive its display, and a change to its contents needs
// another call or Reload to be seen. A null `rec` empties the list.
void ChannelOrderModel::ShowBank(const BankRec* rec, int bank) {
    if (rec && m_rec) {
        // The same rows with other texts: no reset, so that the view keeps
        // its column widths.
        m_rec = rec;
        m_bank = bank;
        return Reload();
    }
    beginResetModel();
    m_rec = rec;
    m_bank = bank;
    endResetModel();
}

int ChannelOrderModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !m_rec ? 0 : ChnlsPerBank; }

QVariant ChannelOrderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // Chnls is indexed from 1: row 0 shows Chnls[1].
    const ChnlRec& c = m_rec->Chnls[std::size_t(index.row() + 1)];
    switch (index.column()) {
    case 0: return RowText(index.row());
    case 1: return ModMain::FreqToString(c.Freq);
    case 2: return c.Desc;
    default: return {};
    }
}
