// The five searches through the real import window, offscreen, against the
// fake service (again under the comma locale): the request each sends with
// the area, tag, point, range and unit chosen, what every search does
// first (the search window closed, the tree emptied, the conventional
// frame in place of the trunked one but for a system id), "nothing found"
// for empty and failed answers with the hit copies emptied, and the
// latitude that is no number.

#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/FrmSearchRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportWorldSearches.h"
#include "tests/support/import/SearchWindowRun.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/ServiceFixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

// Compared letter for letter with the message box text, so a change of wording in the window has
// to be made here too.
const QString NoResults = QStringLiteral("No Results Found in Search!!!");
// Steps have the form "kind:text" and are taken in order from the top of the tree, so a state
// comes after its country and a county after its state.
const QStringList Ohio = {"country:United States", "state:Ohio"};
const QStringList Franklin = {"country:United States", "state:Ohio", "county:Franklin"};

using Setup = std::function<bool(FrmSearchRR&)>;

// Opens the search window, sets it up and presses Search of frame
// `button`; false when a step fails or the window stays open.
bool search(FrmImportRR& w, int button, const Setup& setup = {}) {
    // An empty Setup is skipped, which searches with whatever the window shows when it opens. The
    // setup has to run before the click, because the window is expected to be gone afterwards.
    FrmSearchRR* s = openSearch(w);
    if (!s || (setup && !setup(*s))) return false;
    if (!click(*s->StartSearchBtn(button))) return false;
    // Success needs both signs of closing: no search window left under the import window, and its
    // menu item no longer checked.
    return !openWindow<FrmSearchRR>(w) && !w.SearchFreqsMenuItem()->isChecked();
}

// Returns a step to be run later, since the search window does not exist yet when a test lists its
// steps. The box is named by its getter and looked up on the window that search() opens. Clearing
// first means that an empty text really leaves the box empty.
Setup typed(QLineEdit* (FrmSearchRR::*box)() const, const QString& text) {
    return [box, text](FrmSearchRR& s) {
        (s.*box)()->clear();
        typeInto(*(s.*box)(), text);
        return true;
    };
}

// Chooses one button of an option group by its index, counted from 0. The result of the click is
// passed on, so a button that cannot be clicked ends the search as failed.
Setup clicked(QRadioButton* (FrmSearchRR::*option)(int) const, int index) {
    return [option, index](FrmSearchRR& s) { return click(*(s.*option)(index)); };
}

// Chooses a list entry by its text. The step fails when pick() does, so a missing entry is not
// mistaken for a search without results.
Setup picked(QComboBox* (FrmSearchRR::*list)() const, const QString& item) {
    return [list, item](FrmSearchRR& s) { return pick(*(s.*list)(), item); };
}

// Joins steps into one and stops at the first that fails. The order given is the order carried
// out, which matters where a later choice overrides an earlier one, as with metro and tag. The
// list is captured by value because the returned step outlives the argument.
Setup all(const QList<Setup>& setups) {
    return [setups](FrmSearchRR& s) {
        for (const Setup& step : setups)
            if (!step(s)) return false;
        return true;
    };
}

// The parameters of the one request sent since `from`, which must be of
// `operation`: "name=value" in the order sent.
QStringList sentOnce(const WebImportRun& run, int from, const QString& operation) {
    // On a mismatch the operations actually sent are returned, so the caller's QCOMPARE fails and
    // prints them. Past this line exactly one operation was sent, so the last recorded request is
    // the one wanted.
    if (run.operationsSince(from) != QStringList{operation}) return run.operationsSince(from);
    QStringList out;
    for (const RecordedParam& p : run.service.requests.last().params) out << p.name + u'=' + p.value;
    return out;
}

// Reduces the recorded messages to their texts in the order shown, so one comparison checks
// wording, number and order together.
QStringList texts(const RecordingMessages& messages) {
    QStringList out;
    for (const MessageCall& c : messages.calls) out << c.text;
    return out;
}

}  // namespace

