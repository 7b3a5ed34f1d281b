#pragma once
// Closing the modal windows that are open, as the user's Escape does: at
// the end of the program, when nobody may be there to answer them.

#include <QObject>
#include <QTimer>

namespace ModalWindows {

// Sends Escape to the topmost modal window until none is left or one
// refuses (a print preview that is printing stays until it has printed).
// Their exec() calls return once the loop gets back to them.
void EscapeAll();

// Keeps closing every modal window that is or comes open, from start()
// until it is destroyed.
class Escaper final : public QObject {
public:
    explicit Escaper(QObject* parent = nullptr);
    void start();
    bool isActive() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

}  // namespace ModalWindows
