// The trunked-system detail readers against the fake service: a system's
// details with its counties, states, system ids, band plan and fleet map,
// what an absent or nil member gives, the fresh record per answer, and the
// system-id search.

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

// One complete trunked system serves as the reference: system() builds its answer and SystemText
// is the text its record must give. The tests send it whole, with one member changed, or broken,
// and compare the global RRTrsDetails with the reference or an edited copy. That global outlives a
// call, so several tests read the full system first, which makes values carried over from it
// visible. The search by system id fills RRSysidHits and RRSysidHitsCnt in the same way, and each
// test needs initSoap before its first read.
class TestTrunkReaders : public QObject {
    Q_OBJECT
private slots:
    void details();
    void detailsMembers_data();
    void detailsMembers();
    void detailsFailuresKeepTheRecord_data();
    void detailsFailuresKeepTheRecord();
    void bySysid();
    void bySysidFailures_data();
    void bySysidFailures();
};

namespace {

Members fleetmap() {
    return {Str("b0", "S-4"), Str("b1", "S-4"), Str("b2", "S-12"), Str("b3", "S-12"), Str("b4", "0"), Str("b5", "0"),
            Str("b6", "0"), Str("b7", "0")};
}

// A system as version 18 describes it: "model" in the system ids and
// "rectangles", which the reader passes over.
Members system() {
    // The gaps are deliberate: the second system id has no "ct", the second band plan entry no
    // "spacing", and some values are empty strings. Each must give an empty or zero field without
    // shifting its neighbours.
    return {Str("sName", "STARCOM21"), Int("sType", 8), Int("sFlavor", 2), Int("sVoice", 3), Str("sCity", "Statewide"),
            Array("sCounty", "ctid", {{Int("ctid", 789)}, {Int("ctid", 790)}}), Array("sState", "stid", {{Int("stid", 17)}}),
            Str("sCountry", "United States"), Dec("lat", "40.0"), Dec("lon", "-89.0"), Dec("range", "250"),
            Array("rectangles", "Rectangle", {}), Str("lastUpdated", "2024-06-07 08:09:10"),
            Array("sysid", "trsSysidDef",
                  {{Str("sysid", "1A1"), Str("ct", "0"), Str("wacn", "BEE00"), Str("model", "P25")},
                   {Str("sysid", "2B2"), Str("wacn", "BEE00")}}),
            Array("bandplan", "trsBandplanDef",
                  {{Str("base", "851.0125"), Str("spacing", "12.5"), Str("offset", "")},
                   {Str("base", ""), Str("offset", "-45")}}),
            Struct("fleetmap", "TrsFleetmap", fleetmap())};
}

// Numbers lose trailing zeros ("40.0" gives 40). In the band plan, base and spacing stay text, so
// an empty one stays empty, while the offset is a number and an empty one gives 0: hence
// "851.0125|12.5|0" and "||-45".
const char* const SystemText =
    "STARCOM21|8|2|3|Statewide|2[789;790]|1[17]|United States|40|-89|250|2024-06-07 08:09:10|"
    "2[1A1|0|BEE00;2B2||BEE00]|2[851.0125|12.5|0|F;||-45|F]|T[S-4,S-4,S-12,S-12,0,0,0,0]";

QByteArray detailsAnswer(const Members& members) { return StructResponse("getTrsDetails", "Trs", members); }

// The system with one member replaced (or left out when `with` is empty).
Members systemWith(const char* member, const QByteArray& with) {
    // Each entry is one complete top-level member, so replacing "sysid" does not touch the
    // elements of that name inside it. The replacement keeps the old position, and an unknown name
    // returns the system unchanged.
    Members out;
    for (const QByteArray& m : system()) {
        // A blank or ">" must follow the name, since a plain prefix test would also hit longer
        // names that begin the same way.
        const bool named = m.startsWith(QByteArray("<") + member + " ") || m.startsWith(QByteArray("<") + member + ">");
        if (!named)
            out << m;
        else if (!with.isEmpty())
            out << with;
    }
    return out;
}

Members listedSystem(int sid, const char* name) {
    return {Int("sid", sid), Str("sName", name), Int("sType", 8), Int("sFlavor", 2), Int("sVoice", 3), Str("sCity", "Chicago"),
            Str("lastUpdated", "2024-01-02")};
}

}  // namespace

