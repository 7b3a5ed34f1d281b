// The cascade's answer trees through the real import window, offscreen,
// filled from the fake service: every node's key and line (again under the
// comma locale), the trunked system's panel and band-plan list, the
// requests each tree sends, and the trees a failing request or an odd
// mode leaves.

#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportWorldTrees.h"
#include "tests/support/import/SearchWindowRun.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/ServiceFixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

// A decimal text as the system writes it.
QString dec(QString text) { return text.replace(u'.', QLocale::system().decimalPoint()); }

// Joins the first three columns of the top-level items with bars, so a band-plan row reads as one
// string, such as 866.0000|-45|25. A list without rows gives an empty QStringList, which is what
// the fleet-map cases expect.
QStringList rows(const QTreeWidget& list) {
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list.topLevelItem(i);
        out << row->text(0) + u'|' + row->text(1) + u'|' + row->text(2);
    }
    return out;
}

// The position in the result is the label's index, so the expected lists in panels_data must keep
// this order: 3 is the fleet map, 5 the system id, 6 the site count, 7 the talkgroup count.
QStringList panel(const FrmImportRR& w) {
    QStringList out;
    for (int i = 0; i < 12; ++i) out << w.Label2(i)->text();
    return out;
}

// Steps are written as kind:choice and run in list order, from country down. Franklin copies Us
// and Ohio, so it has to be defined after them.
const QString Us = QStringLiteral("country:United States"), Ohio = QStringLiteral("state:Ohio");
const QStringList Franklin = {Us, Ohio, QStringLiteral("county:Franklin")};

// Rows stand in tree order, and the numbers in a key start again at 1 under each parent. A call
// sign too long for its column, as in c1s2d1, pushes the description right and is not cut. Other
// tests use positions in this list: failedRequests removes rows 6 and 7, and modeBeyond16Bits
// takes the first 10, so a row added or moved here changes those too.
const Lines ConventionalLines = {
    {"c1", "Columbus"},
    {"c1s1", "Fire"},
    {"c1s1d1", " 154.430000  FM    Class: B     CT: CSQ       FCC:KQA123   Fire Dispatch"},
    {"c1s1d2", " 453.250000  AM    Class: BM    CT: 136.5 PL  FCC:WQX4567  Fireground <b>2</b>"},
    {"c1s1d3", " 000.000000  FM    Class:       CT: NA        FCC:         Old"},
    {"c1s2", "Police <b>"},
    {"c1s2d1", " 460.125000  FM    Class: R     CT:      csq  FCC:WPLONGCALL1  Police Dispatch"},
    {"c1s2d2", " 460.200000  FM    Class: F     CT:           FCC:KB1      Police Tac"},
    {"c2", "Franklin County"},
    {"c2s1", "EMS"},
    {"c2s1d1", " 155.340000  FM    Class: M     CT:     D023  FCC:KZZ9     EMS"},
    {"c2s2", "Empty"},
};

