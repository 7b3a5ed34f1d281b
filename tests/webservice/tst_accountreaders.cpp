// The account readers against the fake service: a zip code's location,
// the user's account and its audio feeds, with their failures.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/RecordText.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/Readers.h"

using namespace TestSupport::AnswerXml;
using TestSupport::Breakage;
using TestSupport::Failure;
using TestSupport::FakeService;
using TestSupport::ServiceFixture;
using TestSupport::Slots;
using TestSupport::Text;

// Each test sets the fake service's answer for one operation, calls the reader and compares the
// global record it fills, written as text with a bar between the fields. The failure tests differ
// in what must become of earlier data: some answers empty the record, others leave it as it was.
class TestAccountReaders : public QObject {
    Q_OBJECT
private slots:
    void zipCode();
    void zipCodeFailures_data();
    void zipCodeFailures();
    void userData_data();
    void userData();
    void feeds();
    void feedFailures_data();
    void feedFailures();
};

namespace {

// The fields in order are zip code, latitude, longitude, city, stid and ctid, matching the members
// that zipAnswer sends.
const char* const KnownZip = "60601|41.88|-87.62|Chicago|17|789";

QByteArray zipAnswer() {
    return StructResponse("getZipcodeInfo", "ZipInfo",
                          {Int("zipCode", 60601), Str("lat", "41.88"), Str("lon", "-87.62"), Str("city", "Chicago"),
                           Int("stid", 17), Int("ctid", 789)});
}

// The first feed has every member and a non-ASCII letter, to check the decoding. The second has
// two members, to check that the others come out empty and are not carried over from the first.
QByteArray feedsAnswer() {
    return ListResponse("getUserFeedBroadcasts", "userFeedBroadcast",
                        {{Int("feedId", 101), Str("descr", QString::fromUtf8("Caf\xc3\xa9 County Fire")), Str("hostname", "audio1.example"),
                          Str("port", "80"), Str("mount", "/fire"), Str("password", "hunter2")},
                         {Int("feedId", 102), Str("descr", "Police")}});
}

}  // namespace

void TestAccountReaders::zipCode() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getZipcodeInfo", zipAnswer());
    // initSoap may leave requests of its own in the record. Clearing it makes entry 0 the reader's
    // request.
    f.service.requests.clear();
    QVERIFY(ModSOAP::getZipcodeInfo(60601));
    QCOMPARE(Text(RRZipInfo), QString::fromLatin1(KnownZip));
    // value(0) gives an empty request if nothing was sent, so the comparisons fail in the normal
    // way where indexing would stop the program.
    const TestSupport::RecordedRequest& r = f.service.requests.value(0);
    QCOMPARE(r.params.value(0).name, QStringLiteral("zipcode"));
    QCOMPARE(r.param("zipcode"), QStringLiteral("60601"));

    // A member missing from the next answer is empty, not the earlier zip code's.
    f.service.setUtf8Answer("getZipcodeInfo", StructResponse("getZipcodeInfo", "ZipInfo", {Int("zipCode", 10001), Int("stid", 36)}));
    QVERIFY(ModSOAP::getZipcodeInfo(10001));
    // Three texts are missing, which gives the four bars between 10001 and 36; the missing ctid, a
    // number, becomes 0.
    QCOMPARE(Text(RRZipInfo), QStringLiteral("10001||||36|0"));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestAccountReaders::zipCodeFailures_data() {
    // The column emptied says whether the earlier zip code must be gone after the failure. An
    // empty reported means that no message is expected.
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<QString>("reported");
    // An unknown zip code is an empty structure: nothing of the one before
    // may pass for it, since the import window takes stid 0 as "not found".
    QTest::newRow("unknown zip (empty structure)") << Breakage::EmptyStruct << true << QString();
    QTest::newRow("nil") << Breakage::Nil << true << QString();
    // In this row and the two after it the reader gets no usable answer for its operation: the
    // earlier record stays and one error is reported. An empty structure or nil is a valid answer
    // without data, so it clears the record and reports nothing.
    QTest::newRow("fault with 500") << Breakage::Fault500 << false << "ModSoap -> SetHTTP - getZipcodeInfo";
    QTest::newRow("another operation's answer") << Breakage::OtherOperation << false << "ReportRtn-otherResponse - getZipcodeInfo";
    QTest::newRow("not XML") << Breakage::NotXml << false << "RRSoap - getZipcodeInfo";
}

void TestAccountReaders::zipCodeFailures() {
    QFETCH(Breakage, breakage);
    QFETCH(bool, emptied);
    QFETCH(QString, reported);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getZipcodeInfo", zipAnswer());
    // A good answer first, so that the record is filled: without it, emptied and kept would look
    // alike for the first two rows.
    QVERIFY(ModSOAP::getZipcodeInfo(60601));
    f.breakAnswer("getZipcodeInfo", breakage);
    QVERIFY(!ModSOAP::getZipcodeInfo(99999));
    // An emptied record must equal a newly made TypZipInfo in every field, not just have a zero
    // zip code.
    QCOMPARE(Text(RRZipInfo), emptied ? Text(TypZipInfo{}) : QString::fromLatin1(KnownZip));
    const QStringList locations = TestSupport::ReportedLocations(f.messages);
    QCOMPARE(locations.size(), reported.isEmpty() ? 0 : 1);
    // Just the start of the location is compared, so whatever follows the operation's name in it
    // is free to differ.
    if (!reported.isEmpty()) QVERIFY2(locations[0].startsWith(reported), qPrintable(locations[0]));
}

