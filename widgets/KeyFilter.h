#pragma once
// Key handling of a text box by meaning, set per box: which keys act on
// key-down, and what becomes of the characters that keys type. A key that
// does not pass has no effect of its own; a window shortcut on it still
// runs. Tab and Backtab always pass, so the focus moves.

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

class KeyFilter : public QObject {
    Q_OBJECT

public:
    // What a key-down means.
    enum Key : unsigned {
        Backspace = 1u << 0,
        Delete = 1u << 1,
        Left = 1u << 2,
        Right = 1u << 3,
        UpDown = 1u << 4,
        HomeEnd = 1u << 5,
        Escape = 1u << 6,
        Enter = 1u << 7,
        Clipboard = 1u << 8,  // copy, cut and paste, by any of their shortcuts
        Undo = 1u << 9,       // undo and redo
        SelectAll = 1u << 10,
        Other = 1u << 11,     // any other key that types nothing
    };
    using Keys = unsigned;

    struct Rules {
        Keys keys = 0;  // the keys that pass
        // The text a typed character becomes; empty drops it. Unset: every
        // typed character passes as it is.
        std::function<QString(const QString&)> typed;
        // Enter never reaches the box; this runs instead.
        std::function<void()> enter;
    };

    // Filters `box` for its lifetime.
    static KeyFilter* Install(QWidget& box, Rules rules);

    // The meaning of a key event; 0 for a typed character.
    static Keys Meaning(const QKeyEvent& event);

    const Rules& rules() const { return m_rules; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QWidget& box, Rules rules);
    bool KeyDown(QObject* watched, QKeyEvent& key);

    Rules m_rules;
    bool m_forwarding = false;
};
