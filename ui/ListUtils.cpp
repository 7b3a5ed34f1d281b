/*
 * Finds where a cell of an item view, or just its icon or label, lies in the viewport, by
 * splitting the cell's visual rectangle at the icon's width.
 */
#include "ui/ListUtils.h"

#include <QAbstractItemView>
#include <QStyle>

namespace ModMain {

bool LV_GetSubItemRect(const QAbstractItemView* list, int item, int subItem, int part, QRect& rect) {
    if (!list || !list->model()) return false;
    const QModelIndex index = list->model()->index(item, subItem, list->rootIndex());
    if (!index.isValid()) return false;
    QRect cell = list->visualRect(index);
    if (cell.isNull()) return false;
    // Without a decoration the width is 0, so part 1 is empty and part 2 equals the whole cell. An
    // unset icon size falls back to the style's small icon.
    const bool hasIcon = !index.data(Qt::DecorationRole).isNull();
    const int iconWidth = hasIcon ? list->iconSize().width() > 0 ? list->iconSize().width()
                                                                 : list->style()->pixelMetric(QStyle::PM_SmallIconSize)
                                  : 0;
    switch (part) {
    case 0: rect = cell; break;
    case 1: rect = QRect(cell.left(), cell.top(), iconWidth, cell.height()); break;
    case 2: rect = cell.adjusted(iconWidth, 0, 0, 0); break;
    default: return false;
    }
    return true;
}

}  // namespace ModMain
