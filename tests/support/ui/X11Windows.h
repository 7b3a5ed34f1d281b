#pragma once
// Where the window manager has put a window, asked of the X server with the
// X tools (the tests that use it run under with_window_manager.sh), and a
// move as the user's drag makes it.

#include <QPoint>

class QWidget;

namespace TestSupport::X11 {

// The top left corner of the window's frame (title bar and border) on the
// screen, in pixels; (-1, -1) when the server does not know the window.
QPoint FramePosition(const QWidget& window);

// Asks the window manager to move the window near `to`, as a drag of its
// title bar does, and gives where its frame then is; (-1, -1) when it did
// not move.
QPoint MoveFrame(const QWidget& window, QPoint to);

// Gives the window the focus through the window manager, as a click on it
// does, and waits until the program has it there.
bool Focus(const QWidget& window);

}  // namespace TestSupport::X11
