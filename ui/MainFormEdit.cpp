// The clear and default commands of the Edit menu and the pop-up menu: the main window's command group (its items do nothing yet).
#include "ui/MainForm.h"

void MainForm::ConnectEditCommands() {}
