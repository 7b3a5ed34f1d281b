#pragma once
// A text box laid over one cell of a list, as a child of the list's
// viewport. It is open from Open() until its commit: Enter, the loss of
// the focus (but to its own context menu or another program), a scroll of
// the list, or Commit() from the window. Every typed character reaches it;
// of the other keys Backspace, Delete, Left, Right, Escape and the
// clipboard shortcuts pass, Enter commits, Tab moves the focus and so
// commits. Escape abandons nothing: the commit stores what the box holds.

#include <QLineEdit>
#include <QPointer>

#include <functional>

class QAbstractItemView;

class InPlaceEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit InPlaceEditor(QWidget* parent = nullptr);

    // Makes the editor a hidden child of the list's viewport.
    void Attach(QAbstractItemView& list);
    // Lays the editor over the label of cell (row, column) of the list it
    // is attached to, fills it with `text`, shows it and gives it the
    // focus. False when there is no such cell.
    bool Open(int row, int column, const QString& text);
    bool IsOpen() const { return m_open; }
    // Hides the editor and emits Committed with its text; nothing when it
    // is not open.
    void Commit();

    // While the editor is open, text that becomes empty is replaced by this
    // (the stored value).
    void setRefill(std::function<QString()> stored) { m_refill = std::move(stored); }

signals:
    void Committed(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QAbstractItemView> m_list;
    std::function<QString()> m_refill;
    bool m_open = false;
};
