// The window a dialog belongs to, from the focus the user gave last.
#include "widgets/DialogOwner.h"

#include "widgets/FormBase.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

namespace DialogOwner {

namespace {

// The dialogs the program opens for a command (message boxes, file and
// printer dialogs) are not among its windows: they own nothing.
bool isProgramWindow(const QWidget* w) {
    return w && (qobject_cast<const FormBase*>(w) || qobject_cast<const QMainWindow*>(w));
}

QPointer<QWidget>& lastWorkedIn() {
    static QPointer<QWidget> window;
    return window;
}

void noteFocus(QWindow* focused) {
    if (!focused) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == focused && isProgramWindow(w)) lastWorkedIn() = w;
}

// The window itself while it shows, else the shown window it belongs to.
QWidget* shown(QWidget* w) {
    while (w && !w->isVisible()) w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

}  // namespace

void Follow() {
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &noteFocus);
    noteFocus(QGuiApplication::focusWindow());
}

QWidget* Current() {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    if (QWidget* active = QApplication::activeWindow(); isProgramWindow(active)) return active;
    return shown(lastWorkedIn());
}

}  // namespace DialogOwner
