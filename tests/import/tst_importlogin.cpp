// The import window through the real program, offscreen, against the fake
// service: opened by "&Web Import", its controls, the remembered values,
// the log-in at the service and at a local address, the zip box and the
// city label, and the close that remembers, waits for a handler but never
// for an upload.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "link/Pro83Comm.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "widgets/PlainText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QTreeWidget>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

// The search covers the whole subtree and gives null unless both the type and the object name
// match. The callers use the result unchecked, so the names passed here must be exactly the ones
// the window sets on its controls.
template <typename T>
T* child(const QObject& parent, const QString& name) {
    return parent.findChild<T*>(name);
}
QLineEdit* box(const FrmImportRR& w, const char* name) { return child<QLineEdit>(w, QLatin1String(name)); }
QCheckBox* saveBox(const FrmImportRR& w) { return child<QCheckBox>(w, QStringLiteral("RemberMeChk")); }
QComboBox* countries(const FrmImportRR& w) { return child<QComboBox>(w, QStringLiteral("CboCountry")); }

// Compared as a whole text, the three dots included.
const QString NoResponse = QStringLiteral("NO Response From Web Service...");
// A function and not a constant, so SelectItem() is called while a test runs and not during static
// initialisation. The order matters: the tests compare it with the list's items one by one, the
// select item at index 0.
QStringList worldCountries() {
    return {FrmImportRR::SelectItem(), QStringLiteral("United States"), QStringLiteral("Canada"), World::NoStatesName};
}
// What a log-in asks after the account, in order.
const QStringList LogInTables = {"getTrsFlavor", "getTrsType", "getTrsVoice", "getMode", "getTag", "getMetroArea",
                                 "fccGetRadioServiceCode", "getUserFeedBroadcasts"};

// The program started with the world's account remembered (and `zip`),
// the import window open.
FrmImportRR* openRemembered(WebImportRun& run, const QString& zip = {}) {
    // The account goes in before start(), so that the program finds it as an earlier run would
    // have left it. A failed start gives null, which the callers check before they touch the
    // window.
    run.remember(QLatin1String(World::User), QLatin1String(World::Password), zip);
    if (!run.start()) return nullptr;
    return run.openImport();
}

// Counts whole entries that are equal to `what`, not parts of them. The cast gives QCOMPARE an int
// to set beside an int literal.
int count(const QStringList& list, const char* what) { return int(list.count(QLatin1String(what))); }

// Texts in the order they were shown, so one comparison checks number, order and wording. The
// icons are not part of it.
QStringList messageTexts(const RecordingMessages& messages) {
    QStringList out;
    for (const MessageCall& c : messages.calls) out << c.text;
    return out;
}

// A local address at a port where nothing listens.
QString refusingAddress() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1/local/").arg(port);
}

}  // namespace

// Each test builds its own WebImportRun and sets what the program should find (account, address
// index, files, keychain) before start(). The slots ending in _data only supply rows to the test
// of the same name. Results are read from the window, from the fake service's list of requests,
// from the recorded messages and from the program's own globals such as StateID, ZipCode and
// WebName.
class TestImportLogIn : public QObject {
    Q_OBJECT

private slots:
    // "&Web Import" shows the window beside the main window, or raises the
    // one shown; its controls before a log-in.
    void openedByWebImport() {
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("RadioReference Web Import"));
        QVERIFY(!w->isModal());
        // Besides the window's own flag, this rules out another modal window in front of it.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w->FrmHeight(), 7755);
        QCOMPARE(w->FrmWidth(), 11190);
        // The form's sizes become pixels by dividing by 15: 11190 gives 746 and 7755 gives 517.
        // The window may be larger but not smaller.
        QVERIFY(w->width() >= 11190 / 15 && w->height() >= 7755 / 15);
        // Triggered a second time while the window is open. The window is a child of the main
        // form, so counting the children shows whether a second one was made.
        QVERIFY(TestSupport::triggerMenuItem(*run.form(), QStringLiteral("&Web Import")));
        QCOMPARE(run.form()->findChildren<FrmImportRR*>().size(), 1);

