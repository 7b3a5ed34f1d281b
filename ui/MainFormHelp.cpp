// The Help menu and the About window: the main window's command group (its items do nothing yet).
#include "ui/MainForm.h"

void MainForm::ConnectHelpCommands() {}
