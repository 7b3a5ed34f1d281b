// The code tables read at log-in: tags, modes, system types, flavors and
// voices, countries, FCC radio-service codes, and the metro areas.

#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/WebErrors.h"
#include "webservice/readers/AnswerReading.h"

namespace ModSOAP {

using Reading::CallList;

namespace {

// The member names differ from one operation to the next, so the caller passes them in. The
// results of read are not looked at, so an item with an unreadable id or name does not fail the
// list here, unlike with require below.
void readIdName(const FieldReader& r, const char* id, const char* name, TypIdName& t) {
    r.read(id, t.id);
    r.read(name, t.name);
}

// A flavor or voice code is stored together with its system type, since sysCodeText later matches
// on both.
void readSysCode(const FieldReader& r, const char* code, const char* descr, TypSysCode& t) {
    r.read("sType", t.sType);
    r.read(code, t.code);
    r.read(descr, t.descr);
}

QList<SoapParam> intParam(const char* name, std::int32_t value) { return {{QString::fromLatin1(name), value}}; }

// Strict reading: a missing member or a value that does not convert fails
// the whole list. The description of the first failure, or "".
template <typename T>
QString require(const FieldReader& r, const char* name, T& field, int item) {
    // An empty string stands for success, which is what getCountryList tests for.
    if (r.read(name, field)) return {};
    const pugi::xml_node n = r.member(name);
    const QString member = QString::fromLatin1(name);
    // The two texts tell a value that does not convert from a member that is absent. For item 3
    // with "abc" as its coid the first gives: Item 3 of the answer: "coid" cannot be read: abc.
    // The value is cut to 80 characters, and it goes in by the same arg call as the name, so a
    // "%1" inside it is not taken for a place marker.
    return n ? QStringLiteral("Item %1 of the answer: \"%2\" cannot be read: %3").arg(item).arg(member, ElementText(n).left(80))
             : QStringLiteral("Item %1 of the answer has no \"%2\".").arg(item).arg(member);
}

}  // namespace

// ReadTags takes its texts from this table at the moment a frequency or talkgroup is read, so the
// tags have to be loaded before those answers.
bool getTag(std::int32_t id) {
    return CallList(EgetTag, intParam("id", id), RRTags, RRTagsCnt,
                    [](const FieldReader& r, TypIdName& t) { readIdName(r, "tagId", "tagDescr", t); });
}

bool getMode(std::int32_t mode) {
    return CallList(EgetMode, intParam("mode", mode), RRModes, RRModesCnt,
                    [](const FieldReader& r, TypIdName& t) { readIdName(r, "mode", "modeName", t); });
}

bool getTrsType(std::int32_t id) {
    return CallList(EgetTrsType, intParam("id", id), RRSysTypes, RRSysTypesCnt,
                    [](const FieldReader& r, TypIdName& t) { readIdName(r, "sType", "sTypeDescr", t); });
}

bool getTrsFlavor(std::int32_t id) {
    return CallList(EgetTrsFlavor, intParam("id", id), RRSysFlavors, RRSysFlavorsCnt,
                    [](const FieldReader& r, TypSysCode& t) { readSysCode(r, "sFlavor", "sFlavorDescr", t); });
}

bool getTrsVoice(std::int32_t id) {
    return CallList(EgetTrsVoice, intParam("id", id), RRSysVoices, RRSysVoicesCnt,
                    [](const FieldReader& r, TypSysCode& t) { readSysCode(r, "sVoice", "sVoiceDescr", t); });
}

bool getMetroArea(std::int32_t mid) {
    return CallList(EgetMetroArea, intParam("mid", mid), RRMetros, RRMetrosCnt,
                    [](const FieldReader& r, TypIdName& t) { readIdName(r, "mid", "metroName", t); });
}

// All or nothing: the answer goes into a local table that replaces RRCountries only once each item
// has its id, name and code.
bool getCountryList() {
    SoapCall call(EgetCountryList);
    if (!call.ready()) return false;
    // Cleared only once the call is ready, so a call that cannot start leaves the earlier list
    // usable. A failure after this point leaves the count at 0.
    RRCountriesCnt = 0;
    // In place of the authentication block: the input message, prefix and all, empty.
    if (!call.run({{CurrCmnd.InMsg, QString()}}, Auth::None)) return false;
    if (!call.checkAnswer() || call.result().nil()) return false;

    const ItemList items(call.result().xml());
    if (items.size() < 1) return false;
    // One slot more than there are items: five countries give six slots and a count of 5.
    QList<TypIdNameCode> table(items.size() + 1);
    QString failure;
    items.forEach([&](int i, pugi::xml_node node) {
        // The callback cannot end the loop, so the items after the first failure are passed over
        // here and the first description is kept.
        if (!failure.isEmpty()) return;
        const FieldReader r(node);
        TypIdNameCode& c = table[i];
        // The three members are all read before the loop body first runs; the loop then keeps the
        // first failure in the order id, name, code.
        for (const QString& f : {require(r, "coid", c.id, i), require(r, "countryName", c.name, i),
                                 require(r, "countryCode", c.code, i)})
            if (failure.isEmpty()) failure = f;
    });
    // On this path RRCountries still holds its old entries, but the count of 0 keeps them from
    // being taken for an answer.
    if (!failure.isEmpty()) {
        Report_SoapError(8, {WebErrNo::BadAnswer, failure});
        return false;
    }
    RRCountries = std::move(table);
    RRCountriesCnt = items.size();
    return true;
}

bool fccGetRadioServiceCode(const QString& code) {
    SoapCall call(EfccGetRadioServiceCode);
    if (!call.ready()) return false;
    RRSvcCodesCnt = 0;
    if (!call.run({{QStringLiteral("code"), code}})) return false;
    if (!call.checkAnswer() || call.result().nil()) return false;
    // No codes is an answer too; the old entries stay beyond the count 0.
    Reading::ReadTable(call.result().xml(), RRSvcCodes, RRSvcCodesCnt, [](const FieldReader& r, TypSvcCode& t) {
        r.read("code", t.code);
        r.read("description", t.description);
    });
    return true;
}

}  // namespace ModSOAP
