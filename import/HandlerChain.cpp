// One handler chain per window: input dropped and the close deferred while
// it runs.
#include "import/HandlerChain.h"

#include "widgets/FormBase.h"
#include "widgets/WaitState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

HandlerChain::HandlerChain(QWidget& window) : m_window(window) {}

void HandlerChain::User(const std::function<void()>& handler) {
    if (Running()) return;
    ++m_depth;
    // Input reaching the window while the chain waits is the user's: dropped.
    QCoreApplication::instance()->installEventFilter(this);
    struct End {
        HandlerChain& chain;
        ~End() {
            QCoreApplication::instance()->removeEventFilter(&chain);
            --chain.m_depth;
            if (auto close = std::exchange(chain.m_close, {})) close();
        }
    } end{*this};
    handler();
}

bool HandlerChain::DeferClose(std::function<void()> close) {
    if (!Running()) return false;
    m_close = std::move(close);
    return true;
}

void HandlerChain::DoEvents() {
    const WaitState::Scope waiting;
    QCoreApplication::processEvents();
}

bool HandlerChain::InWindow(const QObject* object) const {
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == &m_window) return true;
        // The window's lists and menus drop down in popups of their own,
        // and the modeless windows it opened are part of it; a dialog opened
        // over it (a message, a file dialog) is a window of its own and
        // takes the user's answer.
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w->isWindow() && w->windowType() != Qt::Popup && (w->isModal() || !qobject_cast<const FormBase*>(w)))
            return false;
    }
    return false;
}

bool HandlerChain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return InWindow(watched);
    default:
        return false;
    }
}
