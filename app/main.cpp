#include "core/AppInfo.h"
#include "core/Startup.h"
#include "core/Utilities.h"
#include "printing/ui/QtPrinterDialog.h"
#include "widgets/DesktopServices.h"
#include "widgets/QtFileDialogs.h"
#include "widgets/WaitState.h"
#include "ui/MainForm.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::CompanyName());
    QApplication::setApplicationName(AppInfo::ExeName());
    QApplication::setApplicationVersion(ModMain::AppVersion());

    DesktopServices services;
    QtPrinterDialog printers;
    QtFileDialogs files;
    std::unique_ptr<MainForm> mainForm;
    const bool shown = ModMain::Main([&] {
        mainForm = std::make_unique<MainForm>(files, printers);
        files.setParent(mainForm.get());
        mainForm->show();
        return mainForm->isVisible();
    });
    if (!shown) return 1;
    // From here the program's own loop runs at level 1; a deeper one is a wait.
    WaitState::setOuterLoopLevel(1);
    return app.exec();
}
