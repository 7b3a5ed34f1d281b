// The code-table readers against the fake service: tags, modes, system
// types, flavors, voices, metro areas, countries and FCC radio-service
// codes, their failures, and the conversions of codes into texts before
// and after the tables are loaded.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/RecordText.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/Readers.h"
#include "webservice/WebErrors.h"

#include <functional>

using namespace TestSupport::AnswerXml;
using TestSupport::Breakage;
using TestSupport::FakeService;
using TestSupport::ServiceFixture;
using TestSupport::Slots;

// Fills the global code tables from a fake service's answers and checks what the readers leave
// there and what the conversions make of it. Each test builds its own ServiceFixture, calls
// initSoap, sets an answer, calls a reader and then looks at the global slots, the counts, the
// recorded requests and the messages. Six lookups share one list of descriptions, so the same
// checks run over them; the country list and the service codes have tests of their own because
// they treat missing members and empty lists differently. The answer must be set before the reader
// is called.
class TestCodeTables : public QObject {
    Q_OBJECT
private slots:
    void lookupAnswers_data();
    void lookupAnswers();
    void lookupFailures_data();
    void lookupFailures();
    void lookupNotOffered();
    void countryListRequest_data();
    void countryListRequest();
    void countryListOtherPrefix();
    void countryListStrict_data();
    void countryListStrict();
    void serviceCodes();
    void conversions_data();
    void conversions();
    void conversionsSearchOnlyFilledSlots();
    void tableCutAt16Bits();
    void resetEmptiesTheTables();
};

