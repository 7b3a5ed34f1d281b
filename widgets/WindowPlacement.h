#pragma once
// Saved window positions and design sizes (twips) applied to real windows.
// Shared by every window library.

#include "core/Records.h"

class QWidget;

namespace WindowPlacement {

// Gives the window its design size, grown where Qt's controls need more
// room and then `extraHeight` (twips) higher when IsXPorVista is set, and
// moves it to `pos` when one is given.
void Apply(QWidget& window, const FormSize& design, int extraHeight, const FormPos* pos);

// The window's top and left in twips, kept on the screen for saving.
FormPos Capture(const QWidget& window);

// Places a control at a design rectangle (twips) of its container.
void PlaceTwips(QWidget& control, int left, int top, int width, int height);

}  // namespace WindowPlacement
