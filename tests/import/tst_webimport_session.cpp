// The web import's settings and files across runs, each scenario on a data
// folder that a first run saved: a new service location saved and used
// by the log-in and the next run; the account remembered by "Save" (the
// name in the settings store, the password in the keychain alone); the
// last exchange saved as an XML file, loaded back and viewed, with no
// secret in it; a county whose answer was dropped, picked again.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmDBaseLoc.h"
#include "import/FrmImportRR.h"
#include "import/FrmViewXml.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportRuns.h"
#include "tests/support/import/ImportScenarios.h"
#include "tests/support/webservice/ServiceFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTreeView>

using namespace TestSupport;
using namespace TestSupport::ImportRuns;
using namespace TestSupport::Scenarios;
namespace World = TestSupport::ImportWorld;

namespace {

const QString Password = QLatin1String(World::Password);
// A request whose connection closes without an answer is sent once more
// (by Qt): dropped twice, it gets no answer.
constexpr int DroppedTwice = 2;
QString settingsStoreFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Bandwright"))
        .fileName();
}

QLineEdit* box(const FrmImportRR& w, const char* name) { return w.findChild<QLineEdit*>(QLatin1String(name)); }
QCheckBox* saveBox(const FrmImportRR& w) { return w.findChild<QCheckBox*>(QStringLiteral("RemberMeChk")); }
QComboBox* countries(const FrmImportRR& w) { return w.findChild<QComboBox*>(QStringLiteral("CboCountry")); }

// The key's value in the INI text, "" when it is missing.
QString iniValue(const QByteArray& ini, const QString& key) {
    for (const QString& line : QString::fromUtf8(ini).split(QStringLiteral("\r\n")))
        if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    return {};
}

// The texts of the viewer's tree, its top rows and, once opened, their
// children, in order.
QStringList viewerTexts(FrmViewXml& viewer) {
    const QAbstractItemModel& tree = viewer.Tree();
    QStringList out;
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
        for (int r = 0; r < tree.rowCount(parent); ++r) {
            const QModelIndex at = tree.index(r, 0, parent);
            out << at.data().toString();
            if (depth < 6) {
                viewer.TV1()->expand(at);
                walk(at, depth + 1);
            }
        }
    };
    walk({}, 0);
    return out;
}

}  // namespace