void TestTrunkReaders::details() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getTrsDetails", detailsAnswer(system()));
    f.service.requests.clear();
    QVERIFY(ModSOAP::getTrsDetails(1001));
    QCOMPARE(Text(RRTrsDetails), QString::fromLatin1(SystemText));
    // Two ids were sent, and the third entry is the empty slot behind them, which the text form
    // does not show.
    QCOMPARE(RRTrsDetails.sysids.size(), 3);
    QCOMPARE(f.service.requests.value(0).param("sid"), QStringLiteral("1001"));
    QVERIFY(f.messages.calls.isEmpty());
}

void TestTrunkReaders::detailsMembers_data() {
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QByteArray>("with");
    QTest::addColumn<QString>("expected");
    const QString text = QString::fromLatin1(SystemText);
    // Works on a copy, so each row starts from the full text and differs in one place. A pattern
    // that is not found changes nothing, so the patterns have to follow any change to SystemText.
    const auto replaced = [&](const QString& from, const QString& to) { return QString(text).replace(from, to); };
    const QString noMap = QStringLiteral("F[,,,,,,,]");
    const QString map = QStringLiteral("T[S-4,S-4,S-12,S-12,0,0,0,0]");
    // No fleet map of an earlier system is ever shown as this one's.
    QTest::newRow("nil fleetmap") << QByteArray("fleetmap") << Nil("fleetmap", "tns:TrsFleetmap") << replaced(map, noMap);
    QTest::newRow("absent fleetmap") << QByteArray("fleetmap") << QByteArray() << replaced(map, noMap);
    // A fleet map that is present but has no blocks still counts as there: the flag is T with
    // eight empty entries, while a nil or absent map gives F.
    QTest::newRow("fleetmap without blocks") << QByteArray("fleetmap") << Struct("fleetmap", "TrsFleetmap", {})
                                             << replaced(map, QStringLiteral("T[,,,,,,,]"));
    // Slot 0 of the system ids is there, empty, whatever the answer says.
    QTest::newRow("nil sysid") << QByteArray("sysid") << Nil("sysid", "tns:TrsSysid")
                               << replaced("2[1A1|0|BEE00;2B2||BEE00]", "0[]");
    QTest::newRow("empty sysid") << QByteArray("sysid") << Array("sysid", "trsSysidDef", {})
                                 << replaced("2[1A1|0|BEE00;2B2||BEE00]", "0[]");
    QTest::newRow("absent sysid") << QByteArray("sysid") << QByteArray() << replaced("2[1A1|0|BEE00;2B2||BEE00]", "0[]");
    QTest::newRow("nil counties") << QByteArray("sCounty") << Nil("sCounty", "tns:ctids") << replaced("2[789;790]", "0[]");
    QTest::newRow("nil states") << QByteArray("sState") << Nil("sState", "tns:stids") << replaced("1[17]", "0[]");
    QTest::newRow("nil band plan") << QByteArray("bandplan") << Nil("bandplan", "tns:TrsBandplan")
                                   << replaced("2[851.0125|12.5|0|F;||-45|F]", "0[]");
    QTest::newRow("empty band plan") << QByteArray("bandplan") << Array("bandplan", "trsBandplanDef", {})
                                     << replaced("2[851.0125|12.5|0|F;||-45|F]", "0[]");
    QTest::newRow("absent city") << QByteArray("sCity") << QByteArray() << replaced("|Statewide|", "||");
    // The unreadable type must give 0 and not the 8 of the system read before, which shows that
    // the fields start from a fresh record.
    QTest::newRow("type not a number") << QByteArray("sType") << Raw("sType", "P25") << replaced("STARCOM21|8|", "STARCOM21|0|");
}

