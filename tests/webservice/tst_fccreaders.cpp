// The FCC licence readers against the fake service: one call sign's
// licence with its locations and frequencies, the fresh record per answer,
// the location's state under either spelling, and the proximity search.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/RecordText.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/Readers.h"

using namespace TestSupport::AnswerXml;
using TestSupport::Breakage;
using TestSupport::FakeService;
using TestSupport::ServiceFixture;
using TestSupport::Slots;
using TestSupport::Text;

// Reads licences and proximity results from a fake service into global records and compares those
// records, written out as text, with the expected ones. Small builders make the answer's XML, and
// the constants beside them hold the text that the same data must give. The tests read a good
// answer first where they check what a later one replaces or keeps: a successful answer starts a
// fresh licence record, a failed one leaves the old record in place. The proximity search fills a
// table with a count and a spare slot.
class TestFccReaders : public QObject {
    Q_OBJECT
private slots:
    void callsign_data();
    void callsign();
    void callsignLists_data();
    void callsignLists();
    void callsignFailuresKeepTheRecord_data();
    void callsignFailuresKeepTheRecord();
    void proximity();
    void proximityFailures_data();
    void proximityFailures();
};

namespace {

// The name of the state member is a parameter because both "state" and "State" have to be
// understood.
Members location(int number, const char* stateMember) {
    return {Int("locationNumber", number), Int("towerId", 1234567), Str("type", "FB"), Dec("antennaHeight", "30.5"),
            Dec("structureHeight", "45"), Dec("elevation", "180.25"), Str("address", "1 Tower Rd"), Dec("lat", "41.88"),
            Dec("lon", "-87.63"), Str("city", "Chicago"), Str("county", "Cook"), Str(stateMember, "IL")};
}

// The frequency is passed as text, so it reaches the answer with exactly the digits that the
// expected text repeats.
Members frequency(int location, const char* mhz) {
    return {Int("locationNumber", location), Dec("frequency", mhz), Str("emission", "11K2F3E"), Str("class", "FB2"),
            Dec("power", "100.5"), Int("mobiles", 40), Int("pagers", 0)};
}

// Both lists come as ready XML, so a caller can pass a filled list, an empty one, a nil member or
// an empty byte array that leaves the member out.
Members licence(const QByteArray& locations, const QByteArray& frequencies) {
    return {Str("licensee", "City of Chicago"), Str("callsign", "KSC123"), Str("status", "A"), Str("grantDate", "2020-05-06"),
            Str("radioService", "YW"), Str("notes", "Fire & EMS"), locations, frequencies};
}

QByteArray locations() {
    // One location per spelling in the same answer; Locations expects "IL" for both.
    return Array("locations", "fccLocation", {location(1, "state"), location(2, "State")});
}

// A licensed frequency keeps the megahertz sent, in the scanner's range or not.
QByteArray frequencies() { return Array("frequencies", "fccFrequency", {frequency(1, "154.25"), frequency(2, "1300.5")}); }

// Ends with a bar, so the text of the locations follows directly.
const QString Head = QStringLiteral("City of Chicago|KSC123|A|2020-05-06|YW|Fire & EMS|");
// A list is written as its length and then its entries in brackets, parted by semicolons; an empty
// list is therefore "0[]".
const QString Locations = QStringLiteral(
    "2[1|1234567|FB|30.5|45|180.25|1 Tower Rd|41.88|-87.63|Chicago|Cook|IL;"
    "2|1234567|FB|30.5|45|180.25|1 Tower Rd|41.88|-87.63|Chicago|Cook|IL]");
// 1300.5 stays as sent, whereas FieldReader::readFrequency turns a value such as 1300 into 0. The
// licence's frequencies must not go through that range check.
const QString Frequencies = QStringLiteral("2[1|154.25|11K2F3E|FB2|100.5|40|0;2|1300.5|11K2F3E|FB2|100.5|40|0]");

QByteArray callsignAnswer(const Members& members) { return StructResponse("fccGetCallsign", "fccCallsignDetails", members); }

}  // namespace

