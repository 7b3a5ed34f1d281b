// The location readers against the fake service: a country's states in
// both answer shapes, a state, a county by version, an agency, their
// failures, the emptying of a detail record, and the name look-ups.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/RecordText.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/Readers.h"

#include <memory>

using namespace TestSupport::AnswerXml;
using TestSupport::Breakage;
using TestSupport::FakeService;
using TestSupport::ServiceFixture;
using TestSupport::Slots;
using TestSupport::Text;

// Runs the ModSOAP location readers on canned XML answers and compares the globals they fill,
// RRStates and the RRStateInfo, RRCountyInfo and RRAgencyInfo records, with literal text. The
// helper functions build the answers, and matching constants hold the text expected from them, so
// the two must be changed together. Two kinds of failure are told apart: a failed state list sets
// its count to 0, whereas a failed detail call leaves the earlier record whole. Many tests
// therefore load good data first and then send a poorer answer, to show what is kept and what is
// emptied. The name look-ups work on what earlier calls loaded.
class TestLocationReaders : public QObject {
    Q_OBJECT
private slots:
    void countryInfo_data();
    void countryInfo();
    void countryInfoWithoutStates_data();
    void countryInfoWithoutStates();
    void stateInfo();
    void detailFailuresKeepTheRecord_data();
    void detailFailuresKeepTheRecord();
    void countyInfoByVersion_data();
    void countyInfoByVersion();
    void methodNamespace_data();
    void methodNamespace();
    void agencyInfo();
    void names();
};

namespace {

// The childless state in the middle checks that an empty item keeps its place and does not shift
// or end the list.
const QList<Members> ThreeStates = {
    {Int("stid", 17), Str("stateName", "Illinois"), Str("stateCode", "IL")},
    {},
    {Int("stid", 18), Str("stateName", "Indiana"), Str("stateCode", "IN")},
};
// Three counted states and one spare empty slot; the second text is the childless item, with 0 for
// its number.
const QStringList ThreeStateSlots = {"17|Illinois|IL", "0||", "18|Indiana|IN", "0||"};

// The fixture for a description: "" synthetic, else a file of ../shared/service/.
std::unique_ptr<ServiceFixture> fixture(int version, const QString& file = {}) {
    const QByteArray description = file.isEmpty() ? FakeService::syntheticDescription() : FakeService::realDescription(file);
    // A null result means that the description could not be had; callers must test for it and skip
    // before using the fixture.
    if (description.isEmpty()) return nullptr;
    return std::make_unique<ServiceFixture>(version, description);
}

// Type, flavor and voice have different values, 8, 2 and 3, so that fields swapped by a reader
// would show in the text.
Members trsSystem(int sid, const char* name) {
    return {Int("sid", sid), Str("sName", name), Int("sType", 8), Int("sFlavor", 2), Int("sVoice", 3),
            Str("sCity", "Chicago"), Str("lastUpdated", "2024-02-03 04:05:06")};
}

// Sends no frequencies, so the text of a subcategory ends in an empty list and a zero:
// 11|Dispatch|41.5|-87.25|15|0[]|0|F.
Members subcat(int scid, const char* name) {
    return {Int("scid", scid), Str("scName", name), Dec("lat", "41.5"), Dec("lon", "-87.25"), Dec("range", "15")};
}

// Three categories: with two subcategories, with nil ones, without the member.
QByteArray cats() {
    // Nil and absent subcategories must both read as 0[], so the second and third category differ
    // in the answer but not in CatsText.
    return Array("cats", "cat",
                 {{Int("cid", 1), Str("cName", "Fire"), Array("subcats", "subcat", {subcat(11, "Dispatch"), subcat(12, "Tac")})},
                  {Int("cid", 2), Str("cName", "Law"), Nil("subcats", "tns:SubCats")},
                  {Int("cid", 3), Str("cName", "EMS")}});
}
// A number before a bracket is the count of the list inside it. Subcategories are parted by one
// slash and categories by two.
const char* const CatsText =
    "3[1|Fire|2[11|Dispatch|41.5|-87.25|15|0[]|0|F / 12|Tac|41.5|-87.25|15|0[]|0|F]|0|F // "
    "2|Law|0[]|0|F // 3|EMS|0[]|0|F]";

QByteArray stateAnswer() {
    // The second system has only its sid, giving 1002||0|0|0||, and the second county has an empty
    // header, giving 790|DuPage| with nothing after the bar.
    return StructResponse("getStateInfo", "StateInfo",
                          {Int("stid", 17), Str("stateName", "Illinois"), Str("stateEntityType", "State"),
                           Array("trsList", "TrsListDef", {trsSystem(1001, "STARCOM21"), {Int("sid", 1002)}}),
                           Array("agencyList", "Agency", {{Int("aid", 5), Str("aName", "State Police"), Int("aType", 2)}}),
                           Array("countyList", "County",
                                 {{Int("ctid", 789), Str("countyName", "Cook"), Str("countyHeader", "Cook County")},
                                  {Int("ctid", 790), Str("countyName", "DuPage"), Str("countyHeader", "")}})});
}
// The lists come in the order systems, agencies, counties, here with 2, 1 and 2 entries.
const char* const StateText =
    "17|Illinois|State|2[1001|STARCOM21|8|2|3|Chicago|2024-02-03 04:05:06;1002||0|0|0||]|1[5|State Police|2]|"
    "2[789|Cook|Cook County;790|DuPage|]";

QByteArray countyAnswer() {
    // The FIPS code is in this answer whatever version the test uses, so a result without it comes
    // from the reader and not from the data. The nil agency list is expected as 0[].
    return StructResponse("getCountyInfo", "CountyInfo",
                          {Int("ctid", 789), Str("countyName", "Cook"), Str("countyHeader", "Cook County"), Int("stid", 17),
                           Str("fips", "17031"), Str("lastUpdated", "2024-05-06"), Dec("lat", "41.84"), Dec("lon", "-87.82"),
                           Dec("range", "25"), cats(), Array("trsList", "TrsListDef", {trsSystem(1001, "STARCOM21")}),
                           Nil("agencyList", "tns:Agencies")});
}

QByteArray agencyAnswer() {
    // The ctid of 0 is sent as such, and the categories are the same as the county's, so CatsText
    // fits both records.
    return StructResponse("getAgencyInfo", "AgencyInfo",
                          {Int("aid", 5), Str("agencyName", "State Police"), Str("agencyType", "Law"), Int("ctid", 0),
                           Int("stid", 17), Dec("lat", "40.1"), Dec("lon", "-89.2"), Dec("range", "200"),
                           Str("lastUpdated", "2024-07-08"), cats()});
}

}  // namespace

