#include "core/AppInfo.h"
#include "core/Startup.h"
#include "core/TerminationSignals.h"
#include "core/Utilities.h"
#include "printing/ui/QtPrinterDialog.h"
#include "widgets/AppIcon.h"
#include "widgets/DesktopServices.h"
#include "widgets/ModalWindows.h"
#include "widgets/QtFileDialogs.h"
#include "widgets/WaitState.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Qt aborts when it finds no display; a plain line says it better. A
// platform named on the command line or in QT_QPA_PLATFORM is Qt's to find.
bool displayFound(int argc, char** argv) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayFound(argc, argv)) {
        std::fputs("bandwright: no display to open its windows on (DISPLAY and WAYLAND_DISPLAY are not set)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::CompanyName());
    QApplication::setApplicationName(AppInfo::ExeName());
    QApplication::setApplicationVersion(ModMain::AppVersion());
    AppIcon::Install();

    DesktopServices services;
    QtPrinterDialog printers;
    QtFileDialogs files;
    std::unique_ptr<MainForm> mainForm;

    // A log-out, SIGTERM or SIGHUP saves as the close does, then ends the
    // program. Before the main window there is nothing to save: the boxes
    // of the start are answered as by Escape.
    TerminationSignals endSignals;
    ModalWindows::Escaper startEscaper;
    bool endAsked = false;
    const auto endSession = [&] {
        endAsked = true;
        if (mainForm) mainForm->EndSession();
        else startEscaper.start();
    };
    QObject::connect(&endSignals, &TerminationSignals::received, endSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager&) { endSession(); });

    const bool shown = ModMain::Main([&] {
        mainForm = std::make_unique<MainForm>(files, printers);
        files.setParent(mainForm.get());
        mainForm->show();
        return mainForm->isVisible();
    });
    if (!shown) return 1;
    // From here the program's own loop runs at level 1; a deeper one is a wait.
    WaitState::setOuterLoopLevel(1);
    if (endAsked) mainForm->EndSession();
    return app.exec();
}
