#pragma once
// The verification window's list: slots 1 to `rows` of one bank as rows,
// read live from the bank. Columns "CH" (the slot), "Frequency", "Mode" and
// "TSQ" (both empty) and "Description".

#include "core/Records.h"

#include <QAbstractTableModel>

class VerifyChanModel : public QAbstractTableModel {
public:
    enum Column { ColCh, ColFreq, ColMode, ColTsq, ColDesc, ColumnCount };

    explicit VerifyChanModel(BankRec& bank, QObject* parent = nullptr);

    // Rows for slots 1 to `rows` (0 to 20).
    void ShowSlots(int rows);
    // Slot `slot`'s row shows the bank's channel again.
    void SlotChanged(int slot);

    static QList<int> ColumnWidths();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    BankRec& m_bank;
    int m_rows = 0;
};
