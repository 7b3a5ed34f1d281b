#pragma once
// The organisers' lists as models: numbered rows that start drags with the
// plain-text payload and take drops by the drop rule. The bank list shows
// the working order of a profile's banks, a channel list one working copy
// of a bank; the window is told of each drop and decides what it does.

#include "core/Records.h"

#include <QAbstractTableModel>

#include <array>
#include <functional>

class OrganiserListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Whether a drop of the dragged positions (1-based, payload order) on
    // the row at position `target` is taken, and what it does. The list
    // has already checked the payload and that the target is not dragged.
    struct DropHandler {
        std::function<bool(const QList<int>& dragged, int target)> accepts;  // unset: every drop
        std::function<void(const QList<int>& dragged, int target)> drop;
    };

    // The row numbers that drags dropped here carry: those of the rows of
    // the list where the drags start.
    void setDragNumbers(int first, int last);
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    void setDropHandler(DropHandler handler) { m_handler = std::move(handler); }
    // Tells the views that every row may have changed.
    void Reload();

    // The number that row `row` (0-based) stands for, and its first-column
    // text.
    virtual int RowNumber(int row) const = 0;
    virtual QString RowText(int row) const = 0;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

protected:
    explicit OrganiserListModel(QStringList captions, QObject* parent);

private:
    // The dragged positions and the target's position of a drop that the
    // rule lets through; false for a drop that is ignored.
    bool ReadDrop(const QMimeData* data, int row, const QModelIndex& parent, QList<int>& dragged, int& target) const;

    QStringList m_captions;
    int m_firstDragNumber = 1;
    int m_lastDragNumber = 0;
    bool m_dragEnabled = false;
    DropHandler m_handler;
};

// The bank slots 01 to 10 of a profile with the names of the banks in the
// working order: "Bank", "Description".
class BankOrderModel : public OrganiserListModel {
    Q_OBJECT

public:
    explicit BankOrderModel(QObject* parent = nullptr);

    // Shows `prof`'s banks in their own order.
    void ShowProfile(const ProfRec* prof);
    // The slot whose bank is shown in row position `position` (1 to 10).
    int SlotAt(int position) const { return m_order[std::size_t(position)]; }
    // Shows in position k the bank of slot `order`[k - 1].
    void setOrder(const QList<int>& order);
    QString Names(int position) const;

    int RowNumber(int row) const override { return row + 1; }
    QString RowText(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const ProfRec* m_prof = nullptr;
    std::array<int, NumBanks + 1> m_order{};
};

// The 20 channels of a working copy of bank `bank`: "Ch" (the channel's
// number across the banks), "Frequency", "Description".
class ChannelOrderModel : public OrganiserListModel {
    Q_OBJECT

public:
    explicit ChannelOrderModel(QObject* parent = nullptr);

    // Shows `rec` (kept by pointer) as bank `bank`.
    void ShowBank(const BankRec* rec, int bank);
    int Bank() const { return m_bank; }

    int RowNumber(int row) const override { return ChannelNumber(m_bank, row + 1); }
    QString RowText(int row) const override { return QString::number(RowNumber(row)); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const BankRec* m_rec = nullptr;
    int m_bank = 1;
};
