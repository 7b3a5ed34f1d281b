/*
 * Loads and saves the profiles and chooses the web-service address. Loading goes from the profile
 * list to each profile's settings file, and from there to the search file and the ten bank files
 * that its keys name. Saving runs the other way: data files first, then the keys that name them,
 * then the profile list, so that a failure part-way leaves the old names in place. IniSettings is
 * shared and works on the file set last, so each load or save sets its file name first. The
 * program-wide settings travel with profile 0 alone.
 */
#include "core/Settings.h"

#include "core/AppInfo.h"
#include "core/BankFiles.h"
#include "core/Conversions.h"
#include "core/DesignSizes.h"
#include "core/ErrorReport.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Utilities.h"

#include <QDir>
#include <QStringList>
#include <QUrl>

namespace ServiceAddress {

QString Version1() { return QStringLiteral("https://%1/soap/").arg(QLatin1String(Host)); }
QString Version2() { return QStringLiteral("https://%1/soap2/").arg(QLatin1String(Host)); }
QString LocalVersion1() { return QStringLiteral("http://127.0.0.1:9000/soap/"); }
QString LocalVersion2() { return QStringLiteral("http://127.0.0.1:9000/soap2/"); }

// Upgrades plain http to https for the service's own host only; another scheme or host comes back
// exactly as written, which leaves the user's own http servers usable.
QString Secure(const QString& address) {
    QUrl url(address);
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) return address;
    if (url.host().compare(QLatin1String(Host), Qt::CaseInsensitive) != 0) return address;
    url.setScheme(QStringLiteral("https"));
    // An explicit port 80 would survive the change of scheme and send https to the http port.
    // Setting -1 removes it, so the https default applies; any other explicit port is kept.
    if (url.port() == 80) url.setPort(-1);
    return url.toString();
}

}  // namespace ServiceAddress

