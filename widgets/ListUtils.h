#pragma once
// Report-view list helpers: cell rectangles, the sub-item hit test and the
// set-up of a list of fixed columns.

#include <QList>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QTreeView;

namespace ModMain {

// The rectangle of a cell of a list in its viewport's coordinates: part 0
// the whole cell, 1 its icon, 2 its label. False when there is no such cell.
bool LV_GetSubItemRect(const QAbstractItemView* list, int item, int subItem, int part, QRect& rect);

// The row and column (0-based) under `point` of the list's viewport; false,
// with both -1, when the point lies on no cell (below the last row, beside
// the last column).
bool LV_SubItemHitTest(const QAbstractItemView* list, const QPoint& point, int& item, int& subItem);

}  // namespace ModMain

namespace ListUtils {

// Makes `list` a report view: no tree decoration, whole-row selection of
// several rows, no editing of its own, columns of the given widths (twips).
// The model, set before, gives texts and alignments.
void SetupReportView(QTreeView& list, const QList<int>& widthsTwips);

}  // namespace ListUtils
