#pragma once
// The real message boxes, screen and browser behind core's interfaces. A
// message box opens over the window whose command shows it (DialogOwner).

#include "core/Platform.h"

class QWidget;

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
};

class QtScreenInfo final : public ScreenInfo {
public:
    QSize ScreenTwips() const override;
};

class DesktopBrowser final : public Browser {
public:
    bool OpenUrl(const QString& address) override;
};

// Installs the three for the life of the object.
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();

private:
    QtMessageBoxes m_messages;
    QtScreenInfo m_screen;
    DesktopBrowser m_browser;
};