// Each test logs in to an import window of its own, notes how many requests were sent so far, and
// runs one search through the search window. It then compares the requests sent after that mark,
// the messages shown, and the hit copies or the tree. Taking the mark after login and tree steps
// keeps their requests out of the comparison.
class TestSearches : public QObject {
    Q_OBJECT

private slots:
    // When the variable is set, the run is meant to happen under a comma locale. Without this
    // check a machine lacking that locale would pass the tests with a decimal point and prove
    // nothing about reading numbers.
    void init() {
        if (!qEnvironmentVariableIsEmpty("BANDWRIGHT_EXPECT_COMMA_LOCALE"))
            QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    // Area 0 is the state, 1 the county and 2 the metro area. With nothing chosen the id sent is
    // 0, and the outcome depends on the answer: one hit for metro 0, none for state 0.
    void frequencySearch_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("metro");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("title");
        QTest::newRow("state") << Ohio << 0 << QString() << QString() << "searchStateFreq"
                               << QStringList{"stid=39", "freq=154.43", "tone="} << 3 << "Search Freqency Results for Ohio";
        QTest::newRow("county, a tone") << Franklin << 1 << QString() << "136.5" << "searchCountyFreq"
                                        << QStringList{"ctid=2100", "freq=154.43", "tone=136.5"} << 1
                                        << "Search Freqency Results for Franklin";
        QTest::newRow("metro") << QStringList{} << 2 << "Columbus" << QString() << "searchMetroFreq"
                               << QStringList{"mid=1", "freq=154.43", "tone="} << 1 << "Search Freqency Results for Columbus";
        QTest::newRow("metro, none chosen") << QStringList{} << 2 << QString() << QString() << "searchMetroFreq"
                                            << QStringList{"mid=0", "freq=154.43", "tone="} << 1
                                            << "Search Freqency Results for ";
        QTest::newRow("state, none chosen") << QStringList{} << 0 << QString() << QString() << "searchStateFreq"
                                            << QStringList{"stid=0", "freq=154.43", "tone="} << 0 << QString();
    }

    // The area chosen, the frequency typed (read with a point whatever the
    // locale) and the tone go to the area's operation; the hits are copied
    // and shown under the area's name, or "nothing found".
    void frequencySearch() {
        QFETCH(QStringList, steps);
        QFETCH(int, area);
        QFETCH(QString, metro);
        QFETCH(QString, tone);
        QFETCH(QString, operation);
        QFETCH(QStringList, params);
        QFETCH(int, hits);
        QFETCH(QString, title);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        // The qualified name is needed because the fetched variable `steps` hides the function of
        // the same name.
        QVERIFY(w && TestSupport::steps(*w, steps));
        // A leftover count of 5 makes the later check for 0 meaningful, as the search itself has
        // to reset it.
        SrchFreqCount = 5;
        QList<Setup> setup = {clicked(&FrmSearchRR::SrchFrqOpt, area), typed(&FrmSearchRR::FreqTxt, "154.43"),
                              typed(&FrmSearchRR::ToneTxt, tone)};
        // With no metro named the list is left alone, which is how the row expecting "mid=0" comes
        // about.
        if (!metro.isEmpty()) setup << picked(&FrmSearchRR::CboMetro, metro);
        // Counted after login and tree steps, so that just the search's own request is looked at.
        const int from = int(run.service.requests.size());
        QVERIFY(search(*w, 0, all(setup)));
        QCOMPARE(sentOnce(run, from, operation), params);
        QCOMPARE(SrchFreqCount, 0);
        QCOMPARE(w->SrchFreqsCnt, hits);
        // The copies keep one blank element after the hits: three hits make a list of four, and no
        // hits a list of one.
        QCOMPARE(w->SrchFreqs.size(), hits + 1);
        if (hits == 0) {
            QCOMPARE(texts(run.messages), QStringList{NoResults});
            QCOMPARE(run.messages.calls[0].icon, MsgIcon::Information);
            QCOMPARE(w->TV1()->Count(), 0);
            // The checks below expect an empty message list and a titled root, neither of which
            // holds when nothing was found.
            return;
        }
        QVERIFY(run.messages.calls.isEmpty());
        QCOMPARE(w->Tv1Tag(), QStringLiteral("SearchFreqs"));
        QCOMPARE(w->TV1()->Node(1).text, title);
        // The root is node 1 and each hit adds one node, so three hits give four nodes.
        QCOMPARE(w->TV1()->Count(), hits + 1);
    }

