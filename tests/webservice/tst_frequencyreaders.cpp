// The frequency readers against the fake service: a subcategory's
// frequencies in hertz, the three searches and the two tag look-ups in
// megahertz, their tags, childless items and failures.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/RecordText.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/Readers.h"

#include <functional>

using namespace TestSupport::AnswerXml;
using TestSupport::Breakage;
using TestSupport::FakeService;
using TestSupport::ServiceFixture;
using TestSupport::Slots;

// Runs the ModSOAP frequency readers on canned XML answers and checks the global tables and counts
// they fill. A test builds a ServiceFixture, calls initSoap, sets the answer for an operation and
// only then calls the reader. The outcome is read back from globals such as RRSubcatFreqs, turned
// into text by Slots and compared with literal rows. Where tag names matter, the tag table is
// loaded first, because the readers name an item's tags from it. The fake service's recorded
// requests show what was sent, and the fixture's recorded messages show whether anything was
// reported.
class TestFrequencyReaders : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a private slot as a test and takes its rows from the slot with the same name
    // plus _data, so the two names must change together.
    void frequencyTables_data();
    void frequencyTables();
    void searches_data();
    void searches();
    void failures_data();
    void failures();
    void notOffered();
};

namespace {

// A frequency item of the descriptions' "freq" type, with the members the
// later versions add and the readers pass over.
Members freqItem(int fid, const QByteArray& out, const QByteArray& in, const QByteArray& tags, const char* mode = "2") {
    // The sort value is fid * 10, so the 10, 20 and 40 in the expected rows tell which item a row
    // was read from.
    return {Int("fid", fid), Dec("out", out), Dec("in", in), Str("callsign", "WQX123"), Str("descr", "Fire Dispatch & Tac"),
            Str("alpha", "FD"), Str("tone", "100.0 PL"), Str("colorCode", ""), Str("mode", mode), Int("enc", 0),
            Str("class", "BM"), tags, Int("scid", 77), Int("sort", fid * 10), Str("lastUpdated", "2024-01-02 03:04:05")};
}

// The description sent here must not turn up in a table: with tag 3 loaded by loadTags, tags({3,
// 99}) is expected as 2[3:Fire Dispatch;99:Unknown Tag:99].
QByteArray tags(std::initializer_list<int> ids) {
    QList<Members> items;
    for (int id : ids) items.append({Int("tagId", id), Str("tagDescr", "ignored")});
    return Array("tags", "tag", items);
}

// Four items: tags present, unknown and nil; the third childless; the
// fourth without tags, mode or "in".
QList<Members> fourFreqs() {
    Members fourth = freqItem(4, "460.0125", "", {}, "");
    // Members are XML text, so they are dropped by their opening tag. The space after the name
    // keeps longer names with the same beginning from matching. Without this step the item would
    // carry empty elements, which is a different case from absent ones.
    fourth.removeIf([](const QByteArray& m) { return m.startsWith("<in ") || m.startsWith("<mode "); });
    // The second item's 10.5 and 1300 both become 0 in the hertz table, yet stay as sent in the
    // megahertz ones.
    return {freqItem(1, "453.25", "458.25", tags({3, 99})), freqItem(2, "10.5", "1300", Nil("tags", "tns:tags")), {}, fourth};
}

// Needs initSoap before it. It sends a getTag request of its own, so callers clear the recorded
// requests afterwards; otherwise index 0 would hold this request and not the reader's.
void loadTags(FakeService& service) {
    service.setUtf8Answer("getTag", ListResponse("getTag", "tag", {{Int("tagId", 3), Str("tagDescr", "Fire Dispatch")}}));
    QVERIFY(ModSOAP::getTag(0));
}

// The text of a record nothing was read into. It is expected both for the childless item and for
// the spare slot after the last counted one.
const char* const Empty = "0|0|0|||||||0[]|0||F";

// Ties an operation to its reader, the globals the reader fills and the parameters it should send.
// The table and count are pointers, so they show the state after call() although they were taken
// before it.
struct FreqTable {
    QString op;
    std::function<bool()> call;
    QList<TypFreq>* table;
    std::int16_t* count;
    QStringList params;
};

QList<FreqTable> freqTables() {
    // The parameters stand in the order of sending, since they are compared as a list: the area's
    // id first, then the tag.
    return {
        {"getSubcatFreqs", [] { return ModSOAP::getSubcatFreqs(77); }, &RRSubcatFreqs, &RRSubcatFreqsCnt, {"scid=77"}},
        {"getCountyFreqsByTag", [] { return ModSOAP::getCountyFreqsByTag(789, 3); }, &RRCountyTagFreqs, &RRCountyTagFreqsCnt,
         {"ctid=789", "tag=3"}},
        {"getAgencyFreqsByTag", [] { return ModSOAP::getAgencyFreqsByTag(5, 3); }, &RRAgencyTagFreqs, &RRAgencyTagFreqsCnt,
         {"aid=5", "tag=3"}},
    };
}

// Gives name=value pairs in the order sent, leaving out the types; searches() checks those on its
// own.
QStringList sentParams(const TestSupport::RecordedRequest& r) {
    QStringList out;
    for (const auto& p : r.params) out << p.name + QLatin1Char('=') + p.value;
    return out;
}

}  // namespace

