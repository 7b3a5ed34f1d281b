#pragma once
// The organisers' report-view list: it starts drags of its selected rows
// and takes only drags that started in its own window. A drag from
// anywhere else (text from another program) is refused before its data is
// read, so its source is never told that anything was moved or copied.

#include <QPoint>
#include <QTreeView>

class QDrag;
class QDropEvent;

// Runs a drag from its start to its drop or cancel: the platform's drag and
// drop. Tests put their own in its place.
class DragLoop {
public:
    virtual ~DragLoop() = default;
    virtual Qt::DropAction Run(QDrag& drag, Qt::DropActions actions, Qt::DropAction defaultAction) = 0;
};

class OrganiserList : public QTreeView {
    Q_OBJECT

public:
    explicit OrganiserList(QWidget* parent = nullptr);

    // Installs the loop the drags run in; nullptr restores the platform's.
    // The caller keeps ownership.
    static void setDragLoop(DragLoop* loop);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The drag started in this list's window. Only the drag's source and
    // the identity of its data are looked at, never the data.
    bool OwnDrag(const QDropEvent& event) const;

    QPoint m_pressedAt;
};
