#pragma once
// Answers the next modal window of a GUI test, so that no dialog blocks it.

#include <functional>

class QWidget;

namespace TestSupport {

// Runs `answer` on the next modal window once it shows, within `timeoutMs`;
// the window must be closed by `answer`.
void answerNextModal(std::function<void(QWidget&)> answer, int timeoutMs = 5000);

}  // namespace TestSupport
