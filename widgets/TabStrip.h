#pragma once
// A tab strip as the classic control draws it: a row of tabs over a panel
// that fills the rest of its rectangle. The controls shown "on" it are
// siblings placed over the panel.

#include <QStringList>

class QTabBar;
class QWidget;

namespace TabStrip {

// The tab bar (named `name`, taking the keyboard focus) at the top of the
// design rectangle (twips) of `parent`, over a panel named `name` + "Panel".
QTabBar* Create(QWidget& parent, const char* name, int left, int top, int width, int height);

// Adds a tab per caption to a bar made by Create, laying the tabs out once
// instead of once per tab.
void AddTabs(QTabBar& bar, const QStringList& captions);

// Sets the caption of tab `index` unless it reads so already: each setting
// registers the tab's mnemonic again and lays the bar out again.
void SetCaption(QTabBar& bar, int index, const QString& caption);

}  // namespace TabStrip