void TestLocationReaders::countryInfo_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    // The third column tells which shape of answer the fake service gives: true for a CountryInfo
    // structure holding the states, false for a bare list of them.
    QTest::addColumn<bool>("countryInfo");
    QTest::newRow("2009 description: the list of states") << "radioreference-2009.wsdl" << 3 << false;
    QTest::newRow("synthetic, version 8: the list") << "" << 8 << false;
    QTest::newRow("version 18: CountryInfo with stateList") << "radioreference-v18.wsdl" << 18 << true;
    QTest::newRow("latest: CountryInfo with stateList") << "radioreference-v18.wsdl" << 999 << true;
}

void TestLocationReaders::countryInfo() {
    QFETCH(QString, file);
    QFETCH(int, version);
    QFETCH(bool, countryInfo);
    const auto f = fixture(version, file);
    // Without the description file the row is skipped, not failed. This has to come before the
    // first use of the pointer.
    if (!f) QSKIP("the service's descriptions are not there");
    QVERIFY(f->initSoap());
    // Both shapes carry the same states and must give the same table. The structure also has an
    // agency list ahead of the states, which must not end up among them.
    const QByteArray answer =
        countryInfo ? StructResponse("getCountryInfo", "CountryInfo",
                                     {Int("coid", 1), Str("countryName", "United States"), Str("countryCode", "US"),
                                      Array("agencyList", "Agency", {{Int("aid", 9), Str("aName", "Federal")}}),
                                      Array("stateList", "State", ThreeStates)})
                    : ListResponse("getCountryInfo", "State", ThreeStates);
    f->service.setUtf8Answer("getCountryInfo", answer);
    f->service.requests.clear();
    QVERIFY(ModSOAP::getCountryInfo(1));
    // The count takes in the childless state.
    QCOMPARE(int(RRStatesCnt), 3);
    QCOMPARE(Slots(RRStates), ThreeStateSlots);
    QCOMPARE(f->service.requests.value(0).param("coid"), QStringLiteral("1"));
    QVERIFY(f->messages.calls.isEmpty());
}

