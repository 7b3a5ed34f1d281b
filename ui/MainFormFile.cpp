// Load, save and rename profiles, banks and search files: the main window's command group (its items do nothing yet).
#include "ui/MainForm.h"

void MainForm::ConnectFileCommands() {}
