// Scroll bars drawn by the application's style, a band of rows at a time.
#include "widgets/BandedScrollBarStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOption>

namespace {
// Under the 96 rows from which the raster engine splits a fill.
constexpr int BandRows = 95;
}  // namespace

BandedScrollBarStyle::BandedScrollBarStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

void BandedScrollBarStyle::Apply(QScrollBar& bar) {
    static QPointer<BandedScrollBarStyle> shared;
    if (!shared) {
        shared = new BandedScrollBarStyle(QApplication::style()->name());
        shared->setParent(qApp);
    }
    bar.setStyle(shared);
}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
    const QRect all = option->rect;
    // Scaled screens keep the style's own drawing: bands of device rows
    // would not meet on whole logical rows.
    if (control != CC_ScrollBar || all.height() <= BandRows || painter->device()->devicePixelRatio() != 1 ||
        styleHint(SH_ScrollBar_Transient, option, widget))
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Each band is drawn whole into an image of its own and laid on the
    // bar: a clip on the one painter would let some of the style's lines
    // run on into the bands already drawn.
    QImage band(all.width(), BandRows, QImage::Format_ARGB32_Premultiplied);
    for (int top = all.top(); top <= all.bottom(); top += BandRows) {
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.translate(-all.left(), -top);
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        bandPainter.end();
        painter->drawImage(QPoint(all.left(), top), band);
    }
}
