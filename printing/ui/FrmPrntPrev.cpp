// The print preview window: paging and printing a page range.
#include "printing/ui/FrmPrntPrev.h"

#include "printing/ListPage.h"
#include "printing/PageUnits.h"
#include "printing/PrintErrors.h"
#include "printing/PrintLV.h"
#include "printing/ui/PrinterDialog.h"

#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Platform.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace {

// Shows a copied list one page at a time as a picture and prints a range of its pages through the
// same ListPage::Draw. The constructor checks the rows per page before it makes the renderer, and
// without a renderer paging and printing do nothing. Preview and print share that one renderer,
// whose page state changes with each drawing, and printing lets window events run between its
// steps. m_printing therefore holds off paging, a second job and closing until PrintPages has
// finished.
constexpr int ScrollStepTwips = 120;

void failureBox(const char* where, const ErrInfo& err) {
    Platform::MsgBox(QStringLiteral("%1 Error [%2] %3").arg(QLatin1String(where)).arg(err.Number).arg(err.Description),
                     MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

FrmPrntPrev::FrmPrntPrev(ListSnapshot list, PrinterDialog& printerDialog, QWidget* parent)
    : FormBase(DesignSize::PrintPreview, 120, &PPWindowPos, parent), m_list(std::move(list)), m_printerDialog(printerDialog) {
    setObjectName(QStringLiteral("FrmPrntPrev"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);

    m_picScroll = new QScrollArea(this);
    m_picScroll->setObjectName(QStringLiteral("picScroll"));
    m_picScroll->setBackgroundRole(QPalette::Dark);
    m_picTarget = new QLabel;
    m_picTarget->setObjectName(QStringLiteral("picTarget"));
    m_picScroll->setWidget(m_picTarget);
    // 120 twips at 15 twips a pixel make a step of 8 pixels.
    const int step = PageUnits::Round(ScrollStepTwips / PageUnits::ScreenTwipsPerPixel);
    m_picScroll->horizontalScrollBar()->setObjectName(QStringLiteral("hscScroll"));
    m_picScroll->verticalScrollBar()->setObjectName(QStringLiteral("vscScroll"));
    m_picScroll->horizontalScrollBar()->setSingleStep(step);
    m_picScroll->verticalScrollBar()->setSingleStep(step);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"Previous Page", "Next Page"};
    for (int i = 0; i < 2; ++i) {
        auto* btn = new QPushButton(QLatin1String(captions[i]), this);
        btn->setObjectName(QStringLiteral("PageDir_Btn_%1").arg(i));
        btn->setAutoDefault(false);
        connect(btn, &QPushButton::clicked, this, [this, i] { PageDir_Btn_Click(i); });
        m_pageDirBtn[std::size_t(i)] = btn;
        buttons->addWidget(btn);
    }
    auto* label1 = new QLabel(QStringLiteral("Page:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_pageLbl = new QLabel(this);
    m_pageLbl->setObjectName(QStringLiteral("PageLbl"));
    m_pageLbl->setMinimumWidth(80);
    m_printPicBtn = new QPushButton(QStringLiteral("Print"), this);
    m_printPicBtn->setObjectName(QStringLiteral("PrintPicBtn"));
    m_printPicBtn->setAutoDefault(false);
    connect(m_printPicBtn, &QPushButton::clicked, this, &FrmPrntPrev::PrintPicBtn_Click);
    m_printLbl = new QLabel(QStringLiteral("Printing Page:"), this);
    m_printLbl->setObjectName(QStringLiteral("PrintLbl"));
    m_printLbl->setMinimumWidth(120);
    m_printLbl->hide();
    buttons->addSpacing(16);
    buttons->addWidget(label1);
    buttons->addWidget(m_pageLbl);
    buttons->addStretch(1);
    buttons->addWidget(m_printLbl);
    buttons->addWidget(m_printPicBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picScroll, 1);
    layout->addLayout(buttons);

    Place();
    m_picture = ListPage::NewPicture();
    // The page of 11570 by 16000 twips rounds to 771 by 1067 pixels. The fixed size makes the
    // scroll area scroll the picture instead of squeezing it.
    m_picTarget->setFixedSize(m_picture.size());

    // PageCount divides by MaxRows and Set_Pages takes it in 16 bits, so 0 is reported as a
    // division by zero and 40000 as an overflow. The early return leaves m_printLV null, which the
    // button handlers test.
    if (m_list.MaxRows < 1 || m_list.MaxRows > std::numeric_limits<std::int16_t>::max()) {
        ModMain::Report_Error(QStringLiteral("FrmPrntPrev -> Load"), 2,
                              m_list.MaxRows < 1 ? PrintErrors::DivisionByZero() : PrintErrors::Overflow());
        m_picTarget->setPixmap(QPixmap::fromImage(m_picture));
        return;
    }
    const std::int32_t rowCount = std::int32_t(m_list.Rows.size());
    // At 58 rows a page, 58 rows give one page and 59 give two; an empty list still has one.
    m_pageCount = ListPage::PageCount(rowCount, m_list.MaxRows);
    m_curPage = 1;
    m_printLV = std::make_unique<cPrintLV>();
    // The renderer keeps only this pointer, so m_list must stay in place for as long as the
    // renderer lives.
    m_printLV->ListViewName(&m_list);
    ListPage::SetUpRenderer(*m_printLV);
    m_printLV->Set_Pages(rowCount, std::int16_t(m_list.MaxRows));
    // 0 matches no page, and Show_Page leaves this field alone, so the first press of a page
    // button draws again even when the page stays 1.
    m_shownPage = 0;
    Show_Page();
    m_printLV->LastRowPrinted = false;
}

// Defined here, where cPrintLV is a complete type, because the unique_ptr needs that to delete it.
FrmPrntPrev::~FrmPrntPrev() = default;

void FrmPrntPrev::Show_Page() {
    m_pageLbl->setText(QStringLiteral("%1 of %2").arg(m_curPage).arg(m_pageCount));
    // The picture is used again for each page, and Draw paints over what is there, so the last
    // page must be wiped first.
    m_picture.fill(Qt::white);
    QPainter p(&m_picture);
    ListPage::Draw(p, *m_printLV, m_list.description, m_curPage, m_pageCount, QDateTime::currentDateTime());
    p.end();
    m_picTarget->setPixmap(QPixmap::fromImage(m_picture));
}

void FrmPrntPrev::PageDir_Btn_Click(int index) {
    // Refused while printing: the print loop is between a page's header and its rows.
    if (m_printing || !m_printLV) return;
    if (index == 0 && m_curPage >= 2) --m_curPage;
    if (index == 1 && m_curPage < m_pageCount) ++m_curPage;
    if (m_curPage != m_shownPage) {
        m_shownPage = m_curPage;
        Show_Page();
    }
}

void FrmPrntPrev::PrintPicBtn_Click() {
    // One print job at a time.
    if (m_printing || !m_printLV) return;
    const PrinterChoice choice = m_printerDialog.ShowPrinter(this, 1, m_pageCount, m_curPage, m_curPage);
    switch (choice.answer) {
    case PrinterChoice::Answer::Cancel: return;
    case PrinterChoice::Answer::Failed: return failureBox("PrintPic", choice.error);
    case PrinterChoice::Answer::Print: break;
    }
    if (!choice.printer) return failureBox("PrintPic", PrintErrors::PrinterError());
    int from = 1;
    int to = m_pageCount;
    // "All" prints every page; a range outside the pages is cut to them.
    if (choice.range == PrinterChoice::Range::Pages && choice.FromPage > 0) {
        // With 8 pages, a choice of 3 to 20 prints 3 to 8, and 3 with no end page prints 3 to 8 as
        // well. A choice of 10 to 12 becomes 10 to 8, which the test below drops without printing.
        from = std::max(choice.FromPage, 1);
        to = std::min(choice.ToPage > 0 ? choice.ToPage : m_pageCount, m_pageCount);
    }
    if (from > to) return;
    PrintPages(*choice.printer, from, to);
}

namespace {

// The PDF file a printer writes, or empty for a real printer.
QString pdfFileOf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

// A PDF is drawn into memory with the printer's page and settings, and the
// file is then replaced in one step: a full disk is told and leaves neither
// a part of the file nor the old one changed.
std::unique_ptr<QPdfWriter> pdfWriterLike(const QPrinter& printer, QBuffer& into) {
    into.open(QIODevice::WriteOnly);
    // The writer keeps a pointer to the buffer, so the buffer must outlive it; PrintPages declares
    // the buffer first for that reason.
    auto pdf = std::make_unique<QPdfWriter>(&into);
    pdf->setPdfVersion(printer.pdfVersion());
    // Page sizes in twips scale by this resolution: at 1200 dots an inch, one dot is 1440 / 1200 =
    // 1.2 twips.
    pdf->setResolution(printer.resolution());
    pdf->setPageLayout(printer.pageLayout());
    pdf->setTitle(printer.docName());
    pdf->setCreator(printer.creator());
    return pdf;
}

// The folder must take the file: told before anything is drawn.
bool canWriteInto(const QString& file) {
    const QFileInfo info(file);
    return info.absoluteDir().exists() && ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) == 0;
}

}  // namespace

void FrmPrntPrev::PrintPages(QPrinter& printer, int pageFrom, int pageTo) {
    SetPrinting(true);
    // The page is laid out for portrait and in colour (the blue title), with
    // narrow margins like a printer's own.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setColorMode(QPrinter::Color);
    printer.setFullPage(false);
    // 6.35 mm is a quarter of an inch, or 360 twips.
    printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    m_printLbl->show();

    const QString pdfFile = pdfFileOf(printer);
    QBuffer pdfBytes;
    std::unique_ptr<QPdfWriter> pdf;
    QPagedPaintDevice* device = &printer;
    if (!pdfFile.isEmpty()) {
        pdf = pdfWriterLike(printer, pdfBytes);
        device = pdf.get();
    }
    QPainter painter;
    ErrInfo failure;
    // The folder is tested first, so for a file that cannot be written the painter is not even
    // started.
    if ((!pdfFile.isEmpty() && !canWriteInto(pdfFile)) || !painter.begin(device)) {
        failure = PrintErrors::PrinterError(pdfFile.isEmpty() ? QStringLiteral("the print job could not be started")
                                                              : QStringLiteral("cannot write ") + pdfFile);
    }
    for (int p = pageFrom; p <= pageTo && !failure.isError(); ++p) {
        m_printLbl->setText(QStringLiteral("Printing Page: ") + QString::number(p));
        // A new sheet only between pages: no blank sheet after the last.
        if (p > pageFrom) {
            if (!device->newPage()) {
                failure = PrintErrors::PrinterError(QStringLiteral("a new page could not be started"));
                break;
            }
            QCoreApplication::processEvents();
        }
        ListPage::Draw(painter, *m_printLV, m_list.description, p, m_pageCount, QDateTime::currentDateTime(),
                       [] { QCoreApplication::processEvents(); });
        QCoreApplication::processEvents();
        // Ends the run once the list's last row is drawn, even if pageTo lies further on.
        if (m_printLV->LastRowPrinted) break;
    }
    if (failure.isError()) {
        // Only a real print job needs cancelling. An unfinished PDF exists just in pdfBytes and is
        // dropped with it, and after a failed begin the painter is inactive.
        if (painter.isActive() && !pdf) printer.abort();
    } else if (!painter.end() || (!pdf && printer.printerState() == QPrinter::Error)) {
        failure = PrintErrors::PrinterError(QStringLiteral("the print job could not be finished"));
    } else if (pdf) {
        // The bytes are complete only because the condition above has already called
        // painter.end(), which makes the writer finish the document.
        FileIo::Replace(pdfFile, pdfBytes.data(), failure);  // a full disk says so; no part of the file stays
    }
    if (painter.isActive()) painter.end();
    // The box opens while m_printing is still set, so the window cannot be closed or a new job
    // started behind it.
    if (failure.isError()) failureBox("PrintPages", failure);
    m_printLV->LastRowPrinted = false;
    m_printLbl->clear();
    m_printLbl->hide();
    SetPrinting(false);
}

void FrmPrntPrev::SetPrinting(bool on) {
    m_printing = on;
    for (QPushButton* b : m_pageDirBtn) b->setEnabled(!on);
    m_printPicBtn->setEnabled(!on);
}

// QDialog brings accept, reject and the Escape key here, so this one test covers them.
void FrmPrntPrev::done(int result) {
    // No close while pages print: the print loop still draws with the renderer.
    if (m_printing) return;
    FormBase::done(result);
}

void FrmPrntPrev::Form_Unload() {
    ProfData[0].Changed = true;
    // After this the button handlers find no renderer and return. It also ends the renderer before
    // the list it points to.
    m_printLV.reset();
}
