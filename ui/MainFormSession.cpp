// The end of the session: what the close saves, saved at once, then the
// close as soon as nothing waits any more.
#include "ui/MainForm.h"

#include "core/Globals.h"
#include "widgets/ModalWindows.h"
#include "widgets/WaitState.h"

void MainForm::EndSession() {
    if (m_sessionEnding) return;
    m_sessionEnding = true;
    // Nobody may be there to answer: the modal windows open now, and those
    // the save or a running upload opens later, close as on Escape.
    (new ModalWindows::Escaper(this))->start();
    m_sessionRetry.setInterval(20);
    connect(&m_sessionRetry, &QTimer::timeout, this, &MainForm::ContinueSessionEnd);
    ContinueSessionEnd();
}

void MainForm::ContinueSessionEnd() {
    if (m_sessionSaved) return;
    // A save already on the stack (its message box just closed) ends
    // first: the two would share the INI-file objects.
    if (SaveDepth > 0) return m_sessionRetry.start();
    m_sessionRetry.stop();
    m_sessionSaved = true;
    // The user's close, when it runs, saves by itself.
    if (!m_closing) SaveForClose(!WaitState::Running());
    // After the caller has returned; the close waits for uploads and
    // requests to end, then stores what changed since.
    QTimer::singleShot(0, this, [this] { close(); });
}
