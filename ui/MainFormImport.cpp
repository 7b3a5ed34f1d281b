// The CSV and web imports: the main window's command group. "CS&V Import"
// opens the CSV import window without blocking and is checked while it is
// open.
#include "ui/MainForm.h"

#include "ui/csv/FrmCsvImport.h"

#include <QAction>

#include <memory>

void MainForm::ConnectImportCommands() {
    QAction* csv = findChild<QAction*>(QStringLiteral("CsvImportMenuItem"));
    auto window = std::make_shared<QPointer<FrmCsvImport>>();
    connect(csv, &QAction::triggered, this, [this, csv, window] {
        if (!*window) {
            auto* w = new FrmCsvImport(Files(), *this, this);
            connect(w, &FormBase::Unloaded, this, [csv, w] {
                csv->setChecked(false);
                w->deleteLater();
            });
            *window = w;
            KeepWindow(w);
        }
        csv->setChecked(true);
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    });
}
