#include "core/Registry.h"

#include "core/AppInfo.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/SecretStore.h"
#include "core/Settings.h"

#include <QSettings>

namespace {

// Set while the keychain holds a password of ours, so that an empty
// password never needs to ask the keychain.
const QString kStoredMark = QStringLiteral("WebWordInKeychain");
const QString kWebWord = QStringLiteral("WebWord");

QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, AppInfo::CompanyName(), AppInfo::ExeName());
}

QString keyName(const QString& valueName, const QString& subKey) {
    return subKey.isEmpty() ? valueName : subKey + u'/' + valueName;
}

void keychainUnavailable() {
    if (KeychainWarned) return;
    KeychainWarned = true;
    Platform::MsgBox(QStringLiteral("The desktop keychain is not available, so your web-service password "
                                    "is not remembered. You can still type it when you log in."),
                     MsgButtons::Ok, MsgIcon::Information);
}

}  // namespace

namespace Registry {

namespace {

// The remembered secret; `unavailable` when the keychain holds one of ours
// and did not answer.
QString readProtected(const QString& valueName, const QString& subKey, bool& unavailable) {
    const QString key = keyName(valueName, subKey);
    QSettings s = store();
    // A clear-text value left by an older installation: moved to the
    // keychain, and out of the file once the keychain holds it.
    if (s.contains(key)) {
        const QString clear = s.value(key).toString();
        if (clear.isEmpty()) s.remove(key);
        else Save_Setting(ProtectedValue, clear, valueName, subKey);
        return clear;
    }
    const QString mark = keyName(kStoredMark, subKey);
    if (!s.value(mark).toBool()) return {};
    QString secret;
    switch (Platform::secrets().Read(key, &secret)) {
    case SecretStore::Status::Ok: return secret;
    case SecretStore::Status::NotFound:
        s.remove(mark);
        return {};
    case SecretStore::Status::Unavailable: break;
    }
    unavailable = true;
    keychainUnavailable();
    return {};
}

}  // namespace

void InitRegistry() {}

QString SettingsFile() { return store().fileName(); }

void Save_Setting(int valueType, const QString& value, const QString& valueName, const QString& subKey) {
    const QString key = keyName(valueName, subKey);
    QSettings s = store();
    if (valueType != ProtectedValue) {
        s.setValue(key, value);
        return;
    }
    const QString mark = keyName(kStoredMark, subKey);
    if (value.isEmpty()) {
        if (s.value(mark).toBool()) Platform::secrets().Remove(key);
        s.remove(mark);
        s.remove(key);
        return;
    }
    if (Platform::secrets().Write(key, value) == SecretStore::Status::Ok) {
        s.setValue(mark, true);
        s.remove(key);  // a clear-text value of an older installation
    } else {
        // The keychain still holds what it held; the mark says so as before.
        keychainUnavailable();
    }
}

QString Get_Setting(int valueType, const QString& valueName, const QString& subKey) {
    bool unavailable = false;
    return valueType == ProtectedValue ? readProtected(valueName, subKey, unavailable)
                                       : store().value(keyName(valueName, subKey)).toString();
}

}  // namespace Registry

namespace ModMain {

void LoadRegValues() {
    WebUrl = ServiceAddress::Secure(Registry::Get_Setting(Registry::TextValue, QStringLiteral("WebUrl")));
    if (WebUrl.isEmpty()) WebUrl = DBaseUrl;
    WebName = Registry::Get_Setting(Registry::TextValue, QStringLiteral("WebName"));
    WebWordUnread = false;
    WebWord = Registry::readProtected(kWebWord, {}, WebWordUnread);
    ZipCode = Registry::Get_Setting(Registry::TextValue, QStringLiteral("ZipCode"));
}

void SaveRegValues() {
    Registry::Save_Setting(Registry::TextValue, WebUrl, QStringLiteral("WebUrl"));
    Registry::Save_Setting(Registry::TextValue, WebName, QStringLiteral("WebName"));
    // A password that could not be read is not known to be empty.
    if (!(WebWordUnread && WebWord.isEmpty())) Registry::Save_Setting(Registry::ProtectedValue, WebWord, kWebWord);
    Registry::Save_Setting(Registry::TextValue, ZipCode, QStringLiteral("ZipCode"));
}

}  // namespace ModMain
