#pragma once
// The program's icon: every window shows it, and the desktop entry names it.

class QIcon;

namespace AppIcon {

// The icon, drawn from the scanner picture the program carries.
QIcon Icon();

// Makes it the icon of every window, and tells the desktop which entry
// ("bandwright.desktop") the windows belong to.
void Install();

}  // namespace AppIcon
