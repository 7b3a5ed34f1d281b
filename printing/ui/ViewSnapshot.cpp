// A report list's columns and rows copied for printing.
#include "printing/ui/ViewSnapshot.h"

#include "printing/PageUnits.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTreeView>

#include <optional>

namespace {

// Alignment roles hold a Qt::Alignment or a plain number.
std::optional<Qt::Alignment> alignmentOf(const QVariant& v) {
    // No value is kept apart from left alignment, so that columnAlign can go on to its next
    // source.
    if (!v.isValid()) return std::nullopt;
    // The two Qt types are matched exactly before the value is tried as a number; a value that is
    // none of these counts as no alignment.
    if (v.metaType() == QMetaType::fromType<Qt::Alignment>()) return v.value<Qt::Alignment>();
    if (v.metaType() == QMetaType::fromType<Qt::AlignmentFlag>()) return Qt::Alignment(v.value<Qt::AlignmentFlag>());
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? std::optional<Qt::Alignment>(Qt::Alignment(n)) : std::nullopt;
}

PrintColumn::Align columnAlign(const QAbstractItemModel& model, const QModelIndex& root, int section) {
    // The header's alignment, else the first row's.
    std::optional<Qt::Alignment> a = alignmentOf(model.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole));
    // An empty list has no first row to ask, and the column then falls back to left.
    if (!a && model.rowCount(root) > 0) a = alignmentOf(model.index(0, section, root).data(Qt::TextAlignmentRole));
    if (!a) return PrintColumn::Align::Left;
    // The value also carries vertical bits, so single bits are tested instead of comparing the
    // whole: right plus vertical centre is 130, and 130 & 2 is set.
    if (*a & Qt::AlignRight) return PrintColumn::Align::Right;
    if (*a & Qt::AlignHCenter) return PrintColumn::Align::Center;
    return PrintColumn::Align::Left;
}

// A value of neither kind, such as a missing decoration, gives a null icon.
QIcon iconOf(const QVariant& v) {
    if (v.canConvert<QIcon>()) return v.value<QIcon>();
    if (v.canConvert<QPixmap>()) return QIcon(v.value<QPixmap>());
    return {};
}

}  // namespace

// Without a model the result has the title, font and colour but no columns or rows.
ListSnapshot SnapshotOf(const QTreeView& list, const QString& description, std::int32_t maxRows) {
    ListSnapshot s;
    s.description = description;
    s.MaxRows = maxRows;
    s.FontName = list.font().family();
    // A font sized in pixels has no point size of its own.
    s.FontSize = list.font().pointSizeF() > 0 ? list.font().pointSizeF() : QFontInfo(list.font()).pointSizeF();
    s.ForeColor = list.palette().color(QPalette::Text);
    const QAbstractItemModel* model = list.model();
    if (!model) return s;
    const QHeaderView* header = list.header();
    const QModelIndex root = list.rootIndex();

    std::vector<int> sections;  // logical columns in the order they show
    // Walks the header by position on screen. If the user dragged column 2 to the front and column
    // 0 is hidden, the positions 2, 0, 1 give the sections 2, 1.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || header->isSectionHidden(logical)) continue;
        sections.push_back(logical);
        PrintColumn c;
        c.Text = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        // The header measures in pixels, while the printing code places the table in twips.
        c.Width = header->sectionSize(logical) * TwipsPerPixel;
        c.Alignment = columnAlign(*model, root, logical);
        c.Icon = iconOf(model->headerData(logical, Qt::Horizontal, Qt::DecorationRole));
        s.Columns.push_back(std::move(c));
    }

    // Counts only the rows directly under the view's root; child rows are not followed.
    const int rows = model->rowCount(root);
    s.Rows.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r) {
        PrintRow row;
        row.reserve(sections.size());
        // Uses the same sections as the columns above, so that cell n of a row belongs to column
        // n.
        for (int logical : sections) {
            const QModelIndex index = model->index(r, logical, root);
            PrintCell cell;
            cell.Text = index.data(Qt::DisplayRole).toString();
            const QVariant font = index.data(Qt::FontRole);
            cell.Bold = font.canConvert<QFont>() && font.value<QFont>().bold();
            const QVariant fore = index.data(Qt::ForegroundRole);
            // A plain colour converts to a brush too, so a model may return either. With neither,
            // the cell keeps the colour it was made with.
            if (fore.canConvert<QBrush>()) cell.ForeColor = fore.value<QBrush>().color();
            cell.Icon = iconOf(index.data(Qt::DecorationRole));
            row.push_back(std::move(cell));
        }
        s.Rows.push_back(std::move(row));
    }
    return s;
}
