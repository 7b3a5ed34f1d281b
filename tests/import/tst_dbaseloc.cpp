// The database location window through the real program, offscreen,
// against the fake service: opened and closed by "&Database Address", what
// it shows for each saved location and version, the keys and rules of its
// boxes, "Save" of a new location that the log-in and the next run use,
// the addresses it refuses, and Cancel and every other close, which put
// the version and address back.

#include "core/Globals.h"
#include "core/IniFile.h"
#include "core/ServiceGlobals.h"
#include "core/Settings.h"
#include "import/FrmDBaseLoc.h"
#include "import/FrmImportRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/webservice/ServiceFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

const QString ServiceV1 = QStringLiteral("https://api.radioreference.com/soap/");
const QString ServiceV2 = QStringLiteral("https://api.radioreference.com/soap2/");
const QString LocalV1 = QStringLiteral("http://127.0.0.1:9000/soap/");
const QString LocalV2 = QStringLiteral("http://127.0.0.1:9000/soap2/");
const QList<int> VersionOptions = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, FrmDBaseLoc::Latest, FrmDBaseLoc::UserDefined};

FrmDBaseLoc* openLocation(FrmImportRR& w) { return openByItem<FrmDBaseLoc>(w, QStringLiteral("&Database Address")); }

// The program started, the import window and the location window open.
FrmDBaseLoc* started(WebImportRun& run) {
    if (!run.start()) return nullptr;
    FrmImportRR* w = run.openImport();
    return w ? openLocation(*w) : nullptr;
}

int checkedVersion(const FrmDBaseLoc& loc) {
    for (int index : VersionOptions)
        if (loc.RRVerOpt(index)->isChecked()) return index;
    return -1;
}

int checkedLocation(const FrmDBaseLoc& loc) {
    for (int i = 0; i < 2; ++i)
        if (loc.LocationOpt(i)->isChecked()) return i;
    return -1;
}

// Focus on the box as a click gives it; Tab leaves it.
void focus(QLineEdit& box) {
    box.setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box.hasFocus());
}
void leave(QLineEdit& box) {
    QTest::keyClick(&box, Qt::Key_Tab);
    QTRY_VERIFY(!box.hasFocus());
}

QStringList messageTexts(const RecordingMessages& messages) {
    QStringList out;
    for (const MessageCall& c : messages.calls) out << c.text;
    return out;
}

}  // namespace

class TestDBaseLoc : public QObject {
    Q_OBJECT

private slots:
    // "&Database Address" shows the window with its mark and closes it
    // without; every close clears the mark. Its captions and size.
    void openedAndClosedByItsMenuItem() {
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QAction* item = w->DBaseAddrMenuItem();
        QVERIFY(item->isCheckable() && !item->isChecked());
        FrmDBaseLoc* loc = openLocation(*w);
        QVERIFY(loc);
        QVERIFY(item->isChecked());
        QVERIFY(!loc->isModal());
        QCOMPARE(loc->windowTitle(), QStringLiteral("DataBase Location"));
        QCOMPARE(loc->FrmHeight(), 5310);
        QCOMPARE(loc->FrmWidth(), 4260);
        QVERIFY(loc->width() >= 4260 / 15 && loc->height() >= 5310 / 15);
        QStringList frames;
        for (const QGroupBox* g : loc->findChildren<QGroupBox*>()) frames << g->title();
        QCOMPARE(frames, (QStringList{"Location of Radio DataBase", "Radiorefernce Version", "Http Proxy"}));
        QCOMPARE(loc->LocationOpt(0)->text(), QStringLiteral("RadioReference.com"));
        QCOMPARE(loc->LocationOpt(1)->text(), QStringLiteral("Local Address"));
        QStringList versions;
        for (int index : VersionOptions) versions << loc->RRVerOpt(index)->text();
        QCOMPARE(versions, (QStringList{"Classic", "Version 2", "Version 3", "Version 4", "Version 5", "Version 6", "Version 7",
                                        "Version 8", "Version 9", "Version 10", "Latest", "User Defined"}));
        for (int index : VersionOptions) QCOMPARE(loc->RRVerOpt(index)->isEnabled(), index != 9 && index != 10);
        QCOMPARE(loc->UseProxyChk()->text(), QStringLiteral("Use Proxy"));
        QCOMPARE(loc->CmndBtn(0)->text(), QStringLiteral("Save"));
        QCOMPARE(loc->CmndBtn(1)->text(), QStringLiteral("Cancel"));

        QVERIFY(triggerItem(*w, QStringLiteral("&Database Address")));
        QVERIFY(!loc->IsLoaded());
        QVERIFY(!item->isChecked());
        QTRY_VERIFY(!openWindow<FrmDBaseLoc>(*w));
        loc = openLocation(*w);
        QVERIFY(loc);
        loc->close();
        QVERIFY(!item->isChecked());
        loc = openLocation(*w);
        QVERIFY(loc && click(*loc->CmndBtn(1)));
        QVERIFY(!item->isChecked());

        // A little higher where the classic title bar needs it.
        loc = openLocation(*w);
        const int plain = loc->height();
        loc->Unload();
        IsXPorVista = true;
        loc = openLocation(*w);
        QCOMPARE(loc->height(), plain + 150 / 15);
    }

