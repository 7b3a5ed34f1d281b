// Renaming in the name boxes: the profile's settings file from ProfTxt, the
// current bank's file or the search file from BankTxt, moved on disk and
// the new name recorded at once (or, when not written yet, named for the
// close to write). No two banks or search files get one name.
#include "ui/MainForm.h"

#include "core/AppInfo.h"
#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Settings.h"
#include "core/Utilities.h"
#include "ui/ScanBanksView.h"
#include "widgets/KeyFilter.h"

#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>

#include <functional>

namespace {

bool validProfile() { return CurProf >= 0 && CurProf < NumProfiles && CurProf < MaxProfiles; }
bool scanBank() { return CurBank >= 1 && CurBank <= NumBanks; }

// Sets a box's edited mark on the keys that edit it and runs `lostFocus`
// when the focus moves on within the program's windows.
class NameBoxWatch final : public QObject {
public:
    NameBoxWatch(QLineEdit& box, bool& edited, std::function<void()> lostFocus)
        : QObject(&box), m_edited(edited), m_lostFocus(std::move(lostFocus)) {
        box.installEventFilter(this);
        // An edit by the mouse (a paste from the box's menu) marks it too.
        connect(&box, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const KeyFilter::Keys meaning = KeyFilter::Meaning(static_cast<QKeyEvent&>(*event));
            if (meaning == 0 || (meaning & (KeyFilter::Backspace | KeyFilter::Delete | KeyFilter::Clipboard)))
                m_edited = true;
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent&>(*event).reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) m_lostFocus();
        }
        return false;
    }

private:
    bool& m_edited;
    std::function<void()> m_lostFocus;
};

enum class Moved { Refused, File, NothingYet };

// Moves a data file to its new name. A file not written yet (a first run
// keeps the factory data in memory until the close) has nothing to move:
// the new name is taken while no file has it, and the close writes the file
// under it. A new name that differs only in case renames the file itself.
Moved moveToNewName(const QString& from, const QString& to) {
    const QString source = FileIo::Resolve(from);
    const QString destination = FileIo::Resolve(to);
    const bool sourceThere = QFileInfo::exists(source);
    if (!sourceThere && !QFileInfo::exists(destination)) return Moved::NothingYet;
    if (sourceThere && destination == source && !QFileInfo::exists(to))
        return QFile::rename(source, to) ? Moved::File : Moved::Refused;
    return ModMain::Rename_File(from, to) ? Moved::File : Moved::Refused;
}

// Whether another bank of any profile, or another profile's search file,
// is named `name` (compared without case): the two would share one file.
bool bankNameTaken(const QString& name) {
    for (int p = 0; p < NumProfiles && p < MaxProfiles; ++p)
        for (int b = 1; b <= NumBanks; ++b)
            if ((p != CurProf || b != CurBank) &&
                ProfData[std::size_t(p)].Banks[std::size_t(b)].BankName.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}
bool searchNameTaken(const QString& name) {
    for (int p = 0; p < NumProfiles && p < MaxProfiles; ++p)
        if (p != CurProf && ProfData[std::size_t(p)].SrchName.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Moves `from` to `to` and records the new name by `record`. Refused, or
// the recording failed (the file back in place, the error shown): false.
bool renameAndRecord(const QString& from, const QString& to, const char* where,
                     const std::function<bool(ErrInfo&)>& record) {
    const QString source = FileIo::Resolve(from);
    const Moved moved = moveToNewName(from, to);
    if (moved == Moved::Refused) return false;
    ErrInfo err;
    // Recorded at once: a crash before the close must not lose the file.
    if (moved == Moved::NothingYet || record(err)) return true;
    // Not recorded: the file goes back where the recorded name finds it.
    const bool back = QFile::rename(FileIo::Resolve(to), source);
    ModMain::Report_Error(QLatin1String(where), back ? 3 : 4, err);
    // A file that stayed under its new name keeps it; the close records it.
    return !back;
}

}  // namespace

QString MainForm::CleanName(const QString& text) { return ModMain::ValidateFName(text).trimmed(); }

void MainForm::ConnectNameBoxes() {
    QLineEdit* bankTxt = m_scanBanks->BankTxt;
    // The watches, installed after the key filters, see every key before them.
    const KeyFilter::Keys keys = KeyFilter::Backspace | KeyFilter::Delete | KeyFilter::Left | KeyFilter::Right |
                                 KeyFilter::Escape | KeyFilter::Clipboard;
    KeyFilter::Install(*m_profTxt, {keys, {}, [this] {
                                        m_profTxtEdited = true;
                                        ProfTxt_LostFocus();
                                    }});
    KeyFilter::Install(*bankTxt, {keys, {}, [this] {
                                      m_bankTxtEdited = true;
                                      BankTxt_LostFocus();
                                  }});
    new NameBoxWatch(*m_profTxt, m_profTxtEdited, [this] { ProfTxt_LostFocus(); });
    new NameBoxWatch(*bankTxt, m_bankTxtEdited, [this] { BankTxt_LostFocus(); });

    // An emptied box shows the stored name again.
    connect(m_profTxt, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && validProfile()) m_profTxt->setText(ProfData[std::size_t(CurProf)].ProfileName);
    });
    connect(bankTxt, &QLineEdit::textChanged, this, [this, bankTxt](const QString& text) {
        if (!text.isEmpty() || !validProfile()) return;
        if (scanBank()) bankTxt->setText(ProfData[std::size_t(CurProf)].Banks[std::size_t(CurBank)].BankName);
        else if (CurBank == SearchBank) bankTxt->setText(SrchName);
    });
}