        QCOMPARE(box(*w, "UPassTxt")->echoMode(), QLineEdit::Password);
        QCOMPARE(box(*w, "ZipCodeTxt")->maxLength(), 5);
        QCOMPARE(box(*w, "ZipCodeTxt")->toolTip(), QStringLiteral("United States ONLY!"));
        QCOMPARE(child<QLabel>(*w, QStringLiteral("ZipCodeLbl"))->toolTip(), QStringLiteral("United States ONLY!"));
        QCOMPARE(saveBox(*w)->text(), QStringLiteral("Save"));
        QCOMPARE(saveBox(*w)->toolTip(), QStringLiteral("Remember Me"));
        QCOMPARE(w->LogInBtn()->text(), QStringLiteral("Log In"));
        QVERIFY(w->LogInBtn()->isEnabled());
        const QStringList tips = {"Expiration Date", "City's Latitude", "City's Longitude", "City Name"};
        // These indexes hold for the whole file: label 12 is the expiry, 13 the latitude, 14 the
        // longitude and 15 the city, which is also the one that takes clicks.
        for (int i = 0; i < 4; ++i) QCOMPARE(w->Label2(12 + i)->toolTip(), tips[i]);
        for (int i = 0; i < FrmImportRR::LabelCount; ++i) QVERIFY(w->Label2(i)->text().isEmpty());
        // The four lists start empty and disabled, and the log-in fills the first. The name passed
        // to QVERIFY2 tells which list failed.
        for (const char* name : {"CboCountry", "CboState", "CboCounty", "CboSystem"}) {
            QComboBox* list = child<QComboBox>(*w, QLatin1String(name));
            QVERIFY2(!list->isEnabled() && list->count() == 0 && !list->isEditable(), name);
        }
        const QStringList options = {"Trunking", "Conventional", "Agencies"};
        for (int i = 0; i < 3; ++i) {
            // The number at the end of the object name is the option's index, so TypeOpt_0 is
            // "Trunking".
            auto* option = child<QRadioButton>(*w, QStringLiteral("TypeOpt_%1").arg(i));
            QCOMPARE(option->text(), options[i]);
            QVERIFY(!option->isEnabled() && !option->isChecked());
        }
        QCOMPARE(child<QGroupBox>(*w, QStringLiteral("Frame1"))->title(), QStringLiteral("Trunking Information"));
        QCOMPARE(child<QGroupBox>(*w, QStringLiteral("Frame2"))->title(), QStringLiteral("Conventional / Agency Frequencies"));
        QCOMPARE(child<QPushButton>(*w, QStringLiteral("ImportBtn_0"))->toolTip(), QStringLiteral("Import Site Info and TalkGroups"));
        QCOMPARE(w->Tv1Tag(), QStringLiteral("*"));
        QCOMPARE(w->TV1()->font().family(), QStringLiteral("Courier New"));

        QStringList captions;
        // A separator is written as "-" to keep it apart from an item without a caption. Only
        // presence is checked below, not the order of the items.
        for (QAction* a : w->findChildren<QAction*>()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        for (const char* item : {"&File", "&Load XML File", "&Save XML File", "Vie&w XML File", "E&xit", "&Settings",
                                 "&Database Address", "&Options", "&Advanced Search", "&Show My Audio Feeds"})
            QVERIFY2(captions.contains(QLatin1String(item)), item);
        QVERIFY(!w->SearchFreqsMenuItem()->isEnabled());
        // The helper's false is the expected result: before a log-in the item cannot be triggered.
        QVERIFY(!TestSupport::triggerItem(*w, QStringLiteral("&Show My Audio Feeds")));
        QVERIFY(run.messages.calls.isEmpty());

        // "E&xit" closes it, and the windows it opened; the next
        // "&Web Import" shows a new one.
        class Opened : public FormBase {
        public:
            // A bare child window for KeepWindow to hold. A local class cannot have Q_OBJECT, and
            // it needs none, since the Unloaded signal watched below is FormBase's own.
            explicit Opened(QWidget* parent) : FormBase({3000, 4000}, 0, nullptr, parent) { Place(); }
        };
        auto* opened = new Opened(w);
        opened->show();
        // Handing the window over is what ties it to the import window's close; the spy below then
        // expects exactly one Unloaded from it.
        w->KeepWindow(*opened);
        QSignalSpy openedUnloaded(opened, &FormBase::Unloaded);
        // Both spies have to exist before "E&xit", because a spy counts only the signals sent
        // after it was made.
        QSignalSpy unloaded(w, &FormBase::Unloaded);
        QVERIFY(TestSupport::triggerItem(*w, QStringLiteral("E&xit")));
        QCOMPARE(unloaded.size(), 1);
        QCOMPARE(openedUnloaded.size(), 1);
        QVERIFY(ProfData[0].Changed);
        // Polled, since the window may go only when the event loop runs. Opening again before that
        // could raise the old window in place of a new one.
        QTRY_VERIFY(!run.import());
        // A value that is not zero goes into all six, so the zeros checked after the next opening
        // can only come from that opening.
        StateID = CountyID = AgencyID = MetroID = TagID = FreqSearchScope = 7;
        w = run.openImport();
        QVERIFY(w);
        for (std::int32_t id : {StateID, CountyID, AgencyID, MetroID, TagID, FreqSearchScope}) QCOMPARE(id, 0);
        // The setters write the program's globals and not a copy in the window: one is checked
        // through the global, the other through its getter.
        w->SetMetroID(3);
        w->SetTagID(4);
        QCOMPARE(MetroID, 3);
        QCOMPARE(w->GetTagID(), 4);
    }

    // Frequency texts as the system writes them: a decimal comma read as
    // a point where the system has one; the leading number; one too large
    // to hold reported.
    void frequencyTexts_data() {
        // `regional` is what ConvertRegional should return, `number` what Freq2Double should read
        // from the original text, and `reports` how many errors that reading reports.
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("regional");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("reports");
        QTest::newRow("comma, comma system") << true << "154,4300" << "154.4300" << 154.43 << 0;
        // Without a decimal comma the text stays as it is, and the reading stops at the comma:
        // "154,4300" gives 154 and no report.
        QTest::newRow("comma, point system") << false << "154,4300" << "154,4300" << 154.0 << 0;
        QTest::newRow("point, comma system") << true << "851.0125" << "851.0125" << 851.0125 << 0;
        QTest::newRow("leading number") << false << "462.55 MHz" << "462.55 MHz" << 462.55 << 0;
        QTest::newRow("no number") << false << "abc" << "abc" << 0.0 << 0;
        // 1e999 is beyond the range of a double, which ends near 1.8e308. The result is 0 as for
        // "abc", and only the report tells the two apart.
        QTest::newRow("too large") << false << "1e999" << "1e999" << 0.0 << 1;
    }

