#pragma once
// What the two organiser windows share: their lists with the
// drag-and-drop settings, buttons, the redraw of a list after a change,
// what follows a store, the hourglass and the stable sorts by key.

#include <QList>
#include <QString>

#include <algorithm>

struct ProfRec;

class MainRedraw;
class OrganiserListModel;
class QPushButton;
class QTreeView;
class QWidget;

namespace OrganiserParts {

// A report-view list over `model` with columns of the given widths
// (twips; the last one stretches). Every list takes drops from its own
// window; a drag source also starts drags.
QTreeView* MakeList(QWidget& parent, const char* name, OrganiserListModel& model, const QList<int>& widths,
                    bool dragSource);

QPushButton* MakeButton(QWidget& parent, const char* name, const QString& caption);

// After the list was rebuilt: nothing selected, row `row` (0-based)
// scrolled into view.
void Deselect(QTreeView& list, int row);

// After an organiser stored banks of `prof`: the profile is marked changed,
// so that the close writes them, and the main window redraws its bank tabs
// and its current bank.
void Stored(ProfRec& prof, MainRedraw& main);

// Sorts [first, last) by key as insertion does: each item goes before the
// first item already placed whose key is greater, so equal keys keep their
// order.
template <class It, class Key>
void SortByKey(It first, It last, Key key) {
    std::stable_sort(first, last, [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

}  // namespace OrganiserParts
