#include "widgets/WindowPlacement.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Utilities.h"

#include <QWidget>

namespace WindowPlacement {

void Apply(QWidget& window, const FormSize& design, int extraHeight, const FormPos* pos) {
    // Qt's controls may need more room than the design size; never less.
    // The extra height comes on top of what the window needs.
    QSize size = window.sizeHint().expandedTo(QSize(design.FrmWidth, design.FrmHeight) / TwipsPerPixel);
    if (IsXPorVista) size.rheight() += extraHeight / TwipsPerPixel;
    window.resize(size);
    if (pos) window.move(pos->Left / TwipsPerPixel, pos->Top / TwipsPerPixel);
}

FormPos Capture(const QWidget& window) {
    const QPoint at = window.pos();
    return {ModMain::AdjFrmTop(at.y() * TwipsPerPixel), ModMain::AdjFrmleft(at.x() * TwipsPerPixel)};
}

void PlaceTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

}  // namespace WindowPlacement
