#pragma once
// The organisers' drag-and-drop payload ("ZNR," and the dragged rows'
// numbers, as plain text) and the drop rule both organisers follow.

#include <QList>
#include <QString>
#include <QStringList>

namespace DropPayload {

// What every payload starts with, before its first ",".
inline constexpr QStringView Marker = u"ZNR";

// The marker followed by "," and each row's first-column text: rows 03 and
// 05 give "ZNR,03,05", no rows the bare "ZNR".
QString Make(const QStringList& rowTexts);

// The dragged numbers of a dropped text, in payload order. Empty when the
// drop is to be refused: no marker, no number, a number that is not a
// whole number from `first` to `last`, or a number given twice.
QList<int> Numbers(QStringView text, int first, int last);

// The order of `count` items after the items at positions `dragged`
// (1-based, payload order, distinct, none of them `target`) are dropped on
// the item at `target`: taken out, then put back in payload order just
// before the target when it lies before the first dragged item, just after
// it otherwise. Element k is the old position of the item now at k + 1;
// empty when the positions break those conditions.
QList<int> Arrange(int count, const QList<int>& dragged, int target);

}  // namespace DropPayload
