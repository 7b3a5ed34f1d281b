#pragma once
// cPrintLV: draws one page of a list as a ruled table (a header row, a run
// of rows, lines under the rows, lines between the columns and a border) on
// the preview picture or on the printer. Positions are given in twips; on
// the printer every size scales by the printer's finer pixels, so the table
// keeps its physical size. It knows nothing of titles or page numbers.

#include <cstdint>

class QPainter;
class QPaintDevice;
struct ListSnapshot;
struct PrintCell;

class cPrintLV {
public:
    // One kind of line: width in target pixels, colour value (red in the low byte).
    struct LineKind {
        std::int32_t Width = 1;
        std::uint32_t Color = 0;
    };

    bool HasPicture = false;          // draw the icons of headers and cells
    std::int32_t PicHeight = 16;      // icon height, screen pixels
    std::int32_t PicWidth = 16;       // icon width (an upper bound), screen pixels
    std::int32_t RowFrom = 0;         // first row of the page, from 1; set by Set_Page
    std::int32_t RowTo = 0;           // last row of the page; set by Set_Page
    std::int32_t RowHeight = 250;     // every row, header included, twips
    bool DrawBorder = true;
    std::int32_t PosX = 0;            // table area, twips
    std::int32_t PosY = 0;
    std::int32_t CurrentX = 0;        // out: right edge of the last drawing, twips
    std::int32_t CurrentY = 0;        // out: bottom edge of the last drawing, twips
    bool LastRowPrinted = false;      // out: the list's last row has been drawn
    std::int16_t NumOfRowsPerPage = 10;
    bool DrawHorizontalLines = true;
    bool DrawVerticalLines = true;
    std::int32_t BorderDistance = 5;  // gap between table and border, screen pixels

    // The list to draw; kept by reference, not owned. Set before any drawing.
    void ListViewName(const ListSnapshot* list) { m_list = list; }

    // Draws the header row at the top of the table area.
    void PrintHead(QPainter& obj);
    // Draws the page's rows (one row lower after PrintHead), the lines and
    // the border. Leaves the target in the list's font, not bold, and the
    // list's colour.
    void PrintBody(QPainter& obj);

    // `id` 1 column lines, 2 row lines, 3 the border; others change nothing.
    void SetLine(const QPaintDevice& obj, std::int32_t id, float width = 1, std::uint32_t color = 0);
    void Set_Pages(std::int32_t totRows, std::int16_t rowsPerPage);
    void Set_Page(std::int16_t pageNum);

    const LineKind& VertLine() const { return m_vert; }
    const LineKind& HorzLine() const { return m_horz; }
    const LineKind& BorderLine() const { return m_border; }

private:
    struct Frame;

    Frame SetUp(QPainter& obj, int iconGapTwips) const;
    void DrawCell(QPainter& obj, const Frame& f, int column, int top, int bottom, const PrintCell& cell,
                  bool header) const;
    void HorizontalLine(QPainter& obj, const Frame& f, int y) const;
    void SetOutputs(const Frame& f, int right, int bottom);

    const ListSnapshot* m_list = nullptr;
    bool m_headPrinted = false;
    std::int32_t m_totalRows = 0;
    LineKind m_vert;
    LineKind m_horz;
    LineKind m_border;
};
