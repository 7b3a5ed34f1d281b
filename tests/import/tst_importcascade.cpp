// The location cascade through the real import window, offscreen, against
// the fake service's world: each pick's display types, system list, ids,
// display type and requests; the arrangement, the resets, the reset of the
// whole window, input dropped while a choice waits, a failing reader, and
// names with markup shown as they are.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "widgets/PlainText.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

// Looks the box up by its object name. findChild gives null for an unknown name and the callers
// use the result at once, so a name passed here must exist in the window.
QComboBox* list(const FrmImportRR& w, const char* name) { return w.findChild<QComboBox*>(QLatin1String(name)); }
// The index is the display type used throughout: 0 is the "T" of enabledOptions, 1 the "C" and 2
// the "A". "option:0" in a step is the Trunking choice.
QRadioButton* option(const FrmImportRR& w, int i) { return w.findChild<QRadioButton*>(QStringLiteral("TypeOpt_%1").arg(i)); }
QLabel* label(const FrmImportRR& w, const char* name) { return w.findChild<QLabel*>(QLatin1String(name)); }

// The requests since `from`, each as its operation and parameters.
QStringList requestsSince(const WebImportRun& run, int from) {
    // With `from` equal to the number of requests the list comes back empty, which is what the
    // rows with no expected request compare against.
    QStringList out;
    for (int i = from; i < run.service.requests.size(); ++i) {
        const RecordedRequest& r = run.service.requests[i];
        QString line = r.operation;
        // Parameters follow in the order they were recorded, each after a space, so an operation
        // getStateInfo with stid 39 becomes "getStateInfo stid=39". A changed parameter order
        // therefore fails the comparison too.
        for (const RecordedParam& p : r.params) line += u' ' + p.name + u'=' + p.value;
        out << line;
    }
    return out;
}

// "T", "C", "A" for the display types enabled, "-" for the others.
QString enabledOptions(const FrmImportRR& w) {
    QString out;
    // The position in the string is the index of the option: with 0 and 2 enabled and 1 disabled
    // the result is "T-A".
    for (int i = 0; i < 3; ++i) out += option(w, i)->isEnabled() ? QStringLiteral("TCA")[i] : u'-';
    return out;
}

int checkedOption(const FrmImportRR& w) {
    // -1 stands for no option checked, which the rows expect wherever all three are off.
    int on = -1;
    for (int i = 0; i < 3; ++i)
        if (option(w, i)->isChecked()) {
            // No row expects -2, so two options checked at once fail the comparison whatever the
            // row says.
            if (on >= 0) return -2;  // never two
            on = i;
        }
    return on;
}

// The first entry of the country, state and county lists. The system list has its own select item
// from SystemSelectItem(), except for a county without data, where it holds this one alone.
const QString Sel = QStringLiteral(">>>  Select  <<<");

}  // namespace

