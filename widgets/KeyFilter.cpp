// Key events sorted by meaning and let through per the box's rules.
#include "widgets/KeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

KeyFilter::KeyFilter(QWidget& box, Rules rules) : QObject(&box), m_rules(std::move(rules)) {}

KeyFilter* KeyFilter::Install(QWidget& box, Rules rules) {
    auto* filter = new KeyFilter(box, std::move(rules));
    box.installEventFilter(filter);
    return filter;
}

KeyFilter::Keys KeyFilter::Meaning(const QKeyEvent& e) {
    if (e.matches(QKeySequence::Copy) || e.matches(QKeySequence::Cut) || e.matches(QKeySequence::Paste))
        return Clipboard;
    if (e.matches(QKeySequence::Undo) || e.matches(QKeySequence::Redo)) return Undo;
    if (e.matches(QKeySequence::SelectAll)) return SelectAll;
    switch (e.key()) {
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_Left: return Left;
    case Qt::Key_Right: return Right;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return UpDown;
    case Qt::Key_Home:
    case Qt::Key_End: return HomeEnd;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    default: break;
    }
    const QString text = e.text();
    const bool command = e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!command && !text.isEmpty() && text.front().isPrint()) return 0;
    return Other;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (m_forwarding) return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
    const Keys meaning = Meaning(key);
    if (event->type() == QEvent::ShortcutOverride) {
        // A key the box does not take leaves the window's shortcut free.
        if (meaning == 0 || (meaning & m_rules.keys) || (meaning == Enter && m_rules.enter)) return false;
        key.ignore();
        return true;
    }
    return KeyDown(watched, key);
}

bool KeyFilter::KeyDown(QObject* watched, QKeyEvent& key) {
    const Keys meaning = Meaning(key);
    if (meaning == Enter && m_rules.enter) {
        key.accept();
        m_rules.enter();
        return true;
    }
    if (meaning != 0) {
        if (meaning & m_rules.keys) return false;
        key.accept();
        return true;
    }
    if (!m_rules.typed) return false;
    const QString text = m_rules.typed(key.text());
    if (text == key.text()) return false;
    key.accept();
    if (text.isEmpty()) return true;
    QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    m_forwarding = true;
    QCoreApplication::sendEvent(watched, &changed);
    m_forwarding = false;
    return true;
}
