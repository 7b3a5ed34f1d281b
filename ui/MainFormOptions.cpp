// The Options menu: cable type, COM port, comm debug: the main window's command group (its items do nothing yet).
#include "ui/MainForm.h"

void MainForm::ConnectOptionCommands() {}