// Built on call because dec() asks for the system's decimal point. Only fractional coordinates
// follow the locale; frequencies are expected with a point under a comma locale too. Ids are
// right-aligned to five characters and alpha tags centred in twelve, the odd space going left: PD
// DISP has 7, so 3 spaces before and 2 after. Longer texts stay whole. The heading counts 7
// talkgroups though 6 are listed, because one record in the Police answer is counted but not
// shown.
Lines columbusLines() {
    Lines out = {
        {"c1", "Sites: 10"},
        {"c1s1", "Site #: 01  Channels: 03  Lat:" + dec("39.9612") + "  Lon:" + dec("-82.9988") +
                     "  FCC: WQAB123  Nbrs:2, 3  Desc:Downtown  Note:Main <b>site</b>  Zn:1 > North  S+  R+"},
        {"c1s1d1", "LCN: 1  Frequency:  851.012500  d"},
        {"c1s1d2", "LCN: 2  Frequency:  851.262500  "},
        {"c1s1d3", "LCN: 3  Frequency:  852.012500  a"},
        {"c1s2", "Site #: 02  Channels: 02  Lat:" + dec("40.05") + "  Lon:" + dec("-83.1") + "  FCC: ?????    Desc:Westside"},
        {"c1s2d1", "LCN: 4  Frequency:  853.000000  "},
        {"c1s2d2", "LCN: 5  Frequency:  853.500000  "},
        {"c1s3", "Site #: 03  Channels: 02  Lat:40  Lon:-83  FCC: KNGH987  Desc:Eastside"},
        {"c1s3d1", "LCN: 6  Frequency:  854.012500  "},
        {"c1s3d2", "LCN: 7  Frequency:  854.512500  "},
        {"c1s4", "Site #: 04  Channels: 01  Lat:40  Lon:-83  FCC: WQZ004   Desc:Site 4"},
        {"c1s4d1", "LCN: 14  Frequency:  855.512500  "},
        {"c1s5", "Site #: 05  Channels: 01  Lat:40  Lon:-83  FCC: WQZ005   Desc:Site 5"},
        {"c1s5d1", "LCN: 15  Frequency:  855.012500  "},
        {"c1s6", "Site #: 06  Channels: 01  Lat:40  Lon:-83  FCC: WQZ006   Desc:Site 6"},
        {"c1s6d1", "LCN: 16  Frequency:  855.512500  "},
        {"c1s7", "Site #: 07  Channels: 01  Lat:40  Lon:-83  FCC: WQZ007   Desc:Site 7"},
        {"c1s7d1", "LCN: 17  Frequency:  855.012500  "},
        {"c1s8", "Site #: 08  Channels: 01  Lat:40  Lon:-83  FCC: WQZ008   Desc:Site 8"},
        {"c1s8d1", "LCN: 18  Frequency:  855.512500  "},
        {"c1s9", "Site #: 09  Channels: 01  Lat:40  Lon:-83  FCC: WQZ009   Desc:Site 9"},
        {"c1s9d1", "LCN: 19  Frequency:  855.012500  "},
        {"c1s10", "Site #: 10  Channels: 01  Lat:40  Lon:-83  FCC: WQZ0010  Desc:Site 10"},
        {"c1s10d1", "LCN: 20  Frequency:  855.512500  "},
        {"c2", "TalkGroups: 7"},
        {"c2s1", "Police"},
        {"c2s1d1", "ID:  1001  [   PD DISP  ]  Police Dispatch"},
        {"c2s1d2", "ID:  1002  [ -Notknown- ]  Police <b>Tac</b>"},
        {"c2s1d3", "ID:  1003  [A VERY LONG ALPHA]  Long alpha"},
        {"c2s2", "Fire"},
        {"c2s2d1", "ID:  2001  [     FD     ]  Fire Dispatch"},
        {"c2s2d2", "ID: 123456  [FIREGROUND 2]  Fireground"},
        {"c2s3", "All"},
        {"c2s3d1", "ID:  3001  [  ALL CALL  ]  All call"},
    };
    return out;
}

}  // namespace

