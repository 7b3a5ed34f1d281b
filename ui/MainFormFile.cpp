// The File menu: loading, saving and saving-as of the current profile's
// settings file, the current bank's file and the search file.
#include "ui/MainForm.h"

#include "core/AppInfo.h"
#include "core/BankFiles.h"
#include "core/ErrorReport.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Settings.h"
#include "ui/ChannelTableModel.h"
#include "ui/ScanBanksView.h"
#include "widgets/FileDialogs.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>

namespace {

// The commands here share one path: ChooseFile turns a dialog's answer into a path and a name, a
// ModMain call loads or saves at that path, and the name goes into the records, the boxes and the
// tabs. The plain saves skip the dialog and build their path from the stored name. All of them
// work on globals: CurProf and CurBank pick the record, while ProfName, ProfFile and SrchName hold
// the names in use. The Changed marks tell the close what to write. CurProf and CurBank must pass
// their checks before currentProfile or currentBank is called, since those index directly.
ErrInfo outOfRange() { return {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }
// Tested against both limits, so a NumProfiles above MaxProfiles still lets no index of
// MaxProfiles or more through.
bool validProfile() { return CurProf >= 0 && CurProf < NumProfiles && CurProf < MaxProfiles; }
// Banks count from 1 while tabs count from 0, so bank 3 is passed here as 3 but shown on tab 2.
bool scanBank() { return CurBank >= 1 && CurBank <= NumBanks; }
ProfRec& currentProfile() { return ProfData[std::size_t(CurProf)]; }
// Needs validProfile and scanBank to hold. It returns a reference, so assignments reach the stored
// record.
BankRec& currentBank() { return currentProfile().Banks[std::size_t(CurBank)]; }

// With "B83" the pattern becomes "*.B83" and the bare extension stays "B83". The slash is added
// whatever the folder ends with.
FileDialogRequest request(const char* title, const QString& preset, const char* extension, const QString& folder) {
    const QString ext = QLatin1String(extension);
    return {QLatin1String(title), preset, QStringLiteral("*.") + ext, ext, folder + u'/'};
}
FileDialogRequest profileRequest(const char* title, const QString& preset) {
    return request(title, preset, "ini", AppInfo::AppPath());
}
FileDialogRequest banksRequest(const char* title, const QString& preset, const char* extension) {
    return request(title, preset, extension, AppInfo::BanksPath());
}

// Canonical paths resolve links and "..", so two spellings of one file compare equal. Qt gives an
// empty path for a file that doesn't exist; without the test for empty, two missing files would
// count as the same one.
bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

void MainForm::ConnectFileCommands() {
    // The names must match those CreateMenus gives the items, so the menus have to exist by now.
    ConnectItems({
        {"LoadProfileMenuItem", &MainForm::LoadProfileMenuItem_Click},
        {"SaveProfileMenuItem", &MainForm::SaveProfileMenuItem_Click},
        {"SaveProfileAsMenuItem", &MainForm::SaveProfileAsMenuItem_Click},
        {"LoadBankMenuItem", &MainForm::LoadBankMenuItem_Click},
        {"SaveBankMenuItem", &MainForm::SaveBankMenuItem_Click},
        {"SaveBankAsMenuItem", &MainForm::SaveBankAsMenuItem_Click},
        {"LoadSrchMenuItem", &MainForm::LoadSrchMenuItem_Click},
        {"SaveSrchMenuItem", &MainForm::SaveSrchMenuItem_Click},
        {"SaveSrchAsMenuItem", &MainForm::SaveSrchAsMenuItem_Click},
    });
    ConnectNameBoxes();
}

bool MainForm::ChooseFile(bool save, const FileDialogRequest& request, const char* where, QString& path, QString& name) {
    FileDialogRequest owned = request;
    owned.owner = this;
    const FileDialogAnswer answer = save ? m_files.Save(owned) : m_files.Open(owned);
    if (!answer.chosen()) {
        // A save dialog ends silently, whatever ended it.
        if (save || answer.outcome == FileDialogAnswer::Outcome::Cancelled) return false;
        if (answer.error.Number == 32768)
            Platform::messages().MsgBox(QStringLiteral("Not Enough Memory!"), MsgButtons::Ok, MsgIcon::Critical,
                                        QStringLiteral("Can't Do That!"));
        else
            Platform::messages().MsgBox(answer.error.Description, MsgButtons::Ok, MsgIcon::Critical,
                                        QStringLiteral("UnKnown Error!"));
        return false;
    }
    path = answer.path;
    // A name that only a file of another case has is that file (the save
    // would go to it): the replace question comes first, as for the name
    // itself.
    const QString existing = FileIo::Resolve(path);
    if (save && existing != path && QFileInfo::exists(existing)) {
        const QString question = QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(QFileInfo(existing).fileName());
        if (Platform::messages().MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, request.title) != MsgResult::Yes)
            return false;
        path = existing;
    }
    name = CleanName(FileDialogText::FileTitleName(path));
    // A file is named by its title up to the extension: without one (or
    // without a name before it) there is nothing to name it by.
    if (!QFileInfo(path).fileName().contains(u'.') || name.isEmpty()) {
        ModMain::Report_Error(QLatin1String(where), 1,
                              {ErrNo::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")});
        return false;
    }
    return true;
}

// BankTxt serves the scan banks as well, so it is overwritten only while the search tab is
// current. The tab's label is updated in either case.
void MainForm::ShowSearchName() {
    if (CurBank == SearchBank) m_scanBanks->BankTxt->setText(SrchName);
    m_scanBanks->BankTab->setTabText(SearchBank - 1, SrchName);
}

void MainForm::LoadProfileMenuItem_Click() {
    const char* where = "MainForm -> LoadProfileMenuItem";
    QString path, name;
    if (!ChooseFile(false, profileRequest("Load Profile", QStringLiteral("*.ini")), where, path, name)) return;
    if (!validProfile()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
    ProfRec& prof = currentProfile();
    // The main profile keeps its name, and so its settings file "Main.ini".
    if (CurProf >= 1) {
        // Has to come before the first assignment: if another profile is called "Ham", choosing
        // "ham.ini" ends here with names and settings as they were.
        if (!ProfileNameFree(name)) return;
        ProfName = name;
        prof.ProfileName = name;
        m_profTxt->setText(name);
        m_profileTab->setTabText(CurProf, name);
    }
    ShowProfileTitle();
    ModMain::Load_ChosenSettings(CurProf, path);
    // The redraw follows the load because the boxes, tabs and lists show what was just read.
    Set_BankInfo();
    ShowSearchName();
    SelectBankTab(1);
    ShowScanBanksMenu_Click();
    m_allModel->Reload();
    // The bank names were read from the chosen file; the profile's own
    // settings file records them only for banks it writes at the close.
    if (!sameFile(path, ModMain::SettingsPath(CurProf)))
        for (int b = 1; b <= NumBanks; ++b) prof.Banks[std::size_t(b)].Changed = true;
    prof.Changed = true;
}

void MainForm::SaveProfileMenuItem_Click() {
    if (!validProfile()) return ModMain::Report_Error(QStringLiteral("MainForm -> SaveProfileMenuItem"), 1, outOfRange());
    // The path is built from ProfName, not taken from ProfFile, so a profile called "Ham" is saved
    // as "Ham.ini" through DataFile even if ProfFile points elsewhere.
    ModMain::Save_Settings(CurProf, AppInfo::DataFile(ProfName + QStringLiteral(".ini")));
    // "Profiles.ini" names profiles 1 to 10; the close writes it for the
    // profiles marked changed, a renamed or loaded one included.
    if (CurProf >= 1) currentProfile().Changed = true;
}

void MainForm::SaveProfileAsMenuItem_Click() {
    const char* where = "MainForm -> SaveProfileAsMenuItem";
    QString path, name;
    if (!ChooseFile(true, profileRequest("Save Profile As", AppInfo::ExeName() + QStringLiteral(".ini")), where, path, name))
        return;
    if (!validProfile()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
    currentProfile().Changed = true;
    // A failed save (reported) leaves the names and the title as they were.
    if (!ModMain::Save_Settings(CurProf, path)) return;
    ProfFile = path;
    ProfName = name;
    setWindowTitle(m_baseTitle + QStringLiteral(" [") + ProfName + u']');
    // The close writes the profile once more, under its own name.
    currentProfile().Changed = true;
}

void MainForm::LoadBankMenuItem_Click() {
    const char* where = "MainForm -> LoadBankMenuItem";
    // Checked before the dialog opens, so the user isn't asked for a file that no bank could take.
    if (!validProfile() || !scanBank()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
    QString path, name;
    if (!ChooseFile(false, banksRequest("Load Bank", QStringLiteral("*.B83"), "B83"), where, path, name)) return;
    ModMain::Load_BankInfo(CurProf, CurBank, name, path);
    m_scanBanks->BankTab->setTabText(CurBank - 1, name);
    // Set after the load, so the record ends up with the file's name whatever the load stored
    // there.
    currentBank().BankName = name;
    RefreshBank(CurBank);
    m_allModel->Reload();
    // Both marks are needed: the bank's for its own file, the profile's for the settings file that
    // names its banks.
    currentBank().Changed = true;
    currentProfile().Changed = true;
}

void MainForm::SaveBankMenuItem_Click() {
    if (!validProfile() || !scanBank())
        return ModMain::Report_Error(QStringLiteral("MainForm -> SaveBankMenuItem"), 1, outOfRange());
    // The target comes from the bank's current name, not from the file it was last loaded from.
    ModMain::Save_BankInfo(CurProf, CurBank, ModMain::BankPath(currentBank().BankName));
    // The settings file names the bank once the close writes its file: a
    // loaded or renamed bank must not keep the key of its old name.
    currentBank().Changed = true;
    currentProfile().Changed = true;
    ProfData[0].Changed = true;
}

void MainForm::SaveBankAsMenuItem_Click() {
    const char* where = "MainForm -> SaveBankAsMenuItem";
    if (!validProfile() || !scanBank()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
    QString path, name;
    if (!ChooseFile(true, banksRequest("Save Bank As", QStringLiteral("Untitled.B83"), "B83"), where, path, name)) return;
    if (!ModMain::Save_BankInfo(CurProf, CurBank, path)) return;  // reported; the bank keeps its name
    currentBank().BankName = name;
    m_scanBanks->BankTxt->setText(name);
    setWindowTitle(m_baseTitle + QStringLiteral(" - ") + name);
    m_scanBanks->BankTab->setTabText(CurBank - 1, name);
    currentBank().Changed = true;
    currentProfile().Changed = true;
}

void MainForm::LoadSrchMenuItem_Click() {
    const char* where = "MainForm -> LoadSrchMenuItem";
    QString path, name;
    if (!ChooseFile(false, banksRequest("Load Search", QStringLiteral("*.S83"), "S83"), where, path, name)) return;
    if (!validProfile()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
    // The search name is kept twice, in the global and in the profile's record. Both must change
    // together, because the boxes and paths here read the global.
    SrchName = name;
    currentProfile().SrchName = name;
    ModMain::Load_SearchInfo(CurProf, path);
    ShowSearchName();
    RefreshSearch();
    currentProfile().Changed = true;
}

void MainForm::SaveSrchMenuItem_Click() {
    if (!validProfile()) return;  // the search file's own reports cover the rest
    // The path is rebuilt from SrchName; a folder picked earlier in a dialog isn't remembered.
    ModMain::Save_SearchInfo(CurProf, ModMain::SearchPath(SrchName));
}

void MainForm::SaveSrchAsMenuItem_Click() {
    const char* where = "MainForm -> SaveSrchAsMenuItem";
    QString path, name;
    if (!ChooseFile(true, banksRequest("Save Search As", QStringLiteral("*.S83"), "S83"), where, path, name)) return;
    if (!validProfile()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
    if (!ModMain::Save_SearchInfo(CurProf, path)) return;  // reported; the name stays
    SrchName = name;
    currentProfile().SrchName = name;
    ShowSearchName();
    currentProfile().Changed = true;
}
