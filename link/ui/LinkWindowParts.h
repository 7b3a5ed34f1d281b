#pragma once
// What the link's windows share: the Accept/Cancel layout and the refusal
// while an upload runs.

#include <QString>

class Pro83Comm;
class QGroupBox;
class QPushButton;
class QWidget;

namespace LinkUi {

// Lays `w` out as the frame `frame` above a row of "Accept" and "Cancel".
void FrameWithAcceptCancel(QWidget& w, QGroupBox* frame, QPushButton*& accept, QPushButton*& cancel);

// True (and the user is told) while an upload runs: `what` cannot change now.
bool RefusedWhileSending(const Pro83Comm& link, const QString& what);

}  // namespace LinkUi
