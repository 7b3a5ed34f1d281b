// The database location window: its controls, loading, the option, box and
// key rules, "Save" and the close that puts an unsaved version back.
#include "import/FrmDBaseLoc.h"

#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Settings.h"
#include "import/FrmImportRR.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "widgets/KeyFilter.h"
#include "widgets/Placed.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

// The place named in the report when the version box holds no number that fits.
const QString BoxWhere = QStringLiteral("FrmDBaseLoc -> Set_UserDefined");

// Every key but Enter, which the boxes handle or drop; the clipboard's keys
// only where the rules say.
constexpr KeyFilter::Keys EditingKeys = KeyFilter::Backspace | KeyFilter::Delete | KeyFilter::Left | KeyFilter::Right |
                                        KeyFilter::UpDown | KeyFilter::HomeEnd | KeyFilter::Escape | KeyFilter::Undo |
                                        KeyFilter::SelectAll | KeyFilter::Other;

bool asciiLetterOrDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The typed text when each of its characters passes, else nothing.
template <typename Pass>
std::function<QString(const QString&)> typedOnly(Pass pass) {
    // One refused character drops the whole text: under the digit rule "8a" gives an empty string,
    // not "8". The lambda holds its own copy of pass, so the rule outlives this call.
    return [pass](const QString& t) {
        for (QChar c : t)
            if (!pass(c)) return QString();
        return t;
    };
}

// ASCII only; QChar::isDigit would also accept the digits of other scripts.
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

