// The organisers' list: drags of its own rows, and only those taken.
#include "ui/organisers/OrganiserList.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

namespace {

class PlatformDragLoop final : public DragLoop {
public:
    Qt::DropAction Run(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction) override {
        return drag.exec(actions, defaultAction);
    }
};

PlatformDragLoop platformLoop;
DragLoop* installedLoop = nullptr;

// The drag an organiser list started, while it runs.
QPointer<QDrag> runningDrag;

}  // namespace

OrganiserList::OrganiserList(QWidget* parent) : QTreeView(parent) {}

void OrganiserList::setDragLoop(DragLoop* loop) { installedLoop = loop; }

void OrganiserList::mousePressEvent(QMouseEvent* event) {
    m_pressedAt = event->position().toPoint();
    QTreeView::mousePressEvent(event);
}

void OrganiserList::startDrag(Qt::DropActions supportedActions) {
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    if (rows.isEmpty() || !model()) return;
    QMimeData* data = model()->mimeData(rows);
    if (!data) return;
    // The picture under the pointer: the selected rows as they are shown.
    QRect shown;
    for (const QModelIndex& row : rows) {
        const QRect r = visualRect(row);
        shown |= QRect(0, r.top(), viewport()->width(), r.height());
    }
    shown &= viewport()->rect();

    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (!shown.isEmpty()) {
        drag->setPixmap(viewport()->grab(shown));
        drag->setHotSpot(m_pressedAt - shown.topLeft());
    }
    const QPointer<QDrag> guard = drag;
    runningDrag = drag;
    DragLoop& loop = installedLoop ? *installedLoop : platformLoop;
    loop.Run(*drag, supportedActions, defaultDropAction());
    runningDrag = nullptr;
    // The platform deletes its drags itself later; one more request is safe.
    if (guard) guard->deleteLater();
}

bool OrganiserList::OwnDrag(const QDropEvent& event) const {
    const QObject* source = event.source();
    if (!source && runningDrag && event.mimeData() == runningDrag->mimeData()) source = runningDrag->source();
    const auto* widget = qobject_cast<const QWidget*>(source);
    return widget && widget->window() == window();
}

void OrganiserList::dragEnterEvent(QDragEnterEvent* event) {
    if (!OwnDrag(*event)) return event->ignore();
    QTreeView::dragEnterEvent(event);
}

void OrganiserList::dragMoveEvent(QDragMoveEvent* event) {
    if (!OwnDrag(*event)) return event->ignore();
    QTreeView::dragMoveEvent(event);
}

void OrganiserList::dropEvent(QDropEvent* event) {
    if (!OwnDrag(*event)) {
        event->setDropAction(Qt::IgnoreAction);
        return event->ignore();
    }
    QTreeView::dropEvent(event);
}
