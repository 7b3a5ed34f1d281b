// Printing the current bank and the channel list: the main window's command group (its items do nothing yet).
#include "ui/MainForm.h"

void MainForm::ConnectPrintCommands() {}