void TestTrunkReaders::detailsMembers() {
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, with);
    QFETCH(QString, expected);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // The system read before has everything; the next answer lacks one member.
    f.service.setUtf8Answer("getTrsDetails", detailsAnswer(system()));
    // This first read has to succeed, because its values are the ones that could wrongly survive
    // into the second record.
    QVERIFY(ModSOAP::getTrsDetails(1001));
    f.service.setUtf8Answer("getTrsDetails", detailsAnswer(systemWith(member.constData(), with)));
    QVERIFY(ModSOAP::getTrsDetails(1002));
    QCOMPARE(Text(RRTrsDetails), expected);
    // Even without any system id the list keeps its empty slot, so index 0 can be read.
    QVERIFY(!RRTrsDetails.sysids.isEmpty());
    QVERIFY(f.messages.calls.isEmpty());
}

void TestTrunkReaders::detailsFailuresKeepTheRecord_data() {
    TestSupport::AddBreakageRows({Breakage::Nil, Breakage::Fault500, Breakage::OtherOperation, Breakage::NotXml});
}

void TestTrunkReaders::detailsFailuresKeepTheRecord() {
    QFETCH(Breakage, breakage);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getTrsDetails", detailsAnswer(system()));
    QVERIFY(ModSOAP::getTrsDetails(1001));
    f.breakAnswer("getTrsDetails", breakage);
    QVERIFY(!ModSOAP::getTrsDetails(1002));
    // The new record may replace the old one only once the answer is usable. Until then the
    // details of system 1001 stay complete, although 1002 was asked for.
    QCOMPARE(Text(RRTrsDetails), QString::fromLatin1(SystemText));
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));

    // An answer without members is a system without details.
    f.breakAnswer("getTrsDetails", Breakage::EmptyStruct);
    // In contrast to the nil answer, an empty structure counts as success and clears everything,
    // down to a fleet map flag of F.
    QVERIFY(ModSOAP::getTrsDetails(1003));
    QCOMPARE(Text(RRTrsDetails), QStringLiteral("|0|0|0||0[]|0[]||0|0|0||0[]|0[]|F[,,,,,,,]"));
}

void TestTrunkReaders::bySysid() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // The second system has only an id and a name, so its other fields must be zero or empty and
    // not copied from the first.
    f.service.setUtf8Answer("getTrsBySysid", ListResponse("getTrsBySysid", "TrsListDef",
                                                          {listedSystem(1001, "STARCOM21"), {Int("sid", 1002), Str("sName", "Other")}}));
    f.service.requests.clear();
    QVERIFY(ModSOAP::getTrsBySysid(QStringLiteral("1A1")));
    QCOMPARE(int(RRSysidHitsCnt), 2);
    // Two hits are counted, and the third text is the empty slot after them.
    QCOMPARE(Slots(RRSysidHits), QStringList({"1001|STARCOM21|8|2|3|Chicago|2024-01-02", "1002|Other|0|0|0||", "0||0|0|0||"}));
    QCOMPARE(f.service.requests.value(0).param("sysid"), QStringLiteral("1A1"));
    // The id must travel as a string: "1A1" contains a letter and would not fit xsd:int.
    QCOMPARE(f.service.requests.value(0).params.value(0).type, QStringLiteral("xsd:string"));
}

void TestTrunkReaders::bySysidFailures_data() {
    TestSupport::AddBreakageRows({Breakage::EmptyList, Breakage::Nil, Breakage::Fault500});
}

void TestTrunkReaders::bySysidFailures() {
    QFETCH(Breakage, breakage);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getTrsBySysid", ListResponse("getTrsBySysid", "TrsListDef", {listedSystem(1001, "STARCOM21")}));
    // Leaves one hit behind, so that the failing search has something it could wrongly count or
    // remove.
    QVERIFY(ModSOAP::getTrsBySysid(QStringLiteral("1A1")));
    f.breakAnswer("getTrsBySysid", breakage);
    QVERIFY(!ModSOAP::getTrsBySysid(QStringLiteral("FFF")));
    // Count 0; the entries of the earlier search stay beyond it.
    QCOMPARE(int(RRSysidHitsCnt), 0);
    QCOMPARE(Slots(RRSysidHits), QStringList({"1001|STARCOM21|8|2|3|Chicago|2024-01-02", "0||0|0|0||"}));
    QCOMPARE(f.messages.errorDialogs().size(), TestSupport::ReportsFor(breakage));
}

BW_TEST_MAIN_CORE(TestTrunkReaders)
#include "tst_trunkreaders.moc"