void TestLocationReaders::countryInfoWithoutStates_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("reported");
    // The country's own fields are shared by the three structure rows, which differ only in their
    // stateList: empty, nil or absent.
    const Members country = {Int("coid", 1), Str("countryName", "United States"), Str("countryCode", "US")};
    QTest::newRow("empty list") << ListResponse("getCountryInfo", "State", {}) << false;
    QTest::newRow("nil answer") << NilResponse("getCountryInfo") << false;
    QTest::newRow("CountryInfo, empty stateList") << StructResponse("getCountryInfo", "CountryInfo", country + Members{Array("stateList", "State", {})}) << false;
    QTest::newRow("CountryInfo, nil stateList") << StructResponse("getCountryInfo", "CountryInfo", country + Members{Nil("stateList", "tns:States")}) << false;
    QTest::newRow("CountryInfo without stateList") << StructResponse("getCountryInfo", "CountryInfo", country) << false;
    // An empty answer is the mark for a broken service; the test then calls breakAnswer instead of
    // setting a text.
    QTest::newRow("fault with 500") << QByteArray() << true;
}

void TestLocationReaders::countryInfoWithoutStates() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, reported);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getCountryInfo", ListResponse("getCountryInfo", "State", ThreeStates));
    // Fills the table first, so that the check after the second call can tell a reset count from
    // one that was never set.
    QVERIFY(ModSOAP::getCountryInfo(1));
    if (answer.isEmpty())
        f.breakAnswer("getCountryInfo", Breakage::Fault500);
    else
        f.service.setUtf8Answer("getCountryInfo", answer);
    QVERIFY(!ModSOAP::getCountryInfo(2));
    QCOMPARE(int(RRStatesCnt), 0);
    // Only the count is reset: the old states are still in the table, so code reading RRStates has
    // to go by RRStatesCnt.
    QCOMPARE(Slots(RRStates), ThreeStateSlots);
    // An answer without states returns false in silence; only the fault brings up a dialog.
    QCOMPARE(f.messages.errorDialogs().size(), reported ? 1 : 0);

    // Not offered: nothing sent, the count as it was.
    ServiceFixture g(8, FakeService::syntheticDescription({QStringLiteral("getCountryInfo")}));
    QVERIFY(g.initSoap());
    // Set by hand, because the call above left the count at 0 and an unchanged 0 would show
    // nothing.
    RRStatesCnt = 3;
    QVERIFY(!ModSOAP::getCountryInfo(1));
    QCOMPARE(int(RRStatesCnt), 3);
}

void TestLocationReaders::stateInfo() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getStateInfo", stateAnswer());
    f.service.requests.clear();
    QVERIFY(ModSOAP::getStateInfo(17));
    QCOMPARE(Text(RRStateInfo), QString::fromLatin1(StateText));
    QCOMPARE(f.service.requests.value(0).param("stid"), QStringLiteral("17"));

    // The next state: a nil county list, absent agencies, no entity type.
    // No field or list of Illinois passes for Indiana's.
    f.service.setUtf8Answer("getStateInfo",
                            StructResponse("getStateInfo", "StateInfo",
                                           {Int("stid", 18), Str("stateName", "Indiana"),
                                            Array("trsList", "TrsListDef", {trsSystem(2001, "SAFE-T")}),
                                            Nil("countyList", "tns:Counties")}));
    // This second call goes into the same global record, which still holds Illinois with its two
    // counties and one agency.
    QVERIFY(ModSOAP::getStateInfo(18));
    QCOMPARE(Text(RRStateInfo), QStringLiteral("18|Indiana||1[2001|SAFE-T|8|2|3|Chicago|2024-02-03 04:05:06]|0[]|0[]"));
    // The text shows a count of 0; this also checks that no entries of the earlier state remain in
    // the list behind it.
    QVERIFY(RRStateInfo.countyList.isEmpty());
    QVERIFY(f.messages.calls.isEmpty());
}

