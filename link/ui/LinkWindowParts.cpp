/*
 * Builds the common Accept/Cancel layout and blocks setting changes during an upload.
 */
#include "link/ui/LinkWindowParts.h"

#include "core/Platform.h"

#include "link/Pro83Comm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace LinkUi {

// Both buttons are handed back through the reference parameters without any connections, so the
// caller must connect them. `w` must not have a layout yet, since a widget takes only one.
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