namespace {

// One lookup reader: how it is called and what its table holds.
struct Lookup {
    QString op;
    QString param;
    // Name of the item type that ListResponse gets for this operation's answer.
    const char* itemType;
    // Takes the id to send as a 32-bit number; the tests pass 7 or 0.
    std::function<bool(std::int32_t)> call;
    // A function and not a stored list, so the global table is turned into text when the test
    // compares it, after the reader has run.
    std::function<QStringList()> table;
    // Points at the reader's own global count, so a test can read it and, as lookupNotOffered
    // does, also set it beforehand.
    std::int16_t* count;
    // One entry per item of the answer; an empty Members stands for an item without any member.
    QList<Members> items;
    QStringList expected;  // every slot, the empty slot n included
};

// Builds a new list on every call, but the entries reach the tables through globals, so two lists
// still work on the same tables and counts.
QList<Lookup> lookups() {
    // The items include broken ones on purpose. For getTag, the item without an id gives "0:No id"
    // and the item without members gives "0:", then the spare slot adds another "0:", so four
    // items make five slots. For getMode the unreadable "x" becomes mode 0 and the name "AM" is
    // still taken.
    return {
        {"getTag", "id", "tag", ModSOAP::getTag, [] { return Slots(RRTags); }, &RRTagsCnt,
         {{Int("tagId", 1), Str("tagDescr", "Law Dispatch")},
          {Int("tagId", -2), Str("tagDescr", QString::fromUtf8("Fire & Rescue \xc3\xa9"))},
          {Str("tagDescr", "No id")},
          {}},
         {"1:Law Dispatch", QString::fromUtf8("-2:Fire & Rescue \xc3\xa9"), "0:No id", "0:", "0:"}},
        {"getMode", "mode", "mode", ModSOAP::getMode, [] { return Slots(RRModes); }, &RRModesCnt,
         {{Int("mode", 1), Str("modeName", "FM")}, {Raw("mode", "x"), Str("modeName", "AM")}},
         {"1:FM", "0:AM", "0:"}},
        {"getTrsType", "id", "trsTypeDef", ModSOAP::getTrsType, [] { return Slots(RRSysTypes); }, &RRSysTypesCnt,
         {{Int("sType", 1), Str("sTypeDescr", "Motorola")}, {Int("sType", 8), Str("sTypeDescr", "Project 25")}},
         {"1:Motorola", "8:Project 25", "0:"}},
        {"getTrsFlavor", "id", "trsFlavorDef", ModSOAP::getTrsFlavor, [] { return Slots(RRSysFlavors); }, &RRSysFlavorsCnt,
         {{Int("sType", 1), Int("sFlavor", 3), Str("sFlavorDescr", "Type II")}, {Int("sFlavor", 4)}},
         {"1|3|Type II", "0|4|", "0|0|"}},
        {"getTrsVoice", "id", "trsVoiceDef", ModSOAP::getTrsVoice, [] { return Slots(RRSysVoices); }, &RRSysVoicesCnt,
         {{Int("sType", 8), Int("sVoice", 2), Str("sVoiceDescr", "Digital")}},
         {"8|2|Digital", "0|0|"}},
        {"getMetroArea", "mid", "Metro", ModSOAP::getMetroArea, [] { return Slots(RRMetros); }, &RRMetrosCnt,
         {{Int("mid", 12), Str("metroName", "Chicago Metro")}, {Int("mid", 13), Str("metroName", "")}},
         {"12:Chicago Metro", "13:", "0:"}},
    };
}

// Returns a reference into a static list, so it stays valid for the whole test and beyond.
const Lookup& lookup(const QString& op) {
    static const QList<Lookup> all = lookups();
    for (const Lookup& l : all)
        if (l.op == op) return l;
    // qFatal ends the program, which is why no return follows for an operation that is not in the
    // list.
    qFatal("no lookup %s", qPrintable(op));
}

// The rows carry just the operation's name; the test finds the full entry again through lookup().
void addLookupRows() {
    QTest::addColumn<QString>("op");
    for (const Lookup& l : lookups()) QTest::newRow(qPrintable(l.op)) << l.op;
}

// Gives an empty text when nothing was reported. Two reports would be joined by a bar, so
// comparing with a single location also shows that there was one report.
QString locations(const TestSupport::RecordingMessages& m) { return TestSupport::ReportedLocations(m).join(QLatin1Char('|')); }

// Loads the code tables through their readers.
void loadCodeTables(FakeService& service) {
    // Id 3 comes twice so that a search has to settle on one of the two, and -4 shows that
    // negative ids are found as well.
    service.setUtf8Answer("getTag", ListResponse("getTag", "tag",
                                                 {{Int("tagId", 3), Str("tagDescr", "Fire Dispatch")},
                                                  {Int("tagId", 3), Str("tagDescr", "Second Three")},
                                                  {Int("tagId", -4), Str("tagDescr", "Negative")}}));
    service.setUtf8Answer("getTrsType", ListResponse("getTrsType", "trsTypeDef",
                                                     {{Int("sType", 1), Str("sTypeDescr", "Motorola")},
                                                      {Int("sType", 8), Str("sTypeDescr", "Project 25")}}));
    // Flavors and voices get the same pattern: code 3 exists under types 1 and 2, code 5 under
    // type 2 alone. A search that ignored the type, or took the wrong one, would therefore return
    // a different text.
    const auto codes = [](const char* code, const char* descr) {
        return QList<Members>{{Int("sType", 1), Int(code, 3), Str(descr, "Type 1 code 3")},
                              {Int("sType", 2), Int(code, 3), Str(descr, "Type 2 code 3")},
                              {Int("sType", 2), Int(code, 5), Str(descr, "Type 2 code 5")}};
    };
    service.setUtf8Answer("getTrsFlavor", ListResponse("getTrsFlavor", "trsFlavorDef", codes("sFlavor", "sFlavorDescr")));
    service.setUtf8Answer("getTrsVoice", ListResponse("getTrsVoice", "trsVoiceDef", codes("sVoice", "sVoiceDescr")));
    // The two codes differ in case alone, so a search that ignored case would return the first
    // text for both.
    service.setUtf8Answer("fccGetRadioServiceCode",
                          ListResponse("fccGetRadioServiceCode", "fccRadioServiceCode",
                                       {{Str("code", "YW"), Str("description", "Public Safety Pool, Conventional")},
                                        {Str("code", "yw"), Str("description", "lower case")}}));
    // These five calls leave modes, metro areas and countries unloaded; a test that needs
    // countries has to load them itself.
    QVERIFY(ModSOAP::getTag(0));
    QVERIFY(ModSOAP::getTrsType(0));
    QVERIFY(ModSOAP::getTrsFlavor(0));
    QVERIFY(ModSOAP::getTrsVoice(0));
    QVERIFY(ModSOAP::fccGetRadioServiceCode(QStringLiteral("0")));
}

// Both items have all three members, because the country reader refuses a list in which an item
// lacks its "coid" or "countryCode".
QList<Members> twoCountries() {
    return {{Int("coid", 1), Str("countryName", "United States"), Str("countryCode", "US")},
            {Int("coid", 2), Str("countryName", "Canada"), Str("countryCode", "CA")}};
}

}  // namespace