    void frequencyTexts() {
        QFETCH(bool, decimalComma);
        QFETCH(QString, text);
        QFETCH(QString, regional);
        QFETCH(double, number);
        QFETCH(int, reports);
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        // Set after the window has opened, directly before the conversions, so that nothing done
        // during the start can replace it.
        DecimalComma = decimalComma;
        QCOMPARE(FrmImportRR::ConvertRegional(text), regional);
        // Freq2Double gets the raw text and not the converted one, so it has to deal with the
        // decimal comma itself. QCOMPARE allows doubles a small relative difference, but an
        // expected 0 has to be met exactly.
        QCOMPARE(w->Freq2Double(text), number);
        // The list is built with `reports` copies of the location: 0 makes it empty, 1 gives a
        // single entry. The same line therefore checks both that an error is reported and that
        // none is.
        QCOMPARE(ReportedLocations(run.messages), QStringList(reports, QStringLiteral("FrmImportRR -> Freq2Double")));
    }

    void heightWithXpOrVista() {
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        // The height without the flag is measured in the same run, so the comparison does not
        // depend on the platform's fonts or frame.
        const int plain = w->height();
        w->Unload();
        QTRY_VERIFY(!run.import());
        // Set while no import window exists, because the effect is looked for in a newly opened
        // one. The addition of 150 is 10 pixels after the division by 15.
        IsXPorVista = true;
        w = run.openImport();
        QVERIFY(w);
        QCOMPARE(w->height(), plain + 150 / 15);
    }

