#pragma once
// Sizing and placing the link's windows from their design sizes (twips).

#include "core/Records.h"

class QWidget;

namespace LinkUi {

// Gives `w` its design size, `xpExtraTwips` higher when IsXPorVista is set,
// grown where Qt's controls need more room; moves it to `pos` when given.
void PlaceWindow(QWidget& w, const FormSize& design, int xpExtraTwips, const FormPos* pos);

// The window's top and left in twips, kept on the screen for saving.
FormPos SavedPos(const QWidget& w);

}  // namespace LinkUi