void TestFrequencyReaders::frequencyTables_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("expected");
    // The common part ends with a bar and the tails begin with one, so the mode goes between them:
    // common + "2" + nilTags has mode 2, while common + noTags leaves the mode empty.
    const QString common = QStringLiteral("|WQX123|Fire Dispatch & Tac|FD|100.0 PL|");
    const QString tagList = QStringLiteral("|BM|2[3:Fire Dispatch;99:Unknown Tag:99]|10|2024-01-02 03:04:05|F");
    const QString nilTags = QStringLiteral("|BM|0[]|20|2024-01-02 03:04:05|F");
    const QString noTags = QStringLiteral("|BM|0[]|40|2024-01-02 03:04:05|F");
    // Hertz, with 0 outside the scanner's range; an empty "in" is 0.
    QTest::newRow("getSubcatFreqs") << QStringLiteral("getSubcatFreqs")
                                    << QStringList{"1|453250000|458250000" + common + "2" + tagList, "2|0|0" + common + "2" + nilTags,
                                                   Empty, "4|460012500|0" + common + noTags, Empty};
    // Megahertz as sent; an empty mode stays empty.
    QTest::newRow("getCountyFreqsByTag") << QStringLiteral("getCountyFreqsByTag")
                                         << QStringList{"1|453.25|458.25" + common + "2" + tagList, "2|10.5|1300" + common + "2" + nilTags,
                                                        Empty, "4|460.0125|0" + common + noTags, Empty};
    // An empty mode becomes "1" in a read item, not in the skipped one.
    QTest::newRow("getAgencyFreqsByTag") << QStringLiteral("getAgencyFreqsByTag")
                                         << QStringList{"1|453.25|458.25" + common + "2" + tagList, "2|10.5|1300" + common + "2" + nilTags,
                                                        Empty, "4|460.0125|0" + common + "1" + noTags, Empty};
}

void TestFrequencyReaders::frequencyTables() {
    QFETCH(QString, op);
    QFETCH(QStringList, expected);
    const QList<FreqTable> all = freqTables();
    // The iterator is dereferenced without a check, so the op of a data row has to be one of those
    // in freqTables().
    const FreqTable t = *std::find_if(all.begin(), all.end(), [&](const FreqTable& e) { return e.op == op; });
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadTags(f.service);
    f.service.setUtf8Answer(op, ListResponse(op, "freq", fourFreqs()));
    f.service.requests.clear();
    QVERIFY(t.call());
    // The childless third item counts, the spare slot does not: four counted items against five
    // expected texts.
    QCOMPARE(int(*t.count), 4);
    QCOMPARE(Slots(*t.table), expected);
    // value(0) yields a default record if nothing was sent, so a missing request fails the
    // comparison instead of reading past the list.
    QCOMPARE(sentParams(f.service.requests.value(0)), t.params);
    QVERIFY(f.service.requests.value(0).hasAuthInfo);
    QVERIFY(f.messages.calls.isEmpty());
}

void TestFrequencyReaders::searches_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("area");
    // The second column is the parameter name the searched area's id should be sent under; the id
    // itself is 789 for all three.
    QTest::newRow("searchCountyFreq") << "searchCountyFreq" << "ctid";
    QTest::newRow("searchStateFreq") << "searchStateFreq" << "stid";
    QTest::newRow("searchMetroFreq") << "searchMetroFreq" << "mid";
}

