/*
 * Puts Qt's message boxes, primary screen size and URL opening behind the interfaces that Platform
 * hands out. DesktopServices owns the three objects and registers their addresses, so it has to
 * outlive their use through Platform. A message passes through the mapping functions twice: its
 * buttons and icon into Qt's values, the pressed button back into a MsgResult.
 */
#include "widgets/DesktopServices.h"

#include "widgets/DialogOwner.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace {

QMessageBox::StandardButtons standardButtons(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon i) {
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Cancel, and any button not listed, comes back as Cancel.
MsgResult result(int button) {
    switch (button) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default: return MsgResult::Cancel;
    }
}

}  // namespace

MsgResult QtMessageBoxes::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Over the window whose command shows it, wherever the focus went meanwhile.
    QMessageBox box(boxIcon(icon), title, plain, standardButtons(buttons), DialogOwner::Current());
    // Otherwise Qt guesses the format, and a text that looks like markup would lose its tags.
    box.setTextFormat(Qt::PlainText);
    return result(box.exec());
}

QSize QtScreenInfo::ScreenTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is taken as 1920 by 1080 pixels.
    const QSize px = screen ? screen->size() : QSize(1920, 1080);
    return px * TwipsPerPixel;
}

bool DesktopBrowser::OpenUrl(const QString& address) {
    const QUrl url(address);
    // QUrl lower-cases the scheme, so "HTTPS" passes too; an address without a scheme is refused.
    if (url.scheme() != u"http" && url.scheme() != u"https") return false;
    return QDesktopServices::openUrl(url);
}

DesktopServices::DesktopServices() {
    // Needs the QApplication to exist: without it Follow returns without connecting to the focus
    // changes.
    DialogOwner::Follow();
    Platform::setMessages(&m_messages);
    Platform::setScreen(&m_screen);
    Platform::setBrowser(&m_browser);
}

DesktopServices::~DesktopServices() {
    // Runs before the members are destroyed, so Platform is not left pointing at dead objects.
    Platform::setMessages(nullptr);
    Platform::setScreen(nullptr);
    Platform::setBrowser(nullptr);
}
