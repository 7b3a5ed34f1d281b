#pragma once
// "Organize Banks": the ten bank slots of a profile, put into another order
// by drag and drop or sorted by name; "Save" applies the order to the
// profile's banks in memory. The main window shows it modally.

#include "core/Records.h"
#include "widgets/FormBase.h"

class BankOrderModel;
class ClassicFrame;
class MainRedraw;
class QPushButton;
class QTreeView;

class FrmBankEdit : public FormBase {
    Q_OBJECT

public:
    static constexpr FormSize Design{4050, 4785};

    // Works on `prof`, the current profile; `main` redraws after a save.
    FrmBankEdit(ProfRec& prof, MainRedraw& main, QWidget* parent = nullptr);
    ~FrmBankEdit() override;

    // The bank name shown in slot `slot` (1 to 10): the working order.
    QString Names(int slot) const;
    // A drop or a sort changed the working order since the window opened.
    bool Changed() const { return m_changed; }
    BankOrderModel& Model() const { return *m_model; }

private:
    void FillLvBanks();
    void SrcBanks_OLEDragDrop(const QList<int>& dragged, int target);
    void SrcSortByDescBtn_Click();
    void SaveBtn_Click();
    // The list shows the new order; Save is offered.
    void OrderChanged(int scrollRow);

    ProfRec& m_prof;
    MainRedraw& m_main;
    BankOrderModel* m_model = nullptr;
    ClassicFrame* m_srcFrame = nullptr;
    QTreeView* m_srcBanks = nullptr;
    QPushButton* m_sortBtn = nullptr;
    QPushButton* m_saveBtn = nullptr;
    bool m_changed = false;
};
