// The talkgroup readers against the fake service: a system's categories,
// each category's talkgroups with their tags and encryption flags, the
// category index check, and the failures of both.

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

// Scripted answers are placed on a fake service, the ModSOAP readers are called, and the global
// RRTgCats is turned into text and compared. Categories have to be read before talkgroups, because
// a talkgroup list is stored in the category whose index the caller passes. A successful read
// leaves one empty slot after the counted entries, so the expected texts have one entry more than
// the count. Each test creates its own ServiceFixture and runs initSoap before the first reader
// call; the fixture's recorded messages then show whether an error was reported.
class TestTalkgroupReaders : public QObject {
    Q_OBJECT
private slots:
    void categories();
    void categoryFailures_data();
    void categoryFailures();
    void talkgroups_data();
    void talkgroups();
    void talkgroupFailures_data();
    void talkgroupFailures();
    void categoryIndexIsChecked_data();
    void categoryIndexIsChecked();
    void newCategoriesDropTheTalkgroups();
};

namespace {

// The sort value is derived from the id (3 gives 30), so mixed-up records would show. The
// rectangles are sent as well but appear nowhere in the expected text.
Members category(int tgCid, const QString& name) {
    return {Int("tgCid", tgCid), Int("sid", 1001), Str("tgCname", name), Int("tgSort", tgCid * 10), Int("tgSortBy", 2),
            Dec("lat", "41.5"), Dec("lon", "-87.25"), Dec("range", "30"),
            Array("rectangles", "Rectangle", {{Dec("nw_lat", "42"), Dec("nw_lon", "-88")}}), Str("lastUpdated", "2024-03-04")};
}

QByteArray categoriesAnswer() {
    // The live service often leaves "tgSortBy" out.
    Members noSortBy = category(3, "Fire");
    // The prefix "<tgSortBy" does not match the "tgSort" member, which therefore stays in the
    // record.
    noSortBy.removeIf([](const QByteArray& m) { return m.startsWith("<tgSortBy"); });
    Members noName = category(4, "");
    noName.removeIf([](const QByteArray& m) { return m.startsWith("<tgCname"); });
    return ListResponse("getTrsTalkgroupCats", "TalkgroupCat", {category(1, "Law Dispatch"), category(2, ""), noSortBy, noName});
}

// Five entries for four categories, the last being the empty slot. Category 3 without "tgSortBy"
// gets 0 there, and both the empty name of 2 and the absent name of 4 become "All".
const QStringList CategorySlots = {
    "1|1001|Law Dispatch|10|2|41.5|-87.25|30|2024-03-04|0[]|0|F",
    "2|1001|All|20|2|41.5|-87.25|30|2024-03-04|0[]|0|F",
    "3|1001|Fire|30|0|41.5|-87.25|30|2024-03-04|0[]|0|F",
    "4|1001|All|40|2|41.5|-87.25|30|2024-03-04|0[]|0|F",
    "0|0||0|0|0|0|0||0[]|0|F",
};

// A talkgroup as version 18 writes it, with "tgSlot" and "enc" besides.
Members talkgroup(int tgId, const QByteArray& ltr, const QByteArray& tags, int enc = 0) {
    // The tags come as a finished member, and an empty array leaves them out. The ltr value is raw
    // text so that callers can try each spelling of a boolean, and a non-zero enc also changes the
    // mode from "D" to "DE".
    return {Int("tgId", tgId), Int("tgDec", tgId + 100), Str("tgSubfleet", "3"), Bool("tgLtr", ltr), Str("tgSlot", ""),
            Str("tgDescr", QString::fromUtf8("Dispatch \xc3\xa9 & Tac")), Str("tgAlpha", "DISP"), Str("tgMode", enc ? "DE" : "D"),
            Int("enc", enc), tags, Int("tgCid", 2), Int("tgSort", tgId), Str("tgDate", "2023-11-12 08:09:10")};
}

// The description sent with each tag is a decoy: the name must come from the tag table, so
// "ignored" may never show up in a result.
QByteArray tags(std::initializer_list<int> ids) {
    QList<Members> items;
    for (int id : ids) items.append({Int("tagId", id), Str("tagDescr", "ignored")});
    return Array("tags", "tag", items);
}

// Reads the tag table first, because talkgroup tags are named from it: tag 3 becomes "Fire
// Dispatch". The four categories follow, at indexes 0 to 3.
void loadCategories(ServiceFixture& f) {
    f.service.setUtf8Answer("getTag", ListResponse("getTag", "tag", {{Int("tagId", 3), Str("tagDescr", "Fire Dispatch")}}));
    QVERIFY(ModSOAP::getTag(0));
    f.service.setUtf8Answer("getTrsTalkgroupCats", categoriesAnswer());
    QVERIFY(ModSOAP::getTrsTalkgroupCats(1001));
}

}  // namespace

