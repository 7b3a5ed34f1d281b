#pragma once

#include <QRect>

class QAbstractItemView;

namespace ModMain {

// The rectangle of a cell of a list in its viewport's coordinates: part 0
// the whole cell, 1 its icon, 2 its label. False when there is no such cell.
bool LV_GetSubItemRect(const QAbstractItemView* list, int item, int subItem, int part, QRect& rect);

}  // namespace ModMain
