#include "core/Globals.h"

#include "core/CommLog.h"
#include "core/DataFolderLock.h"
#include "core/ServiceGlobals.h"

void ResetGlobals() {
    ProfData = {};
    NumProfiles = MaxProfiles;
    CurProf = 0;
    CurBank = 1;
    ProfName.clear();
    ProfFile.clear();
    SrchName.clear();
    DefChans = {};
    DefSrchs = {};
    CommPort = 1;
    Pro83Cable = 2;
    ComSetAccepted = false;
    DialoutWarned = false;
    DecimalComma = false;
    IsXPorVista = false;
    MainWindowPos = COMSetWindowPos = ImpRRWindowPos = VerRRWindowPos = {};
    PPWindowPos = SCWindowPos = CSVWindowPos = FeedsWindowPos = {};
    DBaseVersion = 8;
    DBaseIndex = 0;
    DBaseEndUsr.clear();
    DBaseLocUsr.clear();
    DBaseProxyUse = false;
    DBaseProxyAdr.clear();
    DBaseProxyPrt = 8080;
    DBaseUrl.clear();
    WebUrl.clear();
    WebName.clear();
    WebWord.clear();
    ZipCode.clear();
    KeychainWarned = false;
    WebWordUnread = false;
    RRUserName.clear();
    RRPassword.clear();
    RRZipCode.clear();
    LastXml.clear();
    RawXml.clear();
    ErrProc.clear();
    SuppressErrors = false;
    DebugFile.Close();
    WaitDepth = 0;
    SaveDepth = 0;
    WhenWaitsEnd.clear();
    IniSettings = Class_INI();
    IniProfiles = Class_INI();
    IniBanks = Class_INI();
    ResetServiceGlobals();
    DataFolderLock::Release();
}