    // The remembered account: both parts tick "Save" and prepare the
    // description at once; either one missing waits for the log-in.
    void rememberedAccount_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("saved");
        // Only this row has both parts, so only here may the description be requested on opening.
        QTest::newRow("name and password") << World::User << World::Password << true;
        QTest::newRow("no password") << World::User << "" << false;
        QTest::newRow("no name") << "" << World::Password << false;
    }

    void rememberedAccount() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, saved);
        WebImportRun run;
        run.remember(name, password, QStringLiteral("12345"));
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QCOMPARE(box(*w, "UNameTxt")->text(), name);
        QCOMPARE(box(*w, "UPassTxt")->text(), password);
        QCOMPARE(box(*w, "ZipCodeTxt")->text(), QStringLiteral("12345"));
        QCOMPARE(saveBox(*w)->isChecked(), saved);
        QCOMPARE(SoapReady, saved);
        // "wsdl" is the fake's name for the description request. With a part missing, the list has
        // to be empty: opening the window then asks the service nothing at all.
        QCOMPARE(run.operationsSince(), saved ? QStringList{"wsdl"} : QStringList());
    }

    // The log-in reads the account, the code tables in their order, the
    // feeds, then the countries after the select item.
    void logInReadsTablesThenCountries() {
        WebImportRun run;
        // An account without feeds.
        run.service.setUtf8Answer(QStringLiteral("getUserFeedBroadcasts"),
                                  AnswerXml::ListResponse(QStringLiteral("getUserFeedBroadcasts"), "userFeedBroadcast", {}));
        FrmImportRR* w = openRemembered(run);
        QVERIFY(w);
        // Opening with a remembered account has already requested the description. Counting from
        // here leaves only what the log-in itself asks.
        const int before = int(run.service.requests.size());
        QVERIFY(click(*w->LogInBtn()));
        // The whole list is compared, so an operation that is missing, repeated or out of place
        // fails: one for the account, eight from LogInTables and one for the countries, ten in
        // all.
        QCOMPARE(run.operationsSince(before), QStringList{"getUserData"} + LogInTables + QStringList{"getCountryList"});
        // The seven code tables are each asked with 0. The feeds are the one entry of LogInTables
        // left out here.
        for (const auto& [operation, param] : {std::pair{"getTrsFlavor", "id"}, std::pair{"getTrsType", "id"},
                                               std::pair{"getTrsVoice", "id"}, std::pair{"getMode", "mode"},
                                               std::pair{"getTag", "id"}, std::pair{"getMetroArea", "mid"},
                                               std::pair{"fccGetRadioServiceCode", "code"}})
            QCOMPARE(run.lastParam(QLatin1String(operation), QLatin1String(param)), QStringLiteral("0"));
        QVERIFY(w->LoggedIn());
        QVERIFY(!w->LogInBtn()->isEnabled());
        QCOMPARE(w->Label2(12)->text(), QLatin1String(World::Expiry));
        QCOMPARE(items(*countries(*w)), worldCountries());
        QCOMPARE(countries(*w)->currentIndex(), 0);
        QVERIFY(countries(*w)->isEnabled());
        QCOMPARE(countries(*w)->palette().color(QPalette::Base), QColor(Qt::white));
        // The counts belong to the program's global tables and match the number of entries the
        // fake service gives for them.
        QCOMPARE(RRSysFlavorsCnt, 3);
        QCOMPARE(RRModesCnt, 2);
        QVERIFY(w->SearchFreqsMenuItem()->isEnabled());
        QVERIFY(child<QAction>(*w, QStringLiteral("ShowAudioFeedsMenuItem"))->isEnabled());
        QVERIFY(run.messages.calls.isEmpty());
        // Without feeds the item shows nothing.
        const int requests = int(run.service.requests.size());
        // Window and request counts are taken just before the trigger. Both must stay the same:
        // the item works from the feeds read at log-in and does not ask for them again.
        const int windows = int(QApplication::topLevelWidgets().size());
        QVERIFY(TestSupport::triggerItem(*w, QStringLiteral("&Show My Audio Feeds")));
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
        QCOMPARE(int(run.service.requests.size()), requests);
        // The log-in's values are remembered for the close.
        QCOMPARE(WebName, QLatin1String(World::User));
        QCOMPARE(WebWord, QLatin1String(World::Password));
    }

    // A log-in without a usable account answer: the Part's message only
    // where the account answered empty; a failed request or description
    // has its own report.
    void logInFails_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("reports");
        // The request succeeds here and only its expiry is empty, so the user gets the plain
        // message and there is no error report. In the other two rows it is the reverse.
        QTest::newRow("empty subExpireDate") << "empty expiry" << QStringList{NoResponse} << QStringList();
        QTest::newRow("getUserData fault") << "fault" << QStringList() << QStringList{"ModSoap -> SetHTTP - getUserData"};
        QTest::newRow("no description") << "no description" << QStringList() << QStringList{"RRSoapHtmlGet"};
    }

    void logInFails() {
        QFETCH(QString, how);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, reports);
        WebImportRun run;
        // Each branch breaks one step of the log-in, and it has to be set before the window opens.
        // The last branch stands for "no description" and leaves the service an empty one.
        if (how == u"empty expiry")
            run.service.setUtf8Answer(QStringLiteral("getUserData"),
                                      AnswerXml::StructResponse(QStringLiteral("getUserData"), "UserInfo",
                                                                {AnswerXml::Str("username", World::User),
                                                                 AnswerXml::Str("subExpireDate", "")}));
        else if (how == u"fault")
            run.service.setFailure(QStringLiteral("getUserData"), Failure::Fault500);
        else
            run.service.setDescription(QStringLiteral("latest"), {});
        run.remember(QLatin1String(World::User), {});  // the description waits for the log-in
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        // Typing the missing password completes the account, so the description is first requested
        // by the click that follows.
        typeInto(*box(*w, "UPassTxt"), QLatin1String(World::Password));
        QVERIFY(click(*w->LogInBtn()));
        const QStringList reported = ReportedLocations(run.messages);
        QCOMPARE(reported.size(), reports.size());
        // The sizes were compared just before, and a failed QCOMPARE leaves the test, so the index
        // stays in range. Only the start is compared, as a location may go on with more detail.
        for (int i = 0; i < reports.size(); ++i) QVERIFY2(reported[i].startsWith(reports[i]), qPrintable(reported[i]));
        QStringList others;
        // Sorts the recorded messages in two: texts with this prefix are error reports and were
        // checked above, while the rest are what the log-in itself says to the user. The prefix
        // has to match the program's text letter for letter.
        for (const MessageCall& c : run.messages.calls)
            if (!c.text.startsWith(QLatin1String("An Error Occured In "))) {
                others << c.text;
                QCOMPARE(c.icon, MsgIcon::Critical);
            }
        QCOMPARE(others, messages);
        QVERIFY(!w->LoggedIn());
        // After a failure the button stays usable, so the user can correct the account and try
        // again without reopening the window.
        QVERIFY(w->LogInBtn()->isEnabled());
        QCOMPARE(countries(*w)->count(), 0);
        QVERIFY(!run.operationsSince().contains(QStringLiteral("getCountryList")));
    }

    // A local address: logged in when its page answers within 2 s, with
    // "UnKnown" as the expiry; late, refused or dropped: the message. A
    // second "Log In" clicked in the wait is dropped.
    void localAddress_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("answers") << "answers" << true;
        QTest::newRow("3 s late") << "late" << false;
        QTest::newRow("refused") << "refused" << false;
        QTest::newRow("dropped") << "dropped" << false;
        QTest::newRow("Log In clicked in the wait") << "clicked" << true;
    }

    void localAddress() {
        QFETCH(QString, how);
        QFETCH(bool, loggedIn);
        WebImportRun run;
        // Index 1 makes the program use the local address in place of the public service; DBaseUrl
        // is checked against it below.
        run.dbaseIndex = 1;
        if (how == u"refused") run.localUrl = refusingAddress();
        // 3000 ms is past the 2 s limit, so the answer comes too late to count.
        if (how == u"late") run.service.setFailure(QLatin1String(FakeService::BaseOperation), Failure::Delay, 3000);
        // 800 ms is within the 2 s limit and still leaves time for the click that the timer makes
        // at 300 ms.
        if (how == u"clicked") run.service.setFailure(QLatin1String(FakeService::BaseOperation), Failure::Delay, 800);
        if (how == u"dropped") run.service.setFailure(QLatin1String(FakeService::BaseOperation), Failure::Drop);
        // The description as an earlier log-in cached it.
        run.folder.write(QStringLiteral("Local999.wsdl"), FakeService::syntheticDescription());
        FrmImportRR* w = openRemembered(run);
        QVERIFY(w);
        // Holds in every row, the refused one included: the description comes from the file
        // written above, so the local address does not have to answer for it.
        QVERIFY(SoapReady);
        QCOMPARE(DBaseUrl, run.localUrl);
        bool clickedInWait = false;
        // The timer has to be started before the first click, because that click returns only when
        // the wait is over. The lambda runs inside the wait, and with `w` as its context it is not
        // called once the window is gone.
        if (how == u"clicked")
            QTimer::singleShot(300, w, [&] { clickedInWait = click(*w->LogInBtn()); });

        QVERIFY(click(*w->LogInBtn()));
        QCOMPARE(w->LoggedIn(), loggedIn);
        // A failed log-in shows the one message and nothing else; a successful one shows none.
        QCOMPARE(messageTexts(run.messages), loggedIn ? QStringList() : QStringList{NoResponse});
        QCOMPARE(w->LogInBtn()->isEnabled(), !loggedIn);
        // (Qt tries a dropped GET once more.)
        if (how != u"refused" && how != u"dropped") QCOMPARE(count(run.operationsSince(), "base"), 1);
        if (loggedIn) {
            // A local address is not asked for an account, which is why the expiry has no date and
            // getUserData must not appear among the requests.
            QCOMPARE(w->Label2(12)->text(), QStringLiteral("UnKnown"));
            QCOMPARE(items(*countries(*w)), worldCountries());
            QCOMPARE(count(run.operationsSince(), "getCountryList"), 1);
            QVERIFY(!run.operationsSince().contains(QStringLiteral("getUserData")));
            // The page checked at log-in and the later requests share the local folder, and the
            // last request, for data, goes to index.php there.
            QCOMPARE(run.service.requests.last().path, QStringLiteral("/local/index.php"));
        } else {
            QVERIFY(w->Label2(12)->text().isEmpty());
            QVERIFY(!run.operationsSince().contains(QStringLiteral("getCountryList")));
        }
        // Makes sure that the second click really happened. Without it this row would pass even if
        // the timer had never fired.
        if (how == u"clicked") QVERIFY(clickedInWait);
    }

    // While the log-in waits, the window drops the user's clicks, but a
    // dialog opened over it (a message box, a file dialog) takes them.
    void dialogsTakeInputDuringTheWait() {
        WebImportRun run;
        run.dbaseIndex = 1;
        run.service.setFailure(QLatin1String(FakeService::BaseOperation), Failure::Delay, 800);
        FrmImportRR* w = openRemembered(run);
        QVERIFY(w);
        // Both start at the value that fails, so a timer that does not fire cannot let the test
        // pass.
        bool answered = false, logInTaken = true;
        QTimer::singleShot(300, w, [&] {
            QDialog dialog(w);
            auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
            connect(ok, &QPushButton::clicked, &dialog, [&] { answered = true; });
            // show() and not exec(): the lambda has to go on to send the clicks, and a modal
            // dialog would itself keep input from the window behind it and hide what is tested.
            dialog.show();
            QTest::mouseClick(ok, Qt::LeftButton);
            // Counts clicked signals and not mouse events. The event is sent straight to the
            // button, so an empty spy means the window dropped it on the way.
            QSignalSpy clicks(w->LogInBtn(), &QPushButton::clicked);
            QTest::mouseClick(w->LogInBtn(), Qt::LeftButton);
            logInTaken = !clicks.isEmpty();
        });
        QVERIFY(click(*w->LogInBtn()));
        QVERIFY(answered);
        QVERIFY(!logInTaken);
        // Neither click disturbs the log-in, which still ends well after its 800 ms wait.
        QVERIFY(w->LoggedIn());
    }

    // The zip code at log-in: a known one chooses its country, state and
    // city; an unknown one or a text that is not a zip code empties the box.
    void zipAtLogIn_data() {
        // `pasted` chooses how the text gets into the box, `asked` whether the service is asked
        // about it, and `found` whether it answers with a place.
        QTest::addColumn<QString>("zip");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("known") << World::KnownZip << false << true << true;
        QTest::newRow("unknown") << World::UnknownZip << false << true << false;
        // Pasting is the way a letter gets into the box, since typed letters are dropped. "4.5"
        // below can be typed because the keys allow digits and a point, yet it is no zip code
        // either.
        QTest::newRow("\"12a\" pasted") << "12a" << true << false << false;
        QTest::newRow("\"4.5\" typed") << "4.5" << false << false << false;
        QTest::newRow("none") << "" << false << false << false;
    }

    void zipAtLogIn() {
        QFETCH(QString, zip);
        QFETCH(bool, pasted);
        QFETCH(bool, asked);
        QFETCH(bool, found);
        WebImportRun run;
        FrmImportRR* w = openRemembered(run);
        QVERIFY(w);
        QLineEdit* zipBox = box(*w, "ZipCodeTxt");
        if (pasted) {
            QApplication::clipboard()->setText(zip);
            QTest::keySequence(zipBox, QKeySequence::Paste);
        } else {
            typeInto(*zipBox, zip);
        }
        // Checked before the log-in: the text is still there, so a box found empty afterwards was
        // emptied by the log-in.
        QCOMPARE(zipBox->text(), zip);
        QVERIFY(click(*w->LogInBtn()));

        QCOMPARE(run.operationsSince().contains(QStringLiteral("getZipcodeInfo")), asked);
        if (asked) QCOMPARE(run.lastParam(QStringLiteral("getZipcodeInfo"), QStringLiteral("zipcode")), zip);
        QCOMPARE(w->ZipFound(), found);
        // The box is cleared in each case but the found one, while ZipCode keeps the text that was
        // typed. The two differ on purpose for "12a": an empty box, but "12a" remembered.
        QCOMPARE(zipBox->text(), found ? zip : QString());
        QCOMPARE(ZipCode, zip);  // remembered as typed
        QCOMPARE(items(*countries(*w)), worldCountries());
        QCOMPARE(countries(*w)->currentText(), found ? QStringLiteral("United States") : FrmImportRR::SelectItem());
        QCOMPARE(w->CboState()->currentText(), found ? QStringLiteral("Ohio") : QString());
        QCOMPARE(w->Label2(15)->text(), found ? QStringLiteral("Columbus") : QString());
        QCOMPARE(w->Label2(13)->text(), found ? QStringLiteral("39.9612") : QString());
        QCOMPARE(w->Label2(14)->text(), found ? QStringLiteral("-82.9988") : QString());
        // The search position follows the two labels, also when they are empty, so no place is
        // left over from an earlier zip code.
        QCOMPARE(SearchLatitude, w->Label2(13)->text());
        QCOMPARE(SearchLongitude, w->Label2(14)->text());
        QCOMPARE(StateID, found ? World::Ohio : 0);
        // A zip code that is unknown or malformed is dropped without a word: neither a message nor
        // an error report.
        QVERIFY(run.messages.calls.isEmpty());
    }

    // The zip box's keys: digits and "." typed, Left and Right, the
    // clipboard; nothing else.
    void zipBoxKeys() {
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QLineEdit* zipBox = box(*w, "ZipCodeTxt");
        // The letters, the minus and the space are dropped, which leaves 1, 2, the point, 3 and 4.
        // That fills the five places, so 5, 6 and 7 find no room and the box holds "12.34".
        typeInto(*zipBox, QStringLiteral("a1-2 .x34567"));
        QCOMPARE(zipBox->text(), QStringLiteral("12.34"));
        // Home has to be ignored, so the caret stays at the end. Left then puts it between 3 and
        // 4, and Backspace removes the 3, giving "12.4". Had Home worked, Backspace would have
        // found nothing to delete and the text would still be "12.34".
        QTest::keyClick(zipBox, Qt::Key_Home);
        QTest::keyClick(zipBox, Qt::Key_Left);
        QTest::keyClick(zipBox, Qt::Key_Backspace);
        QCOMPARE(zipBox->text(), QStringLiteral("12.4"));
    }

    // Enter in the zip box: before a log-in nothing is asked; after it a
    // known zip code chooses the United States, its state and county (from
    // another country too), an unknown one empties the box, and a county
    // the state lacks is reported.
    void zipEnter_data() {
        // `countryFirst` is chosen by hand before the zip code is entered. An empty `state` means
        // that no place is found, and an empty `county` beside a state means that only the county
        // is missing.
        QTest::addColumn<QString>("zip");
        QTest::addColumn<bool>("logIn");
        QTest::addColumn<QString>("countryFirst");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("county");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("before a log-in") << World::KnownZip << false << "" << "" << "" << QStringList();
        QTest::newRow("known") << World::KnownZip << true << "" << "Ohio" << "Franklin" << QStringList();
        QTest::newRow("known, Canada shown") << World::KnownZip << true << "Canada" << "Ohio" << "Franklin" << QStringList();
        QTest::newRow("unknown") << World::UnknownZip << true << "" << "" << "" << QStringList();
        QTest::newRow("a county the state lacks")
            << World::ZipOutsideCounties << true << "" << "District of Columbia" << ""
            << QStringList{"FrmImportRR -> ZipCodeTxt_KeyPress"};
    }

    void zipEnter() {
        QFETCH(QString, zip);
        QFETCH(bool, logIn);
        QFETCH(QString, countryFirst);
        QFETCH(QString, state);
        QFETCH(QString, county);
        QFETCH(QStringList, reports);
        WebImportRun run;
        FrmImportRR* w = openRemembered(run);
        QVERIFY(w);
        if (logIn) QVERIFY(click(*w->LogInBtn()));
        if (!countryFirst.isEmpty()) QVERIFY(pick(*countries(*w), countryFirst));
        // Taken after the log-in and after the country was picked, so that only the requests
        // caused by Enter are compared.
        const int before = int(run.service.requests.size());
        QLineEdit* zipBox = box(*w, "ZipCodeTxt");
        typeInto(*zipBox, zip, true);

        const QStringList asked = run.operationsSince(before);
        QCOMPARE(asked.contains(QStringLiteral("getZipcodeInfo")), logIn);
        // The state decides and not the county: in the row with the missing county the zip code
        // still counts as found and its state is chosen.
        const bool found = !state.isEmpty();
        QCOMPARE(w->ZipFound(), found);
        // Three cases: before a log-in the text stays untouched, a found zip code stays, and an
        // unknown one is cleared.
        QCOMPARE(zipBox->text(), !logIn || found ? zip : QString());
        if (logIn) QCOMPARE(ZipCode, zip);
        QCOMPARE(ReportedLocations(run.messages), reports);
        // For a zip code that is not found the whole list is compared: the one question about it
        // after a log-in, nothing before. The rest of the test needs a place and is left out.
        if (!found) {
            QCOMPARE(asked, logIn ? QStringList{"getZipcodeInfo"} : QStringList());
            return;
        }
        QCOMPARE(countries(*w)->currentText(), QStringLiteral("United States"));
        QCOMPARE(w->CboState()->currentText(), state);
        // Index 0 is the select item, so only a higher index is a chosen county. Reading it as an
        // empty text lets the same column describe the row without one.
        QCOMPARE(w->CboCounty()->currentIndex() > 0 ? w->CboCounty()->currentText() : QString(), county);
        QCOMPARE(w->Label2(15)->text(), zip == World::KnownZip ? QStringLiteral("Columbus") : QStringLiteral("Washington"));
        QCOMPARE(CountyID, county.isEmpty() ? 0 : World::Franklin);
        // The county is fetched once.
        QCOMPARE(count(asked, "getCountyInfo"), county.isEmpty() ? 0 : 1);
    }

    // An unknown zip code after a known one shows no place, and the city
    // label then does nothing.
    void unknownZipAfterKnown() {
        WebImportRun run;
        FrmImportRR* w = openRemembered(run, World::KnownZip);
        QVERIFY(w);
        QVERIFY(click(*w->LogInBtn()));
        QVERIFY(w->ZipFound());
        // The five \b delete the remembered zip code first. The box holds five characters at most,
        // so without them the new digits would not be taken.
        typeInto(*box(*w, "ZipCodeTxt"), QStringLiteral("\b\b\b\b\b") + World::UnknownZip, true);
        QVERIFY(!w->ZipFound());
        QVERIFY(box(*w, "ZipCodeTxt")->text().isEmpty());
        QVERIFY(w->Label2(13)->text().isEmpty());
        QVERIFY(w->Label2(14)->text().isEmpty());
        // A click on the city label does nothing without a found zip code.
        QVERIFY(pick(*countries(*w), QStringLiteral("Canada")));
        // Taken after Canada was picked, so the requests of that choice are not counted against
        // the label.
        const int before = int(run.service.requests.size());
        QVERIFY(clickLabel(*w->Label2(15)));
        QCOMPARE(run.operationsSince(before), QStringList());
    }

    // The city label of a found zip code: back to the United States, then
    // the zip code's county.
    void cityLabel() {
        WebImportRun run;
        FrmImportRR* w = openRemembered(run, World::KnownZip);
        QVERIFY(w);
        QVERIFY(click(*w->LogInBtn()));
        // The log-in with a known zip code stops at the state and leaves the county at the select
        // item. The click on the label is what goes on to the county.
        QCOMPARE(w->CboCounty()->currentIndex(), 0);
        QVERIFY(pick(*countries(*w), QStringLiteral("Canada")));
        // The change of country has dropped the state, so the label has to restore the country and
        // the state before it can choose the county.
        QCOMPARE(w->CboState()->currentText(), FrmImportRR::SelectItem());
        QVERIFY(clickLabel(*w->Label2(15)));
        QCOMPARE(countries(*w)->currentText(), QStringLiteral("United States"));
        QCOMPARE(w->CboState()->currentText(), QStringLiteral("Ohio"));
        QCOMPARE(w->CboCounty()->currentText(), QStringLiteral("Franklin"));
        QCOMPARE(CountyID, World::Franklin);
        QVERIFY(run.messages.calls.isEmpty());
        // Other labels take no clicks.
        const int before = int(run.service.requests.size());
        // Label 13 holds the latitude of the same found place. It takes the click without asking
        // the service anything.
        QVERIFY(clickLabel(*w->Label2(13)));
        QCOMPARE(run.operationsSince(before), QStringList());
    }

    // The close keeps or forgets the account by "Save"; the zip code is
    // kept either way, into the next run.
    void closeRemembers_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("byExit");
        QTest::newRow("\"Save\" ticked, E&xit") << true << true;
        QTest::newRow("\"Save\" cleared, E&xit") << false << true;
        QTest::newRow("\"Save\" ticked, the main window closed") << true << false;
        QTest::newRow("\"Save\" cleared, the main window closed") << false << false;
    }

    void closeRemembers() {
        QFETCH(bool, save);
        QFETCH(bool, byExit);
        WebImportRun run;
        FrmImportRR* w = openRemembered(run);
        QVERIFY(w);
        QVERIFY(saveBox(*w)->isChecked());
        // The box is ticked because a whole account was remembered, so a single click clears it.
        if (!save) QVERIFY(click(*saveBox(*w)));
        // The name is replaced, but the password typed next is added to the remembered one. The
        // expected password below is therefore the old one followed by "2".
        typeInto(*box(*w, "UNameTxt"), QStringLiteral("other.fan"), false, true);
        typeInto(*box(*w, "UPassTxt"), QStringLiteral("2"));
        typeInto(*box(*w, "ZipCodeTxt"), World::KnownZip);
        QVERIFY(click(*w->LogInBtn()));  // the fake takes any account
        QSignalSpy unloaded(w, &FormBase::Unloaded);
        if (byExit) {
            QVERIFY(TestSupport::triggerItem(*w, QStringLiteral("E&xit")));
            QVERIFY(ProfData[0].Changed);
        }
        // This ends the program and starts it again, which closes the import window in the rows
        // without "E&xit". `w` must not be used after it until it is set anew; the spy keeps what
        // it has counted.
        QVERIFY(run.restart());
        QCOMPARE(unloaded.size(), 1);
        QCOMPARE(WebName, save ? QStringLiteral("other.fan") : QString());
        QCOMPARE(WebWord, save ? QLatin1String(World::Password) + u'2' : QString());
        // The keychain and the program have to agree in both cases. With "Save" cleared, an absent
        // entry reads as an empty text and so matches the emptied password.
        QCOMPARE(run.keychain.secrets.value(QStringLiteral("WebWord")), WebWord);
        QCOMPARE(ZipCode, World::KnownZip);
        w = run.openImport();
        QVERIFY(w);
        QCOMPARE(saveBox(*w)->isChecked(), save);
        QCOMPARE(box(*w, "ZipCodeTxt")->text(), World::KnownZip);
    }

    // The keychain did not answer at the start: "Save" stays ticked for the
    // unknown password, which no description request uses. A new password
    // or "Save" cleared replaces it; otherwise the next run has it again.
    void keychainAwayAtStart_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("a password typed") << "type" << World::User << "n3w";
        QTest::newRow("\"Save\" cleared") << "untick" << "" << "";
        QTest::newRow("nothing") << "" << World::User << World::Password;
    }

    void keychainAwayAtStart() {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(QString, password);
        WebImportRun run;
        run.remember(QLatin1String(World::User), QLatin1String(World::Password));
        // Has to be set before start(), as the password is read there. The name does not depend on
        // the keychain and is still remembered.
        run.keychain.available = false;
        QVERIFY(run.start());
        QVERIFY(WebWordUnread);
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QVERIFY(saveBox(*w)->isChecked());
        QVERIFY(box(*w, "UPassTxt")->text().isEmpty());
        // A password that is only presumed to exist must not count as a complete account, so
        // opening the window requests no description although "Save" is ticked.
        QVERIFY(!SoapReady);
        QCOMPARE(run.operationsSince(), QStringList());
        if (action == u"type") typeInto(*box(*w, "UPassTxt"), password);
        if (action == u"untick") QVERIFY(click(*saveBox(*w)));
        QVERIFY(TestSupport::triggerItem(*w, QStringLiteral("E&xit")));
        // The keychain comes back after the window has closed and before the restart. The close
        // thus has to cope without it, and what was decided there has to survive into the next
        // run.
        run.keychain.available = true;
        QVERIFY(run.restart());
        QCOMPARE(WebName, name);
        // A typed password wins over the stored one, a cleared "Save" leaves none, and with no
        // action the stored one must not have been overwritten by the empty box.
        QCOMPARE(WebWord, password);
        QVERIFY(!WebWordUnread);
    }

    // A close asked for while the log-in waits for the local address runs
    // once the log-in has returned, in full; so does the main window's.
    void closeDuringTheLocalWait_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close box";
        QTest::newRow("E&xit") << "exit";
        QTest::newRow("the main window's close") << "main";
    }

    void closeDuringTheLocalWait() {
        QFETCH(QString, how);
        WebImportRun run;
        run.dbaseIndex = 1;
        run.service.setFailure(QLatin1String(FakeService::BaseOperation), Failure::Delay, 800);
        FrmImportRR* w = openRemembered(run);
        QVERIFY(w);
        // Becomes null when the window is deleted, which may happen as soon as the events run
        // after the log-in. `w` itself would not show that.
        QPointer<FrmImportRR> guard(w);
        QSignalSpy unloaded(w, &FormBase::Unloaded);
        bool openAfterAsking = false;
        QTimer::singleShot(300, w, [&] {
            if (how == u"close box") w->close();
            else if (how == u"exit") TestSupport::triggerItem(*w, QStringLiteral("E&xit"));
            else run.form()->close();
            // Read right after the request to close: the window must still be shown and not
            // unloaded, because the log-in further up the call stack is still using it.
            openAfterAsking = w->isVisible() && unloaded.isEmpty();
        });
        QVERIFY(click(*w->LogInBtn()));
        QVERIFY(openAfterAsking);
        // The log-in ran to its end before the close.
        QCOMPARE(count(run.operationsSince(), "getCountryList"), 1);
        // Polled, since the postponed close may run only after the click has returned. Exactly one
        // Unloaded is expected, so the close must not run twice.
        QTRY_COMPARE(unloaded.size(), 1);
        QTRY_VERIFY(!guard || !guard->isVisible());
        if (how == u"main") QTRY_VERIFY(!run.form()->isVisible());
        // Only the closes of the import window itself are held to this mark; the row that closes
        // the main window is left out of it.
        QVERIFY(ProfData[0].Changed || how == u"main");
    }

    // An upload does not hold the import window's close: it closes at once.
    void closeDuringAnUpload() {
        WebImportRun run;
        // Written before start(), as the settings are read there. CommPort=1 is the port that is
        // mapped to the simulated scanner below.
        run.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nPro83Cable=3\r\nCommPort=1\r\n");
        QVERIFY(run.start());
        ScannerSim sim;
        QVERIFY(sim.open());
        // No time per byte and the short timings below keep the upload brief; neither changes what
        // is sent.
        sim.setByteTime(std::chrono::nanoseconds(0));
        run.ports.insert(1, sim.slavePath());
        MapOnlyPorts(run.ports);
        run.form()->Link().setTimings(ShortTimings());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QSignalSpy unloaded(w, &FormBase::Unloaded);
        bool closedAtOnce = false;
        bool uploading = false;
        // The close is asked for from inside the upload, at channel 5, when some channels are done
        // and others are still to come. IsSending() is read first to prove that the upload was
        // running at that moment.
        connect(&run.form()->Link(), &Pro83Comm::SendingChnl, w, [&](quint8 n) {
            if (n != 5) return;
            uploading = run.form()->Link().IsSending();
            w->close();
            // Checked in the same call, before control returns to the event loop, so a close that
            // was merely put off would fail here. This is the opposite of the close during a
            // log-in.
            closedAtOnce = !w->isVisible() && unloaded.size() == 1;
        });
        QVERIFY(TestSupport::triggerMenuItem(*run.form(), QStringLiteral("Upload &Current Bank")));
        QVERIFY(uploading);
        QVERIFY(closedAtOnce);
        // The upload goes on to its end after the window has closed: the scanner still receives
        // all 22 frames.
        QCOMPARE(sim.frames().size(), 22);
    }
};

BW_TEST_MAIN_GUI(TestImportLogIn)
#include "tst_importlogin.moc"
