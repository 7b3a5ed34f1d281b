// The etched frame and its caption.
#include "widgets/ClassicFrame.h"

#include <QPainter>
#include <qdrawutil.h>

ClassicFrame::ClassicFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

// On a scaled device Qt draws the lines itself; the fills below count whole pixels.
void ClassicFrame::DrawEtchedRect(QPainter& p, const QRect& r) const {
    if (p.device()->devicePixelRatio() != 1) return qDrawShadeRect(&p, r, palette(), true, 1);
    // The lines qDrawShadeRect draws, as filled rows and columns: its pen
    // strokes pass the frame's clip (the frame less the lists and boxes on
    // it) pixel by pixel.
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const QColor dark = palette().dark().color(), light = palette().light().color();
    // For r of 100 by 50 at 0, 0 the dark outline spans columns 0 to 98 and rows 0 to 48.
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y1)), dark);
    p.fillRect(QRect(QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)), dark);
    p.fillRect(QRect(QPoint(x1, y1 + 1), QPoint(x1, y2 - 2)), dark);
    p.fillRect(QRect(QPoint(x2 - 1, y1 + 1), QPoint(x2 - 1, y2 - 2)), dark);
    // Light lines lie inside the dark top and left (row 1, column 1) and outside its bottom and
    // right (row 49, column 99). No pixel is filled twice.
    p.fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y1 + 1)), light);
    p.fillRect(QRect(QPoint(x1 + 1, y1 + 2), QPoint(x1 + 1, y2 - 2)), light);
    p.fillRect(QRect(QPoint(x1, y2), QPoint(x2, y2)), light);
    p.fillRect(QRect(QPoint(x2, y1), QPoint(x2, y2 - 1)), light);
}

void ClassicFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    // The top line meets the caption's middle: a font height of 16 starts the frame at row 8.
    const int top = title().isEmpty() ? 0 : fm.height() / 2;
    DrawEtchedRect(p, QRect(0, top, width(), height() - top));
    if (title().isEmpty()) return;
    const QString caption = fm.elidedText(title(), Qt::ElideRight, width() - 16);
    const QRect text(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    // Must follow the frame and precede the text: it clears the line behind the caption.
    p.fillRect(text, palette().window());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}