// An address the requests can go to: http or https, and a host.
bool serviceAddress(const QString& text) {
    if (!text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

// The number a box holds, whole; empty when there is none that fits.
std::optional<double> wholeNumber(const QString& text) {
    const std::optional<double> n = ModMain::LeadingNumber(text);
    if (!n) return std::nullopt;
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4. The result stays a double so that callers can test its range before narrowing it.
    return std::nearbyint(*n);
}

}  // namespace

FrmDBaseLoc::FrmDBaseLoc(FrmImportRR& import, QWidget* parent)
    : FormBase(DesignSize, 150, nullptr, parent), m_import(import) {
    setObjectName(QStringLiteral("FrmDBaseLoc"));
    setWindowTitle(QStringLiteral("DataBase Location"));
    setFont(Fonts::SansSerif(8.25));
    // Taken before Form_Load, whose handlers can already write both globals: filling the version
    // box runs Set_UserDefined.
    m_openedVersion = DBaseVersion;
    m_openedUrl = DBaseUrl;

    BuildLocation();
    BuildVersions();
    BuildProxy();
    const char* const buttons[] = {"Save", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        m_cmndBtn[std::size_t(i)] =
            Placed(new QPushButton(QLatin1String(buttons[i]), this), Indexed("CmndBtn", i), 900 + i * 1320, 4800, 1140, 375);
        // An auto-default button in a dialog is pressed by Enter, but here Enter belongs to the
        // boxes' key rules.
        m_cmndBtn[std::size_t(i)]->setAutoDefault(false);
    }
    ConnectControls();
    // Runs after ConnectControls because it relies on the handlers: checking the saved location,
    // for one, is what colours the address box.
    Form_Load();
}

void FrmDBaseLoc::BuildLocation() {
    auto* frame = Placed(new ClassicFrame(QStringLiteral("Location of Radio DataBase"), this), QStringLiteral("LocationFrame"), 60,
                     60, 4140, 1140);
    const char* const captions[] = {"RadioReference.com", "Local Address"};
    for (int i = 0; i < 2; ++i)
        m_locationOpt[std::size_t(i)] =
            Placed(new QRadioButton(QLatin1String(captions[i]), frame), Indexed("LocationOpt", i), 120 + i * 2160, 270,
               i == 0 ? 2100 : 1800, 285);
    m_localTxt = Placed(new QLineEdit(frame), QStringLiteral("LocalTxt"), 120, 660, 3900, 315);
}

void FrmDBaseLoc::BuildVersions() {
    auto* frame = Placed(new ClassicFrame(QStringLiteral("Radiorefernce Version"), this), QStringLiteral("VersionFrame"), 60,
                     1260, 4140, 2340);
    // Two columns: "Classic" to "Version 7", then "Version 8" to "User Defined".
    QList<std::pair<int, QString>> options{{1, QStringLiteral("Classic")}};
    for (int v = 2; v <= 10; ++v) options.append({v, QStringLiteral("Version %1").arg(v)});
    options.append({Latest, QStringLiteral("Latest")});
    options.append({UserDefined, QStringLiteral("User Defined")});
    for (int k = 0; k < options.size(); ++k) {
        const auto& [index, caption] = options[k];
        // The first seven options fill the left column. "Version 8" is k = 7 and starts the right
        // one at row 0; "User Defined" is k = 11, row 4, at a top of 270 + 4 * 285 = 1410.
        const int column = k < 7 ? 0 : 1, row = k < 7 ? k : k - 7;
        // Keyed by option index, not by place in the list: "Latest" is k = 10 but is found under
        // 99.
        m_rrVerOpt.insert(index, Placed(new QRadioButton(caption, frame), Indexed("RRVerOpt", index), 120 + column * 2040,
                                    270 + row * 285, 1500, 285));
    }
    // These two are shown but cannot be chosen, and RRVerOpt_Click ignores their indexes as well.
    for (int disabled : {9, 10}) m_rrVerOpt.value(disabled)->setEnabled(false);
    Placed(new QLabel(QStringLiteral("Version:"), frame), QStringLiteral("RRVerLbl"), 2400, 1740, 780, 285);
    // The "8" is set before the box is connected, so it applies no version.
    m_rrVerTxt = Placed(new QLineEdit(QStringLiteral("8"), frame), QStringLiteral("RRVerTxt"), 3180, 1710, 780, 315);
}

void FrmDBaseLoc::BuildProxy() {
    auto* frame = Placed(new ClassicFrame(QStringLiteral("Http Proxy"), this), QStringLiteral("ProxyFrame"), 60, 3660, 4140, 1020);
    m_useProxyChk = Placed(new QCheckBox(QStringLiteral("Use Proxy"), frame), QStringLiteral("UseProxyChk"), 120, 270, 1800, 285);
    Placed(new QLabel(QStringLiteral("Address:"), frame), QStringLiteral("ProxyAdrLbl"), 120, 630, 720, 285);
    m_proxyAdrTxt = Placed(new QLineEdit(frame), QStringLiteral("ProxyAdrTxt"), 840, 600, 1860, 315);
    Placed(new QLabel(QStringLiteral("Port:"), frame), QStringLiteral("ProxyPrtLbl"), 2820, 630, 420, 285);
    m_proxyPrtTxt = Placed(new QLineEdit(frame), QStringLiteral("ProxyPrtTxt"), 3240, 600, 780, 315);
}

void FrmDBaseLoc::ConnectControls() {
    for (int i = 0; i < 2; ++i)
        connect(m_locationOpt[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // In an exclusive group one choice toggles two buttons, the old one off and the new
            // one on; only the one going on counts.
            if (on) LocationOpt_Click(i);
        });
    for (auto it = m_rrVerOpt.cbegin(); it != m_rrVerOpt.cend(); ++it)
        connect(it.value(), &QRadioButton::toggled, this, [this, index = it.key()](bool on) {
            if (on) RRVerOpt_Click(index);
        });
    connect(m_localTxt, &QLineEdit::textChanged, this, &FrmDBaseLoc::LocalTxt_Change);
    connect(m_rrVerTxt, &QLineEdit::textChanged, this, &FrmDBaseLoc::RRVerTxt_Change);
    // textEdited is sent for the user's typing but not for setText, so filling or correcting the
    // box from code does not count as an edit.
    connect(m_rrVerTxt, &QLineEdit::textEdited, this, [this] { m_versionEdited = true; });
    connect(m_useProxyChk, &QCheckBox::toggled, this, &FrmDBaseLoc::UseProxyChk_Click);
    connect(m_proxyAdrTxt, &QLineEdit::textChanged, this, &FrmDBaseLoc::ProxyAdrTxt_Change);
    connect(m_proxyPrtTxt, &QLineEdit::textChanged, this, &FrmDBaseLoc::ProxyPrtTxt_Change);
    for (int i = 0; i < 2; ++i) connect(m_cmndBtn[std::size_t(i)], &QPushButton::clicked, this, [this, i] { CmndBtn_Click(i); });

    // An address: letters, digits and what addresses are written with;
    // pasted text passes. Enter acts as leaving the box.
    KeyFilter::Rules address;
    address.keys = EditingKeys | KeyFilter::Clipboard;
    address.typed = typedOnly([](QChar c) { return asciiLetterOrDigit(c) || QStringView(u".:/-_~").contains(c); });
    address.enter = [this] { LocalTxt_LostFocus(); };
    KeyFilter::Install(*m_localTxt, std::move(address));

    KeyFilter::Rules version;
    version.keys = EditingKeys;
    version.typed = typedOnly(digit);
    version.enter = [this] { RRVerTxt_LostFocus(); };
    KeyFilter::Install(*m_rrVerTxt, std::move(version));

    KeyFilter::Rules proxy;
    proxy.keys = EditingKeys;
    proxy.typed = typedOnly([](QChar c) { return asciiLetterOrDigit(c) || QStringView(u"-./_~").contains(c); });
    KeyFilter::Install(*m_proxyAdrTxt, std::move(proxy));

    KeyFilter::Rules port;
    port.keys = EditingKeys;
    port.typed = typedOnly(digit);
    KeyFilter::Install(*m_proxyPrtTxt, std::move(port));

    // The focus event carries the reason for the loss, which eventFilter tests and editingFinished
    // would not give.
    m_localTxt->installEventFilter(this);
    m_rrVerTxt->installEventFilter(this);
}

void FrmDBaseLoc::Form_Load() {
    // Holds back RRVerOpt_Click only; the other handlers do their work during the loading below.
    m_formReady = false;
    Place();
    // Off at first; checking the saved location below runs LocationOpt_Click, which turns it on
    // when the address box has text.
    m_cmndBtn[0]->setEnabled(false);
    m_localTxt->setEnabled(false);
    m_localTxt->setText(DBaseUrl);
    m_locIndex = DBaseIndex;
    // The test also guards the array: any other stored index would reach outside its two buttons
    // and leaves both unchecked.
    if (DBaseIndex == LocationService || DBaseIndex == LocationLocal) m_locationOpt[std::size_t(DBaseIndex)]->setChecked(true);

    // Until the window is ready a version option changes nothing; a
    // user-defined version is applied by its box.
    if (DBaseVersion >= 1 && DBaseVersion <= 8) {
        m_rrVerOpt.value(DBaseVersion)->setChecked(true);
    } else if (DBaseVersion == 999) {
        m_rrVerOpt.value(Latest)->setChecked(true);
    } else {
        m_rrVerOpt.value(UserDefined)->setChecked(true);
        // Versions 1 to 8 were taken above, so this text always differs from the "8" in the box
        // and the change handler runs. A stored 9 is thus written back as 9, and DBaseUrl becomes
        // the user-defined address of the saved location.
        m_rrVerTxt->setText(QString::number(DBaseVersion));
    }
    if (DBaseIndex == LocationService || DBaseIndex == LocationLocal)
        m_localTxt->setText(ModMain::ChooseDBaseUrl(DBaseIndex, DBaseVersion));

    m_proxyAdrTxt->setText(DBaseProxyAdr);
    // The change handler checks a stored port too: 0 lies below 80, so the box ends up with
    // "8080".
    m_proxyPrtTxt->setText(QString::number(DBaseProxyPrt));
    m_useProxyChk->setChecked(DBaseProxyUse);
    // Called directly because toggled is not sent when the box was already off, which would leave
    // the two proxy boxes enabled.
    UseProxyChk_Click();
    m_formReady = true;
}

void FrmDBaseLoc::ShowAddressBox(bool editable) {
    m_localTxt->setEnabled(editable);
    // Black for the service's fixed address, its text drawn light to stay readable.
    QPalette palette = m_localTxt->palette();
    // The Disabled group must be set as well, since the box is disabled exactly when it is black.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, editable ? QColor(Qt::white) : QColor(Qt::black));
        palette.setColor(group, QPalette::Text, editable ? QColor(Qt::black) : QColor(0xe0, 0xe0, 0xe0));
    }
    m_localTxt->setPalette(palette);
}