void TestAccountReaders::userData_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("record");
    QTest::newRow("subscriber") << "ok" << true << "scanner.fan|2026-01-31";
    // A missing expiry date is still a success: the user name is filled and the date is empty. The
    // three failing rows below expect both fields empty.
    QTest::newRow("no subscription") << "nodate" << true << "scanner.fan|";
    QTest::newRow("nil") << "nil" << false << "|";
    QTest::newRow("fault with 500") << "fault" << false << "|";
    QTest::newRow("not offered") << "missing" << false << "|";
}

void TestAccountReaders::userData() {
    QFETCH(QString, answer);
    QFETCH(bool, result);
    QFETCH(QString, record);
    // For "missing" the service's description leaves getUserData out, and initSoap must still
    // succeed; it is the reader that returns false.
    ServiceFixture f(8, FakeService::syntheticDescription(answer == QLatin1String("missing") ? QStringList{"getUserData"} : QStringList{}));
    QVERIFY(f.initSoap());
    // Whatever the answer, nothing of an earlier log-in stays.
    RRUserData = {QStringLiteral("earlier"), QStringLiteral("2020-01-01")};
    // No branch handles "missing", since its failure was already set up through the description.
    if (answer == QLatin1String("ok"))
        f.service.setUtf8Answer("getUserData", StructResponse("getUserData", "UserInfo",
                                                              {Str("username", "scanner.fan"), Str("subExpireDate", "2026-01-31")}));
    else if (answer == QLatin1String("nodate"))
        f.service.setUtf8Answer("getUserData", StructResponse("getUserData", "UserInfo", {Str("username", "scanner.fan")}));
    else if (answer == QLatin1String("nil"))
        f.service.setUtf8Answer("getUserData", NilResponse("getUserData"));
    else if (answer == QLatin1String("fault"))
        f.service.setFailure("getUserData", Failure::Fault500);
    // Done after initSoap and before the call, so that the count of 1 below is the reader's own.
    f.service.requests.clear();
    QCOMPARE(ModSOAP::getUserData(), result);
    QCOMPARE(Text(RRUserData), record);
    // The log-in data travels apart from the parameters: the request has none, yet must carry the
    // authentication.
    if (answer != QLatin1String("missing")) {
        QCOMPARE(f.service.requests.size(), 1);
        QVERIFY(f.service.requests[0].params.isEmpty());
        QVERIFY(f.service.requests[0].hasAuthInfo);
    }
    // Nil and an operation not offered also return false, but without an error dialog; the fault
    // is the one case that shows it.
    QCOMPARE(f.messages.errorDialogs().size(), answer == QLatin1String("fault") ? 1 : 0);
}

void TestAccountReaders::feeds() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getUserFeedBroadcasts", feedsAnswer());
    f.service.requests.clear();
    QVERIFY(ModSOAP::getUserFeedBroadcasts());
    // Two feeds give three slots, because an empty one follows the last feed. The count below
    // leaves it out, so code that loops over the slots must go by RRFeedsCnt.
    QCOMPARE(Slots(RRFeeds), QStringList({QString::fromUtf8("101|Caf\xc3\xa9 County Fire|audio1.example|80|/fire|hunter2"),
                                         "102|Police||||", "0|||||"}));
    QCOMPARE(int(RRFeedsCnt), 2);
    QVERIFY(f.service.requests.value(0).params.isEmpty());
    // The feed passwords stay in memory: LastXml and the log never show them.
    QVERIFY(!LastXml.contains(QStringLiteral("hunter2")));
    // The password must still be in the record, as the comparison above requires, so these two
    // checks are about the copies kept for diagnosis.
    QVERIFY(!f.folder.read(QStringLiteral("Error.log")).contains("hunter2"));

    // An account without feeds is an answer too.
    f.service.setUtf8Answer("getUserFeedBroadcasts", ListResponse("getUserFeedBroadcasts", "userFeedBroadcast", {}));
    QVERIFY(ModSOAP::getUserFeedBroadcasts());
    // The count drops from 2 to 0 and the slots shrink to the empty one, so nothing of the two
    // earlier feeds is left behind. The reader still returns true, unlike for nil.
    QCOMPARE(int(RRFeedsCnt), 0);
    QCOMPARE(Slots(RRFeeds), QStringList({"0|||||"}));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestAccountReaders::feedFailures_data() {
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<bool>("emptied");
    // After the request went through the feeds are emptied; before, kept.
    QTest::newRow("nil") << Breakage::Nil << true;
    // Here another operation's answer empties the feeds, whereas the zip code reader keeps its
    // record in the same case.
    QTest::newRow("another operation's answer") << Breakage::OtherOperation << true;
    QTest::newRow("fault with 500") << Breakage::Fault500 << false;
    QTest::newRow("dropped connection") << Breakage::Drop << false;
}

void TestAccountReaders::feedFailures() {
    QFETCH(Breakage, breakage);
    QFETCH(bool, emptied);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getUserFeedBroadcasts", feedsAnswer());
    QVERIFY(ModSOAP::getUserFeedBroadcasts());
    // Taken before the answer is broken, so that a kept list is compared slot by slot with what
    // was there, not just by its count.
    const QStringList before = Slots(RRFeeds);
    f.breakAnswer("getUserFeedBroadcasts", breakage);
    QVERIFY(!ModSOAP::getUserFeedBroadcasts());
    // The count and the slots are checked apart, as they are separate globals and must change
    // together: 0 with one empty slot, or 2 with the earlier three.
    QCOMPARE(int(RRFeedsCnt), emptied ? 0 : 2);
    QCOMPARE(Slots(RRFeeds), emptied ? QStringList({"0|||||"}) : before);
    // How many dialogs to expect depends on the kind of breakage and comes from the shared helper,
    // not from a column of the table.
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

// No window is opened by these tests, so they use the core main where the window tests use
// BW_TEST_MAIN_GUI.
BW_TEST_MAIN_CORE(TestAccountReaders)
#include "tst_accountreaders.moc"