void TestCodeTables::lookupAnswers_data() { addLookupRows(); }

void TestCodeTables::lookupAnswers() {
    QFETCH(QString, op);
    const Lookup& l = lookup(op);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer(op, ListResponse(op, l.itemType, l.items));
    // Forgets whatever was recorded up to here, so the request count below covers the reader's
    // call alone.
    f.service.requests.clear();
    QVERIFY(l.call(7));
    // The table is one slot longer than the answer, while the count below equals the number of
    // items: for getTag five slots and a count of 4.
    QCOMPARE(l.table(), l.expected);
    QCOMPARE(int(*l.count), l.items.size());
    // Missing and unreadable members pass in silence here; the strict country list reports them.
    QVERIFY(f.messages.calls.isEmpty());
    QCOMPARE(f.service.requests.size(), 1);
    QCOMPARE(f.service.requests[0].params.size(), 1);
    // The parameter's name differs between operations, for example "mode" for getMode and "mid"
    // for getMetroArea.
    QCOMPARE(f.service.requests[0].params[0].name, l.param);
    QCOMPARE(f.service.requests[0].param(l.param), QStringLiteral("7"));
    QVERIFY(f.service.requests[0].hasAuthInfo);
}

// Four breakages for every lookup. An empty "reported" means that the reader fails without showing
// a dialog.
void TestCodeTables::lookupFailures_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QString>("reported");
    for (const Lookup& l : lookups()) {
        const QByteArray name = l.op.toLatin1();
        // For these readers an empty list is a failure, though a silent one; serviceCodes shows
        // the reader that accepts it.
        QTest::newRow(name + ", empty list") << l.op << Breakage::EmptyList << QString();
        QTest::newRow(name + ", nil") << l.op << Breakage::Nil << QString();
        // The expected location ends with the operation's name, so each reader must report under
        // its own.
        QTest::newRow(name + ", fault with 500") << l.op << Breakage::Fault500 << QStringLiteral("ModSoap -> SetHTTP - ") + l.op;
        QTest::newRow(name + ", another operation's answer") << l.op << Breakage::OtherOperation
                                                             << QStringLiteral("ReportRtn-otherResponse - ") + l.op;
    }
}

void TestCodeTables::lookupFailures() {
    QFETCH(QString, op);
    QFETCH(Breakage, breakage);
    QFETCH(QString, reported);
    const Lookup& l = lookup(op);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // A good answer is read first, so that the table holds something that the failing call could
    // destroy.
    f.service.setUtf8Answer(op, ListResponse(op, l.itemType, l.items));
    QVERIFY(l.call(0));

    f.breakAnswer(op, breakage);
    QVERIFY(!l.call(0));
    // The count is 0, the old slots stay (no re-creation).
    QCOMPARE(int(*l.count), 0);
    // After a failure the table still has its old length, for getTag five slots, while the count
    // says 0. Code that uses these tables must therefore go by the count and not by the size.
    QCOMPARE(l.table(), l.expected);
    // An empty "reported" matches any beginning, so for the silent rows it is the dialog count
    // below that decides.
    QVERIFY2(locations(f.messages).startsWith(reported), qPrintable(locations(f.messages)));
    QCOMPARE(f.messages.errorDialogs().size(), reported.isEmpty() ? 0 : 1);
}