namespace ModMain {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kRadioRef = QStringLiteral("RadioRef");
const QString kScanBanks = QStringLiteral("ScanBanks");
const QString kProfiles = QStringLiteral("Profiles");

// Ties an ini key to the global it fills. Because pos points at the global itself, the one table
// serves both reading and writing.
struct WindowKey {
    const char* key;
    FormPos* pos;
    FormSize size;
};

// The window keys of profile 0, in the order in which they are written.
const std::array<WindowKey, 7>& windowKeys() {
    static const std::array<WindowKey, 7> keys = {{
        {"MainWindowPos", &MainWindowPos, DesignSize::MainForm},
        {"COMSetWindowPos", &COMSetWindowPos, DesignSize::ComSet},
        {"ImpRRWindowPos", &ImpRRWindowPos, DesignSize::ImportRR},
        {"VerRRWindowPos", &VerRRWindowPos, DesignSize::VerifyRR},
        {"PPWindowPos", &PPWindowPos, DesignSize::PrintPreview},
        {"SCWindowPos", &SCWindowPos, DesignSize::SelCable},
        {"CSVWindowPos", &CSVWindowPos, DesignSize::CsvImport},
    }};
    return keys;
}

QString bankKey(int bank) { return QStringLiteral("Bank") + ZeroPad(bank, 2); }
QString profileKey(int profile) { return QStringLiteral("Profile") + ZeroPad(profile, 2); }

// The path of a bank file named as written, while it stays inside "Banks";
// otherwise the file of the cleaned name.
QString bankFileAsWritten(const QString& written, const QString& cleaned) {
    // Cleaning changed nothing, so there is only one candidate path.
    if (written == cleaned) return BankPath(cleaned);
    const QString banks = QDir::cleanPath(AppInfo::BanksPath());
    // cleanPath resolves "..", so a written name such as "../Main" ends up outside the folder and
    // fails the prefix test below. The slash in that test matters as well: without it a sibling
    // folder whose name merely starts the same would pass.
    const QString path = QDir::cleanPath(banks + u'/' + written + QStringLiteral(".B83"));
    if (path.startsWith(banks + u'/') && !written.contains(u'\0')) return path;
    return BankPath(cleaned);
}

// With `keep`, a key the file lacks leaves its setting as it is instead of
// giving the default.
void readProgramSettings(bool keep) {
    for (const WindowKey& w : windowKeys()) {
        const QString pos = IniSettings.ReadKey(kSettings, QLatin1String(w.key));
        if (!keep || !pos.isEmpty()) Set_FormPos(w.size, pos, *w.pos);
    }
    // With keep, the current value takes the place of the default handed to Validate_Int; the
    // range stays the same either way.
    auto number = [keep](const QString& section, const char* key, std::int16_t def, std::int16_t min,
                         std::int16_t max, std::int16_t current) {
        return Validate_Int(IniSettings.ReadKey(section, QLatin1String(key)), keep ? current : def, min, max);
    };
    Pro83Cable = number(kSettings, "Pro83Cable", 2, 2, 3, std::int16_t(Pro83Cable));
    CommPort = number(kSettings, "CommPort", 1, 1, 255, std::int16_t(CommPort));

    // An empty value counts as a missing one, so a blank key cannot blank the setting.
    auto text = [keep](const char* key, const QString& fallback, const QString& current) {
        const QString v = IniSettings.ReadKey(kRadioRef, QLatin1String(key));
        return !v.isEmpty() ? v : keep ? current : fallback;
    };
    DBaseVersion = number(kRadioRef, "DBaseVersion", 8, 1, 999, DBaseVersion);
    DBaseIndex = number(kRadioRef, "DBaseIndex", 0, 0, 1, DBaseIndex);
    // Secure runs after the fallback is chosen, so a stored, a kept and a default address are all
    // treated alike.
    DBaseEndUsr = ServiceAddress::Secure(text("DBaseEndUsr", ServiceAddress::Version2(), DBaseEndUsr));
    DBaseLocUsr = ServiceAddress::Secure(text("DBaseLocUsr", ServiceAddress::LocalVersion2(), DBaseLocUsr));
    DBaseProxyUse = Validate_Bool(IniSettings.ReadKey(kRadioRef, QStringLiteral("DBaseProxyUse")), keep && DBaseProxyUse);
    DBaseProxyAdr = text("DBaseProxyAdr", QStringLiteral("127.0.0.1"), DBaseProxyAdr);
    DBaseProxyPrt = number(kRadioRef, "DBaseProxyPrt", 8080, 80, 32767, DBaseProxyPrt);
    // Derived from the index, the version and the two user addresses, so it must come after all of
    // them. It is not written to the file.
    DBaseUrl = ChooseDBaseUrl();
}

// Writes to whatever file IniSettings names at the moment; Save_Settings calls it between
// BeginUpdate and EndUpdate.
void writeProgramSettings() {
    IniSettings.WriteKey(kSettings, QStringLiteral("Version"), AppVersion());
    for (const WindowKey& w : windowKeys()) IniSettings.WriteKey(kSettings, QLatin1String(w.key), FormPosText(*w.pos));
    IniSettings.WriteKey(kSettings, QStringLiteral("Pro83Cable"), QString::number(Pro83Cable));
    IniSettings.WriteKey(kSettings, QStringLiteral("CommPort"), QString::number(CommPort));
    IniSettings.WriteKey(kRadioRef, QStringLiteral("DBaseVersion"), QString::number(DBaseVersion));
    IniSettings.WriteKey(kRadioRef, QStringLiteral("DBaseIndex"), QString::number(DBaseIndex));
    IniSettings.WriteKey(kRadioRef, QStringLiteral("DBaseEndUsr"), DBaseEndUsr);
    IniSettings.WriteKey(kRadioRef, QStringLiteral("DBaseLocUsr"), DBaseLocUsr);
    IniSettings.WriteKey(kRadioRef, QStringLiteral("DBaseProxyUse"), BoolToString(DBaseProxyUse));
    IniSettings.WriteKey(kRadioRef, QStringLiteral("DBaseProxyAdr"), DBaseProxyAdr);
    IniSettings.WriteKey(kRadioRef, QStringLiteral("DBaseProxyPrt"), QString::number(DBaseProxyPrt));
}

}  // namespace

