// The Scanner menu's uploads: the main window's command group (its items do nothing yet).
#include "ui/MainForm.h"

void MainForm::ConnectUploadCommands() {}
