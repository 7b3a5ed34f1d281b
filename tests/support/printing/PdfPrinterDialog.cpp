// The printer dialog double on a PDF printer.
#include "tests/support/printing/PdfPrinterDialog.h"

#include <QPageSize>
#include <QPrinter>

namespace TestSupport {

PdfPrinterDialog::PdfPrinterDialog(const QString& pdfPath)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfPath);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
}

PdfPrinterDialog::~PdfPrinterDialog() = default;

void PdfPrinterDialog::answerAll() {
    // Starting from an empty choice drops the pages or the error of an earlier script;
    // answerPages() relies on this when it calls answerAll() first.
    m_next = {};
    m_next.answer = PrinterChoice::Answer::Print;
    m_next.range = PrinterChoice::Range::All;
}

void PdfPrinterDialog::answerPages(int from, int to) {
    answerAll();
    m_next.range = PrinterChoice::Range::Pages;
    m_next.FromPage = from;
    m_next.ToPage = to;
}

void PdfPrinterDialog::answerFailure(const ErrInfo& error) {
    m_next = {};
    m_next.answer = PrinterChoice::Answer::Failed;
    m_next.error = error;
}

PrinterChoice PdfPrinterDialog::ShowPrinter(QWidget*, int minPage, int maxPage, int fromPage, int toPage) {
    calls.append({minPage, maxPage, fromPage, toPage});
    // A copy is changed, not the script, so the same answer serves further calls until another
    // answer function is called.
    PrinterChoice choice = m_next;
    // The printer is lent as a raw pointer and stays owned by this double, which must therefore
    // outlive its use. Other answers do not set it here.
    if (choice.answer == PrinterChoice::Answer::Print) choice.printer = m_printer.get();
    // As the system dialog does, "All" still reports the preset pages.
    if (choice.range == PrinterChoice::Range::All) {
        // With answerAll() and a preset of 2 to 3, the choice says All yet carries pages 2 and 3.
        choice.FromPage = fromPage;
        choice.ToPage = toPage;
    }
    return choice;
}

}  // namespace TestSupport
