// The location readers: a country's states, a state, a county and an
// agency, and the names of a zip code's state and county.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"
#include "webservice/readers/ItemReaders.h"

#include <cstring>

namespace ModSOAP {

using Reading::ReadNested;

namespace {

// Shared by the agency lists of a state and of a county.
void readAgencyItem(const FieldReader& r, TypAgencyItem& a) {
    r.read("aid", a.aid);
    r.read("aName", a.aName);
    r.read("aType", a.aType);
}

void readSubcat(const FieldReader& r, TypSubcat& s) {
    r.read("scid", s.scid);
    r.read("scName", s.scName);
    r.read("lat", s.lat);
    r.read("lon", s.lon);
    r.read("range", s.range);
}

// Categories nest two deep: each one carries its own subcategories and their count. Counties and
// agencies both use this reader.
void readCat(const FieldReader& r, TypCat& c) {
    r.read("cid", c.cid);
    r.read("cName", c.cName);
    ReadNested(r, "subcats", c.subcats, c.subcatsCnt, readSubcat);
}

// Later descriptions answer with a CountryInfo structure that holds the
// states in "stateList"; earlier ones with the list of states itself.
bool isCountryInfo(pugi::xml_node answer) {
    // Prefixes are dropped from the attribute's name and from its value, because the sender is
    // free to choose them: xsi:type="ns1:CountryInfo" is compared as "type" and "CountryInfo".
    for (pugi::xml_attribute a = answer.first_attribute(); a; a = a.next_attribute()) {
        const char* colon = std::strchr(a.name(), ':');
        if (std::strcmp(colon ? colon + 1 : a.name(), "type") != 0) continue;
        const char* type = std::strchr(a.value(), ':');
        if (std::strcmp(type ? type + 1 : a.value(), "CountryInfo") == 0) return true;
    }
    // Without a matching type attribute the structure is known by its members; a single one of
    // these is enough. A bare list of states has none of them and falls through to false.
    const FieldReader r(answer);
    for (const char* member : {"stateList", "coid", "countryName", "countryCode", "agencyList"})
        if (r.member(member)) return true;
    return false;
}

}  // namespace

// One system's summary, the same in the lists of a state and a county and in the hits of
// getTrsBySysid.
void ReadTrsSystem(const FieldReader& r, TypTrsSystem& s) {
    r.read("sid", s.sid);
    r.read("sName", s.sName);
    r.read("sType", s.sType);
    r.read("sFlavor", s.sFlavor);
    r.read("sVoice", s.sVoice);
    r.read("sCity", s.sCity);
    r.read("lastUpdated", s.lastUpdated);
}

bool getCountryInfo(std::int32_t coid) {
    SoapCall call(EgetCountryInfo);
    if (!call.ready()) return false;
    // From here on a failure leaves no states counted, so Get_StateName no longer finds those of
    // the country read before.
    RRStatesCnt = 0;
    if (!call.run({{QStringLiteral("coid"), coid}})) return false;
    if (!call.checkAnswer()) return false;
    const SoapNode result = call.result();
    if (result.nil()) return false;
    // Both forms of the answer end up as the same kind of node, a list of states, so a single item
    // reader serves them.
    const pugi::xml_node states = isCountryInfo(result.xml()) ? FieldReader(result).list("stateList") : result.xml();
    return Reading::ReadTable(
        states, RRStates, RRStatesCnt,
        [](const FieldReader& r, TypIdNameCode& s) {
            r.read("stid", s.id);
            r.read("stateCode", s.code);
            r.read("stateName", s.name);
        },
        Reading::Childless::Skip);
}

bool getStateInfo(std::int32_t stid) {
    return Reading::CallStruct(EgetStateInfo, {{QStringLiteral("stid"), stid}}, [](const FieldReader& r) {
        // A fresh record: no field of the state read before passes for this one's.
        TypStateInfo s;
        r.read("stid", s.stid);
        r.read("stateName", s.stateName);
        r.read("stateEntityType", s.stateEntityType);
        ReadNested(r, "trsList", s.trsList, s.trsListCnt, ReadTrsSystem);
        ReadNested(r, "agencyList", s.agencyList, s.agencyListCnt, readAgencyItem);
        ReadNested(r, "countyList", s.countyList, s.countyListCnt, [](const FieldReader& c, TypIdNameCode& county) {
            c.read("ctid", county.id);
            c.read("countyName", county.name);
            // The county's header goes into the code field, where the state table has the state
            // code.
            c.read("countyHeader", county.code);
        });
        // The global is replaced in one move after all lists are read, so the county list and its
        // count change together. Get_CountyName depends on both.
        RRStateInfo = std::move(s);
    });
}

bool getCountyInfo(std::int32_t ctid) {
    const auto read = [](const FieldReader& r) {
        // Starting from a new record also matters for the FIPS code: with a version up to 6 it is
        // not read, and the code of the county read before must not remain.
        TypCountyInfo c;
        r.read("ctid", c.ctid);
        r.read("countyName", c.countyName);
        r.read("countyHeader", c.countyHeader);
        r.read("stid", c.stid);
        r.read("lat", c.lat);
        r.read("lon", c.lon);
        r.read("range", c.range);
        // Versions up to 6 have no FIPS code.
        if (DBaseVersion > 6) r.read("fips", c.fips);
        r.read("lastUpdated", c.lastUpdated);
        ReadNested(r, "cats", c.cats, c.catsCnt, readCat);
        ReadNested(r, "trsList", c.trsList, c.trsListCnt, ReadTrsSystem);
        ReadNested(r, "agencyList", c.agencyList, c.agencyListCnt, readAgencyItem);
        // The record is assigned whole, so categories, systems and agencies belong to the same
        // county as the fields above.
        RRCountyInfo = std::move(c);
    };
    // This one operation names its method in the target namespace with "/".
    return Reading::CallStruct(EgetCountyInfo, {{QStringLiteral("ctid"), ctid}}, read, WDoc.TargetNS + QLatin1Char('/'));
}

// Reads the same category tree as a county, but into RRAgencyInfo, so the county read before stays
// available.
bool getAgencyInfo(std::int32_t aid) {
    return Reading::CallStruct(EgetAgencyInfo, {{QStringLiteral("aid"), aid}}, [](const FieldReader& r) {
        TypAgencyInfo a;
        r.read("aid", a.aid);
        r.read("agencyName", a.agencyName);
        r.read("agencyType", a.agencyType);
        r.read("ctid", a.ctid);
        r.read("stid", a.stid);
        r.read("lat", a.lat);
        r.read("lon", a.lon);
        r.read("range", a.range);
        r.read("lastUpdated", a.lastUpdated);
        ReadNested(r, "cats", a.cats, a.catsCnt, readCat);
        RRAgencyInfo = std::move(a);
    });
}

// Searches only the states getCountryInfo read last; a state of another country gives "Unknown".
QString Get_StateName(std::int32_t stid) {
    const TypIdNameCode* s = Reading::FindFilled(RRStates, RRStatesCnt, [&](const TypIdNameCode& e) { return e.id == stid; });
    return s ? s->name : QStringLiteral("Unknown");
}

// Searches the counties of the state getStateInfo read last. Read the county's own state first, or
// the name comes back as "Unknown".
QString Get_CountyName(std::int32_t ctid) {
    const TypIdNameCode* c = Reading::FindFilled(RRStateInfo.countyList, RRStateInfo.countyListCnt,
                                                 [&](const TypIdNameCode& e) { return e.id == ctid; });
    return c ? c->name : QStringLiteral("Unknown");
}

}  // namespace ModSOAP