    // What the window shows for the saved location and version.
    void showsTheSavedLocation_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("address");  // "end" and "local": the user's addresses
        QTest::addColumn<QString>("versionBox");
        QTest::newRow("service, 5") << 0 << 5 << 5 << ServiceV2 << "8";
        QTest::newRow("local, 5") << 1 << 5 << 5 << LocalV2 << "8";
        QTest::newRow("service, latest") << 0 << 999 << int(FrmDBaseLoc::Latest) << "end" << "8";
        QTest::newRow("local, latest") << 1 << 999 << int(FrmDBaseLoc::Latest) << "local" << "8";
        QTest::newRow("local, classic") << 1 << 1 << 1 << LocalV1 << "8";
        QTest::newRow("service, user defined 50") << 0 << 50 << int(FrmDBaseLoc::UserDefined) << "end" << "50";
    }

    void showsTheSavedLocation() {
        QFETCH(int, index);
        QFETCH(int, version);
        QFETCH(int, option);
        QFETCH(QString, address);
        QFETCH(QString, versionBox);
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        DBaseIndex = std::int16_t(index);
        DBaseVersion = std::int16_t(version);
        DBaseUrl = ModMain::ChooseDBaseUrl();
        const QString url = DBaseUrl;
        if (address == u"end") address = DBaseEndUsr;
        if (address == u"local") address = DBaseLocUsr;
        FrmDBaseLoc* loc = openLocation(*w);
        QVERIFY(loc);
        QVERIFY(loc->FormReady());
        QCOMPARE(loc->LocIndex(), index);
        QCOMPARE(checkedLocation(*loc), index);
        QCOMPARE(checkedVersion(*loc), option);
        QCOMPARE(loc->LocalTxt()->text(), address);
        QCOMPARE(loc->LocalTxt()->isEnabled(), index == 1);
        QCOMPARE(loc->RRVerTxt()->text(), versionBox);
        QVERIFY(loc->CmndBtn(0)->isEnabled());
        // The service's fixed address is black, its text still readable.
        const QPalette p = loc->LocalTxt()->palette();
        const QPalette::ColorGroup group = index == 1 ? QPalette::Active : QPalette::Disabled;
        QCOMPARE(p.color(group, QPalette::Base), index == 1 ? QColor(Qt::white) : QColor(Qt::black));
        QVERIFY(qAbs(p.color(group, QPalette::Text).lightness() - p.color(group, QPalette::Base).lightness()) > 150);
        // Opening changes nothing.
        QCOMPARE(DBaseVersion, version);
        QCOMPARE(DBaseUrl, url);
        QVERIFY(run.messages.calls.isEmpty());
    }

    // What each box takes from the keyboard and the clipboard.
    void keysPerBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shows");
        QTest::newRow("address: an address's characters") << "LocalTxt" << "http://My-host_1.example~x:8080/Soap2/ ?@#%" << ""
                                                          << "http://My-host_1.example~x:8080/Soap2/";
        QTest::newRow("address: pasted") << "LocalTxt" << "" << "http://[::1]:9000/a b" << "http://[::1]:9000/a b";
        QTest::newRow("version: digits") << "RRVerTxt" << "1a2 3.4-" << "" << "1234";
        QTest::newRow("version: nothing pasted") << "RRVerTxt" << "" << "45" << "8";
        QTest::newRow("proxy address") << "ProxyAdrTxt" << "proxy-1.example_x~y/z:8 @" << ""
                                       << "proxy-1.example_x~y/z8";
        QTest::newRow("proxy address: nothing pasted") << "ProxyAdrTxt" << "" << "a:b" << "127.0.0.1";
        QTest::newRow("port: no letters") << "ProxyPrtTxt" << "x." << "" << "8080";
        QTest::newRow("port: nothing pasted") << "ProxyPrtTxt" << "" << "9000" << "8080";
    }

    void keysPerBox() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shows);
        WebImportRun run;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        QVERIFY(click(*loc->LocationOpt(1)));
        QVERIFY(click(*loc->UseProxyChk()));
        QLineEdit* edit = loc->findChild<QLineEdit*>(box);
        QVERIFY(edit && edit->isEnabled());
        focus(*edit);
        QTest::keySequence(edit, QKeySequence::SelectAll);
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            QTest::keySequence(edit, QKeySequence::Paste);
        }
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shows);
        // Enter stays in the box: the window does not close.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(loc->IsLoaded());
    }

    // Choosing a location shows its address for the version and changes
    // no setting; an emptied address box takes the local address back.
    void locationChoice() {
        WebImportRun run;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        const QString url = DBaseUrl;
        QVERIFY(click(*loc->LocationOpt(1)));
        QCOMPARE(loc->LocIndex(), 1);
        QCOMPARE(loc->LocalTxt()->text(), DBaseLocUsr);
        QVERIFY(loc->LocalTxt()->isEnabled());
        QCOMPARE(loc->LocalTxt()->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        typeInto(*loc->LocalTxt(), QStringLiteral("http://elsewhere.example/"), false, true);
        QTest::keySequence(loc->LocalTxt(), QKeySequence::SelectAll);
        QTest::keyClick(loc->LocalTxt(), Qt::Key_Backspace);
        QCOMPARE(loc->LocalTxt()->text(), DBaseLocUsr);
        QVERIFY(loc->CmndBtn(0)->isEnabled());
        QVERIFY(click(*loc->LocationOpt(0)));
        QCOMPARE(loc->LocIndex(), 0);
        QCOMPARE(loc->LocalTxt()->text(), DBaseEndUsr);
        QVERIFY(!loc->LocalTxt()->isEnabled());
        QCOMPARE(DBaseIndex, 0);
        QCOMPARE(DBaseUrl, url);
    }

    // A version option applies at once, with the address of the saved
    // location (not of the one chosen in the window).
    void versionOptions_data() {
        QTest::addColumn<int>("savedIndex");
        QTest::addColumn<bool>("chooseLocal");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("url");
        QTest::newRow("classic") << 0 << false << 1 << 1 << ServiceV1;
        QTest::newRow("version 5") << 0 << false << 5 << 5 << ServiceV2;
        QTest::newRow("version 5, local chosen") << 0 << true << 5 << 5 << ServiceV2;
        QTest::newRow("version 8, local saved") << 1 << false << 8 << 8 << LocalV2;
        QTest::newRow("user defined") << 0 << false << int(FrmDBaseLoc::UserDefined) << 8 << "end";
    }

    void versionOptions() {
        QFETCH(int, savedIndex);
        QFETCH(bool, chooseLocal);
        QFETCH(int, option);
        QFETCH(int, version);
        QFETCH(QString, url);
        WebImportRun run;
        run.dbaseIndex = savedIndex;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        if (url == u"end") url = DBaseEndUsr;
        if (chooseLocal) QVERIFY(click(*loc->LocationOpt(1)));
        QVERIFY(click(*loc->RRVerOpt(option)));
        QCOMPARE(DBaseVersion, version);
        QCOMPARE(DBaseUrl, url);
        QCOMPARE(loc->LocalTxt()->text(), url);
        QVERIFY(click(*loc->RRVerOpt(FrmDBaseLoc::Latest)));
        QCOMPARE(DBaseVersion, 999);
        QCOMPARE(DBaseUrl, savedIndex == 1 ? DBaseLocUsr : DBaseEndUsr);
    }

    // The version box applies what is typed at once; leaving it puts a
    // version outside 2 to 8 back to 8; passing through changes nothing;
    // a number too large is reported and the version stays.
    void versionBox() {
        WebImportRun run;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        QLineEdit* box = loc->RRVerTxt();
        focus(*box);
        leave(*box);
        QCOMPARE(DBaseVersion, 999);
        focus(*box);
        typeInto(*box, QStringLiteral("9"), false, true);
        QCOMPARE(DBaseVersion, 9);
        QCOMPARE(DBaseUrl, DBaseEndUsr);
        leave(*box);
        QCOMPARE(box->text(), QStringLiteral("8"));
        QCOMPARE(DBaseVersion, 8);
        focus(*box);
        typeInto(*box, QStringLiteral("3"), false, true);
        QCOMPARE(DBaseVersion, 3);
        QCOMPARE(DBaseUrl, DBaseEndUsr);
        QCOMPARE(loc->LocalTxt()->text(), DBaseEndUsr);
        // Enter leaves the box, as Tab does.
        typeInto(*box, QStringLiteral("0"), true, true);
        QCOMPARE(box->text(), QStringLiteral("8"));
        QCOMPARE(DBaseVersion, 8);
        // Emptied, it holds 8 again.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("8"));

        typeInto(*box, QStringLiteral("99999"), false, true);
        QCOMPARE(ReportedLocations(run.messages), QStringList{"FrmDBaseLoc -> Set_UserDefined"});
        QCOMPARE(DBaseVersion, 9999);
    }

    // The port box holds a port from 80 to 32767, else 8080; the proxy
    // address box is never empty; both wait for "Use Proxy".
    void proxyBoxes_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("shows");
        QTest::newRow("deleted") << "" << "8080";
        QTest::newRow("79") << "79" << "8080";
        QTest::newRow("80") << "80" << "80";
        QTest::newRow("32767") << "32767" << "32767";
        QTest::newRow("32768") << "32768" << "8080";
        QTest::newRow("far too large") << "99999999999999999999" << "8080";
    }

    void proxyBoxes() {
        QFETCH(QString, port);
        QFETCH(QString, shows);
        WebImportRun run;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        QVERIFY(!loc->ProxyAdrTxt()->isEnabled() && !loc->ProxyPrtTxt()->isEnabled());
        QVERIFY(click(*loc->UseProxyChk()));
        QVERIFY(loc->ProxyAdrTxt()->isEnabled() && loc->ProxyPrtTxt()->isEnabled());
        if (port.isEmpty()) {
            QTest::keySequence(loc->ProxyPrtTxt(), QKeySequence::SelectAll);
            QTest::keyClick(loc->ProxyPrtTxt(), Qt::Key_Delete);
        } else {
            loc->ProxyPrtTxt()->setText(port);
        }
        QCOMPARE(loc->ProxyPrtTxt()->text(), shows);
        // A port is edited digit by digit through valid ones.
        loc->ProxyPrtTxt()->setText(QStringLiteral("8080"));
        QTest::keyClick(loc->ProxyPrtTxt(), Qt::Key_End);
        QTest::keyClick(loc->ProxyPrtTxt(), Qt::Key_Backspace);
        QTest::keyClicks(loc->ProxyPrtTxt(), QStringLiteral("1"));
        QCOMPARE(loc->ProxyPrtTxt()->text(), QStringLiteral("8081"));
        QTest::keySequence(loc->ProxyAdrTxt(), QKeySequence::SelectAll);
        QTest::keyClick(loc->ProxyAdrTxt(), Qt::Key_Backspace);
        QCOMPARE(loc->ProxyAdrTxt()->text(), QStringLiteral("127.0.0.1"));
        QVERIFY(click(*loc->UseProxyChk()));
        QVERIFY(!loc->ProxyAdrTxt()->isEnabled());
    }

    // "Save" with the local option, "Latest" and an address typed: the
    // import window starts over at that address, the next log-in sends
    // every request there and lists each country once, and the next run
    // keeps it.
    void saveANewLocation() {
        WebImportRun run;
        FrmImportRR* w = run.openLoggedIn();
        QVERIFY(w);
        const QString endUser = DBaseEndUsr;
        QPointer<FrmDBaseLoc> loc = openLocation(*w);
        QVERIFY(loc);
        QVERIFY(click(*loc->RRVerOpt(5)));
        QVERIFY(click(*loc->LocationOpt(1)));
        QVERIFY(click(*loc->RRVerOpt(FrmDBaseLoc::Latest)));
        QVERIFY(click(*loc->UseProxyChk()));
        QVERIFY(click(*loc->UseProxyChk()));
        const QString second = run.service.baseUrl(QStringLiteral("/second/"));
        typeInto(*loc->LocalTxt(), second, false, true);
        QCOMPARE(loc->LocalTxt()->text(), second);
        ProfData[0].Changed = false;
        int before = int(run.service.requests.size());
        QVERIFY(click(*loc->CmndBtn(0)));
        QVERIFY(!loc || !loc->IsLoaded());
        QVERIFY(!w->DBaseAddrMenuItem()->isChecked());
        QCOMPARE(DBaseIndex, 1);
        QCOMPARE(DBaseVersion, 999);
        QCOMPARE(DBaseUrl, second);
        QCOMPARE(DBaseLocUsr, second);
        QCOMPARE(DBaseEndUsr, endUser);
        QVERIFY(!DBaseProxyUse);
        QCOMPARE(DBaseProxyPrt, 8080);
        QVERIFY(ProfData[0].Changed);
        // Back before a log-in, the description read from the new address.
        QVERIFY(w->LogInBtn()->isEnabled());
        QCOMPARE(w->CboSystem()->count() + w->CboState()->count(), 0);
        QCOMPARE(run.operationsSince(before), QStringList{"wsdl"});

        const auto logInThere = [&](FrmImportRR& window) {
            const int from = int(run.service.requests.size());
            QVERIFY(click(*window.LogInBtn()));
            QVERIFY(window.LoggedIn());
            QVERIFY(run.operationsSince(from).contains(QStringLiteral("getCountryList")));
            for (int i = from; i < run.service.requests.size(); ++i)
                QVERIFY2(run.service.requests[i].path.startsWith(QLatin1String("/second/")), qPrintable(run.service.requests[i].path));
            QCOMPARE(items(*window.findChild<QComboBox*>(QStringLiteral("CboCountry"))),
                     (QStringList{FrmImportRR::SelectItem(), "United States", "Canada", World::NoStatesName}));
        };
        logInThere(*w);

        // The next run: the settings as saved, not as the test writes them.
        run.beforeStart = nullptr;
        QVERIFY(run.restart());
        QCOMPARE(DBaseIndex, 1);
        QCOMPARE(DBaseVersion, 999);
        QCOMPARE(DBaseLocUsr, second);
        QCOMPARE(DBaseUrl, second);
        w = run.openImport();
        QVERIFY(w);
        logInThere(*w);
        QVERIFY(run.messages.calls.isEmpty());
    }

    // "Save" with the service option and "Latest" keeps the local address;
    // the proxy is saved as shown.
    void saveTheService() {
        WebImportRun run;
        run.dbaseIndex = 1;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        const QString local = DBaseLocUsr;
        QVERIFY(click(*loc->LocationOpt(0)));
        QVERIFY(click(*loc->UseProxyChk()));
        typeInto(*loc->ProxyAdrTxt(), QStringLiteral("proxy.example"), false, true);
        QTest::keyClick(loc->ProxyPrtTxt(), Qt::Key_End);
        QTest::keyClick(loc->ProxyPrtTxt(), Qt::Key_Backspace);
        QTest::keyClicks(loc->ProxyPrtTxt(), QStringLiteral("1"));
        QVERIFY(click(*loc->CmndBtn(0)));
        QCOMPARE(DBaseIndex, 0);
        QCOMPARE(DBaseUrl, DBaseEndUsr);
        QCOMPARE(DBaseLocUsr, local);
        QVERIFY(DBaseProxyUse);
        QCOMPARE(DBaseProxyAdr, QStringLiteral("proxy.example"));
        QCOMPARE(DBaseProxyPrt, 8081);
    }

    // The service's own host is saved for https, however it was typed.
    void serviceHostOverHttps() {
        WebImportRun run;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        QVERIFY(click(*loc->LocationOpt(1)));
        typeInto(*loc->LocalTxt(), QStringLiteral("http://api.radioreference.com/soap2/"), false, true);
        QVERIFY(click(*loc->CmndBtn(0)));
        QCOMPARE(DBaseUrl, ServiceV2);
        QCOMPARE(DBaseLocUsr, ServiceV2);
    }

    // An address the requests cannot go to is refused with a message; the
    // window stays open and nothing changes.
    void refusedAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("ftp") << "ftp://x";
        QTest::newRow("no host") << "http://";
        QTest::newRow("no host, a path") << "https:///soap/";
        QTest::newRow("no scheme") << "127.0.0.1/soap/";
    }

    void refusedAddresses() {
        QFETCH(QString, address);
        WebImportRun run;
        FrmDBaseLoc* loc = started(run);
        QVERIFY(loc);
        QVERIFY(click(*loc->LocationOpt(1)));
        typeInto(*loc->LocalTxt(), address, false, true);
        QCOMPARE(loc->LocalTxt()->text(), address);
        const QString url = DBaseUrl, local = DBaseLocUsr;
        ProfData[0].Changed = false;
        const int before = int(run.service.requests.size());
        QVERIFY(click(*loc->CmndBtn(0)));
        QCOMPARE(messageTexts(run.messages), QStringList{FrmDBaseLoc::BadAddressMessage()});
        QVERIFY(loc->IsLoaded());
        QCOMPARE(DBaseIndex, 0);
        QCOMPARE(DBaseUrl, url);
        QCOMPARE(DBaseLocUsr, local);
        QVERIFY(!ProfData[0].Changed);
        QCOMPARE(int(run.service.requests.size()), before);
    }

    // Every close but "Save" puts back the version and the address of the
    // opening, the import window's close and the next run included.
    void closeWithoutSave_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close box";
        QTest::newRow("menu item") << "menu item";
        QTest::newRow("import window closed") << "import";
        QTest::newRow("main window closed") << "main";
    }

    void closeWithoutSave() {
        QFETCH(QString, how);
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        const QString url = DBaseUrl;
        QPointer<FrmDBaseLoc> loc = openLocation(*w);
        QVERIFY(loc);
        QVERIFY(click(*loc->RRVerOpt(3)));
        QCOMPARE(DBaseVersion, 3);
        QVERIFY(DBaseUrl != url);
        if (how == u"cancel") QVERIFY(click(*loc->CmndBtn(1)));
        else if (how == u"close box") loc->close();
        else if (how == u"menu item") QVERIFY(triggerItem(*w, QStringLiteral("&Database Address")));
        else if (how == u"import") QVERIFY(triggerItem(*w, QStringLiteral("E&xit")));
        else QVERIFY(run.close());
        QVERIFY(!loc || !loc->IsLoaded());
        QCOMPARE(DBaseVersion, 999);
        QCOMPARE(DBaseUrl, url);
        if (how == u"import") QVERIFY(run.close());
        if (how == u"import" || how == u"main") {
            Class_INI ini;
            ini.setFile_Name(run.folder.file(QStringLiteral("Main.ini")));
            QCOMPARE(ini.ReadKey(QStringLiteral("RadioRef"), QStringLiteral("DBaseVersion")), QStringLiteral("999"));
        }
    }

    // While the import window's handler waits (a log-in at a slow local
    // address), "Save" does not pull the window from under it.
    void saveWaitsForTheImportWindow() {
        WebImportRun run;
        run.dbaseIndex = 1;
        run.service.setFailure(QLatin1String(FakeService::BaseOperation), Failure::Delay, 500);
        run.remember(QLatin1String(World::User), QLatin1String(World::Password));
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        FrmDBaseLoc* loc = openLocation(*w);
        QVERIFY(loc);
        bool clicked = false;
        // At the log-in's first wait.
        QTimer::singleShot(0, loc, [&] { clicked = click(*loc->CmndBtn(0)); });
        QVERIFY(click(*w->LogInBtn()));
        QVERIFY(clicked);
        QVERIFY(w->LoggedIn());
        QVERIFY(loc->IsLoaded());
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("CboCountry"))->count(), 4);
        QVERIFY(run.messages.calls.isEmpty());
        // Afterwards it takes clicks again.
        QVERIFY(click(*loc->CmndBtn(0)));
        QVERIFY(!loc->IsLoaded());
    }
};

BW_TEST_MAIN_GUI(TestDBaseLoc)
#include "tst_dbaseloc.moc"
