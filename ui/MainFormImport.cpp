// The CSV and web imports: the main window's command group. "CS&V Import"
// opens the CSV import window without blocking and is checked while it is
// open; "&Web Import" opens the web import window, or raises it.
#include "ui/MainForm.h"

#include "import/FrmImportRR.h"
#include "ui/csv/FrmCsvImport.h"

#include <QAction>

#include <memory>

namespace {

// Shows a window the command keeps, made by `make` when there is none.
template <typename Form, typename Make>
void ShowKept(MainForm& main, QPointer<Form>& window, Make make) {
    if (!window) {
        Form* w = make();
        QObject::connect(w, &FormBase::Unloaded, w, &QObject::deleteLater);
        window = w;
        main.KeepWindow(w);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void MainForm::ConnectImportCommands() {
    QAction* csv = findChild<QAction*>(QStringLiteral("CsvImportMenuItem"));
    auto csvWindow = std::make_shared<QPointer<FrmCsvImport>>();
    connect(csv, &QAction::triggered, this, [this, csv, csvWindow] {
        ShowKept(*this, *csvWindow, [this, csv] {
            auto* w = new FrmCsvImport(Files(), *this, this);
            connect(w, &FormBase::Unloaded, this, [csv] { csv->setChecked(false); });
            return w;
        });
        csv->setChecked(true);
    });

    auto webWindow = std::make_shared<QPointer<FrmImportRR>>();
    connect(findChild<QAction*>(QStringLiteral("WebImportMenuItem")), &QAction::triggered, this,
            [this, webWindow] { ShowKept(*this, *webWindow, [this] { return new FrmImportRR(Files(), *this, this); }); });
}