void TestLocationReaders::detailFailuresKeepTheRecord_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<bool>("reported");
    for (const char* op : {"getStateInfo", "getCountyInfo", "getAgencyInfo"}) {
        QTest::newRow(QByteArray(op) + ", nil") << op << Breakage::Nil << false;
        // A structure without content is treated like nil: the call returns false, keeps the
        // record and shows no dialog.
        QTest::newRow(QByteArray(op) + ", empty structure") << op << Breakage::EmptyStruct << false;
        QTest::newRow(QByteArray(op) + ", fault with 500") << op << Breakage::Fault500 << true;
        QTest::newRow(QByteArray(op) + ", HTML error page") << op << Breakage::HtmlPage << true;
    }
}

void TestLocationReaders::detailFailuresKeepTheRecord() {
    QFETCH(QString, op);
    QFETCH(Breakage, breakage);
    QFETCH(bool, reported);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getStateInfo", stateAnswer());
    f.service.setUtf8Answer("getCountyInfo", countyAnswer());
    f.service.setUtf8Answer("getAgencyInfo", agencyAnswer());
    // All three records are filled, not just the one under test, so that a failure touching a
    // neighbouring record is noticed too.
    QVERIFY(ModSOAP::getStateInfo(17));
    QVERIFY(ModSOAP::getCountyInfo(789));
    QVERIFY(ModSOAP::getAgencyInfo(5));
    const QString before = Text(RRStateInfo) + Text(RRCountyInfo) + Text(RRAgencyInfo);

    // Only the chosen operation is broken from here on; the answers of the other two stay as set.
    f.breakAnswer(op, breakage);
    const bool result = op == QLatin1String("getStateInfo")    ? ModSOAP::getStateInfo(1)
                        : op == QLatin1String("getCountyInfo") ? ModSOAP::getCountyInfo(1)
                                                               : ModSOAP::getAgencyInfo(1);
    QVERIFY(!result);
    // A reader that emptied its record before knowing the answer was usable would fail here.
    QCOMPARE(Text(RRStateInfo) + Text(RRCountyInfo) + Text(RRAgencyInfo), before);
    QCOMPARE(f.messages.errorDialogs().size(), reported ? 1 : 0);
}

void TestLocationReaders::countyInfoByVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("fips");
    // Up to version 6 there is no FIPS code: empty, never the earlier county's.
    QTest::newRow("version 1") << 1 << "";
    // Versions 6 and 7 stand on either side of the change, so a limit moved by one makes a row
    // fail.
    QTest::newRow("version 6") << 6 << "";
    QTest::newRow("version 7") << 7 << "17031";
    QTest::newRow("version 8") << 8 << "17031";
    QTest::newRow("latest") << 999 << "17031";
}

void TestLocationReaders::countyInfoByVersion() {
    QFETCH(int, version);
    QFETCH(QString, fips);
    ServiceFixture f(version);
    QVERIFY(f.initSoap());
    // Planted leftovers. In version 6 the 99999 must give way to an empty text although no code is
    // read, and "earlier" must be replaced by 2024-05-06 in all the versions.
    RRCountyInfo.fips = QStringLiteral("99999");
    RRCountyInfo.lastUpdated = QStringLiteral("earlier");
    f.service.setUtf8Answer("getCountyInfo", countyAnswer());
    QVERIFY(ModSOAP::getCountyInfo(789));
    QCOMPARE(Text(RRCountyInfo), QStringLiteral("789|Cook|Cook County|17|41.84|-87.82|25|") + fips + QStringLiteral("|2024-05-06|") +
                                     QString::fromLatin1(CatsText) + QStringLiteral("|1[1001|STARCOM21|8|2|3|Chicago|2024-02-03 04:05:06]|0[]"));
    QVERIFY(f.messages.calls.isEmpty());
}

// The shared rows have to supply the file and version columns, since the test fetches both by
// name.
void TestLocationReaders::methodNamespace_data() { TestSupport::AddDescriptionRows(); }

