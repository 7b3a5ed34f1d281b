#pragma once
// The printer dialog double: answers from a script (Cancel, all pages, a
// page range, a failure) on a PDF printer, and records how it was asked.

#include "printing/ui/PrinterDialog.h"

#include <QList>
#include <QString>

#include <memory>

namespace TestSupport {

class PdfPrinterDialog final : public PrinterDialog {
public:
    // Prints on A4 into `pdfPath`.
    explicit PdfPrinterDialog(const QString& pdfPath);
    ~PdfPrinterDialog() override;

    void answerCancel() { m_next = {}; }
    void answerAll();
    void answerPages(int from, int to);
    void answerFailure(const ErrInfo& error);

    PrinterChoice ShowPrinter(QWidget* parent, int minPage, int maxPage, int fromPage, int toPage) override;

    struct Call {
        int minPage, maxPage, fromPage, toPage;
    };
    QList<Call> calls;
    QPrinter& printer() { return *m_printer; }

private:
    std::unique_ptr<QPrinter> m_printer;
    PrinterChoice m_next;
};

}  // namespace TestSupport
