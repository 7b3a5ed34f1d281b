#pragma once
// The program-wide state. It lives for the whole run; every window and the
// link work on these records directly. Tests call ResetGlobals() between cases.

#include "core/IniFile.h"
#include "core/Records.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

// Scanner memory and the current selection.
inline std::array<ProfRec, MaxProfiles> ProfData;
inline int NumProfiles = MaxProfiles;
inline int CurProf = 0;     // 0..10
inline int CurBank = 1;     // 1..10 scan bank, 11 search bank
inline QString ProfName;    // base name of the current profile's settings file
inline QString ProfFile;    // full path of the current profile's settings file
inline QString SrchName;    // base name of the search file last read or written

// Factory lines, rows 0..200 and 0..10; row 0 is the cleared entry.
inline std::array<QString, NumChannels + 1> DefChans;
inline std::array<QString, NumSrchs + 1> DefSrchs;

// The link.
inline int CommPort = 1;        // COM port number
inline int Pro83Cable = 2;      // 2 two-wire, 3 three-wire
inline bool ComSetAccepted = false;
inline bool DialoutWarned = false;  // the user was told that ports were left out for want of rights

// Start-up facts.
inline bool DecimalComma = false;
inline bool IsXPorVista = false;

// Saved window positions (twips).
inline FormPos MainWindowPos;
inline FormPos COMSetWindowPos;
inline FormPos ImpRRWindowPos;
inline FormPos VerRRWindowPos;
inline FormPos PPWindowPos;
inline FormPos SCWindowPos;
inline FormPos CSVWindowPos;
inline FormPos FeedsWindowPos;  // kept for the run only

// Web-service location, version and proxy.
inline std::int16_t DBaseVersion = 8;
inline std::int16_t DBaseIndex = 0;
inline QString DBaseEndUsr;
inline QString DBaseLocUsr;
inline bool DBaseProxyUse = false;
inline QString DBaseProxyAdr;
inline std::int16_t DBaseProxyPrt = 8080;
inline QString DBaseUrl;

// Remembered values of the user's own store.
inline QString WebUrl;
inline QString WebName;
inline QString WebWord;
inline QString ZipCode;
inline bool KeychainWarned = false;  // the user was told the keychain is missing
// The keychain did not answer when WebWord was read: the password is unknown,
// not empty, and the end of the run leaves the keychain as it was. Whoever
// takes the user's own new password or "forget" clears it.
inline bool WebWordUnread = false;

// Web log-in of this run and the last exchanged XML.
inline QString RRUserName;
inline QString RRPassword;
inline QString RRZipCode;
inline QString LastXml;
inline QString RawXml;

// The error reporter.
inline QString ErrProc;
inline bool SuppressErrors = false;

// Waits running now (Wait::Depth) and what is to run once none does
// (Wait::WhenIdle).
inline int WaitDepth = 0;
inline QList<std::pair<QPointer<QObject>, std::function<void()>>> WhenWaitsEnd;

// Saves of settings, bank and search files running now, nested ones
// counted. A message box that one shows lets events run; a second save
// must not start under it, since it would share the INI-file objects.
inline int SaveDepth = 0;
struct SaveScope {
    SaveScope() { ++SaveDepth; }
    ~SaveScope() { --SaveDepth; }
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
};

// The three INI-file objects.
inline Class_INI IniSettings;
inline Class_INI IniProfiles;
inline Class_INI IniBanks;

// Puts every global back to its state before start-up.
void ResetGlobals();
