#pragma once
// A tab strip as the classic control draws it: a row of tabs over a panel
// that fills the rest of its rectangle. The controls shown "on" it are
// siblings placed over the panel.

class QTabBar;
class QWidget;

namespace TabStrip {

// The tab bar (named `name`, taking the keyboard focus) at the top of the
// design rectangle (twips) of `parent`, over a panel named `name` + "Panel".
QTabBar* Create(QWidget& parent, const char* name, int left, int top, int width, int height);

}  // namespace TabStrip