void TestFrequencyReaders::searches() {
    QFETCH(QString, op);
    QFETCH(QString, area);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadTags(f.service);
    // The "in" of 0, the sid of 0 and the three other ids are sent explicitly, so they show that
    // the ids land in their own fields: 11, 0, 5, 789.
    const Members hit = {Dec("out", "154.43"), Dec("in", "0"), Str("callsign", "KA1"), Str("descr", "Fire"),
                         Str("alpha", "FIRE"), Str("tone", "CSQ"), Str("mode", "2"), Str("class", "BM"),
                         tags({3}), Int("scid", 11), Int("sid", 0), Int("aid", 5), Int("ctid", 789)};
    // The reverse of the first hit: absent numbers must read as 0 and absent texts as empty, and
    // the empty mode stays empty here, unlike in getAgencyFreqsByTag.
    Members noIds = {Dec("out", "155.5"), Str("mode", "")};
    f.service.setUtf8Answer(op, ListResponse(op, "searchFreqResult", {hit, {}, noIds}));
    f.service.requests.clear();
    const bool result = op == QLatin1String("searchCountyFreq") ? ModSOAP::searchCountyFreq(789, 154.43, QStringLiteral("CSQ"))
                        : op == QLatin1String("searchStateFreq") ? ModSOAP::searchStateFreq(789, 154.43, QStringLiteral("CSQ"))
                                                                 : ModSOAP::searchMetroFreq(789, 154.43, QStringLiteral("CSQ"));
    QVERIFY(result);
    // Table and count are chosen by the same op as the call, so a search that filled another
    // search's globals would fail here.
    const QList<TypSearchFreq>& table = op == QLatin1String("searchCountyFreq") ? RRCountySearch
                                        : op == QLatin1String("searchStateFreq") ? RRStateSearch
                                                                                 : RRMetroSearch;
    const std::int16_t count = op == QLatin1String("searchCountyFreq") ? RRCountySearchCnt
                               : op == QLatin1String("searchStateFreq") ? RRStateSearchCnt
                                                                        : RRMetroSearchCnt;
    QCOMPARE(int(count), 3);
    const QString none = QStringLiteral("0|0|||||||0[]|0|0|0|0|F");
    // Three results give four texts, with the childless one in second place and the spare slot at
    // the end.
    QCOMPARE(Slots(table), QStringList({"154.43|0|KA1|Fire|FIRE|CSQ|2|BM|1[3:Fire Dispatch]|11|0|5|789|F", none,
                                        "155.5|0|||||||0[]|0|0|0|0|F", none}));
    const TestSupport::RecordedRequest& r = f.service.requests.value(0);
    QCOMPARE(sentParams(r), QStringList({area + "=789", "freq=154.43", "tone=CSQ"}));
    // Index 0 is the area's id, so 1 is the frequency and 2 the tone.
    QCOMPARE(r.params.value(1).type, QStringLiteral("xsd:double"));
    QCOMPARE(r.params.value(2).type, QStringLiteral("xsd:string"));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestFrequencyReaders::failures_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<Breakage>("breakage");
    // One operation of each kind: the hertz table, a search and a look-up by tag.
    for (const char* op : {"getSubcatFreqs", "searchCountyFreq", "getAgencyFreqsByTag"}) {
        const QByteArray name(op);
        QTest::newRow(name + ", empty list") << op << Breakage::EmptyList;
        QTest::newRow(name + ", nil") << op << Breakage::Nil;
        QTest::newRow(name + ", fault with 500") << op << Breakage::Fault500;
        QTest::newRow(name + ", HTML error page") << op << Breakage::HtmlPage;
    }
}

void TestFrequencyReaders::failures() {
    QFETCH(QString, op);
    QFETCH(Breakage, breakage);
    const auto call = [&] {
        return op == QLatin1String("getSubcatFreqs")     ? ModSOAP::getSubcatFreqs(77)
               : op == QLatin1String("searchCountyFreq") ? ModSOAP::searchCountyFreq(789, 154.43, QString())
                                                          : ModSOAP::getAgencyFreqsByTag(5, 3);
    };
    // Reads the global afresh at each use, because it is needed after the good call and again
    // after the broken one.
    const auto counted = [&] {
        return op == QLatin1String("getSubcatFreqs")     ? RRSubcatFreqsCnt
               : op == QLatin1String("searchCountyFreq") ? RRCountySearchCnt
                                                          : RRAgencyTagFreqsCnt;
    };
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // The same four items serve the search as well, since only the count is compared in this test.
    f.service.setUtf8Answer(op, ListResponse(op, "freq", fourFreqs()));
    QVERIFY(call());
    // A count of 4 must be there first, or the 0 expected after the failure would prove nothing.
    QCOMPARE(int(counted()), 4);
    f.breakAnswer(op, breakage);
    // The count is 0 once the request went out.
    QVERIFY(!call());
    QCOMPARE(int(counted()), 0);
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

void TestFrequencyReaders::notOffered() {
    const QStringList ops = {"getSubcatFreqs", "searchCountyFreq", "searchStateFreq", "searchMetroFreq",
                             "getCountyFreqsByTag", "getAgencyFreqsByTag"};
    // The listed operations are the ones the description leaves out, so the readers have nothing
    // to call.
    ServiceFixture f(8, FakeService::syntheticDescription(ops));
    QVERIFY(f.initSoap());
    f.service.requests.clear();
    std::int16_t* counts[] = {&RRSubcatFreqsCnt, &RRCountySearchCnt, &RRStateSearchCnt, &RRMetroSearchCnt,
                              &RRCountyTagFreqsCnt, &RRAgencyTagFreqsCnt};
    // A recognisable earlier count. Unlike a failed request, which brings the count to 0, an
    // operation that is not offered must leave it at 4.
    for (std::int16_t* c : counts) *c = 4;
    QVERIFY(!ModSOAP::getSubcatFreqs(1));
    QVERIFY(!ModSOAP::searchCountyFreq(1, 154.0, QString()));
    QVERIFY(!ModSOAP::searchStateFreq(1, 154.0, QString()));
    QVERIFY(!ModSOAP::searchMetroFreq(1, 154.0, QString()));
    QVERIFY(!ModSOAP::getCountyFreqsByTag(1, 2));
    QVERIFY(!ModSOAP::getAgencyFreqsByTag(1, 2));
    for (std::int16_t* c : counts) QCOMPARE(int(*c), 4);
    // The refusal happens before anything is sent, and without a message.
    QVERIFY(f.service.requests.isEmpty());
    QVERIFY(f.messages.calls.isEmpty());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
BW_TEST_MAIN_CORE(TestFrequencyReaders)
#include "tst_frequencyreaders.moc"
