#pragma once
// Values that belong to the user rather than to a profile: the remembered
// web-service user name, password and zip code, and a service address. Text
// values live in ~/.config/Quorvane/Bandwright.conf; the password lives in the
// desktop keychain only.

#include <QString>

namespace Registry {

constexpr int TextValue = 1;       // plain text in the settings store
constexpr int ProtectedValue = 3;  // a secret, kept in the keychain

void InitRegistry();

// Writes or reads one value; a failure writes nothing / reads empty.
void Save_Setting(int valueType, const QString& value, const QString& valueName, const QString& subKey = {});
QString Get_Setting(int valueType, const QString& valueName, const QString& subKey = {});

// Where the text values are kept.
QString SettingsFile();

}  // namespace Registry

namespace ModMain {
void LoadRegValues();
void SaveRegValues();
}  // namespace ModMain
