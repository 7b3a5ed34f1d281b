#pragma once
// Test helpers for the organisers' lists: selections by the mouse, the
// list's own drags run through a scripted drag loop, drops as the model
// receives them, drags from another program, and the texts a list shows.

#include <QList>
#include <QMimeData>
#include <QString>
#include <QStringList>

class QTreeView;

namespace OrganiserTesting {

// Selects exactly `rows` by clicks, Ctrl held after the first.
void selectRows(QTreeView& list, const QList<int>& rows);

// The list's own drag: the mouse pressed on row `row` of `source` and
// moved. When `target` is given, the drag enters it, moves to and is
// dropped on row `targetRow` (-1: below the last row), as the platform
// delivers it.
struct OwnDrag {
    bool started = false;
    QString payload;                            // what the drag offered
    Qt::DropAction result = Qt::IgnoreAction;  // what the drop answered
};
OwnDrag dragFromRow(QTreeView& source, int row, QTreeView* target = nullptr, int targetRow = -1);

// A drop of `text` on row `row` (-1: below the last row), handed to the
// list's model as its view hands it on; true when the model took it.
bool dropOnRow(QTreeView& list, const QString& text, int row);

// Drag data from another program that counts every look at it.
class ForeignData : public QMimeData {
public:
    mutable int looks = 0;

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;
};

// A drag from another program, proposing a move: drag enter, drag move
// and drop at the middle of row `row` (or below the last row).
struct ForeignDrop {
    bool entered = false;
    bool moved = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;  // what the source is told
};
ForeignDrop foreignDrop(QTreeView& list, const QMimeData& data, int row);

// The texts of one column, top to bottom.
QStringList columnTexts(const QTreeView& list, int column);

}  // namespace OrganiserTesting
