#include "core/Startup.h"

#include "core/AppInfo.h"
#include "core/DataFolderLock.h"
#include "core/Defaults.h"
#include "core/ErrorReport.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Registry.h"
#include "core/Settings.h"
#include "core/Utilities.h"

#include <QLocale>

namespace ModMain {

namespace {

// Refused starts are told in a message box, and on the terminal for a
// start from a shell, there with what is known of the cause.
void refuse(const QString& text, const QString& detail) {
    qWarning("%s (%s)", qUtf8Printable(text), qUtf8Printable(detail));
    Platform::MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

bool Main(const std::function<bool()>& showMainWindow) {
    // Before anything is read or written: a second copy on the same folder
    // would save its stale data over the first one's.
    ErrInfo why;
    switch (DataFolderLock::Take(&why)) {
    case DataFolderLock::Outcome::Held: break;
    case DataFolderLock::Outcome::InUse:
        refuse(QStringLiteral("Bandwright is already running with this data folder."), why.Description);
        return false;
    case DataFolderLock::Outcome::Failed:
        refuse(QStringLiteral("Bandwright can not use its data folder: ") + why.Description, AppInfo::AppPath());
        return false;
    }
    // What a run that ended during a save left behind.
    FileIo::RemoveStaleTemporaries(AppInfo::AppPath());
    FileIo::RemoveStaleTemporaries(AppInfo::BanksPath());
    IniSettings = Class_INI();
    IniProfiles = Class_INI();
    IniBanks = Class_INI();
    DecimalComma = QLocale::system().toString(1.1).contains(u',');
    Registry::InitRegistry();
    WindowsInfo();
    Make_BanksDir();
    ModPro83::SetDefChans();
    ModPro83::SetDefSearch();
    LoadRegValues();
    Load_Profiles();
    if (showMainWindow && showMainWindow()) return true;
    Report_Error(QStringLiteral("ModMain -> Main"), 8, {ErrNo::InvalidProcedureCall, QStringLiteral("The main window could not be shown")});
    return false;
}

void SaveOnClose() {
    Save_Profiles();
    SaveRegValues();
}

}  // namespace ModMain
