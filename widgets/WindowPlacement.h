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

// Stores the window's position at its close in `saved`. A window still
// where `saved` put it keeps `saved` as it was; one the user moved marks
// the program-wide settings changed, so that it opens there in the next
// run too.
void StoreOnClose(const QWidget& window, FormPos& saved);

// Places a control at a design rectangle (twips) of its container.
void PlaceTwips(QWidget& control, int left, int top, int width, int height);

}  // namespace WindowPlacement