// Covers a service whose description lacks the operations: the readers must return false before
// anything is sent, and without a message.
void TestCodeTables::lookupNotOffered() {
    QStringList all;
    for (const Lookup& l : lookups()) all << l.op;
    all << QStringLiteral("getCountryList") << QStringLiteral("fccGetRadioServiceCode");
    // The six lookups and the two names added above go to syntheticDescription as the operations
    // to leave out.
    ServiceFixture f(8, FakeService::syntheticDescription(all));
    QVERIFY(f.initSoap());
    // 5 is a marker that no reader would set here. A reader that cleared its count before looking
    // for the operation would change it, and the comparisons at the end would show that.
    for (const Lookup& l : lookups()) *l.count = 5;
    RRCountriesCnt = 5;
    RRSvcCodesCnt = 5;
    f.service.requests.clear();
    for (const Lookup& l : lookups()) QVERIFY(!l.call(0));
    QVERIFY(!ModSOAP::getCountryList());
    QVERIFY(!ModSOAP::fccGetRadioServiceCode(QStringLiteral("0")));
    QVERIFY(f.service.requests.isEmpty());
    QVERIFY(f.messages.calls.isEmpty());
    // Differs from a failed answer, which sets the count to 0: an operation that is not offered
    // leaves the count as it was.
    for (const Lookup& l : lookups()) QCOMPARE(int(*l.count), 5);
    QCOMPARE(int(RRCountriesCnt), 5);
    QCOMPARE(int(RRSvcCodesCnt), 5);
}

// An empty "file" selects the synthetic description. The expected parameter follows the message
// name in the description, which is why the version 3 row ends in "Request".
void TestCodeTables::countryListRequest_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("parameter");
    QTest::newRow("synthetic, version 8") << QString() << 8 << QStringLiteral("tns:getCountryList");
    QTest::newRow("version 18") << QStringLiteral("radioreference-v18.wsdl") << 18 << QStringLiteral("tns:getCountryList");
    QTest::newRow("2009, version 3") << QStringLiteral("radioreference-2009.wsdl") << 3
                                     << QStringLiteral("tns:getCountryListRequest");
}

void TestCodeTables::countryListRequest() {
    QFETCH(QString, file);
    QFETCH(int, version);
    QFETCH(QString, parameter);
    const QByteArray description = file.isEmpty() ? FakeService::syntheticDescription() : FakeService::realDescription(file);
    // Without the description there is nothing to test against, so the row is skipped and does not
    // fail.
    if (description.isEmpty()) QSKIP("the service's descriptions are not there");
    ServiceFixture f(version, description);
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getCountryList", ListResponse("getCountryList", "Country", twoCountries()));
    f.service.requests.clear();
    QVERIFY(ModSOAP::getCountryList());
    QCOMPARE(Slots(RRCountries), QStringList({"1|United States|US", "2|Canada|CA", "0||"}));
    QCOMPARE(int(RRCountriesCnt), 2);

    // value(0) gives a default record if nothing was sent, so the checks fail instead of reading
    // past the list. Binding the returned copy to a const reference keeps it alive to the end of
    // the test.
    const TestSupport::RecordedRequest& r = f.service.requests.value(0);
    QVERIFY(!r.hasAuthInfo);
    // The call has no arguments of its own, yet one parameter is sent: it has the message's name
    // and an empty value.
    QCOMPARE(r.params.size(), 1);
    QCOMPARE(r.params[0].name, parameter);
    QCOMPARE(r.params[0].value, QString());
    QCOMPARE(r.params[0].nameSpace, QString::fromLatin1(FakeService::Namespace));
    // Searches the whole body, so a user name, password or key would be found even outside the
    // place where hasAuthInfo expects them.
    for (const char* secret : {ServiceFixture::User, ServiceFixture::Password, ServiceFixture::AppKey})
        QVERIFY(!r.body.contains(secret));
}

void TestCodeTables::countryListOtherPrefix() {
    // A description that names its messages with another prefix.
    QByteArray description = FakeService::syntheticDescription();
    description.replace("message=\"tns:getCountryList\"", "message=\"rr:getCountryList\"");
    // Declares "rr" for the same namespace beside "tns", which has to stay declared because other
    // parts of the description may still use it.
    description.replace("xmlns:tns=", "xmlns:rr=\"" + QByteArray(FakeService::Namespace) + "\" xmlns:tns=");
    ServiceFixture f(8, description);
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getCountryList", ListResponse("getCountryList", "Country", twoCountries()));
    f.service.requests.clear();
    QVERIFY(ModSOAP::getCountryList());
    const TestSupport::RecordedRequest& r = f.service.requests.value(0);
    // The prefix is taken over from the description as it is, while the namespace it stands for
    // must stay the same.
    QCOMPARE(r.params.value(0).name, QStringLiteral("rr:getCountryList"));
    QCOMPARE(r.params.value(0).nameSpace, QString::fromLatin1(FakeService::Namespace));
    // Well-formed with namespaces: the prefix is bound where it is used.
    QVERIFY(r.body.contains("<rr:getCountryList xmlns:rr=\"" + QByteArray(FakeService::Namespace) + "\""));
}

