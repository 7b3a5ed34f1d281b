/*
 * Works dialogs from timers, because a modal exec() holds up the test's own code while its event
 * loop still delivers timeouts.
 */
#include "tests/support/ModalAnswers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace TestSupport {

void answerNextModal(std::function<void(QWidget&)> answer, int timeoutMs) {
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, answer = std::move(answer), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < timeoutMs) return;
        // Stopped before the answer runs: an answer that processes events would otherwise let the
        // next tick in, with the clock already deleted.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal) answer(*modal);
    });
    timer->start();
}

void typeAndAccept(QFileDialog& dialog, const QString& name) {
    // Turns null when the dialog is destroyed, which ends the tries made every 50 ms.
    QPointer<QFileDialog> open = &dialog;
    auto tryAccept = std::make_shared<std::function<void()>>();
    *tryAccept = [open, name, tryAccept] {
        if (!open || !open->isVisible()) return;
        if (auto* box = open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) box->setText(name);
        QMetaObject::invokeMethod(open, "accept");
        QTimer::singleShot(50, open, *tryAccept);
    };
    (*tryAccept)();
}

}  // namespace TestSupport
