// The etched frame and its caption.
#include "ui/base/ClassicFrame.h"

#include <QPainter>
#include <qdrawutil.h>

// Draws a group box as a one-pixel sunken frame in place of QGroupBox's own painting. With a
// caption, the top line runs at half the text height.
ClassicFrame::ClassicFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void ClassicFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int top = title().isEmpty() ? 0 : fm.height() / 2;
    qDrawShadeRect(&p, 0, top, width(), height() - top, palette(), true, 1);
    if (title().isEmpty()) return;
    const QString caption = fm.elidedText(title(), Qt::ElideRight, width() - 16);
    const QRect text(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    // Erases the frame line behind the caption, so it must come after the frame and before the
    // text.
    p.fillRect(text, palette().window());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}
