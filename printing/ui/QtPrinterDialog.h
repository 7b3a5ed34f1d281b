#pragma once
// The system's printer dialog (QPrintDialog) on a printer that the dialog
// keeps for the run, so the user's last choice of printer stays.

#include "printing/ui/PrinterDialog.h"

#include <memory>

class QPrintDialog;

class QtPrinterDialog final : public PrinterDialog {
public:
    QtPrinterDialog();
    ~QtPrinterDialog() override;

    PrinterChoice ShowPrinter(QWidget* parent, int minPage, int maxPage, int fromPage, int toPage) override;

    // The two halves around the modal run, apart so that tests can check them.
    static void Prepare(QPrintDialog& dialog, int minPage, int maxPage, int fromPage, int toPage);
    static PrinterChoice Answer(QPrinter& printer, bool accepted);

private:
    std::unique_ptr<QPrinter> m_printer;
};
