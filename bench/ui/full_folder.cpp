// Fills the data folder $BANDWRIGHT_HOME as a user's folder after some use:
// "Main.ini" with the saved port and cable, "Profiles.ini", every profile's
// settings file and every bank and search file, written by the program's
// own start-up and save. For startup_window.sh.
//
//     full_folder COM_PORT CABLE
#include "core/AppInfo.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Utilities.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(AppInfo::CompanyName());
    QCoreApplication::setApplicationName(AppInfo::ExeName());
    if (argc != 3 || qEnvironmentVariableIsEmpty("BANDWRIGHT_HOME")) {
        std::fprintf(stderr, "usage: BANDWRIGHT_HOME=DIR full_folder COM_PORT CABLE\n");
        return 2;
    }
    if (!ModMain::Main([] { return true; })) return 1;
    CommPort = QByteArray(argv[1]).toInt();
    Pro83Cable = QByteArray(argv[2]).toInt();
    for (ProfRec& p : ProfData) {
        p.Changed = true;
        for (int b = 1; b <= NumBanks; ++b) p.Banks[b].Changed = true;
    }
    return ModMain::Save_Profiles() ? 0 : 1;
}
