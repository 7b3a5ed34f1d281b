// Escape for every modal window, at once or as they come.
#include "widgets/ModalWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ModalWindows {

void EscapeAll() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(modal, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(modal, &release);
        if (QApplication::activeModalWidget() == modal) return;  // refused
    }
}

Escaper::Escaper(QObject* parent) : QObject(parent) {
    // Timers run in the modal windows' own loops too.
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &EscapeAll);
}

void Escaper::start() {
    EscapeAll();
    m_timer.start();
}

}  // namespace ModalWindows
