#pragma once
// Reading printed PDF files with poppler-utils: page count, page text, word
// boxes and a page as a picture.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace TestSupport {

// "Pages:" of pdfinfo; -1 when pdfinfo fails.
int PdfPageCount(const QString& pdf);
// The text of one page (pdftotext -layout).
QString PdfPageText(const QString& pdf, int page);

struct PdfWord {
    QString text;
    QRectF box;  // points from the page's top-left corner
};
// Every word of one page with its box (pdftotext -bbox).
QList<PdfWord> PdfPageWords(const QString& pdf, int page);

// One page drawn at `dpi` (pdftoppm); null on failure.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

}  // namespace TestSupport
