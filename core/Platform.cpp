/*
 * Keeps one current implementation each for messages, screen and browser, starting with fallbacks
 * that need no window. The accessors follow the pointers at each call, so a newly installed
 * implementation takes effect at once, but a reference obtained earlier still means the old one.
 */
#include "core/Platform.h"

#include "core/AppInfo.h"

#include <QTextStream>

namespace {

// Answers without asking: the choice that changes nothing.
class QuietMessages final : public MessageBoxes {
public:
    MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon, const QString& title) override {
        QTextStream(stderr) << title << ": " << text << Qt::endl;
        switch (buttons) {
        case MsgButtons::Ok: return MsgResult::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgResult::No;
        case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
        // OkCancel and RetryCancel end here; YesNoCancel has already been answered with No.
        default: return MsgResult::Cancel;
        }
    }
};

class FixedScreen final : public ScreenInfo {
public:
    // A fixed 1920 by 1080 pixels at 15 twips each, giving 28800 by 16200 twips.
    QSize ScreenTwips() const override { return {1920 * TwipsPerPixel, 1080 * TwipsPerPixel}; }
};

class NoBrowser final : public Browser {
public:
    // False tells the caller that no page was opened.
    bool OpenUrl(const QString&) override { return false; }
};

QuietMessages quietMessages;
FixedScreen fixedScreen;
NoBrowser noBrowser;

MessageBoxes* currentMessages = &quietMessages;
ScreenInfo* currentScreen = &fixedScreen;
Browser* currentBrowser = &noBrowser;

}  // namespace

namespace Platform {

MessageBoxes& messages() { return *currentMessages; }
ScreenInfo& screen() { return *currentScreen; }
Browser& browser() { return *currentBrowser; }

// The pointer is kept as given, so the object must stay alive until another one or nullptr
// replaces it.
void setMessages(MessageBoxes* impl) { currentMessages = impl ? impl : &quietMessages; }
void setScreen(ScreenInfo* impl) { currentScreen = impl ? impl : &fixedScreen; }
void setBrowser(Browser* impl) { currentBrowser = impl ? impl : &noBrowser; }

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon) {
    return messages().MsgBox(text, buttons, icon, AppInfo::Title());
}

}  // namespace Platform
