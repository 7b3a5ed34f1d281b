// The import tests' world as answers of the fake service.
#include "tests/support/import/ImportWorld.h"

#include "tests/support/import/ImportWorldImport.h"
#include "tests/support/import/ImportWorldSearches.h"
#include "tests/support/import/ImportWorldTrees.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/FakeService.h"

namespace TestSupport::ImportWorld {

using namespace AnswerXml;

namespace {

// Fills the fake service with the import tests' world, as XML answers set per operation or per
// operation and parameter value. Small helpers build list rows and whole answers, and Install
// calls them with the header's ids and names. The ids tie the answers together: Ohio's list names
// system 1001, and getTrsDetails for sid 1001 repeats its name, type and flavor. Feeds, trees,
// import and searches have install functions of their own working on the same service; some set an
// operation again, so their place in Install counts.
Members system(int sid, const QString& name, int sType, int sFlavor) {
    return {Int("sid", sid), Str("sName", name), Int("sType", sType), Int("sFlavor", sFlavor), Int("sVoice", 1),
            Str("sCity", "Columbus"), Str("lastUpdated", "2024-01-02")};
}

// The aid is the key under which getAgencyInfo answers, so an agency listed here needs an answer
// for the same aid, or a test cannot open it.
Members agency(int aid, const QString& name) { return {Int("aid", aid), Str("aName", name), Int("aType", 2)}; }

// The header is derived from the name, so "Franklin" gives "Franklin County" and markup in a name
// is carried into both members. The county's own answer, built by countyInfo, repeats the plain
// name as its header.
Members county(int ctid, const QString& name) {
    return {Int("ctid", ctid), Str("countyName", name), Str("countyHeader", name + QStringLiteral(" County"))};
}

// An empty list becomes a nil member, not an array without items. Ontario and Adams take this
// path, so the reader of the answers meets both forms.
QByteArray systems(const QList<Members>& list) {
    return list.isEmpty() ? Nil("trsList", "tns:TrsList") : Array("trsList", "TrsListDef", list);
}
// The same rule as for systems: Knox passes no agencies and so gets a nil agencyList.
QByteArray agencies(const QList<Members>& list) {
    return list.isEmpty() ? Nil("agencyList", "tns:Agencies") : Array("agencyList", "Agency", list);
}

// Answers getStateInfo for one stid only. Each of the three lists may be empty and is then sent as
// nil; District of Columbia, for example, has a system and an agency but a nil countyList.
void state(FakeService& s, int stid, const QString& name, const QList<Members>& trs, const QList<Members>& agencyList,
           const QList<Members>& counties) {
    s.setUtf8AnswerFor(QStringLiteral("getStateInfo"), QStringLiteral("stid"), QString::number(stid),
                       StructResponse(QStringLiteral("getStateInfo"), "StateInfo",
                                      {Int("stid", stid), Str("stateName", name), Str("stateEntityType", "State"),
                                       systems(trs), agencies(agencyList),
                                       counties.isEmpty() ? Nil("countyList", "tns:Counties")
                                                          : Array("countyList", "County", counties)}));
}

// The categories come in as a finished member, because Franklin has a tree of them while Knox and
// Adams pass nil. The state is fixed to Ohio, so a county of another state would need a further
// parameter.
void countyInfo(FakeService& s, int ctid, const QString& name, const char* fips, const QByteArray& cats,
                const QList<Members>& trs, const QList<Members>& agencyList) {
    s.setUtf8AnswerFor(QStringLiteral("getCountyInfo"), QStringLiteral("ctid"), QString::number(ctid),
                       StructResponse(QStringLiteral("getCountyInfo"), "CountyInfo",
                                      {Int("ctid", ctid), Str("countyName", name), Str("countyHeader", name),
                                       Int("stid", Ohio), Dec("lat", "40.0"), Dec("lon", "-83.0"), Dec("range", "20"),
                                       Str("fips", fips), Str("lastUpdated", "2024-03-04"), cats, systems(trs),
                                       agencies(agencyList)}));
}

// Type and flavor must be the numbers the system's list row was given, or the list and the details
// would contradict each other. The county, state, sysid, bandplan and fleetmap are nil for each
// system set here.
void details(FakeService& s, int sid, const QString& name, int sType, int sFlavor) {
    s.setUtf8AnswerFor(QStringLiteral("getTrsDetails"), QStringLiteral("sid"), QString::number(sid),
                       StructResponse(QStringLiteral("getTrsDetails"), "TrsDetails",
                                      {Str("sName", name), Int("sType", sType), Int("sFlavor", sFlavor), Int("sVoice", 1),
                                       Str("sCity", "Columbus"), Nil("sCounty"), Nil("sState"), Str("sCountry", "US"),
                                       Dec("lat", "40"), Dec("lon", "-83"), Dec("range", "30"),
                                       Str("lastUpdated", "2024-05-06"), Nil("sysid"), Nil("bandplan"), Nil("fleetmap")}));
}

// The answer is keyed by the code as text, while the zipCode member holds it as a number. A code
// with a leading zero would still be found, but its member would lose the zero: "02134" would be
// sent as 2134.
void zip(FakeService& s, const QString& code, const char* lat, const char* lon, const char* city, int stid, int ctid) {
    s.setUtf8AnswerFor(QStringLiteral("getZipcodeInfo"), QStringLiteral("zipcode"), code,
                       StructResponse(QStringLiteral("getZipcodeInfo"), "ZipInfo",
                                      {Int("zipCode", code.toInt()), Str("lat", lat), Str("lon", lon), Str("city", city),
                                       Int("stid", stid), Int("ctid", ctid)}));
}

}  // namespace

// General answers come from setUtf8Answer, those for one id from setUtf8AnswerFor. The helpers of
// other files run late because InstallImport and InstallSearches set some operations that are
// already set here.
void Install(FakeService& s) {
    s.setDescription(QStringLiteral("latest"), FakeService::syntheticDescription());

    s.setUtf8Answer(QStringLiteral("getUserData"),
                    StructResponse(QStringLiteral("getUserData"), "UserInfo",
                                   {Str("username", User), Str("subExpireDate", Expiry)}));
    // The code tables. The flavors' codes are not their positions.
    s.setUtf8Answer(QStringLiteral("getTrsFlavor"),
                    ListResponse(QStringLiteral("getTrsFlavor"), "TrsFlavor",
                                 {{Int("sType", 1), Int("sFlavor", 2), Str("sFlavorDescr", "Type II")},
                                  {Int("sType", 1), Int("sFlavor", 1), Str("sFlavorDescr", "Type I")},
                                  {Int("sType", 2), Int("sFlavor", 3), Str("sFlavorDescr", "EDACS Standard")}}));
    // Only the types 1 and 2 have names. The system-id search later returns a hit of type 7 to
    // cover a code this table lacks.
    s.setUtf8Answer(QStringLiteral("getTrsType"),
                    ListResponse(QStringLiteral("getTrsType"), "TrsType",
                                 {{Int("sType", 1), Str("sTypeDescr", "Motorola")}, {Int("sType", 2), Str("sTypeDescr", "EDACS")}}));
    // Voices are listed for type 1 alone. The rows built by system() have type 1 and voice 1,
    // which this table names "Analog".
    s.setUtf8Answer(QStringLiteral("getTrsVoice"),
                    ListResponse(QStringLiteral("getTrsVoice"), "TrsVoice",
                                 {{Int("sType", 1), Int("sVoice", 1), Str("sVoiceDescr", "Analog")},
                                  {Int("sType", 1), Int("sVoice", 2), Str("sVoiceDescr", "Digital")}}));
    // The mode numbers that frequencies and hits refer to: 1 is FM and 2 is AM. Values such as
    // "7", "abc" or an empty text in the other answers match no row.
    s.setUtf8Answer(QStringLiteral("getMode"),
                    ListResponse(QStringLiteral("getMode"), "Mode",
                                 {{Int("mode", 1), Str("modeName", "FM")}, {Int("mode", 2), Str("modeName", "AM")}}));
    s.setUtf8Answer(QStringLiteral("getTag"),
                    ListResponse(QStringLiteral("getTag"), "Tag",
                                 {{Int("tagId", 1), Str("tagDescr", "Law Dispatch")}, {Int("tagId", 2), Str("tagDescr", "Fire Dispatch")}}));
    s.setUtf8Answer(QStringLiteral("getMetroArea"),
                    ListResponse(QStringLiteral("getMetroArea"), "MetroArea", {{Int("mid", 1), Str("metroName", "Columbus")}}));
    s.setUtf8Answer(QStringLiteral("fccGetRadioServiceCode"),
                    ListResponse(QStringLiteral("fccGetRadioServiceCode"), "RadioServiceCode",
                                 {{Str("code", "PW"), Str("description", "Public Safety Pool")}}));
    InstallFeeds(s);

    s.setUtf8Answer(QStringLiteral("getCountryList"),
                    ListResponse(QStringLiteral("getCountryList"), "Country",
                                 {{Int("coid", UnitedStates), Str("countryName", "United States"), Str("countryCode", "US")},
                                  {Int("coid", Canada), Str("countryName", "Canada"), Str("countryCode", "CA")},
                                  {Int("coid", NoStates), Str("countryName", NoStatesName), Str("countryCode", "XX")}}));
    // Keyed by coid, so each country chosen gets its own list of states.
    const auto states = [&](int coid, const QList<Members>& list) {
        s.setUtf8AnswerFor(QStringLiteral("getCountryInfo"), QStringLiteral("coid"), QString::number(coid),
                           ListResponse(QStringLiteral("getCountryInfo"), "State", list));
    };
    states(UnitedStates, {{Int("stid", Ohio), Str("stateName", "Ohio"), Str("stateCode", "OH")},
                          {Int("stid", Columbia), Str("stateName", "District of Columbia"), Str("stateCode", "DC")}});
    states(Canada, {{Int("stid", Ontario), Str("stateName", "Ontario"), Str("stateCode", "ON")}});
    // A list response without items: the country exists and can be chosen, but offers no state.
    states(NoStates, {});

    state(s, Ohio, QStringLiteral("Ohio"), {system(OhioSystem, QStringLiteral("MARCS-IP"), 1, 2)},
          {agency(OhioPatrol, QStringLiteral("Ohio State Highway Patrol")), agency(OhioTurnpike, TurnpikeName)},
          {county(Franklin, QStringLiteral("Franklin")), county(Knox, KnoxName), county(Adams, AdamsName)});
    state(s, Columbia, QStringLiteral("District of Columbia"), {system(ColumbiaSystem, ColumbiaSystemName, 1, 2)},
          {agency(ColumbiaFire, QStringLiteral("DC Fire"))}, {});
    // Only a bare Ontario; InstallImport answers the same stid again with the province's system
    // and agency.
    state(s, Ontario, QStringLiteral("Ontario"), {}, {}, {});

    countyInfo(s, Franklin, QStringLiteral("Franklin"), "039049", FranklinCats(),
               {system(FranklinSystem, QStringLiteral("Columbus TRS"), 1, 2)}, {agency(FranklinPolice, FranklinPoliceName)});
    // Flavor 1 is the second row of the flavor table, so a lookup by position would name it
    // wrongly. Flavor 9 is in no row, which gives the case of a system whose flavor has no name.
    countyInfo(s, Knox, KnoxName, "039083", Nil("cats", "tns:Cats"),
               {system(KnoxTypeI, QStringLiteral("Knox Type I"), 1, 1), system(KnoxOddFlavor, QStringLiteral("Knox Odd"), 1, 9)},
               {});
    // Categories, systems and agencies are all nil: a county that can be opened but has nothing
    // below it.
    countyInfo(s, Adams, AdamsName, "039001", Nil("cats", "tns:Cats"), {}, {});

    // One answer for each system listed above, with the same name, type and flavor as in its list
    // row.
    details(s, OhioSystem, QStringLiteral("MARCS-IP"), 1, 2);
    details(s, FranklinSystem, QStringLiteral("Columbus TRS"), 1, 2);
    details(s, ColumbiaSystem, ColumbiaSystemName, 1, 2);
    details(s, KnoxTypeI, QStringLiteral("Knox Type I"), 1, 1);
    details(s, KnoxOddFlavor, QStringLiteral("Knox Odd"), 1, 9);

    // The pairs must all deduce to the same type, here int and QString, or the braced list would
    // not compile. A new agency needs its id and name here as well as in its state's or county's
    // list; its categories are picked by AgencyCats from the id.
    for (const auto& [aid, name] : {std::pair{OhioPatrol, QStringLiteral("Ohio State Highway Patrol")},
                                    std::pair{OhioTurnpike, TurnpikeName}, std::pair{ColumbiaFire, QStringLiteral("DC Fire")},
                                    std::pair{FranklinPolice, FranklinPoliceName}})
        s.setUtf8AnswerFor(QStringLiteral("getAgencyInfo"), QStringLiteral("aid"), QString::number(aid),
                           StructResponse(QStringLiteral("getAgencyInfo"), "AgencyInfo",
                                          {Int("aid", aid), Str("agencyName", name), Str("agencyType", "Law"),
                                           Int("ctid", 0), Int("stid", Ohio), Dec("lat", "40"), Dec("lon", "-83"),
                                           Dec("range", "50"), Str("lastUpdated", "2024-07-08"), AgencyCats(aid)}));

    InstallTrees(s);
    // Must follow the state answers above, since it sets getStateInfo for Ontario a second time,
    // now with the trunked system and the agency.
    InstallImport(s);
    // Must follow the code tables above: it sets getTag and getMetroArea again, with a third tag
    // and a second metro area that the search tests use.
    InstallSearches(s);

    zip(s, KnownZip, "39.9612", "-82.9988", "Columbus", Ohio, Franklin);
    // The county id 0 matches no county, and District of Columbia lists none, so this zip code
    // leads to a state but to no county entry.
    zip(s, ZipOutsideCounties, "38.9", "-77.01", "Washington", Columbia, 0);
    // Any other zip code: an empty structure, as the service answers.
    s.setUtf8Answer(QStringLiteral("getZipcodeInfo"), StructResponse(QStringLiteral("getZipcodeInfo"), "ZipInfo", {}));
}

}  // namespace TestSupport::ImportWorld
