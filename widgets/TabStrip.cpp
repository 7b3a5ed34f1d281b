// The tab bar over its panel.
#include "widgets/TabStrip.h"

#include "widgets/Fusion.h"
#include "widgets/WindowPlacement.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

namespace {

// QTabBar lays out all its tabs at every added tab (it looks for the tab
// under the mouse), measuring each again: n tabs cost n layouts. While
// AddTabs adds, the tabs take no room; the bar is laid out once after.
class StripBar final : public QTabBar {
public:
    using QTabBar::QTabBar;
    bool adding = false;

protected:
    QSize tabSizeHint(int index) const override { return adding ? QSize() : QTabBar::tabSizeHint(index); }
};

// The panel under the tabs. Fusion draws a styled panel as one pen stroke,
// which passes the panel's clip (the panel less the lists and boxes on it)
// pixel by pixel; the same ring is filled here as four thin rectangles.
class StripPanel final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOption option;
        option.initFrom(this);
        const QBrush window = option.palette.window();
        if (window.style() == Qt::TexturePattern || !IsFusionStyle(*style()))
            return QFrame::paintEvent(event);
        const QColor ring = window.color().darker(140).lighter(108);
        QPainter p(this);
        const int w = width(), h = height();
        p.fillRect(0, 0, w, 1, ring);
        p.fillRect(0, h - 1, w, 1, ring);
        p.fillRect(0, 1, 1, h - 2, ring);
        p.fillRect(w - 1, 1, 1, h - 2, ring);
    }
};

}  // namespace

namespace TabStrip {

QTabBar* Create(QWidget& parent, const char* name, int left, int top, int width, int height) {
    auto* panel = new StripPanel(&parent);
    panel->setObjectName(QLatin1String(name) + QStringLiteral("Panel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* bar = new StripBar(&parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setUsesScrollButtons(true);
    WindowPlacement::PlaceTwips(*bar, left, top, width, height);
    bar->addTab(QStringLiteral("Bank"));  // the height of a row of tabs
    bar->setFixedHeight(bar->sizeHint().height());
    bar->removeTab(0);
    WindowPlacement::PlaceTwips(*panel, left, top, width, height);
    panel->setGeometry(panel->geometry().adjusted(0, bar->height() - 1, 0, 0));
    return bar;
}

void AddTabs(QTabBar& bar, const QStringList& captions) {
    auto* strip = dynamic_cast<StripBar*>(&bar);
    if (strip) strip->adding = true;
    for (const QString& caption : captions) bar.addTab(caption);
    if (!strip || captions.isEmpty()) return;
    strip->adding = false;
    // Setting a caption again marks the layout as out of date.
    bar.setTabText(bar.count() - 1, bar.tabText(bar.count() - 1));
}

void SetCaption(QTabBar& bar, int index, const QString& caption) {
    if (bar.tabText(index) != caption) bar.setTabText(index, caption);
}

}  // namespace TabStrip
