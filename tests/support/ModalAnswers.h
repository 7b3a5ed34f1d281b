#pragma once
// Answers the next modal window of a GUI test, so that no dialog blocks it.

#include <functional>

class QFileDialog;
class QString;
class QWidget;

namespace TestSupport {

// Runs `answer` on the next modal window once it shows, within `timeoutMs`;
// the window must be closed by `answer`.
void answerNextModal(std::function<void(QWidget&)> answer, int timeoutMs = 5000);

// Types `name` into the real file dialog's name box, as a user would
// (selectFile() leaves the box alone once it has the focus), and accepts.
// The dialog reads its folder in the background: an accept that comes too
// early is tried again until the dialog closes.
void typeAndAccept(QFileDialog& dialog, const QString& name);

}  // namespace TestSupport
