// Opening, laying out and committing the in-place editor.
#include "widgets/InPlaceEditor.h"

#include "widgets/KeyFilter.h"
#include "widgets/ListUtils.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>

InPlaceEditor::InPlaceEditor(QWidget* parent) : QLineEdit(parent) {
    hide();
    setFrame(true);
    KeyFilter::Install(*this, {KeyFilter::Backspace | KeyFilter::Delete | KeyFilter::Left | KeyFilter::Right |
                                   KeyFilter::Escape | KeyFilter::Clipboard,
                               {},
                               [this] { Commit(); }});
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_open && text.isEmpty() && m_refill) setText(m_refill());
    });
}

void InPlaceEditor::Attach(QAbstractItemView& list) {
    if (m_list == &list) return;
    Commit();  // an edit never moves to another list
    if (m_list) {
        disconnect(m_list->verticalScrollBar(), nullptr, this, nullptr);
        disconnect(m_list->horizontalScrollBar(), nullptr, this, nullptr);
    }
    m_list = &list;
    setParent(list.viewport());  // hidden until opened
    // A cell that scrolls away would leave the editor over another.
    connect(list.verticalScrollBar(), &QScrollBar::valueChanged, this, &InPlaceEditor::Commit);
    connect(list.horizontalScrollBar(), &QScrollBar::valueChanged, this, &InPlaceEditor::Commit);
}

bool InPlaceEditor::Open(int row, int column, const QString& text) {
    QRect label;
    if (!m_list || !ModMain::LV_GetSubItemRect(m_list, row, column, 2, label)) return false;
    m_open = false;  // the filling below is no edit to refill
    setGeometry(label);
    setText(text);
    m_open = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    return true;
}

void InPlaceEditor::Commit() {
    if (!m_open) return;
    m_open = false;  // the focus loss that hiding causes is no second commit
    const QString value = text();
    hide();
    emit Committed(value);
}

void InPlaceEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    Commit();
}

void InPlaceEditor::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // Escape passes but does nothing, not even in the window around.
    if (event->key() == Qt::Key_Escape) event->accept();
}
