// Channel rows over the records: texts, alignments and edits.
#include "ui/ChannelTableModel.h"

#include "core/Conversions.h"
#include "ui/RecordEdits.h"

// Turns table rows into channel records of a profile that is held by pointer. ShowBanks() sets the
// profile and the range of banks, from which the row count and each row's bank and slot follow.
// data() reads the record anew on each call, so a change made elsewhere needs only Reload() to
// appear. setData() writes through RecordEdits and then announces the row. The profile has to stay
// alive for as long as it is shown.
ChannelTableModel::ChannelTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChannelTableModel::ShowBanks(ProfRec* prof, int firstBank, int banks) {
    // The short way is open only if the row count stays the same: an equal number of banks and a
    // profile both before and after. Going to or from a null profile changes the count and takes
    // the reset.
    if (prof && m_prof && banks == m_banks) {
        // The same rows with other texts: no reset, so that the views keep
        // their selection state and column widths.
        m_prof = prof;
        m_firstBank = firstBank;
        return Reload();
    }
    beginResetModel();
    m_prof = prof;
    m_firstBank = firstBank;
    m_banks = banks;
    endResetModel();
}

void ChannelTableModel::Reload() {
    // Without rows there is no valid index to announce.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

const ChnlRec* ChannelTableModel::ChannelAt(int row) const {
    if (!m_prof || row < 0 || row >= rowCount()) return nullptr;
    // Slots count from 1 and are used as they come. With 20 channels per bank and bank 1 first,
    // row 25 is bank 1 + 25 / 20 = 2 and slot 25 % 20 + 1 = 6.
    return &m_prof->Banks[std::size_t(BankOfRow(row))].Chnls[std::size_t(SlotOfRow(row))];
}

QList<int> ChannelTableModel::ColumnWidths(bool allChannels) {
    return {450, 1185, allChannels ? 4335 : 4215, 800, 800, 800};
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() || !m_prof ? 0 : m_banks * ChnlsPerBank;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

namespace {
Qt::Alignment columnAlignment(int column) {
    switch (column) {
    case ChannelTableModel::ColFreq: return Qt::AlignRight | Qt::AlignVCenter;
    case ChannelTableModel::ColDelay:
    case ChannelTableModel::ColPriority:
    case ChannelTableModel::ColLockOut: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
}  // namespace

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    const ChnlRec* c = index.isValid() ? ChannelAt(index.row()) : nullptr;
    if (!c) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columnAlignment(index.column()));
    // Display and edit share their texts, so an editor starts from what the cell shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
    case ColCh: return ModMain::ZeroPad(ChannelNumber(BankOfRow(index.row()), SlotOfRow(index.row())), 3);
    case ColFreq: return ModMain::FreqToString(c->Freq);
    case ColDesc: return c->Desc;
    case ColDelay: return ModMain::BoolToString(c->Delay);
    case ColPriority: return ModMain::BoolToString(c->Priority);
    case ColLockOut: return ModMain::BoolToString(c->LockOut);
    default: return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columnAlignment(section));
    if (role != Qt::DisplayRole) return {};
    // The order has to match the Column enum, which indexes this list.
    static const char* const captions[] = {"CH", "Frequency", "Description", "Delay", "Priority", "L/Out"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QVariant();
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable && index.column() != ColCh) f |= Qt::ItemIsEditable;
    return f;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // ChannelAt() also rules out a null profile, which the calls below dereference.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !ChannelAt(index.row())) return false;
    const int bank = BankOfRow(index.row());
    const int slot = SlotOfRow(index.row());
    switch (index.column()) {
    case ColFreq: RecordEdits::SetChannelFreq(*m_prof, bank, slot, value.toString()); break;
    case ColDesc: RecordEdits::SetChannelDesc(*m_prof, bank, slot, value.toString()); break;
    case ColDelay: RecordEdits::SetChannelFlag(*m_prof, bank, slot, RecordEdits::Flag::Delay, value.toBool()); break;
    case ColPriority: RecordEdits::SetChannelFlag(*m_prof, bank, slot, RecordEdits::Flag::Priority, value.toBool()); break;
    case ColLockOut: RecordEdits::SetChannelFlag(*m_prof, bank, slot, RecordEdits::Flag::LockOut, value.toBool()); break;
    default: return false;
    }
    // Frequency and lock-out change the other flags as well.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}