// Each test starts its own WebImportRun and logs in anew, but the choices and counters it checks
// (StateID, DispType, ConvChanCount and the RR tables) are globals that outlive a window. A test
// that needs a certain value in them must set it or reach it by steps.
class TestImportCascade : public QObject {
    Q_OBJECT

private slots:
    void cascade_data() {
        // Steps are written "list:entry" or "option:index" and run in order. The other columns
        // describe the state after the last one.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("on");
        QTest::addColumn<QStringList>("systems");
        QTest::addColumn<bool>("systemsEnabled");
        QTest::addColumn<QList<int>>("ids");  // StateID, CountyID, AgencyID
        // DispType is not the index in `on`: the state rows expect 1 both with option 2 and with
        // option 0 on.
        QTest::addColumn<int>("dispType");
        QTest::addColumn<QStringList>("requests");  // of the last step

        const QString sys = FrmImportRR::SystemSelectItem();
        const QString us = QStringLiteral("country:United States"), ohio = QStringLiteral("state:Ohio");
        // The system list of Ohio while option 2 is on. Several rows below reuse it to show that a
        // later pick left the list alone.
        const QStringList ohioAgencies = {sys, "Ohio State Highway Patrol", World::TurnpikeName};
        QTest::newRow("state with agencies and systems")
            << QStringList{us, ohio} << "T-A" << 2 << ohioAgencies << true << QList<int>{World::Ohio, 0, 0} << 1
            << QStringList{"getStateInfo stid=39"};
        // With categories present the conventional type comes on, so the system list is empty and
        // disabled. The requests go from the county to its frequencies by tag and then to each
        // subcategory in turn, 71, 72, 81, 82.
        QTest::newRow("county with categories")
            << QStringList{us, ohio, "county:Franklin"} << "TCA" << 1 << QStringList() << false
            << QList<int>{World::Ohio, World::Franklin, 0} << 3
            << QStringList{"getCountyInfo ctid=2100", "getCountyFreqsByTag ctid=2100 tag=0", "getSubcatFreqs scid=71",
                           "getSubcatFreqs scid=72", "getSubcatFreqs scid=81", "getSubcatFreqs scid=82"};
        // Without categories or agencies only Trunking is left, and it comes on by itself. No
        // subcategory is asked for.
        QTest::newRow("county with systems only")
            << QStringList{us, ohio, "county:" + World::KnoxName} << "T--" << 0
            << QStringList{sys, "Knox Type I", "Knox Odd"} << true << QList<int>{World::Ohio, World::Knox, 0} << 2
            << QStringList{"getCountyInfo ctid=2101", "getCountyFreqsByTag ctid=2101 tag=0"};
        // The two county requests still go out, since only their answers show that there is
        // nothing to display.
        QTest::newRow("county without data: all three off")
            << QStringList{us, ohio, "county:" + World::AdamsName} << "---" << -1 << QStringList{Sel} << false
            << QList<int>{World::Ohio, World::Adams, 0} << 2
            << QStringList{"getCountyInfo ctid=2102", "getCountyFreqsByTag ctid=2102 tag=0"};
        // Going back to the select item clears CountyID but keeps StateID, and asks the service
        // nothing. DispType stays at the 3 that Franklin gave.
        QTest::newRow("select item of the county")
            << QStringList{us, ohio, "county:Franklin", "county:" + Sel} << "---" << -1 << QStringList() << false
            << QList<int>{World::Ohio, 0, 0} << 3 << QStringList();
        // The ids go to 0 and the options go off, yet the system list keeps Ohio's entries and
        // stays enabled.
        QTest::newRow("select item of the state")
            << QStringList{us, ohio, "state:" + Sel} << "---" << -1 << ohioAgencies << true << QList<int>{0, 0, 0} << 1
            << QStringList();
        // Unlike the state's select item, this one leaves the options as they were, with 2 still
        // on. Only the ids return to 0.
        QTest::newRow("select item of the country")
            << QStringList{us, ohio, "country:" + Sel} << "T-A" << 2 << ohioAgencies << true << QList<int>{0, 0, 0} << 1
            << QStringList();
        // The agency is picked first so that AgencyID has a value to lose. The 0 expected at the
        // end would prove nothing without that step.
        QTest::newRow("select item of the system")
            << QStringList{us, ohio, "system:Ohio State Highway Patrol", "system:" + sys} << "T-A" << 2 << ohioAgencies
            << true << QList<int>{World::Ohio, 0, 0} << 1 << QStringList();
        QTest::newRow("an agency of the state")
            << QStringList{us, ohio, "system:Ohio State Highway Patrol"} << "T-A" << 2 << ohioAgencies << true
            << QList<int>{World::Ohio, 0, World::OhioPatrol} << 1 << QStringList{"getAgencyInfo aid=501"};
        // Franklin comes up with option 1 on, where the system list is empty, so "option:2" must
        // come before the agency can be picked. That switch also takes DispType from 3 to 2.
        QTest::newRow("an agency of the county")
            << QStringList{us, ohio, "county:Franklin", "option:2", "system:" + World::FranklinPoliceName} << "TCA" << 2
            << QStringList{sys, World::FranklinPoliceName} << true << QList<int>{World::Ohio, World::Franklin, World::FranklinPolice}
            << 2 << QStringList{"getAgencyInfo aid=601", "getSubcatFreqs scid=91", "getSubcatFreqs scid=92"};
        // Changing the display type fills the list from what the state's answer already brought,
        // so no request is expected.
        QTest::newRow("Trunking without a county")
            << QStringList{us, ohio, "option:0"} << "T-A" << 0 << QStringList{sys, "MARCS-IP"} << true
            << QList<int>{World::Ohio, 0, 0} << 1 << QStringList();
        // Without a county the reading stops at the talkgroup categories. The next row has a
        // county and goes on to the talkgroups.
        QTest::newRow("Trunking without a county, its system")
            << QStringList{us, ohio, "option:0", "system:MARCS-IP"} << "T-A" << 0 << QStringList{sys, "MARCS-IP"} << true
            << QList<int>{World::Ohio, 0, 0} << 1
            << QStringList{"getTrsSites sid=1001", "getTrsDetails sid=1001", "getTrsTalkgroupCats sid=1001"};
        // One getTrsTalkgroups request follows for each category, 11, 12 and 13, after the three
        // requests that the system itself needs.
        QTest::newRow("Trunking with a county, its system")
            << QStringList{us, ohio, "county:Franklin", "option:0", "system:Columbus TRS"} << "TCA" << 0
            << QStringList{sys, "Columbus TRS"} << true << QList<int>{World::Ohio, World::Franklin, 0} << 3
            << QStringList{"getTrsSites sid=1002", "getTrsDetails sid=1002", "getTrsTalkgroupCats sid=1002",
                           "getTrsTalkgroups sid=1002 tgCid=11 tgTag=0 tgDec=0", "getTrsTalkgroups sid=1002 tgCid=12 tgTag=0 tgDec=0",
                           "getTrsTalkgroups sid=1002 tgCid=13 tgTag=0 tgDec=0"};
        // Knox has Trunking on already, so no option step is needed. The usual three requests must
        // still go out, and cascade() checks that no message appears.
        QTest::newRow("a flavor beyond the table")
            << QStringList{us, ohio, "county:" + World::KnoxName, "system:Knox Odd"} << "T--" << 0
            << QStringList{sys, "Knox Type I", "Knox Odd"} << true << QList<int>{World::Ohio, World::Knox, 0} << 2
            << QStringList{"getTrsSites sid=1005", "getTrsDetails sid=1005", "getTrsTalkgroupCats sid=1005"};
        // Franklin is picked first so that a county is left over from the old state. The new state
        // must clear CountyID and bring back the options of a state.
        QTest::newRow("a state without counties after one with")
            << QStringList{us, ohio, "county:Franklin", "state:District of Columbia"} << "T-A" << 2
            << QStringList{sys, "DC Fire"} << true << QList<int>{World::Columbia, 0, 0} << 1
            << QStringList{"getStateInfo stid=11"};
        QTest::newRow("then Trunking: the state's systems")
            << QStringList{us, ohio, "county:Franklin", "state:District of Columbia", "option:0"} << "T-A" << 0
            << QStringList{sys, World::ColumbiaSystemName} << true << QList<int>{World::Columbia, 0, 0} << 1 << QStringList();
        // The row before leaves 1 in the global DispType, so the 0 expected here is reached only
        // if the new run sets it back.
        QTest::newRow("a country without states")
            << QStringList{"country:" + World::NoStatesName} << "---" << -1 << QStringList() << false << QList<int>{0, 0, 0}
            << 0 << QStringList{"getCountryInfo coid=3"};
        // Picking the current entry again reads the state again, and the system list must hold
        // each agency once and not twice.
        QTest::newRow("the same state picked again")
            << QStringList{us, ohio, ohio} << "T-A" << 2 << ohioAgencies << true << QList<int>{World::Ohio, 0, 0} << 1
            << QStringList{"getStateInfo stid=39"};
    }

