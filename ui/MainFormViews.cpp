// The main window's tabs and views: profile and bank tab selection, Ctrl+V
// on the bank tabs, the three views, SetMenus, the redraw entry points, the
// labels' double-click and the lists' pop-up menu.
#include "ui/MainForm.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "ui/AllChannelsView.h"
#include "ui/ChannelTableModel.h"
#include "ui/ScanBanksView.h"
#include "ui/SearchTableModel.h"
#include "ui/ServiceFreqsView.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeView>

namespace {
// Keeps the globals CurProf and CurBank in step with the tabs, the lists and the menus. A tab
// click first commits the open editors, then moves the global to the new tab, then calls the
// refresh methods, which read ProfData through it. That order matters: a commit after the move
// would meet the wrong profile or bank, and a refresh before it would draw the old one. Banks
// count from 1 and tabs from 0, and the search tab takes the number SearchBank.
ErrInfo outOfRange() { return {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }
bool validProfile() { return CurProf >= 0 && CurProf < NumProfiles && CurProf < MaxProfiles; }
}  // namespace

// Starts from m_baseTitle, not from the title now shown, so a new profile name replaces the last
// one. Without a valid profile the title stays as it is.
void MainForm::ShowProfileTitle() {
    if (validProfile()) setWindowTitle(m_baseTitle + QStringLiteral(" [") + ProfData[std::size_t(CurProf)].ProfileName + u']');
}

void MainForm::Set_BankInfo() {
    if (!validProfile()) return ModMain::Report_Error(QStringLiteral("MainForm -> Set_BankInfo"), 1, outOfRange());
    const ProfRec& prof = ProfData[std::size_t(CurProf)];
    // Only the bank tabs: the caption of the search tab is set in ProfileTab_Click.
    for (int b = 1; b <= NumBanks; ++b)
        TabStrip::SetCaption(*m_scanBanks->BankTab, b - 1, prof.Banks[std::size_t(b)].BankName);
}

void MainForm::RefreshBank(int bank) {
    if (!validProfile() || bank < 1 || bank > NumBanks)
        return ModMain::Report_Error(QStringLiteral("MainForm -> RefreshBank"), 1, outOfRange());
    ProfRec& prof = ProfData[std::size_t(CurProf)];
    m_scanBanks->BankTxt->setText(prof.Banks[std::size_t(bank)].BankName);
    // One bank, starting at `bank`; the all-channels list takes NumBanks of them from bank 1.
    m_bankModel->ShowBanks(&prof, bank, 1);
    // The all-channels list shows the bank too.
    if (!m_allChannels->isHidden()) m_allModel->ShowBanks(&prof, 1, NumBanks);
}

void MainForm::RefreshSearch() {
    if (!validProfile()) return ModMain::Report_Error(QStringLiteral("MainForm -> RefreshSearch"), 1, outOfRange());
    // The name comes from the global, not from the record, so SrchName must already be that of the
    // current profile.
    m_scanBanks->BankTxt->setText(SrchName);
    m_searchModel->ShowProfile(&ProfData[std::size_t(CurProf)]);
}

void MainForm::SetMenus(int bank) {
    // True on a bank tab, false on the search tab: the first group of commands follows it, the
    // second its opposite. Each name must be the object name of an existing action, as the result
    // of findChild is used directly.
    const bool b = bank < SearchBank;
    for (const char* name : {"ClearBankMenuItem", "ClearBanksMenuItem", "LoadBankMenuItem", "SaveBankMenuItem",
                             "SaveBankAsMenuItem", "SetDefBankMenuItem", "SetFactoryMenuItem", "WebImportMenuItem"})
        findChild<QAction*>(QLatin1String(name))->setEnabled(b);
    for (const char* name : {"ClearSrchMenuItem", "LoadSrchMenuItem", "SaveSrchMenuItem", "SaveSrchAsMenuItem",
                             "SetDefLimitsMenuItem"})
        findChild<QAction*>(QLatin1String(name))->setEnabled(!b);
}

namespace {
// Of controls that share one rectangle, shows `front` and hides the others.
void bringToFront(QWidget* front, std::initializer_list<QWidget*> others) {
    for (QWidget* w : others) w->hide();
    front->show();
    front->raise();
}

// Brings the list of the current bank tab to the front and redraws it.
void showCurrentList(MainForm& form, ScanBanksView& view) {
    // With CurBank outside both cases, neither list is touched.
    if (CurBank >= 1 && CurBank <= NumBanks) {
        bringToFront(view.ChnlsLv, {view.SearchLV});
        form.RefreshBank(CurBank);
    } else if (CurBank == SearchBank) {
        bringToFront(view.SearchLV, {view.ChnlsLv});
        form.RefreshSearch();
    }
}
}  // namespace

void MainForm::ProfileTab_Click() {
    CommitEditors();
    const int tab = m_profileTab->currentIndex();
    if (tab < 0 || tab >= NumProfiles)
        return ModMain::Report_Error(QStringLiteral("MainForm -> ProfileTab"), 1, outOfRange());
    CurProf = tab;
    ProfRec& prof = ProfData[std::size_t(CurProf)];
    ProfName = prof.ProfileName;
    ProfFile = ModMain::SettingsPath(CurProf);
    m_profTxt->setText(ProfName);
    // The name of the first profile, tab 0, cannot be edited.
    m_profTxt->setEnabled(CurProf >= 1);
    ShowProfileTitle();
    // Also while the all-channels list is hidden, when RefreshBank would leave it on the previous
    // profile.
    m_allModel->ShowBanks(&prof, 1, NumBanks);
    Set_BankInfo();
    // Before showCurrentList, as RefreshSearch puts SrchName in the name box.
    SrchName = prof.SrchName;
    TabStrip::SetCaption(*m_scanBanks->BankTab, SearchBank - 1, SrchName);
    SetMenus(CurBank);
    showCurrentList(*this, *m_scanBanks);
}

void MainForm::BankTab_Click() {
    CommitEditors();
    const int tab = m_scanBanks->BankTab->currentIndex();
    if (tab < 0 || tab >= SearchBank) return ModMain::Report_Error(QStringLiteral("MainForm -> BankTab"), 1, outOfRange());
    CurBank = tab + 1;
    SetMenus(CurBank);
    showCurrentList(*this, *m_scanBanks);
}

void MainForm::SelectBankTab(int bank) {
    if (bank < 1 || bank > SearchBank) return ModMain::Report_Error(QStringLiteral("MainForm -> BankTab"), 2, outOfRange());
    // QTabBar emits no change signal for the index it already has, so the redraw is called
    // directly.
    if (m_scanBanks->BankTab->currentIndex() == bank - 1) return BankTab_Click();
    m_scanBanks->BankTab->setCurrentIndex(bank - 1);  // runs BankTab_Click
}

void MainForm::BankTab_KeyPress(int charCode) {
    if (charCode != 22) return;  // Ctrl+V
    CommitEditors();  // into the bank it was opened on
    // Moves on one tab and wraps: from the last bank to the search tab, from there to bank 1.
    if (CurBank >= 1 && CurBank <= NumBanks) ++CurBank;
    else if (CurBank == SearchBank) CurBank = 1;
    if (CurBank >= 1 && CurBank <= SearchBank) SelectBankTab(CurBank);
}

void MainForm::ShowView(int frame, QAction* own) {
    CommitEditors();
    QWidget* frames[] = {m_scanBanks, m_serviceFreqs, m_allChannels};
    // The remainder picks the two other views: for frame 2, (2 + 1) % 3 = 0 and (2 + 2) % 3 = 1.
    bringToFront(frames[frame], {frames[(frame + 1) % 3], frames[(frame + 2) % 3]});
    for (const char* name : {"ShowScanBanksMenu", "ShowServiceMenuItem", "ShowAllChanMenuItem"}) {
        QAction* item = findChild<QAction*>(QLatin1String(name));
        // The command of the view on show is disabled, the other two are enabled.
        item->setEnabled(item != own);
    }
}

void MainForm::ShowScanBanksMenu_Click() { ShowView(0, findChild<QAction*>(QStringLiteral("ShowScanBanksMenu"))); }

void MainForm::ShowServiceMenuItem_Click() { ShowView(1, findChild<QAction*>(QStringLiteral("ShowServiceMenuItem"))); }

void MainForm::ShowAllChanMenuItem_Click() {
    if (!validProfile())
        return ModMain::Report_Error(QStringLiteral("MainForm -> ShowAllChanMenuItem"), 1, outOfRange());
    // Filled before it is shown, because RefreshBank skips this list while it is hidden.
    m_allModel->ShowBanks(&ProfData[std::size_t(CurProf)], 1, NumBanks);
    ShowView(2, findChild<QAction*>(QStringLiteral("ShowAllChanMenuItem")));
}

// A double-click on label 0 reveals the debug command; one on another label hides it again.
void MainForm::Label_DblClick(int index) {
    findChild<QAction*>(QStringLiteral("DebugCommMenuItem"))->setVisible(index == 0);
}

void MainForm::ShowPopUp(QTreeView&, const QString& tag, const QPoint& globalPos) {
    // Stored first: popup() returns at once, and the tag must be in place when an item is chosen.
    m_popUp->setProperty("Tag", tag);
    m_popUp->popup(globalPos);
}