void FrmDBaseLoc::LocationOpt_Click(int index) {
    // The choice stays in the window until Save copies it to DBaseIndex, so a cancel has nothing
    // to undo for it.
    m_locIndex = std::int16_t(index);
    if (index != LocationService && index != LocationLocal) return;
    ShowAddressBox(index == LocationLocal);
    m_localTxt->setText(ModMain::ChooseDBaseUrl(index, DBaseVersion));
    // Reads the box rather than the chosen address: if that was empty, LocalTxt_Change may have
    // filled in the local one during setText.
    m_cmndBtn[0]->setEnabled(!m_localTxt->text().isEmpty());
}

void FrmDBaseLoc::LocalTxt_Change() {
    if (!m_localTxt->text().isEmpty()) return;
    // This setText calls the handler again, which returns at once because the box has text. If the
    // chosen address is empty too, the text does not change, no signal follows and there is no
    // loop.
    m_localTxt->setText(ModMain::ChooseDBaseUrl(LocationLocal, DBaseVersion));
    m_cmndBtn[0]->setEnabled(true);
}

void FrmDBaseLoc::LocalTxt_LostFocus() {
    LocalTxt_Change();
    // Any text turns "Save" on here, since Save itself checks the address and refuses a bad one.
    m_cmndBtn[0]->setEnabled(true);
}

