// The Help menu: the two web pages, the scanner's error codes and the
// About window.
#include "ui/MainForm.h"

#include "core/AppInfo.h"
#include "core/Utilities.h"
#include "link/ui/FrmErrs.h"
#include "ui/FrmAbout.h"

#include <QAction>

// Two items open a web page directly, while the other two lead to windows: the error list runs
// modally and unchecks its item when it unloads, and the About window stays beside the main one
// and is raised if already open. Items are found by name, so the menus must be built first.
void MainForm::ConnectHelpCommands() {
    connect(findChild<QAction*>(QStringLiteral("HomePageMenuiTem")), &QAction::triggered, this,
            [] { ModMain::OpenURL(AppInfo::HomePage()); });
    connect(findChild<QAction*>(QStringLiteral("RadioRefMenuItem")), &QAction::triggered, this,
            [] { ModMain::OpenURL(AppInfo::ServiceSite()); });
    connect(findChild<QAction*>(QStringLiteral("DisplayErrorsMenuItem")), &QAction::triggered, this,
            &MainForm::DisplayErrorsMenuItem_Click);
    connect(findChild<QAction*>(QStringLiteral("AboutMenuItem")), &QAction::triggered, this,
            &MainForm::AboutMenuItem_Click);
}

void MainForm::DisplayErrorsMenuItem_Click(bool checked) {
    if (!checked) {
        if (m_errs) m_errs->Unload();
        return;
    }
    QAction* item = findChild<QAction*>(QStringLiteral("DisplayErrorsMenuItem"));
    FrmErrs window(this);
    // The window lives on the stack; exec blocks, which keeps it alive while shown.
    m_errs = &window;
    // setChecked doesn't emit triggered, so this handler isn't entered again.
    connect(&window, &FrmErrs::Unloaded, item, [item] { item->setChecked(false); });
    window.exec();
}

void MainForm::AboutMenuItem_Click() {
    if (m_about && m_about->IsLoaded()) {
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    m_about = new FrmAbout(this);
    m_about->setAttribute(Qt::WA_DeleteOnClose);
    KeepWindow(m_about);
    m_about->show();
}
