#include "ui/MainForm.h"

#include "core/AppInfo.h"
#include "core/Globals.h"
#include "core/Startup.h"
#include "ui/base/WindowPlacement.h"

#include <QCloseEvent>

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(AppInfo::Title());
    WindowPlacement::Apply(*this, DesignSize::MainForm, 120, &MainWindowPos);
}

void MainForm::closeEvent(QCloseEvent* event) {
    MainWindowPos = WindowPlacement::Capture(*this);
    ModMain::SaveOnClose();
    event->accept();
}