void FrmDBaseLoc::RRVerOpt_Click(int index) {
    if (!m_formReady) return;
    if (index == UserDefined) return Set_UserDefined();
    if (index >= 1 && index <= 8)
        DBaseVersion = std::int16_t(index);
    else if (index == Latest)
        DBaseVersion = 999;
    else
        return;
    // The address follows the saved location, not the one chosen here.
    if (DBaseIndex == LocationService || DBaseIndex == LocationLocal) DBaseUrl = ModMain::ChooseDBaseUrl(DBaseIndex, DBaseVersion);
    m_localTxt->setText(DBaseUrl);
}

void FrmDBaseLoc::Set_UserDefined() {
    const std::optional<double> n = wholeNumber(m_rrVerTxt->text());
    // The limits of a 16-bit integer are tested before the cast, because converting a double
    // outside them is undefined. A typed 40000 is reported as an overflow and leaves the version
    // and address as they were.
    if (!n || *n < -32768 || *n > 32767)
        return ModMain::Report_Error(BoxWhere, 1, {ErrNo::Overflow, QStringLiteral("Overflow")});
    DBaseVersion = std::int16_t(*n);
    // The user-defined address also follows the saved location; with any other saved index
    // DBaseUrl keeps its value and is only shown again.
    if (DBaseIndex == LocationService) DBaseUrl = DBaseEndUsr;
    else if (DBaseIndex == LocationLocal) DBaseUrl = DBaseLocUsr;
    m_localTxt->setText(DBaseUrl);
}

void FrmDBaseLoc::RRVerTxt_Change() {
    // An emptied box holds "8" again, which applies it.
    if (m_rrVerTxt->text().isEmpty()) return m_rrVerTxt->setText(QStringLiteral("8"));
    // Runs for each change of the text: typing "12" applies version 1, then 12. The narrower range
    // of 2 to 8 is enforced only on leaving the box.
    Set_UserDefined();
}