    void cascade() {
        QFETCH(QStringList, steps);
        QFETCH(QString, enabled);
        QFETCH(int, on);
        QFETCH(QStringList, systems);
        QFETCH(bool, systemsEnabled);
        QFETCH(QList<int>, ids);
        QFETCH(int, dispType);
        QFETCH(QStringList, requests);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // Overwritten before each step, so after the loop it marks where the last step's requests
        // begin. Those of the log-in and of earlier steps lie before it and are not compared.
        int before = 0;
        for (const QString& s : steps) {
            before = int(run.service.requests.size());
            QVERIFY2(step(*w, s), qPrintable(s));
        }
        QCOMPARE(enabledOptions(*w), enabled);
        QCOMPARE(checkedOption(*w), on);
        QCOMPARE(items(*w->CboSystem()), systems);
        QCOMPARE(w->CboSystem()->isEnabled(), systemsEnabled);
        // The outer parentheses are needed: the preprocessor would otherwise split the braced list
        // at its commas into several macro arguments.
        QCOMPARE((QList<int>{StateID, CountyID, AgencyID}), ids);
        QCOMPARE(DispType, dispType);
        QCOMPARE(requestsSince(run, before), requests);
        QVERIFY(run.messages.calls.isEmpty());
        // The arrangement follows the display type on show.
        if (on >= 0) {
            // Checked only when an option is on, as the rows with -1 say nothing about the frames.
            // Option 0 shows Frame1, options 1 and 2 both show Frame2.
            QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible(), on == 0);
            QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("Frame2"))->isVisible(), on != 0);
        }
    }

    // The lists a state without counties leaves: the county list empty but
    // enabled; a choice of a county afterwards is not possible.
    void countyListAfterAStateWithout() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        for (const char* s : {"country:United States", "state:Ohio", "county:Franklin", "state:District of Columbia"})
            QVERIFY(step(*w, QLatin1String(s)));
        // Not even the select item is left, so Franklin's neighbours from the state before cannot
        // be picked by mistake.
        QCOMPARE(w->CboCounty()->count(), 0);
        QVERIFY(w->CboCounty()->isEnabled());
        // Picking a state must not refill its own list: the select item and the two states are
        // there once each.
        QCOMPARE(items(*w->CboState()), (QStringList{Sel, "Ohio", "District of Columbia"}));
        // The select item, United States, Canada and the country without states.
        QCOMPARE(items(*list(*w, "CboCountry")).size(), 4);
    }

    // "Type I" by the flavor's code, as the panel names it; a code the
    // table lacks is no "Type I" and stops nothing.
    void typeISystem_data() {
        QTest::addColumn<QString>("county");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("typeI");
        // Codes and slots run in different orders here. Taking code 1 for the first slot would
        // give "Type II", so this row holds only if the entry is found by its code.
        QTest::newRow("code 1, \"Type I\" in the table's second slot") << World::KnoxName << "Knox Type I" << true;
        QTest::newRow("code 2, \"Type II\" in its first slot") << "Franklin" << "Columbus TRS" << false;
        QTest::newRow("code 9, not in the table") << World::KnoxName << "Knox Odd" << false;
    }

    void typeISystem() {
        QFETCH(QString, county);
        QFETCH(QString, system);
        QFETCH(bool, typeI);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // Knox already has Trunking on after the county step, but Franklin comes up with option 1
        // on, so "option:0" is there to let both counties use the same steps.
        for (const QString& s : {QStringLiteral("country:United States"), QStringLiteral("state:Ohio"), "county:" + county,
                                 QStringLiteral("option:0"), "system:" + system})
            QVERIFY2(step(*w, s), qPrintable(s));
        QCOMPARE(w->TypeISystem(), typeI);
        QCOMPARE(w->Tv1Tag(), QStringLiteral("CountyTrs"));
        QVERIFY(run.messages.calls.isEmpty());
    }

    // The trees each choice names, and the tree emptied by every choice.
    void treeTags() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // The value before any choice is made.
        QCOMPARE(w->Tv1Tag(), QStringLiteral("*"));
        QVERIFY(step(*w, QStringLiteral("country:United States")));
        QVERIFY(step(*w, QStringLiteral("state:Ohio")));
        QVERIFY(step(*w, QStringLiteral("system:Ohio State Highway Patrol")));
        // The tag is "CountyAgency" even though this agency belongs to the state and no county is
        // chosen.
        QCOMPARE(w->Tv1Tag(), QStringLiteral("CountyAgency"));
        QVERIFY(step(*w, QStringLiteral("county:Franklin")));
        // Likewise a county's categories give "StateConv". The tags have to be compared as they
        // stand, not by what their words suggest.
        QCOMPARE(w->Tv1Tag(), QStringLiteral("StateConv"));
        QVERIFY(step(*w, QStringLiteral("option:0")));
        QVERIFY(step(*w, QStringLiteral("system:Columbus TRS")));
        QCOMPARE(w->Tv1Tag(), QStringLiteral("CountyTrs"));
        // Makes sure that there is something to empty, so that the zero counts after the next step
        // mean something.
        QVERIFY(w->TV1()->Count() > 0);
        QVERIFY(step(*w, "system:" + FrmImportRR::SystemSelectItem()));
        QCOMPARE(w->TV1()->Count(), 0);
        // The widget's model is asked as well, so a Count() of 0 with rows still on show would be
        // noticed.
        QCOMPARE(w->TV1()->model()->rowCount(), 0);
    }

    // A click on the display type that is on already changes nothing.
    void optionClickedWhenOn() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QVERIFY(step(*w, QStringLiteral("country:United States")));
        QVERIFY(step(*w, QStringLiteral("state:Ohio")));
        QVERIFY(step(*w, QStringLiteral("system:Ohio State Highway Patrol")));
        // Option 2 came on with the state, so this click changes no choice. If it refilled the
        // system list, the index would fall back to 0 and AgencyID to 0.
        QVERIFY(click(*option(*w, 2)));
        QVERIFY(option(*w, 2)->isChecked());
        QCOMPARE(w->CboSystem()->currentIndex(), 1);
        QCOMPARE(AgencyID, World::OhioPatrol);
    }

    // The tree and the frames: the trunked system's frame with a shorter
    // tree, or the conventional one with a taller tree.
    void arrangement() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        auto* frame1 = w->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        auto* frame2 = w->findChild<QGroupBox*>(QStringLiteral("Frame2"));
        // The third pass repeats the first, to show that the trunked layout comes back after the
        // conventional one and is not just the starting state.
        for (bool trunk : {true, false, true}) {
            w->Set_TvHeight(trunk);
            QCOMPARE(frame1->isVisible(), trunk);
            QCOMPARE(frame2->isVisible(), !trunk);
            // The divisions are exact: top 231 and height 239 with the trunked frame, top 142 and
            // height 328 with the other. Both end at 470, so only the upper edge of the tree
            // moves.
            QCOMPARE(w->TV1()->geometry().top(), (trunk ? 3465 : 2130) / 15);
            QCOMPARE(w->TV1()->geometry().height(), (trunk ? 3585 : 4920) / 15);
            QVERIFY(w->TV1()->geometry().top() >= (trunk ? frame1 : frame2)->geometry().bottom());
        }
    }

    // A new display type leaves nothing ticked and shows the count 0; a
    // new trunked system starts its counts and its held site afresh.
    void choicesReset() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        for (const char* s : {"country:United States", "state:Ohio", "county:Franklin"}) QVERIFY(step(*w, QLatin1String(s)));
        // The tables are filled by hand with one entry each, and every mark and count is set to a
        // value other than the one expected later. A reset that skipped one level would leave its
        // mark standing.
        RRSites = {TypSite{}};
        RRSites[0].Selected = true;
        RRSites[0].freqs = {TypSiteFreq{1, 851e6, {}, true}};
        RRTgCats = {TypTgCat{}};
        RRTgCats[0].Selected = true;
        RRTgCats[0].SelCount = 1;
        RRTgCats[0].tgs = {TypTalkgroup{}};
        RRTgCats[0].tgs[0].Selected = true;
        // A reference into the global table, not a copy, so the checks after the step see what the
        // reset did. It stays valid only as long as that step does not replace or reallocate
        // `cats` or its storage.
        TypCat& cat = RRCountyInfo.cats[0];
        cat.Selected = true;
        cat.SelCount = 1;
        cat.subcats[0].Selected = true;
        cat.subcats[0].SelCount = 1;
        cat.subcats[0].freqs = {TypFreq{}};
        cat.subcats[0].freqs[0].Selected = true;
        ConvChanCount = 1;
        // The label is given a "1" to match the counter, since a "0" left over from before would
        // pass the check below without any update.
        label(*w, "FrqChanLbl")->setText(QStringLiteral("1"));
        QVERIFY(step(*w, QStringLiteral("option:0")));
        QVERIFY(!RRSites[0].Selected && !RRSites[0].freqs[0].Selected);
        QVERIFY(!RRTgCats[0].Selected && RRTgCats[0].SelCount == 0 && !RRTgCats[0].tgs[0].Selected);
        QVERIFY(!cat.Selected && cat.SelCount == 0 && !cat.subcats[0].Selected && cat.subcats[0].SelCount == 0);
        QVERIFY(!cat.subcats[0].freqs[0].Selected);
        QCOMPARE(ConvChanCount, 0);
        QCOMPARE(label(*w, "FrqChanLbl")->text(), QStringLiteral("0"));

        // Set only after the display type has changed, so the zeros below come from the choice of
        // the system and not from the step before.
        SiteChanCount = 3;
        GroupCount = 4;
        w->SiteHeld = 1;
        w->HeldSite = 2;
        QVERIFY(step(*w, QStringLiteral("system:Columbus TRS")));
        QCOMPARE(SiteChanCount, 0);
        QCOMPARE(GroupCount, 0);
        QCOMPARE(w->SiteHeld, 0);
        QCOMPARE(w->HeldSite, 0);
        QCOMPARE(label(*w, "SiteChnLbl")->text(), QStringLiteral("0"));
        QCOMPARE(label(*w, "GrpIdLbl")->text(), QStringLiteral("0"));
    }

    // Choices leave the FIPS code of the county chosen, "000000" otherwise.
    void fips() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // The label is looked up once. The choices change its text, so the same pointer serves for
        // all the checks.
        QLabel* fips = label(*w, "FipsLbl");
        QVERIFY(step(*w, QStringLiteral("country:United States")));
        QCOMPARE(fips->text(), QStringLiteral("000000"));
        QVERIFY(step(*w, QStringLiteral("state:Ohio")));
        QVERIFY(step(*w, QStringLiteral("county:Franklin")));
        // Three digits for the state and three for the county: Ohio's 39 gives "039" and
        // Franklin's is "049".
        QCOMPARE(fips->text(), QStringLiteral("039049"));
        QVERIFY(step(*w, "county:" + Sel));
        QCOMPARE(fips->text(), QStringLiteral("000000"));
    }

    // The reset of a new service location: back before the log-in.
    void resetControls() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // The lists, labels and county table are filled first, so that the reset has something to
        // clear.
        for (const char* s : {"country:United States", "state:Ohio", "county:Franklin"}) QVERIFY(step(*w, QLatin1String(s)));
        w->ResetControls();
        for (const char* name : {"CboCountry", "CboState", "CboCounty", "CboSystem"}) {
            QComboBox* box = list(*w, name);
            QVERIFY2(box->count() == 0 && !box->isEnabled() && box->toolTip().isEmpty(), name);
        }
        QCOMPARE(enabledOptions(*w), QStringLiteral("---"));
        QCOMPARE(checkedOption(*w), -1);
        // LabelCount bounds the loop, so a label added to that count is covered here as well.
        for (int i = 0; i < FrmImportRR::LabelCount; ++i) QVERIFY(w->Label2(i)->text().isEmpty());
        QVERIFY(!w->SearchFreqsMenuItem()->isEnabled());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("ShowAudioFeedsMenuItem"))->isEnabled());
        QCOMPARE(RRCountyInfo.ctid, 0);
        QVERIFY(RRCountyInfo.fips.isEmpty());
        // One entry stays in each list although its count is 0. The Cnt fields, not size(), tell
        // how many entries are in use.
        QCOMPARE(RRCountyInfo.cats.size(), 1);
        QCOMPARE(RRCountyInfo.trsList.size(), 1);
        QCOMPARE(RRCountyInfo.agencyList.size(), 1);
        QCOMPARE(RRCountyInfo.catsCnt + RRCountyInfo.trsListCnt + RRCountyInfo.agencyListCnt, 0);
        // A log-in again lists every country once.
        w->LogInBtn()->setEnabled(true);
        QVERIFY(click(*w->LogInBtn()));
        // Four again, as after the first log-in. Entries kept from before would make it more.
        QCOMPARE(list(*w, "CboCountry")->count(), 4);
    }

    // While a choice waits for its answer, the user's keys and clicks on
    // the window are dropped: the list keeps the choice being made.
    void inputDroppedWhileAChoiceWaits() {
        WebImportRun run;
        // The late answer keeps the state's step waiting long enough for the timer below to act in
        // the middle of it.
        run.service.setFailure(QStringLiteral("getStateInfo"), Failure::Delay, 600);
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QVERIFY(step(*w, QStringLiteral("country:United States")));
        // Once the state's request is out, a key on the list and a click on
        // a display type.
        bool sent = false;
        QTimer poll;
        poll.setInterval(10);
        // The step blocks this function but runs events while it waits, so the input has to come
        // from a timer. The lambda uses `sent` and `option` by reference or by name and acts only
        // once, when the request has been recorded.
        connect(&poll, &QTimer::timeout, w, [&] {
            if (sent || !run.operationsSince().contains(QStringLiteral("getStateInfo"))) return;
            sent = true;
            // Were it not dropped, this key would move the list from Ohio to the next entry,
            // District of Columbia, and the click after it would turn Trunking on.
            QTest::keyClick(w->CboState(), Qt::Key_Down);
            QTest::mouseClick(option(*w, 0), Qt::LeftButton);
        });
        poll.start();
        QVERIFY(step(*w, QStringLiteral("state:Ohio")));
        poll.stop();
        // Without this the test would also pass if the timer had never sent any input.
        QVERIFY(sent);
        QCOMPARE(w->CboState()->currentText(), QStringLiteral("Ohio"));
        QCOMPARE(checkedOption(*w), 2);
        // A second request would mean that the dropped input had started another choice.
        QCOMPARE(run.operationsSince().count(QStringLiteral("getStateInfo")), 1);
        // Afterwards the keys act again.
        QTest::keyClick(w->CboState(), Qt::Key_Down);
        // The same key on the same list now moves on and makes the choice, so the earlier drop was
        // due to the waiting and not to the way the key is sent.
        QCOMPARE(w->CboState()->currentText(), QStringLiteral("District of Columbia"));
        QCOMPARE(StateID, World::Columbia);
    }

    // A reader that fails is reported once and the lists fill from what its
    // table holds; the next pick fills them once.
    void failingReader() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QVERIFY(step(*w, QStringLiteral("country:United States")));
        run.service.setFailure(QStringLiteral("getStateInfo"), Failure::Drop);
        QVERIFY(step(*w, QStringLiteral("state:Ohio")));
        // Exactly one report, naming the reader that failed.
        QCOMPARE(ReportedLocations(run.messages), QStringList{"RRSoap - getStateInfo"});
        QCOMPARE(w->CboCounty()->count(), 0);
        QCOMPARE(enabledOptions(*w), QStringLiteral("---"));
        run.service.setFailure(QStringLiteral("getStateInfo"), Failure::None);
        QVERIFY(step(*w, QStringLiteral("state:Ohio")));
        // Each county appears once: the failed attempt left nothing behind that this one could
        // double.
        QCOMPARE(items(*w->CboCounty()), (QStringList{Sel, "Franklin", World::KnoxName, World::AdamsName}));
        // Still the one dialog from the failure, so the good answer reported nothing.
        QCOMPARE(run.messages.errorDialogs().size(), 1);

        // A different kind of failure, an answer that is a web page, and one level higher: here
        // the state list ends up empty and disabled.
        run.service.setFailure(QStringLiteral("getCountryInfo"), Failure::HtmlPage);
        QVERIFY(step(*w, QStringLiteral("country:Canada")));
        QCOMPARE(w->CboState()->count(), 0);
        QVERIFY(!w->CboState()->isEnabled());
        QCOMPARE(run.messages.errorDialogs().size(), 2);
    }

    // Names with markup show as they are: in the lists, their tool tips
    // and the labels.
    void markupShowsLiterally() {
        WebImportRun run;
        // Set before the log-in, because the log-in is what fills the label with this date.
        run.service.setUtf8Answer(QStringLiteral("getUserData"),
                                  AnswerXml::StructResponse(QStringLiteral("getUserData"), "UserInfo",
                                                            {AnswerXml::Str("username", World::User),
                                                             AnswerXml::Str("subExpireDate", "<b>2030</b> &amp;")}));
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // Tags and "&amp;" must arrive letter for letter. Decoding the text once too often would
        // turn the entity into a plain "&".
        QCOMPARE(w->Label2(12)->text(), QStringLiteral("<b>2030</b> &amp;"));
        QCOMPARE(w->Label2(12)->textFormat(), Qt::PlainText);
        QComboBox* country = list(*w, "CboCountry");
        // The tool tip follows the current entry, which is the select item right after the log-in.
        // Qt takes a tool tip that looks like markup for rich text, hence the check of what is
        // shown.
        QCOMPARE(PlainText::ShownToolTip(*country), Sel);
        QVERIFY(step(*w, "country:" + World::NoStatesName));
        QCOMPARE(PlainText::ShownToolTip(*country), World::NoStatesName);
        QVERIFY(step(*w, QStringLiteral("country:United States")));
        QVERIFY(step(*w, QStringLiteral("state:Ohio")));
        QVERIFY(step(*w, "system:" + World::TurnpikeName));
        QCOMPARE(PlainText::ShownToolTip(*w->CboSystem()), World::TurnpikeName);
        // A county is picked after a system here, so both lists have had a marked-up entry chosen
        // in the same run.
        QVERIFY(step(*w, "county:" + World::KnoxName));
        QCOMPARE(w->CboCounty()->currentText(), World::KnoxName);
        QCOMPARE(PlainText::ShownToolTip(*w->CboCounty()), World::KnoxName);
        QVERIFY(step(*w, "county:" + World::AdamsName));
        QCOMPARE(PlainText::ShownToolTip(*w->CboCounty()), World::AdamsName);
        // A QLabel guesses the format from its text by default, so each label has to be set to
        // plain text, also those that hold no markup in this run.
        for (QLabel* l : w->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label2_"))))
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc file included after it is
// needed for its slots to be found and run.
BW_TEST_MAIN_GUI(TestImportCascade)
#include "tst_importcascade.moc"
