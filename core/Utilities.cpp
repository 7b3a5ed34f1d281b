/*
 * Turns saved window positions into on-screen coordinates and back, and wraps waiting, file tests,
 * renaming, folder creation and opening web addresses. Paths go through FileIo::Resolve before a
 * file is tested, measured or renamed, and failures are told in message boxes instead of being
 * thrown. The screen, the browser and the message boxes are reached through Platform, the waits
 * through Wait. WindowsInfo stores its result in the shared IsXPorVista.
 */
#include "core/Utilities.h"

#include "core/AppInfo.h"
#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>

#include <cmath>

namespace ModMain {

QString AppVersion() { return QStringLiteral(BANDWRIGHT_VERSION); }

void Set_FormPos(const FormSize& window, const QString& text, FormPos& pos) {
    // An empty text gives the fixed position without asking for the screen; a text without exactly
    // two parts also falls back to 200,200, but passes through the limits below.
    if (text.isEmpty()) {
        pos = {200, 200};
        return;
    }
    QStringList items = text.split(u',');
    if (items.size() != 2) items = {QStringLiteral("200"), QStringLiteral("200")};
    const QSize screen = Platform::screen().ScreenTwips();
    const std::int32_t maxTop = screen.height() - window.FrmHeight;
    const std::int32_t maxLeft = screen.width() - window.FrmWidth;
    // Limits are in twips: a screen 15360 high and a window 6000 high give a range of 0 to 9360
    // and a middle of 4680.
    pos.Top = Validate_Long(items[0], std::int32_t(std::nearbyint(maxTop / 2.0)), 0, maxTop);
    pos.Left = Validate_Long(items[1], std::int32_t(std::nearbyint(maxLeft / 2.0)), 0, maxLeft);
}

std::int32_t AdjFrmTop(std::int32_t top) {
    const std::int32_t height = Platform::screen().ScreenTwips().height();
    return top > height ? height - 200 : top;
}

std::int32_t AdjFrmleft(std::int32_t left) {
    const std::int32_t width = Platform::screen().ScreenTwips().width();
    return left > width ? width - 200 : left;
}

QString FormPosText(const FormPos& pos) { return QString::number(pos.Top) + u',' + QString::number(pos.Left); }

void Delay(double seconds) {
    // Written as a negation so that NaN returns here too; `seconds <= 0` would let it through to
    // the rounding.
    if (!(seconds > 0)) return;
    Delay(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
}

void Delay(std::chrono::milliseconds wait) { Wait::For(wait, Wait::Input::Allowed); }

bool File_Exists(const QString& path, bool isFolder) {
    // The "./" test matches anywhere in the path, so "../" is refused as well.
    if (path.isEmpty() || path.contains(QLatin1String("./"))) return false;
    const QFileInfo fi(FileIo::Resolve(path));
    if (isFolder) return fi.exists();
    // A hidden file counts as absent, which makes File_Size report 0 for it.
    return fi.isFile() && !fi.isHidden();
}

// 0 means either missing or empty; sizes above 2147483647 bytes are reported as that value instead
// of wrapping negative.
std::int32_t File_Size(const QString& path) {
    if (!File_Exists(path)) return 0;
    const qint64 size = QFileInfo(FileIo::Resolve(path)).size();
    return size > INT32_MAX ? INT32_MAX : std::int32_t(size);
}

bool Rename_File(const QString& sourcePath, const QString& destinationPath) {
    // A name that differs only in case finds its file, as the loaders do.
    const QString source = FileIo::Resolve(sourcePath);
    // Resolved as well, so a destination already taken under another letter case counts as
    // existing and is not overwritten.
    const QString destination = FileIo::Resolve(destinationPath);
    if (QFileInfo::exists(destination) || !QFileInfo::exists(source)) {
        TellRenameRefused();
        return false;
    }
    QFile file(source);
    if (file.rename(destination)) return true;
    if (!QFileInfo::exists(source)) return false;  // vanished meanwhile: file not found
    Platform::MsgBox(QStringLiteral("Error ReNaming File: %1\r\nTo: %2\r\nError: %3 - %4")
                         .arg(source, destination, QString::number(ErrNo::PathFileAccess), file.errorString()),
                     MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

void TellRenameRefused() { Platform::MsgBox(QStringLiteral("Can NOT Rename File, Destination May Exist Already!!!")); }

void Make_Dir(const QString& path) {
    if (File_Exists(path, true)) return;
    if (!QDir().mkpath(path))
        Platform::MsgBox(QStringLiteral("Unable to Create Folder :> \"%1\"").arg(path), MsgButtons::Ok, MsgIcon::Critical);
}

void Make_BanksDir() { Make_Dir(AppInfo::BanksPath() + u'/'); }

void OpenURL(const QString& address) {
    const QUrl url(address.trimmed());
    const QString scheme = url.scheme().toLower();
    // Other schemes, such as file:, are dropped silently, so an address from data can only open a
    // web page.
    if (!url.isValid() || (scheme != u"http" && scheme != u"https")) return;
    Platform::browser().OpenUrl(url.toString());
}

// Looks only at the word after "Windows": "Microsoft Windows(TM) Vista Home" shrinks to "Windows
// Vista" and gives true, while "Windows 7 XP Mode" shrinks to "Windows 7" and gives false. A name
// without "Windows" is searched whole.
bool ProductNameIsXPorVista(const QString& productName) {
    QString name = productName;
    if (name.contains(QLatin1String("(TM)"))) {
        name.remove(QStringLiteral("(TM)"));
        while (name.contains(QLatin1String("  "))) name.replace(QStringLiteral("  "), QStringLiteral(" "));
    }
    const qsizetype at = name.indexOf(QLatin1String("Windows"));
    if (at >= 0) {
        name = name.mid(at);
        const qsizetype wordStart = name.indexOf(u' ');
        if (wordStart >= 0) {
            const qsizetype wordEnd = name.indexOf(u' ', wordStart + 1);
            if (wordEnd >= 0) name.truncate(wordEnd);
        }
        name.truncate(16);
    }
    return name.contains(QLatin1String("Vista")) || name.contains(QLatin1String("XP"));
}

void WindowsInfo() { IsXPorVista = ProductNameIsXPorVista(QSysInfo::prettyProductName()); }

}  // namespace ModMain