void FrmDBaseLoc::RRVerTxt_LostFocus() {
    // Only an edit is applied: passing through the box changes no version.
    if (!std::exchange(m_versionEdited, false)) return;
    const std::optional<double> n = wholeNumber(m_rrVerTxt->text());
    // An edited 12 becomes "8" here, while a 5 stays. Replacing the text already applies it
    // through RRVerTxt_Change; the call below then writes the same values again and also covers
    // text left as it was.
    if (!n || *n < 2 || *n > 8) m_rrVerTxt->setText(QStringLiteral("8"));
    Set_UserDefined();
}

void FrmDBaseLoc::UseProxyChk_Click() {
    const bool on = m_useProxyChk->isChecked();
    m_proxyAdrTxt->setEnabled(on);
    m_proxyPrtTxt->setEnabled(on);
}

void FrmDBaseLoc::ProxyAdrTxt_Change() {
    if (m_proxyAdrTxt->text().isEmpty()) m_proxyAdrTxt->setText(QStringLiteral("127.0.0.1"));
}

void FrmDBaseLoc::ProxyPrtTxt_Change() {
    const std::optional<double> n = wholeNumber(m_proxyPrtTxt->text());
    // The upper limit is the largest value the 16-bit DBaseProxyPrt can hold. 8080 lies within the
    // range, so the nested call this setText causes ends at once.
    if (m_proxyPrtTxt->text().isEmpty() || !n || *n < 80 || *n > 32767) m_proxyPrtTxt->setText(QStringLiteral("8080"));
}

void FrmDBaseLoc::CmndBtn_Click(int index) {
    // A refused address keeps the window open for another try; "Cancel" goes straight to Unload.
    if (index == 0 && !Save()) return;
    Unload();
}

bool FrmDBaseLoc::Save() {
    const QString address = m_localTxt->text();
    // Checked before anything is stored, so a refusal leaves the location and proxy settings
    // unchanged.
    if (!serviceAddress(address)) {
        Platform::MsgBox(BadAddressMessage(), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    ProfData[0].Changed = true;
    DBaseIndex = m_locIndex;
    DBaseUrl = ServiceAddress::Secure(address);
    DBaseProxyUse = m_useProxyChk->isChecked();
    DBaseProxyAdr = m_proxyAdrTxt->text();
    // ProxyPrtTxt_Change keeps the number within 80 to 32767, so the cast fits; 8080 stands in
    // when the text gives no number.
    DBaseProxyPrt = std::int16_t(wholeNumber(m_proxyPrtTxt->text()).value_or(8080));
    // Versions above 8 include the 999 of "Latest". The address kept here is the one
    // Set_UserDefined takes up again for a local location.
    if (DBaseVersion > 8 && m_locIndex == LocationLocal) DBaseLocUsr = DBaseUrl;
    // Must be set before Unload follows, or Form_Unload would put the old version and address
    // back.
    m_saved = true;
    // The import window starts over only after all the settings above hold their new values.
    m_import.ResetControls();
    m_import.Reload_DBase();
    m_import.LogInBtn()->setEnabled(true);
    return true;
}

void FrmDBaseLoc::Form_Unload() {
    m_formReady = false;
    if (m_saved) return;
    // Only these two need putting back: they are the settings the handlers write before "Save",
    // while location and proxy wait in the controls.
    DBaseVersion = m_openedVersion;
    DBaseUrl = m_openedUrl;
}

bool FrmDBaseLoc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && IsLoaded()) {
        // Leaving the box, not the window.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening the box's context menu also takes the focus away,
        // but the user has not finished with the box then.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_localTxt) LocalTxt_LostFocus();
            else if (watched == m_rrVerTxt) RRVerTxt_LostFocus();
        }
    }
    // The event is passed on, because the line edit needs its own focus handling.
    return FormBase::eventFilter(watched, event);
}
