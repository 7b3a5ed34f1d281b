#pragma once
// "Organize Channels": a source and a destination pane, each a bank of the
// profile chosen by a tab. Channels are reordered inside the source bank,
// moved from the source to the destination bank, or sorted, on working
// copies that "Save" stores in the profile. The main window shows it
// modally.

#include "core/Records.h"
#include "widgets/FormBase.h"

class ChannelOrderModel;
class MainRedraw;
class QLabel;
class QPushButton;
class QTabBar;
class QTreeView;

class FrmChnlEdit : public FormBase {
    Q_OBJECT

public:
    static constexpr FormSize Design{5250, 9900};

    // Works on `prof`, the current profile; `main` redraws after a save.
    FrmChnlEdit(ProfRec& prof, MainRedraw& main, QWidget* parent = nullptr);
    ~FrmChnlEdit() override;

    // The working copies, the banks they show and their unsaved marks.
    const BankRec& SrcBank() const { return m_src.bank; }
    const BankRec& DestBank() const { return m_dest.bank; }
    int SrcIdx() const { return m_src.idx; }
    int DestIdx() const { return m_dest.idx; }
    bool SrcChanged() const { return m_src.changed; }
    bool DestChanged() const { return m_dest.changed; }
    ChannelOrderModel& SrcModel() const { return *m_src.model; }
    ChannelOrderModel& DestModel() const { return *m_dest.model; }

private:
    struct Pane {
        QTabBar* tabs = nullptr;
        QTreeView* list = nullptr;
        ChannelOrderModel* model = nullptr;
        QPushButton* byFreq = nullptr;
        QPushButton* byDesc = nullptr;
        BankRec bank;          // the working copy
        int idx = 1;           // the bank it shows
        bool changed = false;  // not yet stored in the profile
    };

    QWidget* BuildPane(Pane& pane, const char* prefix, const QString& caption, bool source);

    // Choosing a tab; asks first when the pane has unsaved changes.
    void BankSelTab(Pane& pane);
    void SaveCurrent();
    // Answer No: the pane's changes go, and with them those of the other
    // pane when the two hold one change (a move between them, one bank).
    void DropChanges(Pane& pane);
    // Both panes show the same bank, or a move ties their changes.
    bool Linked() const { return m_tied || m_src.idx == m_dest.idx; }

    void SrcChannels_OLEDragDrop(const QList<int>& dragged, int target);
    void DestChannels_OLEDragDrop(const QList<int>& dragged, int target);
    bool DestAccepts(const QList<int>& dragged, int target) const;
    // The source bank in a new order (positions 1 to 20 of the old one).
    void ReArrangeSrc(const QList<int>& order);
    void ArrangeDestination(const QList<int>& dragged, int target);
    void SortChannels(Pane& pane, bool byFrequency);

    // The pane takes `tmp` as its working copy, changed, and is redrawn;
    // the other pane follows while it shows the same bank.
    void Refresh(Pane& pane, const BankRec& tmp);
    void Fill(Pane& pane);
    void UpdateButtons();

    ProfRec& m_prof;
    MainRedraw& m_main;
    Pane m_src;
    Pane m_dest;
    bool m_tied = false;  // a move between the two banks is not yet stored
    QLabel* m_label = nullptr;
    QPushButton* m_saveBtn = nullptr;
};
