#pragma once
// A list as the printing code sees it: its font, colour, columns and rows,
// copied out of a list view so that drawing needs no widget.

#include <QColor>
#include <QIcon>
#include <QString>

#include <cstdint>
#include <vector>

// A colour value with red in the low byte: 0xFF0000 is blue.
inline QColor ColorFromValue(std::uint32_t value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

struct PrintColumn {
    enum class Align { Left, Right, Center };

    QString Text;
    std::int32_t Width = 0;  // twips
    Align Alignment = Align::Left;
    QIcon Icon;              // drawn only in left-aligned headers
};

struct PrintCell {
    QString Text;
    bool Bold = false;
    QColor ForeColor;        // invalid: the list's colour
    QIcon Icon;
};

// Cell 0 is the item, cells 1 onward its sub-items; a row may be shorter
// than the column list (the rest is empty).
using PrintRow = std::vector<PrintCell>;

struct ListSnapshot {
    QString FontName = QStringLiteral("Arial");
    double FontSize = 9.75;  // points
    QColor ForeColor = Qt::black;
    std::vector<PrintColumn> Columns;
    std::vector<PrintRow> Rows;

    // What the print preview needs besides the list: the title printed on
    // every page and the list rows per page.
    QString description;
    std::int32_t MaxRows = 58;
};
