#pragma once
// Saved window positions and design sizes (twips) applied to real windows.

#include "core/Records.h"

class QWidget;

namespace WindowPlacement {

// Places the window at `pos` with its design size; `extraHeight` (twips) is
// added when IsXPorVista is set.
void Apply(QWidget* window, const FormPos& pos, const FormSize& design, int extraHeight = 0);

// The window's top and left in twips, kept on the screen.
FormPos Capture(const QWidget* window);

}  // namespace WindowPlacement