void TestCodeTables::countryListStrict_data() {
    // Holds the members already joined as XML, so a row can leave one out or give it an unreadable
    // value.
    QTest::addColumn<QByteArray>("badItem");
    QTest::addColumn<QString>("description");
    // The number in the message counts from 0: the bad item is inserted at index 1, as the second
    // of three, and is reported as "Item 1".
    QTest::newRow("no coid") << (Str("countryName", "Mexico") + Str("countryCode", "MX")) << "Item 1 of the answer has no \"coid\".";
    // When a member is there but cannot be read, the message also quotes the text that was sent.
    QTest::newRow("coid not a number") << (Raw("coid", "three") + Str("countryName", "Mexico") + Str("countryCode", "MX"))
                                       << "Item 1 of the answer: \"coid\" cannot be read: three";
    QTest::newRow("no code") << (Int("coid", 3) + Str("countryName", "Mexico")) << "Item 1 of the answer has no \"countryCode\".";
    QTest::newRow("childless item") << QByteArray() << "Item 1 of the answer has no \"coid\".";
}

void TestCodeTables::countryListStrict() {
    QFETCH(QByteArray, badItem);
    QFETCH(QString, description);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("getCountryList", ListResponse("getCountryList", "Country", twoCountries()));
    QVERIFY(ModSOAP::getCountryList());

    QList<Members> items = twoCountries();
    // Good items stand before and after the bad one, so the reader cannot pass by looking at the
    // first or the last item alone.
    items.insert(1, {badItem});
    f.service.setUtf8Answer("getCountryList", ListResponse("getCountryList", "Country", items));
    QVERIFY(!ModSOAP::getCountryList());
    // The count stays 0; nothing of the failed list is taken.
    QCOMPARE(int(RRCountriesCnt), 0);
    // A table made for the new answer of three items would have four slots. Three slots show that
    // the one from the first call was left alone.
    QCOMPARE(Slots(RRCountries), QStringList({"1|United States|US", "2|Canada|CA", "0||"}));
    const auto dialogs = f.messages.errorDialogs();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(locations(f.messages), QStringLiteral("RRSoap - getCountryList"));
    // The dialog's text holds the error number, two blanks and then the description.
    QVERIFY2(dialogs[0].text.contains(QString::number(WebErrNo::BadAnswer) + QStringLiteral("  ") + description),
             qPrintable(dialogs[0].text));

    // An empty list, a nil answer: false and count 0, without a word.
    f.messages.calls.clear();
    f.service.setUtf8Answer("getCountryList", ListResponse("getCountryList", "Country", {}));
    QVERIFY(!ModSOAP::getCountryList());
    f.service.setUtf8Answer("getCountryList", NilResponse("getCountryList"));
    QVERIFY(!ModSOAP::getCountryList());
    QCOMPARE(int(RRCountriesCnt), 0);
    QVERIFY(f.messages.calls.isEmpty());
}

void TestCodeTables::serviceCodes() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setUtf8Answer("fccGetRadioServiceCode",
                            ListResponse("fccGetRadioServiceCode", "fccRadioServiceCode",
                                         {{Str("code", "YW"), Str("description", "Public Safety Pool")}, {Str("code", "IG")}}));
    f.service.requests.clear();
    QVERIFY(ModSOAP::fccGetRadioServiceCode(QStringLiteral("0")));
    // A missing description is accepted here and gives "IG|", unlike a missing "countryCode" in
    // the country list. The last entry is the spare slot.
    QCOMPARE(Slots(RRSvcCodes), QStringList({"YW|Public Safety Pool", "IG|", "|"}));
    QCOMPARE(int(RRSvcCodesCnt), 2);
    QCOMPARE(f.service.requests.value(0).param("code"), QStringLiteral("0"));
    QCOMPARE(f.service.requests.value(0).params.value(0).type, QStringLiteral("xsd:string"));

    // No codes: true, count 0, the old slots stay, every code unknown.
    f.service.setUtf8Answer("fccGetRadioServiceCode", ListResponse("fccGetRadioServiceCode", "fccRadioServiceCode", {}));
    // An empty list counts as success for this reader, while the six lookups and the country list
    // return false for it.
    QVERIFY(ModSOAP::fccGetRadioServiceCode(QStringLiteral("0")));
    QCOMPARE(int(RRSvcCodesCnt), 0);
    QCOMPARE(RRSvcCodes.size(), 3);
    // "YW" is still in the old slots, so this answer shows that the conversion goes by the count.
    QCOMPARE(ModRRSoap::CvrtRadSvcCode(QStringLiteral("YW")), QStringLiteral("Unknown Code:YW"));

    // A nil answer is no answer.
    f.service.setUtf8Answer("fccGetRadioServiceCode", NilResponse("fccGetRadioServiceCode"));
    QVERIFY(!ModSOAP::fccGetRadioServiceCode(QStringLiteral("0")));
    QVERIFY(f.messages.calls.isEmpty());
}

