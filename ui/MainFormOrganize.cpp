// The bank and channel organisers: the main window's command group (its items do nothing yet).
#include "ui/MainForm.h"

void MainForm::ConnectOrganizeCommands() {}
