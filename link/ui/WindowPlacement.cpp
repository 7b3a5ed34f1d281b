/*
 * Converts between twips and pixels to size, place and record windows, and also builds the
 * Accept/Cancel layout and refuses changes during an upload.
 */
#include "link/ui/WindowPlacement.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Utilities.h"

#include "link/Pro83Comm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace LinkUi {

void PlaceWindow(QWidget& w, const FormSize& design, int xpExtraTwips, const FormPos* pos) {
    // At 15 twips a pixel, a height of 5160 gives 344 pixels, or 352 with 120 extra twips.
    const int height = design.FrmHeight + (IsXPorVista ? xpExtraTwips : 0);
    const QSize wanted(design.FrmWidth / TwipsPerPixel, height / TwipsPerPixel);
    // The size hint comes from the layout, so the controls must be in place before this call.
    w.resize(wanted.expandedTo(w.sizeHint()));
    if (pos) w.move(pos->Left / TwipsPerPixel, pos->Top / TwipsPerPixel);
}

FormPos SavedPos(const QWidget& w) {
    // The order is top, then left. Whole pixels are converted back, so 1000 twips placed at pixel
    // 66 are read as 990.
    return {ModMain::AdjFrmTop(w.y() * TwipsPerPixel), ModMain::AdjFrmleft(w.x() * TwipsPerPixel)};
}

void FrameWithAcceptCancel(QWidget& w, QGroupBox* frame, QPushButton*& accept, QPushButton*& cancel) {
    accept = new QPushButton(QStringLiteral("Accept"), &w);
    cancel = new QPushButton(QStringLiteral("Cancel"), &w);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

bool RefusedWhileSending(const Pro83Comm& link, const QString& what) {
    if (!link.IsSending()) return false;
    Platform::MsgBox(QStringLiteral("An upload is running. The %1 can be changed when it has ended.").arg(what),
                     MsgButtons::Ok, MsgIcon::Information);
    return true;
}

}  // namespace LinkUi
