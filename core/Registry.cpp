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

void InitRegistry() {}

QString SettingsFile() { return store().fileName(); }

void Save_Setting(int valueType, const QString& value, const QString& valueName, const QString& subKey) {
    const QString key = keyName(valueName, subKey);
    QSettings s = store();
    if (valueType != ProtectedValue) {
        s.setValue(key, value);
        return;
    }
    const bool stored = s.value(keyName(kStoredMark, subKey)).toBool();
    if (value.isEmpty()) {
        if (stored) Platform::secrets().Remove(key);
        s.remove(keyName(kStoredMark, subKey));
        return;
    }
    if (Platform::secrets().Write(key, value) == SecretStore::Status::Ok) {
        s.setValue(keyName(kStoredMark, subKey), true);
    } else {
        s.remove(keyName(kStoredMark, subKey));
        keychainUnavailable();
    }
}

QString Get_Setting(int valueType, const QString& valueName, const QString& subKey) {
    const QString key = keyName(valueName, subKey);
    QSettings s = store();
    if (valueType != ProtectedValue) return s.value(key).toString();

    // A clear-text value left by an older installation: taken once, then
    // moved out of the file.
    if (s.contains(key)) {
        const QString clear = s.value(key).toString();
        s.remove(key);
        s.sync();
        if (!clear.isEmpty()) Save_Setting(ProtectedValue, clear, valueName, subKey);
        return clear;
    }
    if (!s.value(keyName(kStoredMark, subKey)).toBool()) return {};
    QString secret;
    switch (Platform::secrets().Read(key, &secret)) {
    case SecretStore::Status::Ok: return secret;
    case SecretStore::Status::NotFound:
        s.remove(keyName(kStoredMark, subKey));
        return {};
    case SecretStore::Status::Unavailable: break;
    }
    keychainUnavailable();
    return {};
}

}  // namespace Registry

namespace ModMain {

void LoadRegValues() {
    WebUrl = ServiceAddress::Secure(Registry::Get_Setting(Registry::TextValue, QStringLiteral("WebUrl")));
    if (WebUrl.isEmpty()) WebUrl = DBaseUrl;
    WebName = Registry::Get_Setting(Registry::TextValue, QStringLiteral("WebName"));
    WebWord = Registry::Get_Setting(Registry::ProtectedValue, kWebWord);
    ZipCode = Registry::Get_Setting(Registry::TextValue, QStringLiteral("ZipCode"));
}

void SaveRegValues() {
    Registry::Save_Setting(Registry::TextValue, WebUrl, QStringLiteral("WebUrl"));
    Registry::Save_Setting(Registry::TextValue, WebName, QStringLiteral("WebName"));
    Registry::Save_Setting(Registry::ProtectedValue, WebWord, kWebWord);
    Registry::Save_Setting(Registry::TextValue, ZipCode, QStringLiteral("ZipCode"));
}

}  // namespace ModMain
