/*
 * Plays the mouse and the platform's drag events on a list and records what the list answers. Both
 * drag helpers end in one routine that sends enter, move and drop to the viewport: foreignDrop
 * calls it directly, while dragFromRow reaches it through a drag loop that it installs for the
 * length of the gesture. dropOnRow goes past the view and hands its text straight to the model.
 * Rows count from 0, and -1 stands for the space below them.
 */
#include "OrganiserTesting.h"

#include "ui/organisers/OrganiserList.h"

#include <QApplication>
#include <QDrag>
#include <QTest>
#include <QTreeView>

namespace OrganiserTesting {

namespace {

QPoint rowCentre(QTreeView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    return list.visualRect(index).center();
}

// Below the last row, inside the viewport.
QPoint belowRows(QTreeView& list) {
    // The last row is the reference, so the list needs at least one. The point lies 4 pixels under
    // it, or 2 pixels inside the viewport's lower edge where that comes first.
    const QModelIndex last = list.model()->index(list.model()->rowCount() - 1, 0);
    const QRect r = list.visualRect(last);
    return {r.center().x(), std::min(r.bottom() + 4, list.viewport()->height() - 2)};
}

QPoint dropPoint(QTreeView& list, int row) { return row >= 0 ? rowCentre(list, row) : belowRows(list); }

// Enter, move and drop as the platform sends them to the list's viewport.
ForeignDrop deliver(QTreeView& list, const QMimeData& data, int row, Qt::DropActions actions, Qt::DropAction proposed) {
    // The move and the drop are sent even after a refused enter, so the three flags are separate
    // answers.
    ForeignDrop out;
    const QPoint at = dropPoint(list, row);
    QWidget* viewport = list.viewport();
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(proposed);
    QApplication::sendEvent(viewport, &enter);
    out.entered = enter.isAccepted();
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(proposed);
    QApplication::sendEvent(viewport, &move);
    out.moved = move.isAccepted();
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(proposed);
    QApplication::sendEvent(viewport, &drop);
    out.dropped = drop.isAccepted();
    // A refused event still carries the proposed action, so a refusal has to be turned into
    // IgnoreAction here.
    out.action = out.dropped ? drop.dropAction() : Qt::IgnoreAction;
    return out;
}

// Runs a list's drag: notes what it offers and, with a target, delivers it
// there while it runs.
class ScriptedLoop final : public DragLoop {
public:
    QTreeView* target = nullptr;
    int targetRow = -1;
    OwnDrag seen;

    Qt::DropAction Run(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction) override {
        seen.started = true;
        seen.payload = drag.mimeData()->text();
        if (target) {
            const ForeignDrop d = deliver(*target, *drag.mimeData(), targetRow, actions, defaultAction);
            // One refused event is enough to leave the result at IgnoreAction.
            if (d.entered && d.moved && d.dropped) seen.result = d.action;
        }
        return seen.result;
    }
};

}  // namespace

void selectRows(QTreeView& list, const QList<int>& rows) {
    list.clearSelection();
    for (qsizetype i = 0; i < rows.size(); ++i)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          rowCentre(list, rows[i]));
}

OwnDrag dragFromRow(QTreeView& source, int row, QTreeView* target, int targetRow) {
    ScriptedLoop loop;
    loop.target = target;
    loop.targetRow = targetRow;
    // The loop lives in this stack frame, so it is taken out again before the return.
    OrganiserList::setDragLoop(&loop);
    const QPoint from = rowCentre(source, row);
    // The press keeps a selected row selected, so that the drag takes all.
    QTest::mousePress(source.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // An item view enters its dragging state on one move and starts the drag on a later one, hence
    // two moves. With a drag distance of 10 they end 12 and 24 pixels below the press.
    const int step = QApplication::startDragDistance() + 2;
    QTest::mouseMove(source.viewport(), from + QPoint(0, step));
    QTest::mouseMove(source.viewport(), from + QPoint(0, 2 * step));
    QTest::mouseRelease(source.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 2 * step));
    OrganiserList::setDragLoop(nullptr);
    return loop.seen;
}

bool dropOnRow(QTreeView& list, const QString& text, int row) {
    QMimeData data;
    data.setText(text);
    QAbstractItemModel& model = *list.model();
    // Row and column -1 with a valid parent is Qt's form for a drop on that item; an invalid
    // parent means the empty area.
    const QModelIndex parent = row >= 0 ? model.index(row, 0) : QModelIndex();
    return model.dropMimeData(&data, Qt::CopyAction, -1, -1, parent);
}

QStringList ForeignData::formats() const {
    // The counter is mutable because the overrides that raise it are const.
    ++looks;
    return QMimeData::formats();
}

bool ForeignData::hasFormat(const QString& mimeType) const {
    ++looks;
    return QMimeData::hasFormat(mimeType);
}

QVariant ForeignData::retrieveData(const QString& mimeType, QMetaType type) const {
    ++looks;
    return QMimeData::retrieveData(mimeType, type);
}

ForeignDrop foreignDrop(QTreeView& list, const QMimeData& data, int row) {
    return deliver(list, data, row, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

QStringList columnTexts(const QTreeView& list, int column) {
    QStringList out;
    const QAbstractItemModel& model = *list.model();
    for (int r = 0; r < model.rowCount(); ++r) out.append(model.index(r, column).data().toString());
    return out;
}

}  // namespace OrganiserTesting