// Each row holds a function instead of a finished text, because the same conversion runs twice,
// before and after the tables are loaded.
void TestCodeTables::conversions_data() {
    using Conversion = std::function<QString()>;
    QTest::addColumn<Conversion>("convert");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const auto row = [](const char* name, Conversion c, const char* before, const char* after) {
        QTest::newRow(name) << c << QString::fromUtf8(before) << QString::fromUtf8(after);
    };
    row("tag found, first of two", [] { return ModRRSoap::CvrtTag(3); }, "Unknown Tag:3", "Fire Dispatch");
    row("tag negative", [] { return ModRRSoap::CvrtTag(-4); }, "Unknown Tag:-4", "Negative");
    row("tag missing", [] { return ModRRSoap::CvrtTag(99); }, "Unknown Tag:99", "Unknown Tag:99");
    row("tag missing, negative", [] { return ModRRSoap::CvrtTag(-7); }, "Unknown Tag:-7", "Unknown Tag:-7");
    // Unknown types, flavors and voices give the plain text "UnKnown", whereas unknown tags and
    // service codes have the code appended.
    row("site type", [] { return ModRRSoap::CvrtSiteType(8); }, "UnKnown", "Project 25");
    // The spare slot at the end also has type 0. Were it searched, the result would be an empty
    // text instead of "UnKnown".
    row("site type 0", [] { return ModRRSoap::CvrtSiteType(0); }, "UnKnown", "UnKnown");
    // Type 0 stands for any type, so the first entry with code 3 wins, which is the one of type 1.
    row("flavor of any type", [] { return ModRRSoap::CvrtSiteFlavor(0, 3); }, "UnKnown", "Type 1 code 3");
    row("flavor of type 2", [] { return ModRRSoap::CvrtSiteFlavor(2, 3); }, "UnKnown", "Type 2 code 3");
    // Code 5 is loaded for type 2 alone, so asking for it under type 1 finds nothing.
    row("flavor of another type", [] { return ModRRSoap::CvrtSiteFlavor(1, 5); }, "UnKnown", "UnKnown");
    row("voice of any type", [] { return ModRRSoap::CvrtSiteVoice(0, 5); }, "UnKnown", "Type 2 code 5");
    row("voice of type 1", [] { return ModRRSoap::CvrtSiteVoice(1, 3); }, "UnKnown", "Type 1 code 3");
    row("service code", [] { return ModRRSoap::CvrtRadSvcCode(QStringLiteral("YW")); }, "Unknown Code:YW",
        "Public Safety Pool, Conventional");
    row("service code, case counts", [] { return ModRRSoap::CvrtRadSvcCode(QStringLiteral("yw")); }, "Unknown Code:yw",
        "lower case");
    row("service code missing", [] { return ModRRSoap::CvrtRadSvcCode(QStringLiteral("ZZ")); }, "Unknown Code:ZZ",
        "Unknown Code:ZZ");
    // The use letters need no table, so both columns are the same. The leading blank belongs to
    // the text, and letters in upper case give an empty one.
    row("use d", [] { return ModRRSoap::CvrtFreqUse(QStringLiteral("d")); }, " Control", " Control");
    row("use a", [] { return ModRRSoap::CvrtFreqUse(QStringLiteral("a")); }, " Alternate", " Alternate");
    row("use D", [] { return ModRRSoap::CvrtFreqUse(QStringLiteral("D")); }, "", "");
    row("use A", [] { return ModRRSoap::CvrtFreqUse(QStringLiteral("A")); }, "", "");
    row("use empty", [] { return ModRRSoap::CvrtFreqUse(QString()); }, "", "");
}

