// The site reader against the fake service at each service version: zones,
// rebanding, the channel list's name, band plans and what they tell about
// the system's band plan, and the failures.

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

// Each test starts a ServiceFixture for one service version, has it load the description with
// initSoap, hands the fake service a getTrsSites answer and then calls ModSOAP::getTrsSites. The
// reader leaves its result in globals: the records in RRSites, their number in RRSitesCnt and the
// flag SitesHaveBandplan. Slots and Text turn the records into lines of text, which the tests
// compare with expected strings built from the same sample values. Since the globals outlast a
// call, several tests set or fill them first to see what the next call resets.
class TestSiteReader : public QObject {
    Q_OBJECT
private slots:
    void sitesByVersion_data();
    void sitesByVersion();
    void bandplans_data();
    void bandplans();
    void failures_data();
    void failures();
};

namespace {

// Of the three channels just the first keeps its frequency: 851.0125 is expected as 851012500,
// while 1300.5 and 10.5 both come out as 0. The channels themselves stay in the list with their
// number and use. The list's name is a parameter because it depends on the service version.
QByteArray channels(const char* name) {
    return Array(name, "TrsSiteFreq",
                 {{Int("lcn", 1), Dec("freq", "851.0125"), Str("use", "d"), Str("colorCode", "")},
                  {Int("lcn", 2), Dec("freq", "1300.5"), Str("use", "")},
                  {Int("lcn", 3), Dec("freq", "10.5"), Str("use", "a")}});
}

// A site carrying every member of every version, both channel lists among them.
Members site(int siteId, int zone, const QByteArray& bandplan) {
    // The values are tied to the expected lines in sitesByVersion_data, so a change here needs the
    // same change there. The site number is the last two digits of the id, and zone 0 goes with an
    // empty description. The band plan comes in as finished XML, so that a caller can pass a nil
    // element or nothing at all.
    return {Int("siteId", siteId), Int("sid", 1001), Int("siteNumber", siteId % 100), Str("siteDescr", "Simulcast"),
            Int("zoneNumber", zone), Str("zoneDescr", zone ? "Zone North" : ""), Int("rfss", 1), Str("nac", "293"),
            Str("siteNeighbors", "2, 3"), Str("siteLocation", "Tower Rd"), Int("siteCtid", 789), Str("siteCt", "Cook"),
            Str("siteModulation", "C4FM"), Str("siteNotes", "Main"), Dec("lat", "41.8"), Dec("lon", "-87.6"), Dec("range", "20"),
            Array("rectangles", "Rectangle", {}), Int("splinter", 1), Int("rebanded", 1), Int("tdma_cc", 0),
            Array("siteLicenses", "TrsSiteLicense", {{Str("license", "WQAB123")}, {Str("license", "WQCD456")}}),
            channels("siteFreqs"), channels("siteFeqs"), bandplan};
}

// The empty offset is deliberate input: it is expected back as 0, in "1[851.0125|6.25|0|F]".
QByteArray bandplan() {
    return Array("bandplan", "trsBandplanDef", {{Str("base", "851.0125"), Str("spacing", "6.25"), Str("offset", "")}});
}

QByteArray sitesAnswer(const QList<Members>& sites) { return ListResponse("getTrsSites", "TrsSite", sites); }

// A list is written as its count and then its entries in brackets, separated by semicolons, so a
// missing or surplus entry shows in two places.
const QString Channels = QStringLiteral("3[1|851012500|d|F;2|0||F;3|0|a|F]");
const QString Licenses = QStringLiteral("2[WQAB123;WQCD456]");

}  // namespace