// Each test that opens the window makes its own WebImportRun, and prepared answers or failures go
// into its service before the log-in, so that they are in place when the steps send their
// requests.
class TestAnswerTrees : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and data row, and skips the function if it
    // fails. With the variable set, a system that does not really use a comma fails here;
    // otherwise the comma run would quietly repeat the point run and prove nothing.
    void init() {
        if (!qEnvironmentVariableIsEmpty("BANDWRIGHT_EXPECT_COMMA_LOCALE"))
            QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    void trees_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<Lines>("expected");
        // No option step is needed: choosing the county alone already builds the conventional
        // tree.
        QTest::newRow("a county's conventional frequencies") << Franklin << "StateConv" << ConventionalLines;
        QTest::newRow("an agency's frequencies")
            << (Franklin + QStringList{"option:2", "system:" + World::FranklinPoliceName}) << "CountyAgency"
            << Lines{{"c1", "Police"},
                     {"c1s1", "Dispatch"},
                     {"c1s1d1", " 460.050000  FM    Class: RM    CT: 151.4 PL  FCC:KPD1     Dispatch North"},
                     {"c1s1d2", " 460.075000  FM    Class: RM    CT: 151.4 PL  FCC:KPD1     Dispatch South"},
                     {"c1s2", "Tactical"},
                     {"c1s2d1", " 460.300000  AM    Class: M     CT: CSQ       FCC:KPD2     Tac 1"}};
        // With no lines expected, the tag is what shows that the agency was handled and that the
        // empty tree is its result.
        QTest::newRow("an agency without categories")
            << QStringList{Us, Ohio, "system:Ohio State Highway Patrol"} << "CountyAgency" << Lines{};
        QTest::newRow("a trunked system") << (Franklin + QStringList{"option:0", "system:Columbus TRS"}) << "CountyTrs"
                                          << columbusLines();
        // A system without talkgroups gets no c2 node at all, rather than one saying TalkGroups:
        // 0. An absent licence shows as five question marks.
        QTest::newRow("sites without licences, no talkgroups")
            << QStringList{Us, "state:District of Columbia", "option:0", "system:" + World::ColumbiaSystemName} << "CountyTrs"
            << Lines{{"c1", "Sites: 2"},
                     {"c1s1", "Site #: 01  Channels: 01  Lat:40  Lon:-83  FCC: ?????    Desc:Capitol"},
                     {"c1s1d1", "LCN: 1  Frequency:  866.037500  d"},
                     {"c1s2", "Site #: 02  Channels: 01  Lat:40  Lon:-83  FCC: ?????    Desc:Navy Yard"},
                     {"c1s2d1", "LCN: 2  Frequency:  866.537500  "}};
        // The talkgroup branch keeps the key c2 although there is no c1, so code that looks nodes
        // up by key need not know whether sites exist.
        QTest::newRow("Type I: subfleets as ids, no sites")
            << QStringList{Us, Ohio, "county:" + World::KnoxName, "system:Knox Type I"} << "CountyTrs"
            << Lines{{"c2", "TalkGroups: 2"},
                     {"c2s1", "Fleet"},
                     {"c2s1d1", "ID: 100-01  [   FLEET 1  ]  Fleet one"},
                     {"c2s1d2", "ID:   2-3  [ -Notknown- ]  Fleet two"}};
        QTest::newRow("nothing at all") << QStringList{Us, Ohio, "county:" + World::KnoxName, "system:Knox Odd"} << "CountyTrs"
                                        << Lines{};
    }

    void trees() {
        QFETCH(QStringList, steps);
        QFETCH(QString, tag);
        QFETCH(Lines, expected);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // Qualified because the fetched variable named steps hides the function of the same name.
        QVERIFY(TestSupport::steps(*w, steps));
        QCOMPARE(w->Tv1Tag(), tag);
        const Lines got = lines(*w->TV1());
        // Rows are compared before the sizes, so a failure shows the first row that differs
        // instead of two counts. The loop stops at the shorter list to stay in range; a tree that
        // is merely too short or too long is caught by the size check after it.
        for (int i = 0; i < std::min(got.size(), expected.size()); ++i) QCOMPARE(got[i], expected[i]);
        QCOMPARE(got.size(), expected.size());
        QVERIFY(run.messages.calls.isEmpty());
        // Lines line up in a font of fixed pitch.
        QVERIFY(QFontInfo(w->TV1()->font()).fixedPitch());
    }

    // A talkgroup shown keeps the position of its own record, past one
    // listed for another category; the alpha tag filled in stays.
    void talkgroupRecords() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QVERIFY(steps(*w, Franklin + QStringList{"option:0", "system:Columbus TRS"}));
        const AnswerTree& tree = *w->TV1();
        // Keys count from 1 over the shown nodes, records from 0 over the table. The third Police
        // node therefore has record 3, the fourth entry, because entry 2 (FIRE X) is passed over.
        // Using the key's number as an index would pick the wrong talkgroup.
        QCOMPARE(tree.Node(tree.Find(QStringLiteral("c2s1d3"))).record, 3);
        // The placeholder is written into the table itself, not just into the node's text.
        QCOMPARE(RRTgCats[0].tgs[1].tgAlpha, QStringLiteral("-Notknown-"));
        QVERIFY(RRTgCats[0].tgs[2].tgAlpha == QStringLiteral("FIRE X"));
        // No site is passed over, so here the record is simply the key's number less one.
        QCOMPARE(tree.Node(tree.Find(QStringLiteral("c1s2"))).record, 1);
    }

    void panels_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("bandPlan");
        const QString lat = dec("39.9612"), lon = dec("-82.9988");
        // Here the band-plan list holds a single prompt row instead of figures.
        QTest::newRow("sites with band plans, a system id")
            << (Franklin + QStringList{"option:0", "system:Columbus TRS"})
            << QStringList{"Motorola", "Type II", "Analog", " - - - - - - - - ", "2024-05-06", "1A2B", "10", "7", "3", "BEE00", lat, lon}
            << QStringList{"Click|Site#|To Fill"};
        QTest::newRow("the system's band plan, no system id")
            << QStringList{Us, "state:District of Columbia", "option:0", "system:" + World::ColumbiaSystemName}
            << QStringList{"Motorola", "Type II", "Analog", " - - - - - - - - ", "2024-05-06", "", "2", "0", "", "", lat, lon}
            << QStringList{"866.0000|-45|25", "935.0000|-39|12.5"};
        // The map is eight blocks joined by dashes: S-4, a blank, S-12, S-12 and four zeros. The
        // empty block keeps its place as a space, so the later ones do not shift.
        QTest::newRow("a fleet map with an empty block")
            << QStringList{Us, Ohio, "county:" + World::KnoxName, "system:Knox Type I"}
            << QStringList{"Motorola", "Type I", "Analog", "S-4- -S-12-S-12-0-0-0-0", "2024-05-06", "", "0", "2", "", "", lat, lon}
            << QStringList();
        QTest::newRow("eight one-letter blocks, a flavor the table lacks")
            << QStringList{Us, Ohio, "county:" + World::KnoxName, "system:Knox Odd"}
            << QStringList{"Motorola", "UnKnown", "Analog", "A-B-C-D-E-F-G-H", "2024-05-06", "", "0", "0", "", "", lat, lon}
            << QStringList();
    }

    void panels() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, bandPlan);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QVERIFY(TestSupport::steps(*w, steps));
        QCOMPARE(panel(*w), labels);
        QCOMPARE(rows(*w->Lv1()), bandPlan);
    }

    // No details read yet (the request failed): the panel shows no system
    // id rather than reading past an empty table.
    void noDetailsRead() {
        WebImportRun run;
        // Drops the details request alone; sites and talkgroups still arrive, which is why the
        // site count and the full number of tree rows are expected below.
        run.service.setFailure(QStringLiteral("getTrsDetails"), Failure::Drop);
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QVERIFY(steps(*w, Franklin + QStringList{"option:0", "system:Columbus TRS"}));
        QCOMPARE(ReportedLocations(run.messages), QStringList{"RRSoap - getTrsDetails"});
        QCOMPARE(w->Label2(5)->text(), QString());
        QCOMPARE(w->Label2(8)->text(), QString());
        QCOMPARE(w->Label2(3)->text(), QStringLiteral(" - - - - - - - - "));
        QCOMPARE(w->Label2(6)->text(), QStringLiteral("10"));
        QCOMPARE(lines(*w->TV1()).size(), columbusLines().size());
    }

    // "Conventional" again for the same county shows the frequencies held;
    // another county fetches again; an agency fetches every time.
    void fetchCounts() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // Counts the frequency requests sent from a given position in the service's request list,
        // so the position must be taken just before the steps being measured.
        const auto fetched = [&](int from) { return int(run.operationsSince(from).count(QStringLiteral("getSubcatFreqs"))); };
        int from = int(run.service.requests.size());
        QVERIFY(steps(*w, Franklin));
        // One request per subcategory: Fire, Police, EMS and Empty. The last costs a request
        // although it returns no frequencies.
        QCOMPARE(fetched(from), 4);
        from = int(run.service.requests.size());
        QVERIFY(steps(*w, {"option:2", "option:1"}));
        QCOMPARE(fetched(from), 0);
        QCOMPARE(lines(*w->TV1()), ConventionalLines);
        from = int(run.service.requests.size());
        // The count covers both steps, so the 4 are Franklin's own and Knox adds none.
        QVERIFY(steps(*w, {"county:" + World::KnoxName, "county:Franklin"}));
        QCOMPARE(fetched(from), 4);
        // Run twice to show that nothing is held for an agency: its two subcategories, Dispatch
        // and Tactical, are requested each time.
        for (int i = 0; i < 2; ++i) {
            from = int(run.service.requests.size());
            QVERIFY(steps(*w, {"option:2", "system:" + World::FranklinPoliceName}));
            QCOMPARE(fetched(from), 2);
        }
        QVERIFY(run.messages.calls.isEmpty());
    }

    // A subcategory whose request fails stays without frequencies (the
    // reader's one report), and the rest is built; so for a category of
    // talkgroups.
    void failedRequests() {
        WebImportRun run;
        // The fault is tied to one parameter value, so the same operation still succeeds for the
        // other subcategories.
        run.service.setUtf8AnswerFor(QStringLiteral("getSubcatFreqs"), QStringLiteral("scid"), QString::number(World::PoliceSubcat),
                                     FakeService::fault(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Busy")), 500);
        run.service.setUtf8AnswerFor(QStringLiteral("getTrsTalkgroups"), QStringLiteral("tgCid"), QString::number(World::FireGroups),
                                     FakeService::fault(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Busy")), 500);
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // One report per failed request, naming its operation.
        const auto reported = [&] {
            QStringList ops;
            // Keeps the first line of a location and its last word: RRSoap - getTrsDetails becomes
            // getTrsDetails.
            for (const QString& where : ReportedLocations(run.messages)) ops << where.section(u'\r', 0, 0).section(u' ', -1);
            return ops;
        };
        QVERIFY(steps(*w, Franklin));
        QCOMPARE(reported(), QStringList{"getSubcatFreqs"});
        Lines expected = ConventionalLines;
        // The higher index goes first. Removing 6 first would move c1s2d2 down to 6, and removing
        // 7 would then take the c2 row.
        expected.removeAt(7);
        expected.removeAt(6);
        QCOMPARE(lines(*w->TV1()), expected);
        QCOMPARE(RRCountyInfo.cats[0].subcats[1].freqsCnt, 0);

        QVERIFY(steps(*w, {"option:0", "system:Columbus TRS"}));
        // The messages are not cleared in between, so the list still begins with the first report.
        QCOMPARE(reported(), (QStringList{"getSubcatFreqs", "getTrsTalkgroups"}));
        const AnswerTree& tree = *w->TV1();
        QCOMPARE(tree.Node(tree.Find(QStringLiteral("c2s2"))).children.size(), 0);
        // Find gives 0 for an unknown key, so a positive index proves that the category after the
        // failed one was built.
        QVERIFY(tree.Find(QStringLiteral("c2s3d1")) > 0);
        // The two Fire talkgroups are lost from the 7, which leaves 5; the panel's label must show
        // the same number.
        QCOMPARE(tree.Node(tree.Find(QStringLiteral("c2"))).text, QStringLiteral("TalkGroups: 5"));
        QCOMPARE(w->Label2(7)->text(), QStringLiteral("5"));
    }

    // A mode beyond 16 bits stops the build with a report; the nodes made
    // stay, and the county's frequencies count as not yet fetched.
    void modeBeyond16Bits() {
        WebImportRun run;
        using namespace AnswerXml;
        // 70000 does not fit in 16 bits, signed or unsigned. The answer itself is well formed, so
        // the request succeeds and the trouble arises while the tree is being built.
        run.service.setUtf8AnswerFor(
            QStringLiteral("getSubcatFreqs"), QStringLiteral("scid"), QString::number(World::EmsSubcat),
            ListResponse(QStringLiteral("getSubcatFreqs"), "Freq", {{Int("fid", 1), Dec("out", "155.34"), Str("mode", "70000")}}));
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QVERIFY(steps(*w, Franklin));
        QCOMPARE(ReportedLocations(run.messages), QStringList{"RRImpShwCnv"});
        // The first ten rows end with the EMS node c2s1. Its frequency is never added and c2s2 is
        // not reached.
        QCOMPARE(lines(*w->TV1()), ConventionalLines.mid(0, 10));
        QVERIFY(!w->CnvLoaded());
        const int from = int(run.service.requests.size());
        QVERIFY(steps(*w, {"option:2", "option:1"}));
        // Three and not four: Fire, Police and EMS are requested again, then the build stops at
        // EMS before asking for Empty. Frequencies are thus fetched as the build goes along, not
        // all beforehand.
        QCOMPARE(run.operationsSince(from).count(QStringLiteral("getSubcatFreqs")), 3);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
BW_TEST_MAIN_GUI(TestAnswerTrees)
#include "tst_answertrees.moc"
