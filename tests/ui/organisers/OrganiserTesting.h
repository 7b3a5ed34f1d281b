#pragma once
// Test helpers for the organisers' lists: selections by the mouse, the drag
// a list starts, drops as the model and as the view receive them, and the
// texts a list shows.

#include <QList>
#include <QString>
#include <QStringList>

class QTreeView;

namespace OrganiserTesting {

// Selects exactly `rows` by clicks, Ctrl held after the first.
void selectRows(QTreeView& list, const QList<int>& rows);

// The text of the drag the list starts when the mouse is pressed on row
// `row` and moved; empty when no drag started.
QString dragFromRow(QTreeView& list, int row);

// A drop of `text` on row `row` (-1: below the last row), handed to the
// list's model as its view hands it on; true when the model took it.
bool dropOnRow(QTreeView& list, const QString& text, int row);

// The same drop as the view receives it from the desktop: drag enter, drag
// move and drop at the middle of the row (or below the last row); true
// when the view accepted it.
bool viewDrop(QTreeView& list, const QString& text, int row);

// The texts of one column, top to bottom.
QStringList columnTexts(const QTreeView& list, int column);

}  // namespace OrganiserTesting