void TestSiteReader::sitesByVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("haveBandplan");
    // The placeholders are filled in zoned: %1 with the id and %2 with the site number. The %1 in
    // tail is separate and takes the band plan, which is why tail gets its own arg call.
    const QString head = QStringLiteral("%1|1001|%2|Simulcast|");
    const QString middle = QStringLiteral("|2, 3|Tower Rd|789|Cook|C4FM|Main|41.8|-87.6|20|");
    const QString tail = "|" + Licenses + "|" + Channels + "|%1|F";
    // Builds the line of one site from what the version reads. Without zones both sites give
    // "F|0|"; with them site 11 gives "T|2|Zone North", but site 12 still gives "F|0|" because its
    // zone is 0. The pair after the range is "1|1" from the version that reads rebanding and "0|0"
    // before it, although the answer carries the members in every row.
    const auto zoned = [&](int id, bool readZone, bool rebanded, const QString& plan) {
        const QString zone = !readZone ? QStringLiteral("F|0|") : id == 11 ? QStringLiteral("T|2|Zone North") : QStringLiteral("F|0|");
        return head.arg(id).arg(id % 100) + zone + middle + (rebanded ? "1|1" : "0|0") + tail.arg(plan);
    };
    const QString plan = QStringLiteral("1[851.0125|6.25|0|F]");
    const QString none = QStringLiteral("0[]");
    // The record behind the last site: RRSites holds three slots for two sites, and the third has
    // to be blank.
    const QString empty = QStringLiteral("0|0|0||F|0||||0||||0|0|0|0|0|0[]|0[]|0[]|F");
    // Site 11 has zone 2, site 12 zone 0 (no zone); both carry a band plan.
    QTest::newRow("1") << 1 << QStringList{zoned(11, false, false, none), zoned(12, false, false, none), empty} << false;
    // Version 2 adds the zones, 3 the rebanding pair and 6 the band plan. Rows 5 and 999 show that
    // nothing changes just before the last step and after it.
    QTest::newRow("2") << 2 << QStringList{zoned(11, true, false, none), zoned(12, true, false, none), empty} << false;
    QTest::newRow("3") << 3 << QStringList{zoned(11, true, true, none), zoned(12, true, true, none), empty} << false;
    QTest::newRow("5") << 5 << QStringList{zoned(11, true, true, none), zoned(12, true, true, none), empty} << false;
    QTest::newRow("6") << 6 << QStringList{zoned(11, true, true, plan), zoned(12, true, true, plan), empty} << true;
    QTest::newRow("999") << 999 << QStringList{zoned(11, true, true, plan), zoned(12, true, true, plan), empty} << true;
}

void TestSiteReader::sitesByVersion() {
    QFETCH(int, version);
    QFETCH(QStringList, expected);
    QFETCH(bool, haveBandplan);
    ServiceFixture f(version);
    QVERIFY(f.initSoap());
    // Version 1 names the channel list "siteFeqs": tell the lists apart.
    QList<Members> sites = {site(11, 2, bandplan()), site(12, 0, bandplan())};
    // The list this version must not read is replaced by a single channel numbered 99. Reading the
    // wrong one would then give one entry instead of the three in Channels. The loop takes sites
    // and members by reference, so the change reaches the answer.
    const char* unread = version == 1 ? "siteFreqs" : "siteFeqs";
    for (Members& s : sites)
        for (QByteArray& m : s)
            if (m.startsWith(QByteArray("<") + unread + " ")) m = Array(unread, "TrsSiteFreq", {{Int("lcn", 99)}});
    f.service.setUtf8Answer("getTrsSites", sitesAnswer(sites));
    // Forgets whatever initSoap asked for, so that request 0 below is the site call.
    f.service.requests.clear();
    QVERIFY(ModSOAP::getTrsSites(1001));
    QCOMPARE(int(RRSitesCnt), 2);
    QCOMPARE(Slots(RRSites), expected);
    QCOMPARE(SitesHaveBandplan, haveBandplan);
    // With value(0) a missing request yields an empty record and a failed comparison, not an index
    // out of range.
    QCOMPARE(f.service.requests.value(0).param("sid"), QStringLiteral("1001"));
    QVERIFY(f.messages.calls.isEmpty());
}

