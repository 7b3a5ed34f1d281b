// The rows of the verification window's list.
#include "import/VerifyChanModel.h"

#include "core/Conversions.h"

#include <algorithm>

// Shows a bank's channels as a read-only table without copying them: each displayed text is read
// from the bank on request, and the model itself holds only the row count. The bank must therefore
// outlive the model, and whoever changes a channel has to call SlotChanged for the view to update.
// Slots count from 1 and rows from 0, so row 0 is slot 1.
VerifyChanModel::VerifyChanModel(BankRec& bank, QObject* parent) : QAbstractTableModel(parent), m_bank(bank) {}

void VerifyChanModel::ShowSlots(int rows) {
    beginResetModel();
    // The clamp keeps the slots that data() looks up within 1 to ChnlsPerBank.
    m_rows = std::clamp(rows, 0, ChnlsPerBank);
    endResetModel();
}

void VerifyChanModel::SlotChanged(int slot) {
    // With ten rows shown, slot 3 refreshes all of row 2 and slot 12 does nothing.
    if (slot >= 1 && slot <= m_rows) emit dataChanged(index(slot - 1, 0), index(slot - 1, ColumnCount - 1));
}

QList<int> VerifyChanModel::ColumnWidths() { return {540, 1275, 720, 720, 5160}; }

// A valid parent is a cell, and cells of a flat table have no children.
int VerifyChanModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int VerifyChanModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant VerifyChanModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows || role != Qt::DisplayRole) return {};
    const int slot = index.row() + 1;
    const ChnlRec& c = m_bank.Chnls[std::size_t(slot)];
    switch (index.column()) {
    case ColCh: return QString::number(slot);
    case ColFreq: return ModMain::FreqToString(c.Freq);
    case ColDesc: return c.Desc;
    default: return QString();
    }
}

QVariant VerifyChanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const captions[] = {"CH", "Frequency", "Mode", "TSQ", "Description"};
    return section >= 0 && section < ColumnCount ? QVariant(QLatin1String(captions[section])) : QVariant();
}
