#pragma once
// The program's icon: every window shows it, and the desktop entry names it.

class QIcon;

namespace AppIcon {

// The icon, drawn from the scanner picture the program carries.
QIcon Icon();

// Tells the desktop which entry ("bandwright.desktop") the windows belong
// to, and makes the icon every window's once the event loop runs: drawing
// the picture costs the first window milliseconds before it could show.
void Install();

}  // namespace AppIcon
