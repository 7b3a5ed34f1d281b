// The tab bar over its panel.
#include "ui/base/TabStrip.h"

#include "ui/base/WindowPlacement.h"

#include <QFrame>
#include <QTabBar>

namespace TabStrip {

// Creates a tab bar and a separate panel as siblings, the panel first so that the bar lies above
// it.
QTabBar* Create(QWidget& parent, const char* name, int left, int top, int width, int height) {
    auto* panel = new QFrame(&parent);
    panel->setObjectName(QLatin1String(name) + QStringLiteral("Panel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* bar = new QTabBar(&parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setUsesScrollButtons(true);
    WindowPlacement::PlaceTwips(*bar, left, top, width, height);
    bar->addTab(QStringLiteral("Bank"));  // the height of a row of tabs
    // Measured while the trial tab exists, then fixed, so the bar keeps one row's height.
    bar->setFixedHeight(bar->sizeHint().height());
    bar->removeTab(0);
    WindowPlacement::PlaceTwips(*panel, left, top, width, height);
    // Only the top edge moves. The panel starts one pixel above the bar's bottom, so the two
    // overlap: a bar of 25 moves it down 24.
    panel->setGeometry(panel->geometry().adjusted(0, bar->height() - 1, 0, 0));
    return bar;
}

}  // namespace TabStrip
