// Cell rectangles, the hit test and the report-view set-up.
#include "widgets/ListUtils.h"

#include "core/Platform.h"
#include "widgets/BandedScrollBarStyle.h"
#include "widgets/ReportDelegate.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace ModMain {

bool LV_GetSubItemRect(const QAbstractItemView* list, int item, int subItem, int part, QRect& rect) {
    if (!list || !list->model()) return false;
    const QModelIndex index = list->model()->index(item, subItem, list->rootIndex());
    if (!index.isValid()) return false;
    QRect cell = list->visualRect(index);
    if (cell.isNull()) return false;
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

bool LV_SubItemHitTest(const QAbstractItemView* list, const QPoint& point, int& item, int& subItem) {
    item = subItem = -1;
    if (!list || !list->model()) return false;
    const QModelIndex index = list->indexAt(point);
    if (!index.isValid()) return false;
    item = index.row();
    subItem = index.column();
    return true;
}

}  // namespace ModMain

namespace ListUtils {

void SetupReportView(QTreeView& list, const QList<int>& widthsTwips) {
    list.setRootIsDecorated(false);
    list.setItemsExpandable(false);
    list.setUniformRowHeights(true);
    list.setAllColumnsShowFocus(true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setItemDelegate(new ReportDelegate(&list));
    BandedScrollBarStyle::Apply(*list.verticalScrollBar());
    list.header()->setStretchLastSection(false);
    list.header()->setSectionsMovable(false);
    for (int c = 0; c < widthsTwips.size(); ++c) list.header()->resizeSection(c, widthsTwips[c] / TwipsPerPixel);
}

}  // namespace ListUtils