void TestLocationReaders::methodNamespace() {
    QFETCH(QString, file);
    QFETCH(int, version);
    const auto f = fixture(version, file);
    if (!f) QSKIP("the service's descriptions are not there");
    QVERIFY(f->initSoap());
    f->service.requests.clear();
    // No answers are set and the results are ignored, because only the recorded requests matter.
    // The order of the calls is the order in the list compared below.
    ModSOAP::getCountryInfo(1);
    ModSOAP::getStateInfo(17);
    ModSOAP::getCountyInfo(789);
    ModSOAP::getAgencyInfo(5);
    QStringList namespaces;
    for (const auto& r : f->service.requests) namespaces << r.operation + QLatin1Char(' ') + r.methodNamespace;
    // Read after initSoap, so it is the namespace of the description in use for this row.
    const QString ns = WDoc.TargetNS;
    // The county call is the exception: its namespace has a slash at the end, and the other three
    // use the target namespace as it is.
    QCOMPARE(namespaces, QStringList({"getCountryInfo " + ns, "getStateInfo " + ns, "getCountyInfo " + ns + "/", "getAgencyInfo " + ns}));
    // Index 2 is the county request, the third of the four calls.
    QCOMPARE(f->service.requests.value(2).param("ctid"), QStringLiteral("789"));
}

void TestLocationReaders::agencyInfo() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getAgencyInfo", agencyAnswer());
    f.service.requests.clear();
    QVERIFY(ModSOAP::getAgencyInfo(5));
    // Agency and state ids are 0 and 17 in the middle of the text, followed by the position, the
    // range and the date, then the categories.
    QCOMPARE(Text(RRAgencyInfo), QStringLiteral("5|State Police|Law|0|17|40.1|-89.2|200|2024-07-08|") + QString::fromLatin1(CatsText));
    QCOMPARE(f.service.requests.value(0).param("aid"), QStringLiteral("5"));

    // An agency whose categories are nil has none, whatever the one before had.
    f.service.setUtf8Answer("getAgencyInfo", StructResponse("getAgencyInfo", "AgencyInfo",
                                                            {Int("aid", 6), Str("agencyName", "Park District"), Nil("cats", "tns:Cats")}));
    // Reads into the record that still holds agency 5, so absent numbers must become 0 and absent
    // texts empty, and the three categories must go.
    QVERIFY(ModSOAP::getAgencyInfo(6));
    QCOMPARE(Text(RRAgencyInfo), QStringLiteral("6|Park District||0|0|0|0|0||0[]"));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestLocationReaders::names() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // With nothing loaded in this test yet, a look-up gives "Unknown" and not an empty text.
    QCOMPARE(ModSOAP::Get_StateName(17), QStringLiteral("Unknown"));
    QCOMPARE(ModSOAP::Get_CountyName(789), QStringLiteral("Unknown"));

    QList<Members> states = ThreeStates;
    // A second entry with number 17 at the end of the list; the look-up must return the first
    // match, Illinois.
    states.append({Int("stid", 17), Str("stateName", "Second Illinois")});
    f.service.setUtf8Answer("getCountryInfo", ListResponse("getCountryInfo", "State", states));
    QVERIFY(ModSOAP::getCountryInfo(1));
    // More counties than the country has states; the last one is found too.
    QList<Members> counties;
    // The ids run from 700 to 801, so 801 is the last that can be found and 802 the first that
    // cannot.
    for (int i = 0; i < 102; ++i)
        counties.append({Int("ctid", 700 + i), Str("countyName", QStringLiteral("County %1").arg(i))});
    f.service.setUtf8Answer("getStateInfo", StructResponse("getStateInfo", "StateInfo",
                                                           {Int("stid", 17), Array("countyList", "County", counties)}));
    // County names come from the state loaded last, so this call has to precede the county
    // look-ups.
    QVERIFY(ModSOAP::getStateInfo(17));

    QCOMPARE(ModSOAP::Get_StateName(17), QStringLiteral("Illinois"));
    QCOMPARE(ModSOAP::Get_StateName(18), QStringLiteral("Indiana"));
    // A number missing from a filled table gives the same "Unknown" as an empty one.
    QCOMPARE(ModSOAP::Get_StateName(5), QStringLiteral("Unknown"));
    QCOMPARE(ModSOAP::Get_CountyName(700), QStringLiteral("County 0"));
    QCOMPARE(ModSOAP::Get_CountyName(801), QStringLiteral("County 101"));
    QCOMPARE(ModSOAP::Get_CountyName(802), QStringLiteral("Unknown"));
}

// As the test class is declared in this source file, its moc output has to be included here for
// the build.
BW_TEST_MAIN_CORE(TestLocationReaders)
#include "tst_locationreaders.moc"