void TestCodeTables::conversions() {
    using Conversion = std::function<QString()>;
    QFETCH(Conversion, convert);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // Rows run one after another in the same process and each loads the tables, so this holds only
    // if the fixture starts with empty ones.
    QCOMPARE(convert(), before);
    loadCodeTables(f.service);
    QCOMPARE(convert(), after);
    // An unknown code is answered with a text and is not reported as an error.
    QVERIFY(f.messages.calls.isEmpty());
}

void TestCodeTables::conversionsSearchOnlyFilledSlots() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadCodeTables(f.service);
    QCOMPARE(ModRRSoap::CvrtTag(3), QStringLiteral("Fire Dispatch"));
    // A later empty answer leaves the old slots but a count of 0.
    f.service.setUtf8Answer("getTag", ListResponse("getTag", "tag", {}));
    QVERIFY(!ModSOAP::getTag(0));
    // Three tags were loaded, so the fourth slot is the spare one.
    QCOMPARE(RRTags.size(), 4);
    QCOMPARE(ModRRSoap::CvrtTag(3), QStringLiteral("Unknown Tag:3"));
    // A count beyond the table does not reach past it.
    RRTagsCnt = 100;
    // Id 99 is not in the table, so the search runs to its end. With a count of 100 and four slots
    // it has to stop at the table's size.
    QCOMPARE(ModRRSoap::CvrtTag(99), QStringLiteral("Unknown Tag:99"));
}

void TestCodeTables::tableCutAt16Bits() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    QByteArray items;
    // The ids run from 0 to 32769, three items more than the 32767 that a signed 16-bit count can
    // hold. Each id equals its index, so the slots show where the list was cut.
    for (int i = 0; i < 32770; ++i) items += "<item><tagId>" + QByteArray::number(i) + "</tagId></item>";
    f.service.setUtf8Answer("getTag", FakeService::response("getTag", "<return>" + items + "</return>"));
    QVERIFY(ModSOAP::getTag(0));
    QCOMPARE(int(RRTagsCnt), 32767);
    // The spare slot is added after the cut: 32767 items and one more make 32768.
    QCOMPARE(RRTags.size(), 32768);
    QCOMPARE(RRTags[32766].id, 32766);
    // An id of 32767 here would mean that the first item beyond the cut had slipped into the spare
    // slot.
    QCOMPARE(RRTags[32767].id, 0);
    // One report for the cut list.
    QCOMPARE(locations(f.messages), QStringLiteral("RRSoap - getTag"));
    QVERIFY(f.messages.errorDialogs()[0].text.contains(QString::number(WebErrNo::ListCut)));
}

void TestCodeTables::resetEmptiesTheTables() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    loadCodeTables(f.service);
    // loadCodeTables leaves the countries out, so they are loaded here to give ResetGlobals
    // something to empty.
    f.service.setUtf8Answer("getCountryList", ListResponse("getCountryList", "Country", twoCountries()));
    QVERIFY(ModSOAP::getCountryList());
    ResetGlobals();
    QCOMPARE(int(RRTagsCnt + RRSysTypesCnt + RRSysFlavorsCnt + RRSysVoicesCnt + RRSvcCodesCnt + RRCountriesCnt), 0);
    // A reset also removes the slots, whereas a failed reading sets the count to 0 and keeps them.
    QVERIFY(RRTags.isEmpty() && RRSysTypes.isEmpty() && RRSysFlavors.isEmpty() && RRSysVoices.isEmpty());
    QVERIFY(RRSvcCodes.isEmpty() && RRCountries.isEmpty());
    QCOMPARE(ModRRSoap::CvrtTag(3), QStringLiteral("Unknown Tag:3"));
}

// The .moc file is included after this because the class with Q_OBJECT is declared in a source
// file and not in a header.
BW_TEST_MAIN_CORE(TestCodeTables)
#include "tst_codetables.moc"
