#pragma once
// Which of the program's windows a message box or file dialog belongs to:
// the window whose command opened it, so that it opens over that window
// and gives the focus back to it when it closes.

class QWidget;

namespace DialogOwner {

// Starts following which of the program's windows (the main window and the
// windows built on FormBase) the user works in. Safe to call again.
void Follow();

// The window to own a dialog opened now: a modal window on top, else the
// program's active window, else the one the user worked in last that still
// shows (a closed window hands on to the window it belongs to); null when
// none shows.
QWidget* Current();

}  // namespace DialogOwner