    // A tag chosen after a metro area names the frequency search's tree.
    void tagNameTitlesTheHits() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // The tag is picked last and so supplies the title, but the request still carries the
        // metro's id. Swapping the two picks would test something else.
        QVERIFY(search(*w, 0,
                       all({clicked(&FrmSearchRR::SrchFrqOpt, 2), picked(&FrmSearchRR::CboMetro, "Columbus"),
                            picked(&FrmSearchRR::CboTags, World::EmsTagName)})));
        QCOMPARE(run.lastParam(QStringLiteral("searchMetroFreq"), QStringLiteral("mid")), QStringLiteral("1"));
        QCOMPARE(w->TV1()->Node(1).text, "Search Freqency Results for " + World::EmsTagName);
    }

    // Scope 0 asks by county and 1 by agency. The tag id stays 3 throughout, so the rows differ in
    // the operation, the area id and the number of hits.
    void tagSearch_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("hits");
        QTest::newRow("county") << Franklin << 0 << "getCountyFreqsByTag" << QStringList{"ctid=2100", "tag=3"} << 3;
        // The two extra steps switch the display type and then choose the system, which gives the
        // request its agency id 601.
        QTest::newRow("agency") << (Franklin + QStringList{"option:2", "system:" + World::FranklinPoliceName}) << 1
                                << "getAgencyFreqsByTag" << QStringList{"aid=601", "tag=3"} << 1;
        // Whatever the service answers for no county is shown.
        QTest::newRow("none chosen") << QStringList{} << 0 << "getCountyFreqsByTag" << QStringList{"ctid=0", "tag=3"} << 3;
        // With just a state chosen there is no agency, so the id sent is 0 and the empty answer
        // leads to the "nothing found" message.
        QTest::newRow("nothing found") << Ohio << 1 << "getAgencyFreqsByTag" << QStringList{"aid=0", "tag=3"} << 0;
    }

    void tagSearch() {
        QFETCH(QStringList, steps);
        QFETCH(int, scope);
        QFETCH(QString, operation);
        QFETCH(QStringList, params);
        QFETCH(int, hits);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        // Qualified for the same reason as in frequencySearch: the fetched list `steps` hides the
        // function.
        QVERIFY(w && TestSupport::steps(*w, steps));
        const int from = int(run.service.requests.size());
        QVERIFY(search(*w, 1, all({clicked(&FrmSearchRR::TagOpt, scope), picked(&FrmSearchRR::CboTags, World::EmsTagName)})));
        QCOMPARE(sentOnce(run, from, operation), params);
        QCOMPARE(w->TagFreqsCnt, hits);
        // A search with hits shows them below a root node, while one without hits leaves no node
        // at all, not even the root.
        QCOMPARE(w->TV1()->Count(), hits ? hits + 1 : 0);
        QCOMPARE(texts(run.messages), hits ? QStringList() : QStringList{NoResults});
        if (hits) QCOMPARE(w->TV1()->Node(1).text, "Search Tag Freqency Results for " + World::EmsTagName);
    }

    // The range is sent as the option's index plus one, so index 2 becomes "range=3". Units 0, 1
    // and 2 are sent as m, n and k.
    void callSignArea_data() {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("found");
        QTest::newRow("the zip code's point, statute miles") << "39.9612" << "-82.9988" << 0 << 0
                                                             << QStringList{"lat=39.9612", "lon=-82.9988", "range=1", "unit=m"} << 2;
        // An empty box counts as 0 and is sent; it is not treated as an error.
        QTest::newRow("empty boxes, nautical miles") << "" << "" << 1 << 1
                                                     << QStringList{"lat=0", "lon=0", "range=2", "unit=n"} << 2;
        // A leading plus is dropped and a missing leading zero is filled in: "+40.5" is sent as
        // 40.5 and "-.5" as -0.5.
        QTest::newRow("signs and points, kilometres") << "+40.5" << "-.5" << 1 << 2
                                                      << QStringList{"lat=40.5", "lon=-0.5", "range=2", "unit=k"} << 2;
        QTest::newRow("none near") << "40." << "-83" << 2 << 0 << QStringList{"lat=40", "lon=-83", "range=3", "unit=m"} << 0;
    }

    // The point typed (read with a point under any locale), the range and
    // the unit; an answer without call signs shows the root alone.
    void callSignArea() {
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(int, range);
        QFETCH(int, unit);
        QFETCH(QStringList, params);
        QFETCH(int, found);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        const int from = int(run.service.requests.size());
        QVERIFY(search(*w, 2,
                       all({typed(&FrmSearchRR::LatTxt, lat), typed(&FrmSearchRR::LonTxt, lon),
                            clicked(&FrmSearchRR::DistOpt, range), clicked(&FrmSearchRR::RangeOpt, unit)})));
        QCOMPARE(sentOnce(run, from, QStringLiteral("fccGetProxCallsigns")), params);
        // Holds for the row without call signs too: unlike the frequency and tag searches, this
        // one shows no "nothing found" message.
        QVERIFY(run.messages.calls.isEmpty());
        QCOMPARE(w->Tv1Tag(), QStringLiteral("CallSigns"));
        QCOMPARE(w->TV1()->Count(), found + 1);
        QCOMPARE(w->TV1()->Node(1).text, QStringLiteral("Search CallSigns In Area"));
    }

    // The third row expects the latitude box to be named whatever the lone point in the longitude
    // box is read as, so the latitude must be dealt with first.
    void notANumber_data() {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("named");
        QTest::newRow("a lone minus") << "-" << "-83" << "LatTxt holds \"-\"";
        QTest::newRow("two signs") << "40" << "+-83" << "LonTxt holds \"+-83\"";
        QTest::newRow("two points") << "40.1.2" << "." << "LatTxt holds \"40.1.2\"";
    }

    // A latitude or longitude that is no number: one report naming the box
    // and its text, nothing sent, no "nothing found".
    void notANumber() {
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QString, named);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        const int from = int(run.service.requests.size());
        // search() must still succeed, which means that the search window closes even though the
        // text cannot be read.
        QVERIFY(search(*w, 2, all({typed(&FrmSearchRR::LatTxt, lat), typed(&FrmSearchRR::LonTxt, lon)})));
        QCOMPARE(run.operationsSince(from), QStringList());
        QCOMPARE(ReportedLocations(run.messages), QStringList{"FrmImportRR -> StartFreqsByCallSign"});
        // Together with the line above, this rules out a "nothing found" message following the
        // report.
        QCOMPARE(run.messages.calls.size(), 1);
        QVERIFY2(run.messages.calls[0].text.contains(named), qPrintable(run.messages.calls[0].text));
        QVERIFY(run.messages.calls[0].text.contains(QStringLiteral("Error Number: 13")));
    }

    // Button 3 searches for a call sign and 4 for a system id. Rows with 0 nodes stand for unknown
    // entries and carry no tag, as there is no tree to name.
    void licenceAndSystemId_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("nodes");
        QTest::newRow("a licence") << 3 << "kqa123" << "fccGetCallsign" << "CallSignDetails" << 6;
        QTest::newRow("an unknown call sign") << 3 << "ZZ9" << "fccGetCallsign" << QString() << 0;
        QTest::newRow("a system id") << 4 << "1a2b" << "getTrsBySysid" << "SysIdDetails" << 13;
        QTest::newRow("an unknown system id") << 4 << "FFFF" << "getTrsBySysid" << QString() << 0;
    }

    void licenceAndSystemId() {
        QFETCH(int, button);
        QFETCH(QString, text);
        QFETCH(QString, operation);
        QFETCH(QString, tag);
        QFETCH(int, nodes);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        const int from = int(run.service.requests.size());
        // The button decides which box is filled, so button number and box have to be kept in
        // step.
        QVERIFY(search(*w, button, typed(button == 3 ? &FrmSearchRR::CallSignTxt : &FrmSearchRR::SysIdTxt, text)));
        const QString param = button == 3 ? QStringLiteral("callsign=") : QStringLiteral("sysid=");
        // The text is sent in upper case: "kqa123" goes out as "KQA123" and "1a2b" as "1A2B".
        QCOMPARE(sentOnce(run, from, operation), QStringList{param + text.toUpper()});
        QCOMPARE(w->TV1()->Count(), nodes);
        QCOMPARE(texts(run.messages), nodes ? QStringList() : QStringList{NoResults});
        // Checked just for answers that fill the tree; the rows without nodes say nothing about
        // the tag.
        if (nodes) QCOMPARE(w->Tv1Tag(), tag);
    }

    // Two kinds of search times four outcomes give eight rows. A server fault is reported from a
    // different place than an HTML page or a dropped connection, and a valid but empty answer is
    // not reported at all. The report texts are beginnings, not whole locations.
    void failedSearchAfterAGoodOne_data() {
        QTest::addColumn<bool>("tags");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("report");
        for (const bool tags : {false, true}) {
            const QString op = tags ? QStringLiteral("getCountyFreqsByTag") : QStringLiteral("searchStateFreq");
            const char* kind = tags ? "tags: " : "frequencies: ";
            QTest::addRow("%sfault", kind) << tags << int(Failure::Fault500) << "ModSoap -> SetHTTP - " + op;
            QTest::addRow("%sHTML page", kind) << tags << int(Failure::HtmlPage) << "RRSoap - " + op;
            QTest::addRow("%sdropped", kind) << tags << int(Failure::Drop) << "RRSoap - " + op;
            QTest::addRow("%sempty answer", kind) << tags << int(Failure::None) << QString();
        }
    }

    // A search that fails after one of its kind found hits: the reader's
    // report, "nothing found", no hits kept and none counted.
    void failedSearchAfterAGoodOne() {
        QFETCH(bool, tags);
        QFETCH(int, failure);
        QFETCH(QString, report);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        // One path serves both kinds: the state above the county supplies the id for the frequency
        // search, and the county itself the id for the tag search.
        QVERIFY(w && steps(*w, Franklin));
        // The frequency search needs no setup here; search() skips the empty Setup.
        const Setup setup = tags ? picked(&FrmSearchRR::CboTags, World::EmsTagName) : Setup();
        const int button = tags ? 1 : 0;
        // These are references, so after the second search they show the new values and not those
        // from the first.
        const std::int16_t& copied = tags ? w->TagFreqsCnt : w->SrchFreqsCnt;
        const std::int16_t& counter = tags ? TagFreqCount : SrchFreqCount;
        QVERIFY(search(*w, button, setup));
        QCOMPARE(copied, 3);
        // Ticking this node raises the counter to 3, the number of hits found. Without it the
        // counter might already be 0, and the check at the end would not show that the failed
        // search resets it.
        QVERIFY(tick(*w->TV1(), QStringLiteral("c1")));
        QCOMPARE(counter, 3);

        const QString operation = tags ? QStringLiteral("getCountyFreqsByTag") : QStringLiteral("searchStateFreq");
        // The empty answer is a proper list response without entries, tied to the one parameter
        // value this search sends. The other failures apply to the whole operation. Both have to
        // be set after the good search, or that one would fail already.
        if (failure == int(Failure::None))
            run.service.setUtf8AnswerFor(operation, tags ? QStringLiteral("tag") : QStringLiteral("stid"),
                                         QString::number(tags ? World::EmsTag : World::Ohio),
                                         AnswerXml::ListResponse(operation, "Freq", {}));
        else
            run.service.setFailure(operation, Failure(failure));
        QVERIFY(search(*w, button, setup));
        const QStringList reported = ReportedLocations(run.messages);
        QCOMPARE(reported.size(), report.isEmpty() ? 0 : 1);
        // Compared by its beginning, since the location may go on after the operation's name.
        if (!report.isEmpty()) QVERIFY2(reported[0].startsWith(report), qPrintable(reported[0]));
        // The "nothing found" message comes last, after the reader's report if there is one.
        QCOMPARE(run.messages.calls.last().text, NoResults);
        QCOMPARE(copied, 0);
        // The single element left is the blank one kept after the hits, and it must not count as
        // ticked.
        if (tags) QVERIFY(w->TagFreqs.size() == 1 && !w->TagFreqs[0].Selected);
        else QVERIFY(w->SrchFreqs.size() == 1 && !w->SrchFreqs[0].Selected);
        QCOMPARE(counter, 0);
        QCOMPARE(w->TV1()->Count(), 0);
    }

    // The import window's close asked for while a search waits for the
    // service runs once the search has shown its answer.
    void closeDuringASearch() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Ohio));
        // The answer takes 800 ms and the close is asked for after 300 ms, so the request falls
        // well inside the wait. Bringing the two times close together would make the test depend
        // on the machine's speed.
        run.service.setFailure(QStringLiteral("searchStateFreq"), Failure::Delay, 800);
        QSignalSpy unloaded(w, &FormBase::Unloaded);
        // Starts as false, so a timer that never fires before the search returns fails the test as
        // well.
        bool openAfterAsking = false;
        int nodesAtTheClose = -1;
        // The tree is counted at the moment the window unloads, because a count taken later would
        // not show whether the answer came before the close.
        connect(w, &FormBase::Unloaded, this, [&] { nodesAtTheClose = w->TV1()->Count(); });
        // Fires while the click below is still waiting for the service. The lambda records that
        // close() has returned with the window still visible and no Unloaded signal sent, which
        // means that the close was put off.
        QTimer::singleShot(300, w, [&] {
            w->close();
            openAfterAsking = w->isVisible() && unloaded.isEmpty();
        });
        FrmSearchRR* s = openSearch(*w);
        QVERIFY(s && click(*s->StartSearchBtn(0)));
        QVERIFY(openAfterAsking);
        // The put-off close may need another turn of the event loop, so the signal is waited for
        // and not expected at once.
        QTRY_COMPARE(unloaded.size(), 1);
        // The root and the three hits for Ohio: the answer was fully shown before the window went.
        QCOMPARE(nodesAtTheClose, 4);
    }

    // The third column says whether the trunked layout stays. It is true just for the system id,
    // whose answer describes trunked systems.
    void layout_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("trunkedKept");
        QTest::newRow("a frequency search") << 0 << "154.43" << false;
        QTest::newRow("a licence") << 3 << World::FullLicence << false;
        QTest::newRow("a system id") << 4 << World::KnownSysid << true;
    }

    // In the trunked display type, a search shows "Trunking" off and the
    // conventional frame over the tall tree; a system id keeps both.
    void layout() {
        QFETCH(int, button);
        QFETCH(QString, text);
        QFETCH(bool, trunkedKept);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        // Option 0 and a trunked system bring the window into the trunked layout, the starting
        // point from which the change is measured.
        QVERIFY(w && steps(*w, Franklin + QStringList{"option:0", "system:Columbus TRS"}));
        auto* trunking = w->findChild<QRadioButton*>(QStringLiteral("TypeOpt_0"));
        auto* trunkFrame = w->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        auto* convFrame = w->findChild<QGroupBox*>(QStringLiteral("Frame2"));
        // Taken before the search, as the tree may be resized by it. The later comparison asks
        // whether the height is still this one.
        const int shortTree = w->TV1()->height();
        QVERIFY(trunking->isChecked() && trunkFrame->isVisible());
        // A pointer to the getter and not to the box, because the search window is opened only
        // inside search().
        QLineEdit* (FrmSearchRR::*box)() const =
            button == 0 ? &FrmSearchRR::FreqTxt : button == 3 ? &FrmSearchRR::CallSignTxt : &FrmSearchRR::SysIdTxt;
        QVERIFY(search(*w, button, typed(box, text)));
        // Makes sure the search really found something; a layout left by a failed search would
        // prove less.
        QVERIFY(w->TV1()->Count() > 0);
        QCOMPARE(trunking->isChecked(), trunkedKept);
        QCOMPARE(trunkFrame->isVisible(), trunkedKept);
        // The two frames take turns, so the conventional one must be hidden exactly when the
        // trunked one is kept.
        QCOMPARE(convFrame->isVisible(), !trunkedKept);
        QCOMPARE(w->TV1()->height() == shortTree, trunkedKept);
        // The display type stays 0 even where its option button is no longer checked, so the
        // button's state must not be used to tell the type.
        QCOMPARE(w->TypeIndex(), 0);
        QVERIFY(run.messages.calls.isEmpty());
    }
};

// Needs the GUI variant of the test main, as the tests work with real windows. The class is
// declared in a .cpp, so its moc file is included below it.
BW_TEST_MAIN_GUI(TestSearches)
#include "tst_searches.moc"
