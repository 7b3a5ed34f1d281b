#include "link/ui/WindowPlacement.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Utilities.h"

#include <QWidget>

namespace LinkUi {

void PlaceWindow(QWidget& w, const FormSize& design, int xpExtraTwips, const FormPos* pos) {
    const int height = design.FrmHeight + (IsXPorVista ? xpExtraTwips : 0);
    const QSize wanted(design.FrmWidth / TwipsPerPixel, height / TwipsPerPixel);
    w.resize(wanted.expandedTo(w.sizeHint()));
    if (pos) w.move(pos->Left / TwipsPerPixel, pos->Top / TwipsPerPixel);
}

FormPos SavedPos(const QWidget& w) {
    return {ModMain::AdjFrmTop(w.y() * TwipsPerPixel), ModMain::AdjFrmleft(w.x() * TwipsPerPixel)};
}

}  // namespace LinkUi
