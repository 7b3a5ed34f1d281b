// Search-range rows over the records: texts, alignments and edits.
#include "ui/SearchTableModel.h"

#include "core/Conversions.h"
#include "ui/RecordEdits.h"

// Presents one profile's search ranges as a table without keeping a copy. data reads the record at
// each call, and setData writes through RecordEdits and then announces the cell. The model holds a
// plain pointer, so the profile must outlive its use here. A change made to the record elsewhere
// reaches the views through Reload or ShowProfile.
SearchTableModel::SearchTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SearchTableModel::ShowProfile(ProfRec* prof) {
    // The row count depends only on whether a profile is set, so a swap needs no reset and the
    // views can keep their selection and scroll position.
    if (prof && m_prof) {  // the same rows with other texts
        m_prof = prof;
        return Reload();
    }
    beginResetModel();
    m_prof = prof;
    endResetModel();
}

void SearchTableModel::Reload() {
    // Without rows the last index would be built from row -1.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// A valid parent has no children, which keeps the table flat in a tree view.
int SearchTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !m_prof ? 0 : NumSrchs; }

int SearchTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

namespace {
Qt::Alignment columnAlignment(int column) {
    return column == SearchTableModel::ColLow || column == SearchTableModel::ColHigh ? Qt::AlignRight | Qt::AlignVCenter
                                                                                     : Qt::AlignLeft | Qt::AlignVCenter;
}
}  // namespace

QVariant SearchTableModel::data(const QModelIndex& index, int role) const {
    if (!m_prof || !index.isValid() || index.row() >= NumSrchs) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columnAlignment(index.column()));
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // Ranges are stored from 1: row 0 reads Srchs[1].
    const SrchRec& r = m_prof->Srchs[std::size_t(index.row() + 1)];
    switch (index.column()) {
    case ColNumber: return ModMain::ZeroPad(index.row() + 1, 2);
    case ColLow: return ModMain::FreqToString(r.LowFreq);
    case ColHigh: return ModMain::FreqToString(r.HighFreq);
    case ColDesc: return r.SrchDesc;
    default: return {};
    }
}

QVariant SearchTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columnAlignment(section));
    if (role != Qt::DisplayRole) return {};
    // The order must follow the Column enum, since the section number is the index.
    static const char* const captions[] = {"#", "Lower Frequency", "Upper Frequency", "Description"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QVariant();
}

Qt::ItemFlags SearchTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable && index.column() != ColNumber) f |= Qt::ItemIsEditable;
    return f;
}

bool SearchTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags test turns away an invalid index, the number column and a model that was not made
    // editable.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= NumSrchs) return false;
    const int range = index.row() + 1;
    // The column number doubles as `which`: ColLow is 1 and ColHigh is 2. Text that is no
    // frequency is stored as 0 and still counts as a successful edit.
    if (index.column() == ColDesc) RecordEdits::SetSearchDesc(*m_prof, range, value.toString());
    else RecordEdits::SetSearchFreq(*m_prof, range, index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}
