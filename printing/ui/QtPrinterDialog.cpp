// The system's printer dialog behind the preview's interface.
#include "printing/ui/QtPrinterDialog.h"

#include "printing/PrintErrors.h"

#include <QPrintDialog>
#include <QPrinter>

// Constructor and destructor are defined here because the header only declares QPrinter, which
// unique_ptr must know in full to delete.
QtPrinterDialog::QtPrinterDialog() = default;
QtPrinterDialog::~QtPrinterDialog() = default;

void QtPrinterDialog::Prepare(QPrintDialog& dialog, int minPage, int maxPage, int fromPage, int toPage) {
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(minPage, maxPage);
    dialog.setFromTo(fromPage, toPage);
    // The printer outlives each dialog, so the mode is put back to all pages every time; the
    // preset pages count only if the user picks a page range.
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
}

// A dismissed dialog returns the default choice, which is Cancel with no printer. An accepted one
// can still fail, when the chosen printer is not valid.
PrinterChoice QtPrinterDialog::Answer(QPrinter& printer, bool accepted) {
    PrinterChoice choice;
    if (!accepted) return choice;
    if (!printer.isValid()) {
        choice.answer = PrinterChoice::Answer::Failed;
        choice.error = PrintErrors::PrinterError(QStringLiteral("the printer cannot be used"));
        return choice;
    }
    choice.answer = PrinterChoice::Answer::Print;
    choice.printer = &printer;
    choice.range = printer.printRange() == QPrinter::PageRange ? PrinterChoice::Range::Pages : PrinterChoice::Range::All;
    choice.FromPage = printer.fromPage();
    choice.ToPage = printer.toPage();
    return choice;
}

PrinterChoice QtPrinterDialog::ShowPrinter(QWidget* parent, int minPage, int maxPage, int fromPage, int toPage) {
    // Made on the first call and reused; the choice returned points to this object.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(m_printer.get(), parent);
    Prepare(dialog, minPage, maxPage, fromPage, toPage);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return Answer(*m_printer, accepted);
}
