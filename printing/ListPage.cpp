// One page of a printed list: title, table and date line.
#include "printing/ListPage.h"

#include "printing/ListSnapshot.h"
#include "printing/PageUnits.h"
#include "printing/PrintLV.h"

#include <QPainter>

namespace ListPage {

namespace {

constexpr std::uint32_t TitleColor = 16711680;  // blue

// Text whose top edge is at (x, y) twips.
void TextAt(QPainter& p, const PageUnits::Scale& s, int x, int y, const QString& text) {
    p.drawText(QPoint(s.x(x), s.y(y) + p.fontMetrics().ascent()), text);
}

}  // namespace

std::int32_t PageCount(std::int32_t rows, std::int32_t maxRows) {
    const std::int32_t whole = rows / maxRows;
    return whole + (rows % maxRows != 0 || whole == 0 ? 1 : 0);
}

QImage NewPicture() {
    QImage picture(PageUnits::Round(PageWidth / PageUnits::ScreenTwipsPerPixel),
                   PageUnits::Round(PageHeight / PageUnits::ScreenTwipsPerPixel), QImage::Format_RGB32);
    // 96 dots an inch, so that point sizes come out as on the screen.
    const int dotsPerMeter = PageUnits::Round(1440 / PageUnits::ScreenTwipsPerPixel / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    picture.fill(Qt::white);
    return picture;
}

void SetUpRenderer(cPrintLV& lv) {
    lv.DrawHorizontalLines = true;
    lv.DrawVerticalLines = true;
    lv.DrawBorder = true;
    lv.BorderDistance = TableBorderDistance;
    lv.PosX = TableLeft;
    lv.PosY = TableTop;
    lv.HasPicture = false;
}

void Draw(QPainter& p, cPrintLV& lv, const QString& title, int page, int pageCount, const QDateTime& now,
          const std::function<void()>& afterHead) {
    const PageUnits::Scale s = PageUnits::ScaleOf(*p.device());
    lv.Set_Page(std::int16_t(page));
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPointSizeF(12);
    p.setFont(titleFont);
    p.setPen(ColorFromValue(TitleColor));
    TextAt(p, s, 360, 80, title);

    // The table takes the list's own font and colour, and leaves them set.
    lv.PrintHead(p);
    if (afterHead) afterHead();
    lv.PrintBody(p);

    TextAt(p, s, 5200, 100, QStringLiteral("Date: ") + now.date().toString(QStringLiteral("MM-dd-yyyy")));
    TextAt(p, s, 6900, 100, QStringLiteral("Time: ") + now.time().toString(QStringLiteral("HH:mm:ss")));
    TextAt(p, s, 9800, 100, QStringLiteral("Page: %1 of %2").arg(page).arg(pageCount));
}

}  // namespace ListPage