void TestFccReaders::callsign_data() { TestSupport::AddDescriptionRows(); }

void TestFccReaders::callsign() {
    QFETCH(QString, file);
    QFETCH(int, version);
    const QByteArray description = file.isEmpty() ? FakeService::syntheticDescription() : FakeService::realDescription(file);
    // An empty description skips the row, so the test can run where the real descriptions are not
    // at hand.
    if (description.isEmpty()) QSKIP("the service's descriptions are not there");
    ServiceFixture f(version, description);
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("fccGetCallsign", callsignAnswer(licence(locations(), frequencies())));
    f.service.requests.clear();
    QVERIFY(ModSOAP::fccGetCallsign(QStringLiteral("KSC123")));
    // One comparison covers the whole record, so a member that is lost or lands in the wrong field
    // shows up here.
    QCOMPARE(Text(RRFccCallsign), Head + Locations + "|" + Frequencies);
    QCOMPARE(f.service.requests.value(0).param("callsign"), QStringLiteral("KSC123"));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestFccReaders::callsignLists_data() {
    QTest::addColumn<QByteArray>("locationsMember");
    QTest::addColumn<QByteArray>("frequenciesMember");
    QTest::addColumn<QString>("expected");
    // Nil, absent and empty lists must all end as "0[]", without making the licence itself fail.
    QTest::newRow("nil frequencies") << locations() << Nil("frequencies", "tns:fccFrequencies") << Head + Locations + "|0[]";
    QTest::newRow("nil locations") << Nil("locations", "tns:fccLocations") << frequencies() << Head + "0[]|" + Frequencies;
    QTest::newRow("absent locations") << QByteArray() << frequencies() << Head + "0[]|" + Frequencies;
    QTest::newRow("empty lists") << Array("locations", "fccLocation", {}) << Array("frequencies", "fccFrequency", {})
                                 << Head + "0[]|0[]";
}

void TestFccReaders::callsignLists() {
    QFETCH(QByteArray, locationsMember);
    QFETCH(QByteArray, frequenciesMember);
    QFETCH(QString, expected);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // The call sign read before had both lists.
    f.service.setUtf8Answer("fccGetCallsign", callsignAnswer(licence(locations(), frequencies())));
    // Fills both lists first; otherwise an empty list in the second answer could not be told from
    // one that was never set.
    QVERIFY(ModSOAP::fccGetCallsign(QStringLiteral("KSC123")));
    f.service.setUtf8Answer("fccGetCallsign", callsignAnswer(licence(locationsMember, frequenciesMember)));
    QVERIFY(ModSOAP::fccGetCallsign(QStringLiteral("KSC123")));
    QCOMPARE(Text(RRFccCallsign), expected);

    // Nothing of the licence before passes for the next one's.
    f.service.setUtf8Answer("fccGetCallsign", callsignAnswer({Str("callsign", "WQX999")}));
    QVERIFY(ModSOAP::fccGetCallsign(QStringLiteral("WQX999")));
    // Six text fields come before the lists and only the second is filled. A licensee or location
    // from the call before would appear in this text.
    QCOMPARE(Text(RRFccCallsign), QStringLiteral("|WQX999|||||0[]|0[]"));
}

void TestFccReaders::callsignFailuresKeepTheRecord_data() {
    // An empty structure is a call sign the service does not know.
    TestSupport::AddBreakageRows({Breakage::EmptyStruct, Breakage::Nil, Breakage::Fault500});
}

void TestFccReaders::callsignFailuresKeepTheRecord() {
    QFETCH(Breakage, breakage);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("fccGetCallsign", callsignAnswer(licence(locations(), frequencies())));
    QVERIFY(ModSOAP::fccGetCallsign(QStringLiteral("KSC123")));
    f.breakAnswer("fccGetCallsign", breakage);
    // Asks for another call sign than the one loaded, so the record compared below clearly belongs
    // to the earlier call.
    QVERIFY(!ModSOAP::fccGetCallsign(QStringLiteral("NONE")));
    QCOMPARE(Text(RRFccCallsign), Head + Locations + "|" + Frequencies);
    // The number of dialogs depends on the breakage, and ReportsFor gives the number expected for
    // the row.
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

void TestFccReaders::proximity() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // The second result lacks its licensee and position and has "nan" as distance. Missing and
    // unreadable numbers both become 0, which gives "WQX999||0|0|0".
    f.service.setUtf8Answer("fccGetProxCallsigns",
                            ListResponse("fccGetProxCallsigns", "proxCallsignResult",
                                         {{Str("callsign", "KSC123"), Str("licensee", "City of Chicago"), Dec("lat", "41.88"),
                                           Dec("lon", "-87.63"), Dec("distance", "1.25")},
                                          {Str("callsign", "WQX999"), Dec("distance", "nan")}}));
    f.service.requests.clear();
    QVERIFY(ModSOAP::fccGetProxCallsigns(41.88, -87.63, 2, QStringLiteral("k")));
    QCOMPARE(int(RRProxCallsignsCnt), 2);
    QCOMPARE(Slots(RRProxCallsigns), QStringList({"KSC123|City of Chicago|41.88|-87.63|1.25", "WQX999||0|0|0", "||0|0|0"}));
    QStringList sent;
    // Writes name, value and type of each parameter in the order sent, so a wrong order or type
    // fails as well as a wrong value.
    for (const auto& p : f.service.requests.value(0).params) sent << p.name + QLatin1Char('=') + p.value + QLatin1Char(' ') + p.type;
    QCOMPARE(sent, QStringList({"lat=41.88 xsd:double", "lon=-87.63 xsd:double", "range=2 xsd:int", "unit=k xsd:string"}));

    // Nothing near: true, count 0, one empty slot.
    f.service.setUtf8Answer("fccGetProxCallsigns", ListResponse("fccGetProxCallsigns", "proxCallsignResult", {}));
    // No result is a valid answer for a search, so the reader returns true; a nil answer is a
    // failure, as proximityFailures shows.
    QVERIFY(ModSOAP::fccGetProxCallsigns(0, 0, 1, QStringLiteral("m")));
    QCOMPARE(int(RRProxCallsignsCnt), 0);
    // The table is made anew for an empty list, so the two earlier results are gone. The
    // service-code reader keeps its old slots in the same case.
    QCOMPARE(Slots(RRProxCallsigns), QStringList({"||0|0|0"}));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestFccReaders::proximityFailures_data() {
    // Nil is a well-formed answer without a list, while the other two do not deliver a usable
    // answer at all.
    TestSupport::AddBreakageRows({Breakage::Nil, Breakage::Fault500, Breakage::HtmlPage});
}

void TestFccReaders::proximityFailures() {
    QFETCH(Breakage, breakage);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("fccGetProxCallsigns", ListResponse("fccGetProxCallsigns", "proxCallsignResult", {{Str("callsign", "KSC123")}}));
    QVERIFY(ModSOAP::fccGetProxCallsigns(41.88, -87.63, 1, QStringLiteral("n")));
    f.breakAnswer("fccGetProxCallsigns", breakage);
    QVERIFY(!ModSOAP::fccGetProxCallsigns(41.88, -87.63, 1, QStringLiteral("n")));
    QCOMPARE(int(RRProxCallsignsCnt), 0);
    // The old result and its spare slot remain, and the count of 0 alone says that they no longer
    // apply.
    QCOMPARE(Slots(RRProxCallsigns), QStringList({"KSC123||0|0|0", "||0|0|0"}));
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

BW_TEST_MAIN_CORE(TestFccReaders)
#include "tst_fccreaders.moc"
