#pragma once
// Channels of a profile as table rows: one bank (the channel list) or all
// ten (the all-channels list). Columns "CH", "Frequency", "Description",
// "Delay", "Priority", "L/Out". Reads the records live; edits go through
// RecordEdits with their change marks.

#include "core/Records.h"

#include <QAbstractTableModel>

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ColCh, ColFreq, ColDesc, ColDelay, ColPriority, ColLockOut, ColumnCount };

    explicit ChannelTableModel(QObject* parent = nullptr);

    // Shows banks `firstBank` .. `firstBank` + `banks` - 1 of `prof` (kept
    // by pointer: ProfData's slots or a window's working copy).
    void ShowBanks(ProfRec* prof, int firstBank, int banks);
    ProfRec* Profile() const { return m_prof; }
    int FirstBank() const { return m_firstBank; }
    // Tells the views that every row may have changed.
    void Reload();
    // Whether the frequency, description and flag cells take edits.
    void setEditable(bool on) { m_editable = on; }

    int BankOfRow(int row) const { return m_firstBank + row / ChnlsPerBank; }
    int SlotOfRow(int row) const { return row % ChnlsPerBank + 1; }
    const ChnlRec* ChannelAt(int row) const;

    // The column widths of the lists (twips); the all-channels list has a
    // wider description.
    static QList<int> ColumnWidths(bool allChannels);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Frequency: the editor's text; description: text; flags: a Boolean.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    ProfRec* m_prof = nullptr;
    int m_firstBank = 1;
    int m_banks = 1;
    bool m_editable = false;
};