void MainForm::CommitNameBoxes() {
    ProfTxt_LostFocus();
    BankTxt_LostFocus();
}

bool MainForm::ProfileNameFree(const QString& name) {
    bool taken = ModMain::isReservedProfileName(name);
    for (int p = 1; p < NumProfiles && p < MaxProfiles && !taken; ++p)
        taken = p != CurProf && ProfData[std::size_t(p)].ProfileName.compare(name, Qt::CaseInsensitive) == 0;
    if (taken)
        Platform::MsgBox(QStringLiteral("Can NOT Use The Name \"%1\", The Program Or Another Profile Uses It Already!").arg(name),
                         MsgButtons::Ok, MsgIcon::Exclamation);
    return !taken;
}

namespace {
// Clears the box's edited mark at the end of a rename, whatever its outcome.
struct RenameScope {
    RenameScope(bool& edited, bool& renaming) : edited(edited), renaming(renaming) { renaming = true; }
    ~RenameScope() { edited = renaming = false; }
    bool& edited;
    bool& renaming;
};
}  // namespace

void MainForm::ProfTxt_LostFocus() {
    if (!m_profTxtEdited || m_renaming) return;
    const RenameScope scope(m_profTxtEdited, m_renaming);
    // The main profile's name never changes.
    if (!validProfile() || CurProf < 1) return;
    ProfRec& prof = ProfData[std::size_t(CurProf)];
    const QString name = CleanName(m_profTxt->text());
    const QString path = AppInfo::DataFile(name + QStringLiteral(".ini"));
    if (name.isEmpty() || path == ProfFile) return m_profTxt->setText(prof.ProfileName);
    if (!ProfileNameFree(name)) return;
    const int profile = CurProf;
    if (!renameAndRecord(ProfFile, path, "MainForm -> ProfTxt_LostFocus",
                         [&](ErrInfo& err) { return ModMain::RecordProfileName(profile, name, err); }))
        return;
    ProfName = name;
    ProfFile = path;
    prof.ProfileName = name;
    m_profileTab->setTabText(CurProf, name);
    m_profTxt->setText(name);
    ShowProfileTitle();
    prof.Changed = true;
    ProfData[0].Changed = true;
}

void MainForm::BankTxt_LostFocus() {
    if (!m_bankTxtEdited || m_renaming) return;
    const RenameScope scope(m_bankTxtEdited, m_renaming);
    if (!validProfile()) return;
    ProfRec& prof = ProfData[std::size_t(CurProf)];
    QLineEdit* box = m_scanBanks->BankTxt;
    const QString name = CleanName(box->text());
    if (scanBank()) {
        BankRec& bank = prof.Banks[std::size_t(CurBank)];
        const QString path = ModMain::BankPath(name);
        if (name.isEmpty() || path == ModMain::BankPath(bank.BankName)) return box->setText(bank.BankName);
        if (bankNameTaken(name)) return ModMain::TellRenameRefused();
        const int profile = CurProf, number = CurBank;
        if (!renameAndRecord(ModMain::BankPath(bank.BankName), path, "MainForm -> BankTxt_LostFocus",
                             [&](ErrInfo& err) { return ModMain::RecordBankName(profile, number, name, err); }))
            return;
        m_scanBanks->BankTab->setTabText(CurBank - 1, name);
        bank.BankName = name;
        bank.Changed = true;
    } else if (CurBank == SearchBank) {
        const QString path = ModMain::SearchPath(name);
        if (name.isEmpty() || path == ModMain::SearchPath(SrchName)) return box->setText(SrchName);
        if (searchNameTaken(name)) return ModMain::TellRenameRefused();
        const int profile = CurProf;
        if (!renameAndRecord(ModMain::SearchPath(SrchName), path, "MainForm -> BankTxt_LostFocus",
                             [&](ErrInfo& err) { return ModMain::RecordSearchName(profile, name, err); }))
            return;
        SrchName = name;
        prof.SrchName = name;
        m_scanBanks->BankTab->setTabText(SearchBank - 1, name);
    } else {
        return;
    }
    box->setText(name);
    prof.Changed = true;
}
