// The clear and default commands of the Edit menu and the lists' pop-up menu:
// whole banks and the search bank after a question, selected rows without.
#include "ui/MainForm.h"

#include "core/Defaults.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "ui/AllChannelsView.h"
#include "ui/ChannelTableModel.h"
#include "ui/ScanBanksView.h"
#include "ui/SearchTableModel.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

namespace {

ErrInfo outOfRange() { return {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }
// CurProf counts from 0 and must pass this test before it indexes ProfData.
bool validProfile() { return CurProf >= 0 && CurProf < NumProfiles && CurProf < MaxProfiles; }
bool scanBank() { return CurBank >= 1 && CurBank <= NumBanks; }

// Any answer other than Yes counts as a refusal, and the callers then leave the records as they
// were.
bool confirmErase() {
    return Platform::MsgBox(QStringLiteral("This will ERASE Your Current Settings!\r\nAre You SURE You Want To Proceed???"),
                            MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes;
}

}  // namespace

void MainForm::ConnectEditCommands() {
    ConnectItems({
        {"ClearBanksMenuItem", &MainForm::ClearBanksMenuItem_Click},
        {"ClearBankMenuItem", &MainForm::ClearBankMenuItem_Click},
        {"ClearSrchMenuItem", &MainForm::ClearSrchMenuItem_Click},
        {"SetFactoryMenuItem", &MainForm::SetFactoryMenuItem_Click},
        {"SetDefBankMenuItem", &MainForm::SetDefBankMenuItem_Click},
        {"SetDefLimitsMenuItem", &MainForm::SetDefLimitsMenuItem_Click},
        {"ClearSelectedMenuItem", &MainForm::ClearSelectedMenuItem_Click},
        {"UseDefaultsMenuItem", &MainForm::UseDefaultsMenuItem_Click},
    });
}

void MainForm::ClearBanksMenuItem_Click() { ResetBanks(1, NumBanks, false, "MainForm -> ClearBanksMenuItem"); }

// With CurBank as both ends the loop in ResetBanks runs once. If CurBank is not a scan bank,
// ResetBanks reports an error and writes nothing.
void MainForm::ClearBankMenuItem_Click() { ResetBanks(CurBank, CurBank, false, "MainForm -> ClearBankMenuItem"); }

void MainForm::SetFactoryMenuItem_Click() { ResetBanks(1, NumBanks, true, "MainForm -> SetFactoryMenuItem"); }

void MainForm::SetDefBankMenuItem_Click() { ResetBanks(CurBank, CurBank, true, "MainForm -> SetDefBankMenuItem"); }

void MainForm::ClearSrchMenuItem_Click() { ResetSearch(false, "MainForm -> ClearSrchMenuItem"); }

void MainForm::SetDefLimitsMenuItem_Click() { ResetSearch(true, "MainForm -> SetDefLimitsMenuItem"); }

void MainForm::ClearSelectedMenuItem_Click() { ResetSelectedEntries(false, "MainForm -> ClearSelectedMenuItem"); }

void MainForm::UseDefaultsMenuItem_Click() { ResetSelectedEntries(true, "MainForm -> UseDefaultsMenuItem"); }

// Asks first, then checks the range and the current profile and bank, and only then writes. The
// current bank must be a scan bank even when all banks are reset, because RefreshBank redraws that
// one after each pass.
void MainForm::ResetBanks(int first, int last, bool factory, const char* where) {
    if (!confirmErase()) return;
    if (!validProfile() || !scanBank() || first < 1 || last > NumBanks)
        return ModMain::Report_Error(QLatin1String(where), 2, outOfRange());
    ProfRec& prof = ProfData[std::size_t(CurProf)];
    for (int bank = first; bank <= last; ++bank) {
        // Entry 0 of DefChans is the cleared channel, and the others are found by channel number.
        // For bank 2, slot 3 a factory reset copies entry ChannelNumber(2, 3), a clear copies
        // entry 0.
        for (int slot = 1; slot <= ChnlsPerBank; ++slot)
            ModPro83::Set_Channel(bank, slot, DefChans[std::size_t(factory ? ChannelNumber(bank, slot) : 0)]);
        // The bank and its profile carry separate change marks, and both are set for each bank
        // written.
        prof.Banks[std::size_t(bank)].Changed = true;
        prof.Changed = true;
        RefreshBank(CurBank);
    }
    // The all-channels list reads the same records.
    m_allModel->Reload();
}

// Works like ResetBanks, but on the search ranges of the current profile: for range 3 a factory
// reset copies DefSrchs[3], a clear copies entry 0. The ranges have no marks of their own here, so
// only the profile is marked.
void MainForm::ResetSearch(bool factory, const char* where) {
    if (!confirmErase()) return;
    if (!validProfile()) return ModMain::Report_Error(QLatin1String(where), 2, outOfRange());
    for (int range = 1; range <= NumSrchs; ++range)
        ModPro83::Set_Search(range, DefSrchs[std::size_t(factory ? range : 0)]);
    ProfData[std::size_t(CurProf)].Changed = true;
    RefreshSearch();
}

// Acts on the list named by the pop-up menu's Tag property, and an unknown tag does nothing. No
// question is asked, since only the selected rows change.
void MainForm::ResetSelectedEntries(bool factory, const char* where) {
    const QString tag = m_popUp->property("Tag").toString();
    QTreeView* list = tag == u"Chan"    ? m_allChannels->ChanLV
                      : tag == u"Chnls" ? m_scanBanks->ChnlsLv
                      : tag == u"Srch"  ? m_scanBanks->SearchLV
                                        : nullptr;
    if (!list) return;
    if (!validProfile()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
    ProfRec& prof = ProfData[std::size_t(CurProf)];
    const QItemSelectionModel* selection = list->selectionModel();
    // The row count is read once; the loops overwrite records in place and the models are reloaded
    // only after them, so row numbers and selection stay steady while they are being walked.
    const int rows = list->model()->rowCount();

    if (list == m_scanBanks->SearchLV) {
        for (int row = 0; row < rows; ++row) {
            if (!selection->isRowSelected(row)) continue;
            // Rows count from 0 and ranges from 1, so row 0 is range 1.
            const int range = row + 1;
            ModPro83::Set_Search(range, DefSrchs[std::size_t(factory ? range : 0)]);
            prof.Changed = true;
        }
        m_searchModel->Reload();
        return;
    }

    // The cast holds because both remaining lists show a ChannelTableModel; the search list, whose
    // model is of another type, has returned above.
    const auto& model = static_cast<const ChannelTableModel&>(*list->model());
    for (int row = 0; row < rows; ++row) {
        if (!selection->isRowSelected(row)) continue;
        // The model translates the row, because a row of the all-channels list can belong to any
        // bank, not just to CurBank.
        const int bank = model.BankOfRow(row);
        const int slot = model.SlotOfRow(row);
        if (bank < 1 || bank > NumBanks) return ModMain::Report_Error(QLatin1String(where), 2, outOfRange());
        ModPro83::Set_Channel(bank, slot, DefChans[std::size_t(factory ? ChannelNumber(bank, slot) : 0)]);
        prof.Banks[std::size_t(bank)].Changed = true;
        prof.Changed = true;
    }
    // Both channel lists show these records: neither keeps rows that no
    // longer match them.
    m_allModel->Reload();
    m_bankModel->Reload();
}