// A plan of "0[]" is expected for an empty array, a nil element and an absent one alike, so the
// flag alone tells them apart. In the row with two entries the second has just a base: its spacing
// stays empty text and its offset becomes 0.
void TestSiteReader::bandplans_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<bool>("haveBandplan");
    QTest::addColumn<QString>("plan");
    // An empty array is a band plan without entries; an absent or nil one
    // is none, so that the system's band plan shows.
    QTest::newRow("6, empty array") << 6 << Array("bandplan", "trsBandplanDef", {}) << true << "0[]";
    QTest::newRow("999, empty array") << 999 << Array("bandplan", "trsBandplanDef", {}) << true << "0[]";
    QTest::newRow("999, nil") << 999 << Nil("bandplan", "tns:TrsBandplan") << false << "0[]";
    QTest::newRow("999, absent") << 999 << QByteArray() << false << "0[]";
    QTest::newRow("999, two entries") << 999
                                      << Array("bandplan", "trsBandplanDef",
                                               {{Str("base", "851"), Str("spacing", "25"), Str("offset", "380")}, {Str("base", "935")}})
                                      << true << "2[851|25|380|F;935||0|F]";
}

void TestSiteReader::bandplans() {
    QFETCH(int, version);
    QFETCH(QByteArray, member);
    QFETCH(bool, haveBandplan);
    QFETCH(QString, plan);
    ServiceFixture f(version);
    QVERIFY(f.initSoap());
    // Starts from true, so that the rows expecting false prove the reader clears the flag itself.
    SitesHaveBandplan = true;
    f.service.setUtf8Answer("getTrsSites", sitesAnswer({site(11, 1, member)}));
    QVERIFY(ModSOAP::getTrsSites(1001));
    QCOMPARE(SitesHaveBandplan, haveBandplan);
    // The plan is the last part but one of a site's line, hence the match at the end. The whole
    // line is printed on failure.
    QVERIFY2(TestSupport::Text(RRSites[0]).endsWith("|" + plan + "|F"), qPrintable(TestSupport::Text(RRSites[0])));
    // One site with a band plan is enough.
    f.service.setUtf8Answer("getTrsSites", sitesAnswer({site(11, 1, member), site(12, 1, bandplan())}));
    // In the nil and absent rows the flag goes from false to true here, although the first site
    // still has no plan.
    QVERIFY(ModSOAP::getTrsSites(1001));
    QVERIFY(SitesHaveBandplan);
}

void TestSiteReader::failures_data() {
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<bool>("flagCleared");
    // Once the answer is there the flag is cleared; a failed call keeps it.
    QTest::newRow("no sites") << Breakage::EmptyList << true;
    QTest::newRow("nil") << Breakage::Nil << true;
    QTest::newRow("another operation's answer") << Breakage::OtherOperation << true;
    QTest::newRow("fault with 500") << Breakage::Fault500 << false;
    QTest::newRow("dropped connection") << Breakage::Drop << false;
}

// A good call comes first, so that there are records and a set flag for the failing call to keep
// or clear. The second call asks for another system, 1002.
void TestSiteReader::failures() {
    QFETCH(Breakage, breakage);
    QFETCH(bool, flagCleared);
    ServiceFixture f(999);
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getTrsSites", sitesAnswer({site(11, 1, bandplan())}));
    QVERIFY(ModSOAP::getTrsSites(1001));
    QVERIFY(SitesHaveBandplan);
    const QStringList before = Slots(RRSites);
    f.breakAnswer("getTrsSites", breakage);
    QVERIFY(!ModSOAP::getTrsSites(1002));
    QCOMPARE(int(RRSitesCnt), 0);
    // The records of the earlier system stay in RRSites after a failure. The count of 0 is what
    // says there are no sites, so code using RRSites has to go by RRSitesCnt.
    QCOMPARE(Slots(RRSites), before);
    // The flag was true before the call, so it must now be false exactly where the row says it is
    // cleared.
    QCOMPARE(SitesHaveBandplan, !flagCleared);
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

BW_TEST_MAIN_CORE(TestSiteReader)
#include "tst_sitereader.moc"
