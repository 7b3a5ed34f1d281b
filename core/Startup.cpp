/*
 * Prepares the program-wide state in a fixed order, with defaults set before the stored values and
 * profiles are loaded, then shows the main window.
 */
#include "core/Startup.h"

#include "core/Defaults.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Registry.h"
#include "core/Settings.h"
#include "core/Utilities.h"

#include <QLocale>

namespace ModMain {

bool Main(const std::function<bool()>& showMainWindow) {
    IniSettings = Class_INI();
    IniProfiles = Class_INI();
    IniBanks = Class_INI();
    // Formats 1.1 in the system locale to see whether its decimal sign is a comma.
    DecimalComma = QLocale::system().toString(1.1).contains(u',');
    Registry::InitRegistry();
    WindowsInfo();
    Make_BanksDir();
    ModPro83::SetDefChans();
    ModPro83::SetDefSearch();
    LoadRegValues();
    Load_Profiles();
    // An empty callback is treated like one that returned false.
    if (showMainWindow && showMainWindow()) return true;
    Report_Error(QStringLiteral("ModMain -> Main"), 8, {ErrNo::InvalidProcedureCall, QStringLiteral("The main window could not be shown")});
    return false;
}

void SaveOnClose() {
    Save_Profiles();
    SaveRegValues();
}

}  // namespace ModMain
