#pragma once
// The ten search ranges of a profile as table rows: "#", "Lower Frequency",
// "Upper Frequency", "Description". Reads the records live; edits go
// through RecordEdits with their change marks.

#include "core/Records.h"

#include <QAbstractTableModel>

class SearchTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ColNumber, ColLow, ColHigh, ColDesc, ColumnCount };

    explicit SearchTableModel(QObject* parent = nullptr);

    void ShowProfile(ProfRec* prof);
    ProfRec* Profile() const { return m_prof; }
    void Reload();
    void setEditable(bool on) { m_editable = on; }

    static QList<int> ColumnWidths() { return {345, 1665, 1665, 4815}; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Frequencies: the editor's text; description: text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    ProfRec* m_prof = nullptr;
    bool m_editable = false;
};