void TestTalkgroupReaders::categories() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getTrsTalkgroupCats", categoriesAnswer());
    // Forgets the requests made while starting up, so that entry 0 below is the one sent by the
    // reader.
    f.service.requests.clear();
    QVERIFY(ModSOAP::getTrsTalkgroupCats(1001));
    QCOMPARE(int(RRTgCatsCnt), 4);
    QCOMPARE(Slots(RRTgCats), CategorySlots);
    QCOMPARE(f.service.requests.value(0).param("sid"), QStringLiteral("1001"));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestTalkgroupReaders::categoryFailures_data() {
    TestSupport::AddBreakageRows({Breakage::EmptyList, Breakage::Nil, Breakage::Fault500, Breakage::Drop});
}

void TestTalkgroupReaders::categoryFailures() {
    QFETCH(Breakage, breakage);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getTrsTalkgroupCats", categoriesAnswer());
    QVERIFY(ModSOAP::getTrsTalkgroupCats(1001));
    f.breakAnswer("getTrsTalkgroupCats", breakage);
    QVERIFY(!ModSOAP::getTrsTalkgroupCats(2002));
    QCOMPARE(int(RRTgCatsCnt), 0);
    // A failed read only sets the count to 0 and leaves the old records in the list. Code that
    // uses RRTgCats must therefore go by the count and not by the size of the list.
    QCOMPARE(Slots(RRTgCats), CategorySlots);
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

void TestTalkgroupReaders::talkgroups_data() {
    QTest::addColumn<QByteArray>("tagsMember");
    QTest::addColumn<QString>("tagsText");
    // The text form is count[id:name;...]. Tag 99 is not in the loaded table, so it keeps its
    // place under a name made from its number.
    QTest::newRow("two tags, one unknown") << tags({3, 99}) << "2[3:Fire Dispatch;99:Unknown Tag:99]";
    QTest::newRow("empty tags") << tags({}) << "0[]";
    QTest::newRow("nil tags") << Nil("tags", "tns:tags") << "0[]";
    QTest::newRow("no tags") << QByteArray() << "0[]";
}

void TestTalkgroupReaders::talkgroups() {
    QFETCH(QByteArray, tagsMember);
    QFETCH(QString, tagsText);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadCategories(f);
    // Booleans as "true", "false", "1" and "0"; an encrypted talkgroup.
    f.service.setUtf8Answer("getTrsTalkgroups",
                            ListResponse("getTrsTalkgroups", "Talkgroup",
                                         {talkgroup(7, "true", tagsMember), talkgroup(8, "0", tags({3}), 2),
                                          talkgroup(9, "1", QByteArray()), {Int("tgId", 10), Bool("tgLtr", "false")}}));
    f.service.requests.clear();
    // Index 1 is where the category with id 2 is stored; the reader takes both numbers separately.
    QVERIFY(ModSOAP::getTrsTalkgroups(1, 1001, 2, 0, 0));
    const QString tail = QStringLiteral("|2|");
    const QString descr = QString::fromUtf8("|3|%1|Dispatch \xc3\xa9 & Tac|DISP|");
    // The first talkgroup reads 7|107|3|T|..., with 107 from 7 + 100 and T from "true". The fourth
    // was sent with two members only, so its other fields are zero or empty. The last entry is the
    // empty slot.
    QCOMPARE(Slots(RRTgCats[1].tgs),
             QStringList({"7|107" + descr.arg("T") + "D|" + tagsText + tail + "7|2023-11-12 08:09:10|F",
                          "8|108" + descr.arg("F") + "DE|1[3:Fire Dispatch]" + tail + "8|2023-11-12 08:09:10|F",
                          "9|109" + descr.arg("T") + "D|0[]" + tail + "9|2023-11-12 08:09:10|F",
                          "10|0||F||||0[]|0|0||F", "0|0||F||||0[]|0|0||F"}));
    QCOMPARE(int(RRTgCats[1].tgsCnt), 4);
    // Only that category changed.
    QCOMPARE(int(RRTgCats[0].tgsCnt), 0);
    QCOMPARE(Text(RRTgCats[0]), CategorySlots[0]);

    const TestSupport::RecordedRequest& r = f.service.requests.value(0);
    QStringList sent;
    for (const auto& p : r.params) sent << p.name + QLatin1Char('=') + p.value + QLatin1Char(' ') + p.type;
    // The two filters are sent even when they are 0, and the order of the parameters is part of
    // the check.
    QCOMPARE(sent, QStringList({"sid=1001 xsd:int", "tgCid=2 xsd:int", "tgTag=0 xsd:int", "tgDec=0 xsd:int"}));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestTalkgroupReaders::talkgroupFailures_data() {
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<bool>("emptied");
    // No talkgroups: the category's list is emptied, the result false.
    QTest::newRow("no talkgroups") << Breakage::EmptyList << true;
    // A nil answer or a failed call leaves the category as it was.
    QTest::newRow("nil") << Breakage::Nil << false;
    QTest::newRow("fault with 500") << Breakage::Fault500 << false;
    QTest::newRow("another operation's answer") << Breakage::OtherOperation << false;
}

void TestTalkgroupReaders::talkgroupFailures() {
    QFETCH(Breakage, breakage);
    QFETCH(bool, emptied);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadCategories(f);
    f.service.setUtf8Answer("getTrsTalkgroups", ListResponse("getTrsTalkgroups", "Talkgroup", {talkgroup(7, "true", tags({3}))}));
    QVERIFY(ModSOAP::getTrsTalkgroups(0, 1001, 1, 0, 0));
    // This snapshot includes the talkgroup just read, so it shows any change to the category, its
    // list or its count.
    const QString before = Text(RRTgCats[0]);
    f.breakAnswer("getTrsTalkgroups", breakage);
    QVERIFY(!ModSOAP::getTrsTalkgroups(0, 1001, 1, 0, 0));
    if (emptied) {
        QCOMPARE(int(RRTgCats[0].tgsCnt), 0);
        // Only the empty slot may remain. Unlike the categories after a failed read, the old
        // talkgroup 7 is really removed here.
        QCOMPARE(Slots(RRTgCats[0].tgs), QStringList({"0|0||F||||0[]|0|0||F"}));
    } else {
        QCOMPARE(Text(RRTgCats[0]), before);
    }
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

void TestTalkgroupReaders::categoryIndexIsChecked_data() {
    QTest::addColumn<int>("catIdx");
    QTest::newRow("negative") << -1;
    // The four categories occupy indexes 0 to 3. Slot 4 exists in the list but is no category, so
    // the check has to use the count and not the list size.
    QTest::newRow("the empty slot") << 4;
    QTest::newRow("beyond") << 40000;
}

void TestTalkgroupReaders::categoryIndexIsChecked() {
    QFETCH(int, catIdx);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadCategories(f);
    f.service.requests.clear();
    QVERIFY(!ModSOAP::getTrsTalkgroups(catIdx, 1001, 1, 0, 0));
    // The index is checked before anything is sent, so a bad one costs no request. It is reported
    // once, under the reader's name, and the categories remain as loaded.
    QVERIFY(f.service.requests.isEmpty());
    QCOMPARE(TestSupport::ReportedLocations(f.messages), QStringList{"RRSoap - getTrsTalkgroups"});
    QVERIFY(f.messages.errorDialogs()[0].text.contains(QStringLiteral("Error Number: 9")));
    QCOMPARE(Slots(RRTgCats), CategorySlots);
}

void TestTalkgroupReaders::newCategoriesDropTheTalkgroups() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadCategories(f);
    f.service.setUtf8Answer("getTrsTalkgroups", ListResponse("getTrsTalkgroups", "Talkgroup", {talkgroup(7, "true", tags({3}))}));
    QVERIFY(ModSOAP::getTrsTalkgroups(0, 1001, 1, 0, 0));
    // Marks the category and its talkgroup by hand, so that a reload which reused the old records
    // would show. Even the same system read again must give unselected categories without
    // talkgroups.
    RRTgCats[0].SelCount = 1;
    RRTgCats[0].Selected = true;
    RRTgCats[0].tgs[0].Selected = true;
    QVERIFY(ModSOAP::getTrsTalkgroupCats(1001));
    QCOMPARE(Slots(RRTgCats), CategorySlots);
}

BW_TEST_MAIN_CORE(TestTalkgroupReaders)
#include "tst_talkgroupreaders.moc"
