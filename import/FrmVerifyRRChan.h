#pragma once
// "Verify Channel Info": the channels an import has just written into a
// bank, one row per slot, where the user shortens or corrects their
// descriptions. "Finish" (allowed while none is longer than 60 characters)
// marks the bank, its profile and the main profile for saving; "Abort",
// the close box and the import window's close put the bank back as it was
// before the import, but for slots changed elsewhere meanwhile. The bank is
// the one the import wrote, whatever the main window shows later.
// Modeless; the import window keeps it. It opens where the system places it.

#include "core/DesignSizes.h"
#include "core/Records.h"
#include "widgets/FormBase.h"

#include <array>

class MainRedraw;
class QLineEdit;
class QPushButton;
class QTreeView;
class VerifyChanModel;

class FrmVerifyRRChan : public FormBase {
    Q_OBJECT

public:
    static constexpr int MaxDescLength = 60;

    // On bank `bank` (1 to 10) of profile `prof`, just written by an
    // import; `before` is that bank as the import found it.
    FrmVerifyRRChan(int prof, int bank, const BankRec& before, MainRedraw& main, QWidget* parent = nullptr);
    ~FrmVerifyRRChan() override;

    int TargetProfile() const { return m_prof; }
    int TargetBank() const { return m_bank; }

    // The list from the bank's slots 1 to ChnlCount, row 1 selected.
    void FillChannels();
    // True when no imported description is longer than 60 characters;
    // otherwise the first longer one's row is scrolled into view.
    bool VerifyChannels();

    QTreeView* ChanLV() const { return m_chanLV; }
    QLineEdit* ChanDescTxt() const { return m_chanDescTxt; }
    QPushButton* UpdateDescBtn() const { return m_updateDescBtn; }
    QPushButton* FinishBtn() const { return m_finishBtn; }
    QPushButton* AbortBtn() const { return m_abortBtn; }

protected:
    void Form_Unload() override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void ConnectControls();
    BankRec& Bank() const;
    int Rows() const;
    // Scrolls row `row` (from 1) into view, again once the window shows.
    void ShowRow(int row);

    void ChanLV_ItemClick(int row);
    void ChanDescTxt_Change();
    void UpdateDescBtn_Click();
    void FinishBtn_Click();
    // Puts back the bank's name, count and every slot still as the import
    // or "Update" left it.
    void Abort();
    // The main window's list, when it shows the bank.
    void Redraw();

    int m_prof;
    int m_bank;
    MainRedraw& m_main;
    BankRec m_before;
    // What the import, then "Update", left in each slot.
    std::array<ChnlRec, ChnlsPerBank + 1> m_left{};
    int m_editRow = 0;
    int m_rowToShow = 0;
    bool m_finished = false;

    VerifyChanModel* m_model = nullptr;
    QTreeView* m_chanLV = nullptr;
    QLineEdit* m_chanDescTxt = nullptr;
    QPushButton* m_updateDescBtn = nullptr;
    QPushButton* m_finishBtn = nullptr;
    QPushButton* m_abortBtn = nullptr;
};
