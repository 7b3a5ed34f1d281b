/*
 * Works a tree view from outside, for tests that select, drag and drop in it. Selecting and
 * dragging go through synthetic mouse events on the viewport, at points taken from the row
 * rectangles. The drops build their own mime data and go either straight to the model or as drag
 * events to the viewport. Both sides meet in plain text: what dragFromRow returns can be handed to
 * viewDrop or dropOnRow.
 */
#include "OrganiserTesting.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTreeView>

namespace OrganiserTesting {

namespace {

QPoint rowCentre(QTreeView& list, int row) {
    // The scroll has to come before visualRect: the rectangle is in viewport coordinates, and a
    // click must land inside the viewport.
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    return list.visualRect(index).center();
}

// Below the last row, inside the viewport.
QPoint belowRows(QTreeView& list) {
    const QModelIndex last = list.model()->index(list.model()->rowCount() - 1, 0);
    const QRect r = list.visualRect(last);
    // The clamp keeps the point two pixels inside the viewport, so when the rows fill the viewport
    // the point falls on a row after all.
    return {r.center().x(), std::min(r.bottom() + 4, list.viewport()->height() - 2)};
}

// Keeps the drags a list starts (each a child of the list).
class DragCatcher : public QObject {
public:
    QList<QPointer<QObject>> drags;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The child may still be under construction when ChildAdded arrives, so it is kept as a
        // plain QObject and cast to QDrag only after the gesture.
        if (event->type() == QEvent::ChildAdded) drags.append(static_cast<QChildEvent*>(event)->child());
        return false;
    }
};

}  // namespace

void selectRows(QTreeView& list, const QList<int>& rows) {
    list.clearSelection();
    for (qsizetype i = 0; i < rows.size(); ++i)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          rowCentre(list, rows[i]));
}

QString dragFromRow(QTreeView& list, int row) {
    DragCatcher catcher;
    list.installEventFilter(&catcher);
    const QPoint from = rowCentre(list, row);
    // The press keeps a selected row selected, so that the drag takes all.
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // With a drag distance of 10 the moves go 12 and 24 pixels down: the first puts the view into
    // its dragging state, the second starts the drag.
    const int step = QApplication::startDragDistance() + 2;
    QTest::mouseMove(list.viewport(), from + QPoint(0, step));
    QTest::mouseMove(list.viewport(), from + QPoint(0, 2 * step));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 2 * step));
    list.removeEventFilter(&catcher);
    for (const QPointer<QObject>& o : catcher.drags)
        if (auto* drag = qobject_cast<QDrag*>(o.data()); drag && drag->mimeData()) return drag->mimeData()->text();
    return {};
}

bool dropOnRow(QTreeView& list, const QString& text, int row) {
    QMimeData data;
    data.setText(text);
    QAbstractItemModel& model = *list.model();
    // Row and column -1 together with a valid parent is how Qt's views say "onto this item"; an
    // invalid parent means no item was hit.
    const QModelIndex parent = row >= 0 ? model.index(row, 0) : QModelIndex();
    return model.dropMimeData(&data, Qt::CopyAction, -1, -1, parent);
}

bool viewDrop(QTreeView& list, const QString& text, int row) {
    QMimeData data;
    data.setText(text);
    const QPointF at = row >= 0 ? QPointF(rowCentre(list, row)) : QPointF(belowRows(list));
    QWidget* viewport = list.viewport();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

QStringList columnTexts(const QTreeView& list, int column) {
    QStringList out;
    const QAbstractItemModel& model = *list.model();
    for (int r = 0; r < model.rowCount(); ++r) out.append(model.index(r, column).data().toString());
    return out;
}

}  // namespace OrganiserTesting
