// The list page renderer.
#include "printing/PrintLV.h"

#include "printing/ListSnapshot.h"
#include "printing/PageUnits.h"
#include "printing/PrintErrors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Returns void so that a void method can report and leave in one return statement.
void report(const char* procedure, int statement, const ErrInfo& err) {
    ModMain::Report_Error(QStringLiteral("cPrintLV -> ") + QLatin1String(procedure), statement, err);
}

// Gives only the horizontal part; DrawCell adds the vertical alignment.
Qt::Alignment textFlags(PrintColumn::Align a) {
    switch (a) {
    case PrintColumn::Align::Right: return Qt::AlignRight;
    case PrintColumn::Align::Center: return Qt::AlignHCenter;
    case PrintColumn::Align::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

// The geometry of one drawing, in target pixels.
struct cPrintLV::Frame {
    PageUnits::Scale scale;
    // Target pixels per screen pixel: 1 on the screen, 6.25 on a 600 dpi printer (15 / 2.4).
    double ratioX = 1;
    double ratioY = 1;
    int pad = 3;
    // Kept fractional so that rounding errors do not add up down the page: a height of 37.5 puts
    // the row tops at 0, 38, 75 and 112.
    double rowH = 0;
    int iconGap = 0;
    int x0 = 0;
    int y0 = 0;
    int gapX = 0;  // the border's distance from the table
    int gapY = 0;
    std::vector<int> rights;  // right edge of every column

    int rightmost() const { return rights.empty() ? x0 : rights.back(); }
    // Top of the k-th row below y0 (the header is row 0 when there is one).
    int rowTop(int k) const { return y0 + PageUnits::Round(k * rowH); }
};

// Needs m_list to be set, which PrintHead and PrintBody check first. Each of them computes the
// frame anew, so position, border and row height must not change between the two calls or header
// and rows no longer line up.
cPrintLV::Frame cPrintLV::SetUp(QPainter& obj, int iconGapTwips) const {
    QFont font = obj.font();  // keeps the target's bold flag
    font.setFamily(m_list->FontName);
    font.setPointSizeF(m_list->FontSize);
    obj.setFont(font);
    obj.setPen(m_list->ForeColor);

    Frame f;
    f.scale = PageUnits::ScaleOf(*obj.device());
    f.ratioX = PageUnits::ScreenTwipsPerPixel / f.scale.twipsPerPixelX;
    f.ratioY = PageUnits::ScreenTwipsPerPixel / f.scale.twipsPerPixelY;
    if (f.scale.printer) f.pad = PageUnits::Round(f.ratioX * 3);
    f.rowH = RowHeight / f.scale.twipsPerPixelY;
    // The header's 400 twips become 27 screen pixels and the body's 260 become 17.
    f.iconGap = std::int16_t(PageUnits::Round(iconGapTwips / f.scale.twipsPerPixelX));
    f.x0 = f.scale.x(PosX);
    f.y0 = f.scale.y(PosY);
    // The border itself lies at PosX and PosY, and the table moves inwards. With PosX 360 and a
    // distance of 4, the border is at screen pixel 24 and the table starts at 28.
    if (DrawBorder) {
        f.gapX = PageUnits::Round(f.ratioX * BorderDistance);
        f.gapY = PageUnits::Round(f.ratioY * BorderDistance);
        f.x0 += f.gapX;
        f.y0 += f.gapY;
    }
    int right = f.x0;
    for (const PrintColumn& c : m_list->Columns) {
        // Each edge is rounded from the previous rounded edge: from 28, two columns of 1000 twips
        // end at 95 and 162.
        right = PageUnits::Round(right + c.Width / PageUnits::ScreenTwipsPerPixel * f.ratioX);
        f.rights.push_back(right);
    }
    return f;
}

void cPrintLV::DrawCell(QPainter& obj, const Frame& f, int column, int top, int bottom, const PrintCell& cell,
                        bool header) const {
    const PrintColumn& col = m_list->Columns[std::size_t(column)];
    int left = (column == 0 ? f.x0 : f.rights[std::size_t(column) - 1]) + f.pad;
    const int right = f.rights[std::size_t(column)] - f.pad;
    const int textTop = top + PageUnits::Round(2 * f.ratioY);
    // A body cell needs only HasPicture and an icon; a header cell must also be left-aligned and
    // have room between its pads.
    if (HasPicture && !cell.Icon.isNull() && (!header || (col.Alignment == PrintColumn::Align::Left && right > left))) {
        const int width = std::min(PicWidth, PageUnits::Round(f.ratioX * 4 + (right - left)));
        const QRect iconRect(left, textTop, PageUnits::Round(f.ratioX * (width - 1)),
                             PageUnits::Round(f.ratioY * (PicHeight - 1)));
        cell.Icon.paint(&obj, iconRect);
        left += f.iconGap;
    }
    // A column no wider than its two pads has no room for text.
    if (right <= left || bottom <= textTop) return;
    const QRect box(left, textTop, right - left, bottom - textTop);
    // Cut with an ellipsis: a text never runs into the next cell.
    const QString shown = obj.fontMetrics().elidedText(cell.Text, Qt::ElideRight, box.width());
    obj.drawText(box, int(textFlags(col.Alignment) | Qt::AlignTop | Qt::TextSingleLine), shown);
}

// Leaves the line's pen set, so callers must set their own pen before drawing anything else.
void cPrintLV::HorizontalLine(QPainter& obj, const Frame& f, int y) const {
    obj.setPen(QPen(ColorFromValue(m_horz.Color), m_horz.Width, Qt::SolidLine, Qt::FlatCap));
    obj.drawLine(f.x0, y, f.rightmost(), y);
}

// Publishes the end of the drawing in twips, whatever the target's resolution.
void cPrintLV::SetOutputs(const Frame& f, int right, int bottom) {
    CurrentX = PageUnits::Round(right * f.scale.twipsPerPixelX);
    CurrentY = PageUnits::Round(bottom * f.scale.twipsPerPixelY);
}

void cPrintLV::PrintHead(QPainter& obj) {
    if (!m_list) return report("PrintHead", 1, PrintErrors::NoList());
    const Frame f = SetUp(obj, 400);
    const int bottom = f.rowTop(1);
    for (std::size_t c = 0; c < m_list->Columns.size(); ++c) {
        const PrintColumn& col = m_list->Columns[c];
        DrawCell(obj, f, int(c), f.y0, bottom, PrintCell{col.Text, false, {}, col.Icon}, true);
    }
    if (DrawHorizontalLines) {
        HorizontalLine(obj, f, f.y0);
        HorizontalLine(obj, f, bottom);
    }
    obj.setPen(m_list->ForeColor);
    SetOutputs(f, f.rightmost() + f.gapX, bottom + f.gapY);
    // Tells the next PrintBody to start one row lower and to leave out the top line, which is
    // already drawn.
    m_headPrinted = true;
}

void cPrintLV::PrintBody(QPainter& obj) {
    if (!m_list) return report("PrintBody", 1, PrintErrors::NoList());
    const Frame f = SetUp(obj, 260);
    LastRowPrinted = false;
    const std::int32_t items = std::int32_t(m_list->Rows.size());
    // k counts places on the page, not list rows: a page starting at list row 59 still draws it
    // directly under the header.
    int k = m_headPrinted ? 1 : 0;
    QFont font = obj.font();
    // Rows count from 1. After Set_Pages alone, RowTo is 0 and nothing is drawn; the check against
    // items guards against a total larger than the list.
    for (std::int32_t r = std::max(RowFrom, 1); r <= RowTo && r <= items; ++r) {
        const PrintRow& row = m_list->Rows[std::size_t(r) - 1];
        const int top = f.rowTop(k);
        const int bottom = f.rowTop(k + 1);
        for (std::size_t c = 0; c < m_list->Columns.size(); ++c) {
            const PrintCell cell = c < row.size() ? row[c] : PrintCell{};
            // Set for every cell, so a bold flag inherited from the painter affects only the
            // header.
            font.setBold(cell.Bold);
            obj.setFont(font);
            obj.setPen(cell.ForeColor.isValid() ? cell.ForeColor : m_list->ForeColor);
            DrawCell(obj, f, int(c), top, bottom, cell, false);
            font.setBold(false);
            obj.setFont(font);
            obj.setPen(m_list->ForeColor);
        }
        if (DrawHorizontalLines) HorizontalLine(obj, f, bottom);
        ++k;
        // Only drawing the list's final row sets LastRowPrinted; an empty list leaves it false.
        if (r == items) {
            LastRowPrinted = true;
            break;
        }
    }
    const int bottom = f.rowTop(k);
    if (DrawHorizontalLines && !m_headPrinted) HorizontalLine(obj, f, f.y0);
    // Vertical lines and the border also enclose the header, but wait until here because the
    // table's height is known only after the last row.
    if (DrawVerticalLines && bottom > f.y0) {
        obj.setPen(QPen(ColorFromValue(m_vert.Color), m_vert.Width, Qt::SolidLine, Qt::FlatCap));
        obj.drawLine(f.x0, f.y0, f.x0, bottom);
        for (int x : f.rights) obj.drawLine(x, f.y0, x, bottom);
    }
    int right = f.rightmost();
    int end = bottom;
    if (DrawBorder) {
        const int left = f.x0 - f.gapX;
        const int top = f.y0 - f.gapY;
        right += f.gapX;
        end += f.gapY;
        obj.setPen(QPen(ColorFromValue(m_border.Color), m_border.Width, Qt::SolidLine, Qt::SquareCap));
        obj.drawLine(right, end, right, top);
        obj.drawLine(right, top, left, top);
        obj.drawLine(left, top, left, end);
        obj.drawLine(left, end, right, end);
    }
    obj.setPen(m_list->ForeColor);
    SetOutputs(f, right, end);
    // Cleared so that a later PrintBody without a PrintHead starts at the top of the table.
    m_headPrinted = false;
}

// Widths are stored in pixels of the device passed in, so call this again when the target changes.
// Ids other than 1 (vertical), 2 (horizontal) and 3 (border) are ignored.
void cPrintLV::SetLine(const QPaintDevice& obj, std::int32_t id, float width, std::uint32_t color) {
    LineKind* kind = id == 1 ? &m_vert : id == 2 ? &m_horz : id == 3 ? &m_border : nullptr;
    if (!kind) return;
    const PageUnits::Scale scale = PageUnits::ScaleOf(obj);
    std::int32_t px = 1;
    // Width 1 means one device pixel everywhere. Width 2 on a 600 dpi printer gives 12.5, rounded
    // to 12; on the screen 2.7 gives 2 and 0.5 is raised to 1.
    if (width != 1) {
        if (scale.printer) px = PageUnits::Round(std::fabs(width * PageUnits::ScreenTwipsPerPixel / scale.twipsPerPixelX));
        else px = std::max<std::int32_t>(1, std::abs(std::int32_t(std::floor(width))));
    }
    kind->Width = px;
    kind->Color = color;
}

void cPrintLV::Set_Pages(std::int32_t totRows, std::int16_t rowsPerPage) {
    // Rejected before any field changes, so the earlier paging stays in force.
    if (rowsPerPage < 1) return report("Set_Pages", 2, PrintErrors::DivisionByZero());
    m_totalRows = totRows;
    NumOfRowsPerPage = rowsPerPage;
    RowFrom = 0;
    RowTo = 0;
}

// Needs Set_Pages first. With 100 rows at 58 a page, page 2 covers rows 59 to 100; a page past the
// end gets RowTo below RowFrom and draws no rows.
void cPrintLV::Set_Page(std::int16_t pageNum) {
    // 16-bit arithmetic, as the page numbers are.
    const std::int32_t from = (std::int32_t(pageNum) - 1) * NumOfRowsPerPage + 1;
    // At 58 rows a page, page 565 starts at 32713 and passes, while page 566 would start at 32771
    // and is reported, leaving the previous range in place.
    if (from > std::numeric_limits<std::int16_t>::max() || from < std::numeric_limits<std::int16_t>::min())
        return report("Set_Page", 1, PrintErrors::Overflow());
    RowFrom = from;
    RowTo = std::min(from + NumOfRowsPerPage - 1, m_totalRows);
}
