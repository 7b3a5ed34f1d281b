#pragma once
// Settings files ("Main.ini" and one per profile) and the profile list
// "Profiles.ini". Profile 0's file also holds the program-wide settings.

#include "core/ErrorReport.h"

#include <QString>

namespace ModMain {

void Load_Profiles();
// Writes every changed profile; false when something could not be written
// (reported, and what was not written stays marked changed).
bool Save_Profiles();

void Load_Settings(int profile, const QString& path);
// A settings file the user chose: as Load_Settings, but for profile 0 the
// program-wide settings that the file lacks keep their values.
void Load_ChosenSettings(int profile, const QString& path);
bool Save_Settings(int profile, const QString& path);

// The web-service base address that DBaseVersion and DBaseIndex select.
QString ChooseDBaseUrl();
// The address of a location (0 the service, 1 a local address) and a
// version: version 1 and versions 2 to 8 have fixed addresses; any other
// takes the user's address for the location (DBaseEndUsr, DBaseLocUsr).
QString ChooseDBaseUrl(int index, int version);

// Names that would make a profile's settings file one of the program's own
// ("Main", "Profiles", "Ports", in any case); profiles 1 to 10 never take them.
bool isReservedProfileName(const QString& name);

// A new name recorded at once where the next start looks for it, as a
// rename needs once its file has moved: a bank's or the search file's in
// the profile's settings file, a profile's in "Profiles.ini". False, with
// `err`, when that file cannot be written.
bool RecordBankName(int profile, int bank, const QString& name, ErrInfo& err);
bool RecordSearchName(int profile, const QString& name, ErrInfo& err);
bool RecordProfileName(int profile, const QString& name, ErrInfo& err);

// The settings file of a profile and the bank and search file of a name.
QString SettingsPath(int profile);
QString BankPath(const QString& bankName);
QString SearchPath(const QString& searchName);

}  // namespace ModMain

namespace ServiceAddress {

inline constexpr char Host[] = "api.radioreference.com";
QString Version1();        // https://api.radioreference.com/soap/
QString Version2();        // https://api.radioreference.com/soap2/
QString LocalVersion1();   // http://127.0.0.1:9000/soap/
QString LocalVersion2();   // http://127.0.0.1:9000/soap2/

// The service's own host is reached over https only: an http:// address of
// that host becomes its https:// form. Other addresses stay as they are.
QString Secure(const QString& address);

}  // namespace ServiceAddress
