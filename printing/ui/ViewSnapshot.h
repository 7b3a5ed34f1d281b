#pragma once
// The list to print, copied from a report list (a QTreeView over any model):
// the columns in their on-screen order with the header texts, widths and
// alignments, the top-level rows with their texts, bold, colours and icons,
// and the list's font and colour.

#include "printing/ListSnapshot.h"

class QTreeView;

ListSnapshot SnapshotOf(const QTreeView& list, const QString& description, std::int32_t maxRows);
