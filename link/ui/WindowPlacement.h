#pragma once
// What the link's windows share: sizing and placing from design sizes
// (twips), the Accept/Cancel layout, and the refusal while an upload runs.

#include "core/Records.h"

#include <QString>

class Pro83Comm;
class QGroupBox;
class QPushButton;
class QWidget;

namespace LinkUi {

// Gives `w` its design size, `xpExtraTwips` higher when IsXPorVista is set,
// grown where Qt's controls need more room; moves it to `pos` when given.
void PlaceWindow(QWidget& w, const FormSize& design, int xpExtraTwips, const FormPos* pos);

// The window's top and left in twips, kept on the screen for saving.
FormPos SavedPos(const QWidget& w);

// Lays `w` out as the frame `frame` above a row of "Accept" and "Cancel".
void FrameWithAcceptCancel(QWidget& w, QGroupBox* frame, QPushButton*& accept, QPushButton*& cancel);

// True (and the user is told) while an upload runs: `what` cannot change now.
bool RefusedWhileSending(const Pro83Comm& link, const QString& what);

}  // namespace LinkUi
