#pragma once
// What core needs from the windowing side: message boxes, the screen and the
// browser. The windows install real implementations at start-up; tests
// install doubles. Until something is installed, a quiet fallback answers
// with the safe choice (No, Cancel, OK) so that no call ever blocks.

#include <QSize>
#include <QString>

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal message; `text` is shown as plain text.
    virtual MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title) = 0;
};

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    // Size of the primary screen in twips.
    virtual QSize ScreenTwips() const = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Opens an http or https address in the user's browser.
    virtual bool OpenUrl(const QString& address) = 0;
};

namespace Platform {

MessageBoxes& messages();
ScreenInfo& screen();
Browser& browser();

// Installs an implementation; nullptr restores the fallback. The caller
// keeps ownership.
void setMessages(MessageBoxes* impl);
void setScreen(ScreenInfo* impl);
void setBrowser(Browser* impl);

// MsgBox with the program's title.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None);

}  // namespace Platform

constexpr int TwipsPerPixel = 15;