class TestWebImportSession : public QObject {
    Q_OBJECT

private slots:
    // "&Database Address": "Local Address", "Latest" and the fake under a
    // second path, saved. The import window starts over: the hits ticked
    // at the old address can no longer be imported. The log-in reaches the
    // new address only, finds it answering ("UnKnown" as the expiry) and
    // lists each country once; the close writes the location, and the next
    // run logs in there again with the description it cached.
    void newLocationAcrossRuns() {
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, {"country:United States", "state:Ohio"}));
        QVERIFY(searchStateFrequencies(*w, QStringLiteral("154.43")));
        QVERIFY(tick(*w->TV1(), QStringLiteral("c1")));
        QVERIFY(importButton(*w, 1)->isEnabled());
        const QString second = run.service.baseUrl(QStringLiteral("/second/"));
        FrmDBaseLoc* loc = openByItem<FrmDBaseLoc>(*w, QStringLiteral("&Database Address"));
        QVERIFY(loc);
        QVERIFY(click(*loc->LocationOpt(FrmDBaseLoc::LocationLocal)));
        QVERIFY(click(*loc->RRVerOpt(FrmDBaseLoc::Latest)));
        typeInto(*loc->LocalTxt(), second, false, true);
        int from = int(run.service.requests.size());
        QVERIFY(click(*loc->CmndBtn(0)));
        QVERIFY(!openWindow<FrmDBaseLoc>(*w));
        QCOMPARE(countries(*w)->count(), 0);
        QCOMPARE(w->TV1()->Count(), 0);
        QCOMPARE(w->Tv1Tag(), QStringLiteral("*"));
        QVERIFY(!importButton(*w, 0)->isEnabled() && !importButton(*w, 1)->isEnabled());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("FrqChanLbl"))->text(), QString());

        const auto logInThere = [&](FrmImportRR& window, int since) {
            QVERIFY(click(*window.LogInBtn()));
            QVERIFY(window.LoggedIn());
            QCOMPARE(window.Label2(12)->text(), QStringLiteral("UnKnown"));
            const QStringList operations = run.operationsSince(since);
            QVERIFY2(operations.contains(QStringLiteral("base")) && operations.contains(QStringLiteral("getCountryList")),
                     qPrintable(operations.join(u',')));
            QVERIFY(!operations.contains(QStringLiteral("getUserData")));
            for (int i = since; i < run.service.requests.size(); ++i)
                QVERIFY2(run.service.requests[i].path.startsWith(QLatin1String("/second/")),
                         qPrintable(run.service.requests[i].path));
            QCOMPARE(items(*countries(window)),
                     (QStringList{FrmImportRR::SelectItem(), "United States", "Canada", World::NoStatesName}));
        };
        logInThere(*w, from);
        QVERIFY(run.operationsSince(from).contains(QStringLiteral("wsdl")));
        QVERIFY(run.messages.calls.isEmpty());
        QVERIFY(triggerItem(*w, QStringLiteral("E&xit")));
        QVERIFY(run.close());

        const QByteArray ini = run.folder.read(QStringLiteral("Main.ini"));
        QCOMPARE(iniValue(ini, QStringLiteral("DBaseIndex")), QStringLiteral("1"));
        QCOMPARE(iniValue(ini, QStringLiteral("DBaseVersion")), QStringLiteral("999"));
        QCOMPARE(iniValue(ini, QStringLiteral("DBaseLocUsr")), second);
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Local999.wsdl"))));

        // The next run: the settings as the close wrote them.
        run.beforeStart = nullptr;
        QVERIFY(run.restart());
        QCOMPARE(DBaseUrl, second);
        from = int(run.service.requests.size());
        w = run.openImport();
        QVERIFY(w);
        logInThere(*w, from);
        QVERIFY(!run.operationsSince(from).contains(QStringLiteral("wsdl")));
    }

    // "Save" ticked: the next run has the account, the name from the
    // settings store and the password from the keychain, and no file holds
    // the password. Cleared: neither is kept.
    void accountRemembered_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("\"Save\" ticked") << true;
        QTest::newRow("\"Save\" cleared") << false;
    }

    void accountRemembered() {
        QFETCH(bool, save);
        WebImportRun run;
        QVERIFY(run.startWithFiles());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QVERIFY(!saveBox(*w)->isChecked());
        typeInto(*box(*w, "UNameTxt"), QLatin1String(World::User));
        typeInto(*box(*w, "UPassTxt"), Password);
        if (save) QVERIFY(click(*saveBox(*w)));
        QVERIFY(click(*w->LogInBtn()));
        QVERIFY(w->LoggedIn());
        QVERIFY(triggerItem(*w, QStringLiteral("E&xit")));
        QVERIFY(run.close());

        QFile store(settingsStoreFile());
        QVERIFY(store.open(QIODevice::ReadOnly));
        const QByteArray stored = store.readAll();
        QCOMPARE(stored.contains("WebName=" + QByteArray(World::User)), save);
        QCOMPARE(run.keychain.secrets.value(QStringLiteral("WebWord")), save ? Password : QString());
        QCOMPARE(filesWithSecrets(QDir::homePath() + QStringLiteral("/..")), QStringList());
        QCOMPARE(filesWithSecrets(run.folder.path()), QStringList());

        QVERIFY(run.restart());
        w = run.openImport();
        QVERIFY(w);
        QCOMPARE(saveBox(*w)->isChecked(), save);
        QCOMPARE(box(*w, "UNameTxt")->text(), save ? QLatin1String(World::User) : QString());
        QCOMPARE(box(*w, "UPassTxt")->text(), save ? Password : QString());
        QCOMPARE(box(*w, "UPassTxt")->echoMode(), QLineEdit::Password);
    }

    // The last exchange saved, loaded back and viewed: CR LF line ends and
    // no password or application key, plain or escaped, whether it is the
    // log-in's last answer or a request that got none (which carries the
    // account's block).
    void lastExchangeAsAFile_data() {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("element");
        QTest::newRow("after the log-in") << false << "ns1:getCountryListResponse";
        QTest::newRow("after a request without an answer") << true << "authInfo";
    }

    void lastExchangeAsAFile() {
        QFETCH(bool, dropped);
        QFETCH(QString, element);
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w);
        if (dropped) {
            run.service.setFailure(QStringLiteral("getCountryInfo"), Failure::Drop, 0, DroppedTwice);
            QVERIFY(pick(*countries(*w), QStringLiteral("United States")));
            QCOMPARE(ReportedLocations(run.messages).size(), 1);
        }
        const QString path = run.folder.file(QStringLiteral("Exchange.xml"));
        run.files.chooseNext(path);
        QVERIFY(triggerItem(*w, QStringLiteral("&Save XML File")));
        const QByteArray saved = run.folder.read(QStringLiteral("Exchange.xml"));
        QVERIFY(saved.endsWith("\r\n"));
        QCOMPARE(saved.count('\n'), saved.count("\r\n"));
        QVERIFY(saved.contains(element.toUtf8()));
        QCOMPARE(filesWithSecrets(run.folder.path()), QStringList());

        LastXml.clear();
        run.files.chooseNext(path);
        QVERIFY(triggerItem(*w, QStringLiteral("&Load XML File")));
        QCOMPARE(LastXml, QString::fromUtf8(saved).remove(QStringLiteral("\r\n")));
        QVERIFY(triggerItem(*w, QStringLiteral("Vie&w XML File")));
        FrmViewXml* viewer = openWindow<FrmViewXml>(*w);
        QVERIFY(viewer);
        const QStringList shown = viewerTexts(*viewer);
        QCOMPARE(shown.mid(0, 1), QStringList{"xml"});
        QVERIFY(shown.contains(QStringLiteral("SOAP-ENV:Envelope")));
        QVERIFY2(shown.contains(element), qPrintable(shown.join(u'|')));
        for (const QString& text : shown)
            for (const QByteArray& secret : Secrets()) QVERIFY2(!text.contains(QString::fromUtf8(secret)), qPrintable(text));
        QVERIFY(run.messages.calls.size() == (dropped ? 1 : 0));
    }

    // A county whose answer was dropped: one report, nothing shown for it;
    // picked again, its tree fills, and imports under its own name.
    void droppedCountyPickedAgain() {
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, {"country:United States", "state:Ohio", "county:" + World::KnoxName}));
        run.service.setFailure(QStringLiteral("getCountyInfo"), Failure::Drop, 0, DroppedTwice);
        QVERIFY(step(*w, QStringLiteral("county:Franklin")));
        QCOMPARE(ReportedLocations(run.messages), QStringList{"RRSoap - getCountyInfo"});
        QCOMPARE(w->TV1()->Count(), 0);
        QVERIFY(!w->findChild<QRadioButton*>(QStringLiteral("TypeOpt_0"))->isEnabled());
        QCOMPARE(w->CboSystem()->count(), 0);

        QVERIFY(step(*w, QStringLiteral("county:Franklin")));
        QCOMPARE(ReportedLocations(run.messages).size(), 1);
        QCOMPARE(w->Tv1Tag(), QStringLiteral("StateConv"));
        QCOMPARE(w->TV1()->Node(1).text, QStringLiteral("Columbus"));
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("FipsLbl"))->text() == QStringLiteral("039049"));
        const QStringList before = bankLines(run);
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1d1"}, 1, MsgResult::No);
        QVERIFY(v);
        QCOMPARE(bank().ImportName, QStringLiteral("Franklin-Conventional"));
        QVERIFY(click(*v->FinishBtn()));
        QVERIFY(run.close());
        QCOMPARE(bankLines(run).value(0), QStringLiteral("154.430000,Columbus-Fire-Fire Dispatch,") + flagsOf(before[0]));
        QCOMPARE(bankLines(run).mid(1), before.mid(1));
    }
};

BW_TEST_MAIN_GUI(TestWebImportSession)
#include "tst_webimport_session.moc"