// A profile's name becomes its file name, so "Main" would collide with the settings of profile 0
// and "Profiles" with the profile list. Case is ignored, so "main" is refused too.
bool isReservedProfileName(const QString& name) {
    for (const char* reserved : {"Main", "Profiles", "Ports"})
        if (name.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Slot 0 maps to Main.ini whatever its ProfileName holds. Other slots index ProfData unchecked, so
// the caller must pass a valid one.
QString SettingsPath(int profile) {
    return AppInfo::DataFile((profile == 0 ? QStringLiteral("Main") : ProfData[profile].ProfileName) + QStringLiteral(".ini"));
}
namespace {
QString banksFile(const QString& name, QLatin1String extension) {
    const QString folder = AppInfo::BanksPath();
    QString path;
    // The 5 covers the slash and a four-character extension such as ".B83", so the path is built
    // in one allocation.
    path.reserve(folder.size() + name.size() + 5);
    path += folder;
    path += u'/';
    path += name;
    path += extension;
    return path;
}
}  // namespace

QString BankPath(const QString& bankName) { return banksFile(bankName, QLatin1String(".B83")); }
QString SearchPath(const QString& searchName) { return banksFile(searchName, QLatin1String(".S83")); }

namespace {
// Uses an ini object of its own, so the file that IniSettings or IniProfiles is working on stays
// selected. Only the one key is written: the profile in memory and its Changed marks are
// untouched, and err is set only on failure.
bool recordKey(const QString& file, const QString& section, const QString& key, const QString& value, ErrInfo& err) {
    Class_INI ini;
    ini.setFile_Name(file);
    if (ini.WriteKey(section, key, value)) return true;
    err = ini.LastError();
    return false;
}
}  // namespace

bool RecordBankName(int profile, int bank, const QString& name, ErrInfo& err) {
    return recordKey(SettingsPath(profile), kScanBanks, bankKey(bank), name, err);
}

bool RecordSearchName(int profile, const QString& name, ErrInfo& err) {
    return recordKey(SettingsPath(profile), kSettings, QStringLiteral("SrchName"), name, err);
}

bool RecordProfileName(int profile, const QString& name, ErrInfo& err) {
    return recordKey(AppInfo::DataFile(QStringLiteral("Profiles.ini")), kProfiles, profileKey(profile), name, err);
}

QString ChooseDBaseUrl() { return ChooseDBaseUrl(DBaseIndex, DBaseVersion); }

// Versions up to 1 use the first service, 2 to 8 the second, and from 9 the user's own addresses
// count. Index 1 means the local server and any other index the remote one: index 1 with version 8
// gives LocalVersion2, while index 0 with version 9 gives DBaseEndUsr.
QString ChooseDBaseUrl(int index, int version) {
    const bool local = index == 1;
    if (version <= 1) return local ? ServiceAddress::LocalVersion1() : ServiceAddress::Version1();
    if (version <= 8) return local ? ServiceAddress::LocalVersion2() : ServiceAddress::Version2();
    return local ? DBaseLocUsr : DBaseEndUsr;
}

// Names are settled in slot order, so of two profiles with the same name the earlier keeps it. If
// slots 1 and 2 both read "Home", slot 2 falls back to its key, and to that key with "-2" added if
// an earlier profile already has it. Names that differ only in case count as the same.
void Load_Profiles() {
    IniProfiles.setFile_Name(AppInfo::DataFile(QStringLiteral("Profiles.ini")));
    QStringList taken;
    auto isTaken = [&](const QString& name) { return taken.contains(name, Qt::CaseInsensitive); };
    for (int p = 0; p < NumProfiles; ++p) {
        ProfRec& prof = ProfData[p];
        prof.Changed = false;
        QString name = QStringLiteral("Main");
        if (p >= 1) {
            const QString key = profileKey(p);
            name = ValidateFName(IniProfiles.ReadKey(kProfiles, key));
            // Two profiles never share one settings file.
            if (name.isEmpty() || isReservedProfileName(name) || isTaken(name)) {
                name = key;
                for (int n = 2; isTaken(name); ++n) name = key + u'-' + QString::number(n);
                // The replacement name exists only in memory; the mark makes Save_Profiles write
                // the settings file and the list entry.
                prof.Changed = true;
            }
        }
        taken.append(name);
        prof.ProfileName = name;
        Load_Settings(p, AppInfo::DataFile(name + QStringLiteral(".ini")));
    }
}

namespace {
void loadSettings(int p, const QString& path, bool keepProgramSettings) {
    // Checked before anything is touched, so a bad slot leaves both the profile and IniSettings as
    // they were.
    if (p < 0 || p >= MaxProfiles)
        return Report_Error(QStringLiteral("ModMain -> Load_Settings"), 1, {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
    IniSettings.setFile_Name(path);
    if (p == 0) readProgramSettings(keepProgramSettings);

    ProfRec& prof = ProfData[p];
    QString search = ValidateFName(IniSettings.ReadKey(kSettings, QStringLiteral("SrchName")));
    if (search.isEmpty()) search = QStringLiteral("SrchBank") + ZeroPad(p, 2);
    // The global follows the profile being loaded and is set before the search file is read.
    SrchName = search;
    prof.SrchName = search;
    Load_SearchInfo(p, SearchPath(search));

    for (int n = 1; n <= NumBanks; ++n) {
        BankRec& bank = prof.Banks[n];
        bank.Changed = false;
        QString written = IniSettings.ReadKey(kScanBanks, bankKey(n));
        if (written.isEmpty()) {
            // Default numbers run on across profiles so that no two banks share a default file:
            // profile 0 has 1 to 10, profile 1 has 11 to 20, and bank 3 of profile 2 gets 23.
            written = QStringLiteral("Bank") + ZeroPad(p * 10 + n, 2);
            bank.Changed = true;
        }
        // BankName holds the cleaned name, but the file is still looked up under the written one.
        // The next save of a changed bank writes to the cleaned name and updates the key; until
        // then the key stays as written.
        bank.BankName = ValidateFName(written);
        Load_BankInfo(p, n, written, bankFileAsWritten(written, bank.BankName));
    }
}
}  // namespace

void Load_Settings(int p, const QString& path) { loadSettings(p, path, false); }

// For a settings file that may lack program settings: with slot 0, missing keys leave the running
// values alone instead of resetting them.
void Load_ChosenSettings(int p, const QString& path) { loadSettings(p, path, true); }

bool Save_Settings(int p, const QString& path) {
    const QString where = QStringLiteral("ModMain -> Save_Settings");
    if (p < 0 || p >= MaxProfiles) {
        Report_Error(where, 1, {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
        return false;
    }
    const SaveScope saving;
    ProfRec& prof = ProfData[p];
    IniSettings.setFile_Name(path);
    // The only early return lies above, so each BeginUpdate meets its EndUpdate below.
    IniSettings.BeginUpdate();
    if (p == 0) writeProgramSettings();

    // A key names a new file only once that file is written; what was not
    // recorded stays marked for the next save.
    SrchName = prof.SrchName;
    // The search file is written on every save, changed or not. A failure here is remembered in ok
    // but does not stop the banks from being saved.
    bool ok = Save_SearchInfo(p, SearchPath(prof.SrchName));
    if (ok) IniSettings.WriteKey(kSettings, QStringLiteral("SrchName"), prof.SrchName);

    QList<int> recorded;  // banks whose keys wait for the settings file
    for (int n = 1; n <= NumBanks; ++n) {
        BankRec& bank = prof.Banks[n];
        const QString key = bankKey(n);
        if (bank.Changed) {
            if (Save_BankInfo(p, n, BankPath(bank.BankName))) {
                IniSettings.WriteKey(kScanBanks, key, bank.BankName);
                recorded.append(n);
            } else {
                ok = false;  // still changed; the key keeps naming the file that holds it
            }
        } else if (IniSettings.ReadKey(kScanBanks, key).isEmpty()) {
            // A file that lacks the key would lose the bank's name.
            IniSettings.WriteKey(kScanBanks, key, bank.BankName);
        }
    }
    if (!IniSettings.EndUpdate()) {
        Report_Error(where, 4, IniSettings.LastError());
        // These bank files were written, but no key in the settings file records them. Marking
        // them again makes the next save repeat both steps.
        for (int n : recorded) prof.Banks[n].Changed = true;
        ok = false;
    }
    // Cleared only after complete success, since Save_Profiles skips profiles without the mark and
    // would not retry this one.
    if (ok) prof.Changed = false;
    return ok;
}

bool Save_Profiles() {
    const SaveScope saving;
    IniProfiles.setFile_Name(AppInfo::DataFile(QStringLiteral("Profiles.ini")));
    IniProfiles.BeginUpdate();
    bool ok = true;
    QList<int> named;
    for (int p = 0; p < NumProfiles; ++p) {
        if (!ProfData[p].Changed) continue;
        // The call stands before "&& ok" on purpose: the other way round, one failed profile would
        // keep the later ones from being saved at all.
        ok = Save_Settings(p, SettingsPath(p)) && ok;
        // The list names a profile only once its settings file is there.
        if (p >= 1 && FileIo::StampOf(SettingsPath(p)).exists) {
            // The test is for the file, not for success: a profile whose settings file exists is
            // listed even when one of its banks failed to save. Slot 0 is never listed, because
            // its name is fixed.
            IniProfiles.WriteKey(kProfiles, profileKey(p), ProfData[p].ProfileName);
            named.append(p);
        }
    }
    if (!IniProfiles.EndUpdate()) {
        Report_Error(QStringLiteral("ModMain -> Save_Profiles"), 2, IniProfiles.LastError());
        // Without their names in the list these profiles would not be found.
        for (int p : named) ProfData[p].Changed = true;
        ok = false;
    }
    return ok;
}

}  // namespace ModMain
