#pragma once
// "Print Preview": a list as numbered pages, one at a time on a scrollable
// page picture, and printing of the page range chosen in the printer
// dialog. Shown modally; it takes a copy of the list when it is made.

#include "core/DesignSizes.h"
#include "printing/ListSnapshot.h"
#include "widgets/FormBase.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>

class PrinterDialog;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class cPrintLV;

class FrmPrntPrev : public FormBase {
    Q_OBJECT

public:
    static constexpr std::int32_t FrmHeight = DesignSize::PrintPreview.FrmHeight;
    static constexpr std::int32_t FrmWidth = DesignSize::PrintPreview.FrmWidth;

    // `list` carries the title (`description`) and the rows per page (`MaxRows`).
    FrmPrntPrev(ListSnapshot list, PrinterDialog& printerDialog, QWidget* parent = nullptr);
    ~FrmPrntPrev() override;

    const QString& description() const { return m_list.description; }
    std::int32_t MaxRows() const { return m_list.MaxRows; }
    int CurPage() const { return m_curPage; }
    int PageCount() const { return m_pageCount; }
    bool IsPrinting() const { return m_printing; }
    // The page on show, as drawn.
    const QImage& PagePicture() const { return m_picture; }
    // The renderer while the window is loaded, else null.
    const cPrintLV* PrintLV() const { return m_printLV.get(); }

protected:
    void done(int result) override;
    // Marks profile 0 (its PPWindowPos is stored) and drops the renderer.
    void Form_Unload() override;

private:
    void PageDir_Btn_Click(int index);
    void PrintPicBtn_Click();
    void PrintPages(QPrinter& printer, int pageFrom, int pageTo);
    void Show_Page();
    void SetPrinting(bool on);

    ListSnapshot m_list;
    PrinterDialog& m_printerDialog;
    std::unique_ptr<cPrintLV> m_printLV;
    QImage m_picture;
    int m_curPage = 1;
    int m_pageCount = 1;
    int m_shownPage = 0;
    bool m_printing = false;

    QScrollArea* m_picScroll = nullptr;
    QLabel* m_picTarget = nullptr;
    std::array<QPushButton*, 2> m_pageDirBtn{};
    QLabel* m_pageLbl = nullptr;
    QPushButton* m_printPicBtn = nullptr;
    QLabel* m_printLbl = nullptr;
};
