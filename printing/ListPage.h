#pragma once
// One page of a printed list as the preview shows it and the printer prints
// it: the title, the date, time and page line, and the table drawn by
// cPrintLV.

#include <QDateTime>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;
class cPrintLV;

namespace ListPage {

// The page picture, in twips.
constexpr int PageWidth = 11570;
constexpr int PageHeight = 16000;
// Where the table's border starts, in twips, and its gap in screen pixels.
constexpr int TableLeft = 360;
constexpr int TableTop = 400;
constexpr int TableBorderDistance = 4;

// Pages for `rows` rows at `maxRows` a page; an empty list has one page.
std::int32_t PageCount(std::int32_t rows, std::int32_t maxRows);

// A blank page picture at the screen's resolution.
QImage NewPicture();

// Makes `lv` ready for a preview: lines, border and table position.
void SetUpRenderer(cPrintLV& lv);

// Draws page `page` of `pageCount` on `p` (the picture or the printer) with
// `title`; `now` gives the date and time. `afterHead` runs between the
// header row and the rows.
void Draw(QPainter& p, cPrintLV& lv, const QString& title, int page, int pageCount, const QDateTime& now,
          const std::function<void()>& afterHead = {});

}  // namespace ListPage
