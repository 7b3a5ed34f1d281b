#include "widgets/WindowPlacement.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Utilities.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <QWindow>

namespace WindowPlacement {

namespace {

// A saved position is where the window's frame goes, and move() asks for
// that. Qt keeps to it only while the window is not resized between its
// creation and its first appearance: a layout that grows as the window is
// shown resizes it, and Qt then takes the position for the inside of the
// frame, a title bar lower. So the frame position is given once more just
// before the window first appears.
class FramePlacer final : public QObject {
public:
    explicit FramePlacer(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto& window = *static_cast<QWidget*>(watched);
            // The layout's last growth first, then the frame's place.
            QCoreApplication::sendPostedEvents(&window, QEvent::LayoutRequest);
            if (window.layout()) window.layout()->activate();
            if (QWindow* handle = window.windowHandle()) handle->setFramePosition(window.pos());
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void Apply(QWidget& window, const FormSize& design, int extraHeight, const FormPos* pos) {
    // Qt's controls may need more room than the design size; never less.
    // The extra height comes on top of what the window needs.
    QSize size = window.sizeHint().expandedTo(QSize(design.FrmWidth, design.FrmHeight) / TwipsPerPixel);
    if (IsXPorVista) size.rheight() += extraHeight / TwipsPerPixel;
    window.resize(size);
    if (!pos) return;
    window.move(pos->Left / TwipsPerPixel, pos->Top / TwipsPerPixel);
    if (window.isWindow() && !window.isVisible()) new FramePlacer(window);
}

FormPos Capture(const QWidget& window) {
    const QPoint at = window.pos();
    return {ModMain::AdjFrmTop(at.y() * TwipsPerPixel), ModMain::AdjFrmleft(at.x() * TwipsPerPixel)};
}

void StoreOnClose(const QWidget& window, FormPos& saved) {
    const QPoint at = window.pos();
    if (at == QPoint(saved.Left / TwipsPerPixel, saved.Top / TwipsPerPixel)) return;
    saved = Capture(window);
    ProfData[0].Changed = true;
}

void PlaceTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

}  // namespace WindowPlacement
