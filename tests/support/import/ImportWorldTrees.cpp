// The import world's frequencies, sites, talkgroups, fleet maps and band
// plans, as answers of the fake service.
#include "tests/support/import/ImportWorldTrees.h"

#include "tests/support/import/ImportWorld.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/FakeService.h"

namespace TestSupport::ImportWorld {

using namespace AnswerXml;

namespace {

// The id doubles as the sort value, so a list sorted by "sort" keeps the order in which it was
// written. The input frequency, alpha tag, tags and date are the same for every frequency; a test
// varies only what Freq holds.
Members freq(int fid, const Freq& f) {
    return {Int("fid", fid), Dec("out", f.out), Dec("in", ""), Str("callsign", f.callsign), Str("descr", f.descr),
            Str("alpha", "ALPHA"), Str("tone", f.tone), Str("mode", f.mode), Str("class", f.klass), Nil("tags", "tns:Tags"),
            Int("sort", fid), Str("lastUpdated", "2024-02-03")};
}

// Subcategories differ in id and name alone; position and range are the same for all of them.
Members subcat(int scid, const QString& name) {
    return {Int("scid", scid), Str("scName", name), Dec("lat", "40"), Dec("lon", "-83"), Dec("range", "10")};
}

struct SiteFreq {
    int lcn;
    const char* freq;
    const char* use;
};

// The defaults describe a plain site, so a world entry sets only what sets it apart. The char
// pointers are not copied here and must stay valid until site() has built the answer; string
// literals do.
struct Site {
    QString descr;
    QList<SiteFreq> freqs;
    QStringList licences;
    const char* lat = "40";
    const char* lon = "-83";
    QByteArray bandplan;  // empty: none
    QString neighbors;
    QString notes;
    int zone = 0;
    int splinter = 0;
    int rebanded = 0;
};

// Builds one site from its place n in the list, counted from 1. The id is sid * 100 + n, which
// stays unique across systems while a system has fewer than 100 sites; the number is 100 + n, so
// the tenth site is number 110. A zone of 0 gives an empty zone description. Without licences the
// member is a typed nil, whereas the frequencies are always sent as an array.
Members site(int sid, int n, const Site& site) {
    QList<Members> freqs, licences;
    for (const SiteFreq& f : site.freqs) freqs << Members{Int("lcn", f.lcn), Dec("freq", f.freq), Str("use", f.use)};
    for (const QString& l : site.licences) licences << Members{Str("license", l)};
    Members m = {Int("siteId", sid * 100 + n), Int("sid", sid), Int("siteNumber", 100 + n), Str("siteDescr", site.descr),
                 Int("zoneNumber", site.zone), Str("zoneDescr", site.zone ? "North" : ""), Str("siteNeighbors", site.neighbors),
                 Str("siteLocation", "Tower Rd"), Int("siteCtid", Franklin), Str("siteCt", "Franklin"),
                 Str("siteModulation", "C4FM"), Str("siteNotes", site.notes), Dec("lat", site.lat), Dec("lon", site.lon),
                 Dec("range", "20"), Int("splinter", site.splinter), Int("rebanded", site.rebanded),
                 licences.isEmpty() ? Nil("siteLicenses", "tns:TrsSiteLicenses") : Array("siteLicenses", "TrsSiteLicense", licences),
                 Array("siteFreqs", "TrsSiteFreq", freqs)};
    // An empty byte array leaves the member out altogether. That is a different answer from
    // bandplan({}), which makes an array without entries.
    if (!site.bandplan.isEmpty()) m << site.bandplan;
    return m;
}

// The order of the list decides ids and site numbers, so inserting a site in the middle renumbers
// those after it. The answer is tied to the request's sid.
void sites(FakeService& s, int sid, const QList<Site>& list) {
    QList<Members> items;
    for (int i = 0; i < list.size(); ++i) items << site(sid, i + 1, list[i]);
    s.setUtf8AnswerFor(QStringLiteral("getTrsSites"), QStringLiteral("sid"), QString::number(sid),
                       ListResponse(QStringLiteral("getTrsSites"), "TrsSite", items));
}

// Each entry must hold three strings, in the order base, offset, spacing; they are read by index
// without a check. The result is a finished member, used both for a site and for a system.
QByteArray bandplan(const QList<QList<const char*>>& entries) {
    QList<Members> items;
    for (const auto& e : entries) items << Members{Str("base", e[0]), Str("offset", e[1]), Str("spacing", e[2])};
    return Array("bandplan", "trsBandplanDef", items);
}

// The last three fields are finished XML members, not values: a caller passes either a filled
// array or struct, or a nil of the right type, so that the member appears in the answer either
// way. The brace lists below fill the fields by position, so their order must not change.
struct Details {
    QString name;
    int sType, sFlavor;
    QByteArray sysid;
    QByteArray bandplan;
    QByteArray fleetmap;
};

// Only name, type, flavor and the three finished members vary; city, position, range and date are
// shared by all systems, and county and state are nil.
void details(FakeService& s, int sid, const Details& d) {
    s.setUtf8AnswerFor(QStringLiteral("getTrsDetails"), QStringLiteral("sid"), QString::number(sid),
                       StructResponse(QStringLiteral("getTrsDetails"), "TrsDetails",
                                      {Str("sName", d.name), Int("sType", d.sType), Int("sFlavor", d.sFlavor), Int("sVoice", 1),
                                       Str("sCity", "Columbus"), Nil("sCounty"), Nil("sState"), Str("sCountry", "US"),
                                       Dec("lat", "39.9612"), Dec("lon", "-82.9988"), Dec("range", "30"),
                                       Str("lastUpdated", "2024-05-06"), d.sysid, d.bandplan, d.fleetmap}));
}

// Needs at least eight blocks, since b0 to b7 are read by index; further ones are ignored. An
// unused block is passed as an empty string, not left out.
QByteArray fleetmap(const QStringList& blocks) {
    Members m;
    // The temporary name lives until the end of the whole statement, so the pointer is valid while
    // Str reads it.
    for (int i = 0; i < 8; ++i) m << Str(QByteArray("b" + QByteArray::number(i)).constData(), blocks[i]);
    return Struct("fleetmap", "TrsFleetmap", m);
}

struct Talkgroup {
    int dec;
    const char* subfleet;
    QString alpha;
    QString descr;
    // Kept apart from the category the list is served for, so that a talkgroup can arrive in one
    // category's answer and name another as its own.
    int cid;
};

// The category id is also its sort value, so the Columbus categories sort as 11, 12, 13. An empty
// name is sent as an empty string.
void categories(FakeService& s, int sid, const QList<std::pair<int, QString>>& cats) {
    QList<Members> items;
    for (const auto& [cid, name] : cats)
        items << Members{Int("tgCid", cid), Int("sid", sid), Str("tgCname", name), Int("tgSort", cid), Int("tgSortBy", 0),
                         Dec("lat", "40"), Dec("lon", "-83"), Dec("range", "30"), Str("lastUpdated", "2024-04-05")};
    s.setUtf8AnswerFor(QStringLiteral("getTrsTalkgroupCats"), QStringLiteral("sid"), QString::number(sid),
                       ListResponse(QStringLiteral("getTrsTalkgroupCats"), "TalkgroupCat", items));
}

// The answer is chosen by the category id alone, without the system, so category ids must differ
// between systems. The talkgroup's id is 5000 plus its decimal number, for example 6001 for 1001,
// which keeps the two from being mistaken for each other.
void talkgroups(FakeService& s, int cid, const QList<Talkgroup>& list) {
    QList<Members> items;
    for (const Talkgroup& t : list)
        items << Members{Int("tgId", 5000 + t.dec), Int("tgDec", t.dec), Str("tgSubfleet", t.subfleet), Bool("tgLtr", "false"),
                         Str("tgDescr", t.descr), Str("tgAlpha", t.alpha), Str("tgMode", "D"), Nil("tags", "tns:Tags"),
                         Int("tgCid", t.cid), Int("tgSort", t.dec), Str("tgDate", "2023-11-12")};
    s.setUtf8AnswerFor(QStringLiteral("getTrsTalkgroups"), QStringLiteral("tgCid"), QString::number(cid),
                       ListResponse(QStringLiteral("getTrsTalkgroups"), "Talkgroup", items));
}

}  // namespace

// Frequency ids are scid * 10 + i: subcategory 71 gets 710, 711 and 712. With more than ten
// entries they would run into the next subcategory's, as 720 is the first id of 72.
void SetSubcatFreqs(FakeService& s, int scid, const QList<Freq>& list) {
    QList<Members> items;
    for (int i = 0; i < list.size(); ++i) items << freq(scid * 10 + i, list[i]);
    s.setUtf8AnswerFor(QStringLiteral("getSubcatFreqs"), QStringLiteral("scid"), QString::number(scid),
                       ListResponse(QStringLiteral("getSubcatFreqs"), "Freq", items));
}

// The subcategory ids here must be those that InstallTrees gives frequencies to, since the tree
// and the frequency lists are linked by nothing else.
QByteArray FranklinCats() {
    return Array("cats", "cat",
                 {{Int("cid", 7), Str("cName", "Columbus"),
                   Array("subcats", "subcat", {subcat(FireSubcat, "Fire"), subcat(PoliceSubcat, "Police <b>")})},
                  {Int("cid", 8), Str("cName", "Franklin County"),
                   Array("subcats", "subcat", {subcat(EmsSubcat, "EMS"), subcat(EmptySubcat, "Empty")})}});
}

QByteArray AgencyCats(int aid) {
    // Every other agency gets a typed nil rather than an empty array, the case of an agency
    // without categories.
    if (aid != FranklinPolice) return Nil("cats", "tns:Cats");
    return Array("cats", "cat",
                 {{Int("cid", 9), Str("cName", "Police"),
                   Array("subcats", "subcat", {subcat(DispatchSubcat, "Dispatch"), subcat(TacticalSubcat, "Tactical")})}});
}

// Each answer is stored under its operation and an id of its own, so the blocks below do not
// depend on their order.
void InstallTrees(FakeService& s) {
    SetSubcatFreqs(s, FireSubcat,
                {{"154.4300", "1", "B", "CSQ", "KQA123", QStringLiteral("Fire Dispatch")},
                 {"453.2500", "2", "BM", "136.5 PL", "WQX4567", QStringLiteral("Fireground <b>2</b>")},
                 {"10.5", "0", "", "NA", "", QStringLiteral("Old")}});
    // The odd values are deliberate test input: an empty mode and the mode "x", a lower-case "csq"
    // beside the "CSQ" of the fire list, an empty tone, and a call sign of eleven characters.
    SetSubcatFreqs(s, PoliceSubcat,
                {{"460.1250", "", "R", "csq", "WPLONGCALL1", QStringLiteral("Police Dispatch")},
                 {"460.2000", "x", "F", "", "KB1", QStringLiteral("Police Tac")}});
    SetSubcatFreqs(s, EmsSubcat, {{"155.3400", "3", "M", "D023", "KZZ9", QStringLiteral("EMS")}});
    // An empty list still sets an answer, a list without items, for this subcategory.
    SetSubcatFreqs(s, EmptySubcat, {});
    SetSubcatFreqs(s, DispatchSubcat,
                {{"460.0500", "1", "RM", "151.4 PL", "KPD1", QStringLiteral("Dispatch North")},
                 {"460.0750", "1", "RM", "151.4 PL", "KPD1", QStringLiteral("Dispatch South")}});
    SetSubcatFreqs(s, TacticalSubcat, {{"460.3000", "2", "M", "CSQ", "KPD2", QStringLiteral("Tac 1")}});

    // Columbus TRS: ten sites; talkgroups of three categories.
    QList<Site> columbus;
    Site first;
    first.descr = QStringLiteral("Downtown");
    first.freqs = {{1, "851.0125", "d"}, {2, "851.2625", ""}, {3, "852.0125", "a"}};
    first.licences = {QStringLiteral("WQAB123")};
    first.lat = "39.9612";
    first.lon = "-82.9988";
    // Base and spacing differ from the system's own plan below (851.0125 and 25), so a result
    // shows which of the two plans was used.
    first.bandplan = bandplan({{"851.0000", "-45", "12.5"}});
    first.neighbors = QStringLiteral("2, 3");
    first.notes = QStringLiteral("Main <b>site</b>");
    first.zone = 1;
    first.splinter = 1;
    first.rebanded = 1;
    columbus << first;
    Site second;
    second.descr = QStringLiteral("Westside");
    second.freqs = {{4, "853.0000", ""}, {5, "853.5000", ""}};
    second.lat = "40.05";
    second.lon = "-83.1";
    // Present but without entries, unlike the third site, which has no band plan member at all.
    second.bandplan = bandplan({});
    columbus << second;
    Site third;
    third.descr = QStringLiteral("Eastside");
    third.freqs = {{6, "854.0125", ""}, {7, "854.5125", ""}};
    third.licences = {QStringLiteral("KNGH987")};
    columbus << third;
    // Starts at 4 because three sites are already in the list, so the name agrees with the number:
    // "Site 4" becomes 104. Odd sites get 855.0125 and even ones 855.5125, with channels 14 to 20.
    // The last licence, "WQZ0010", is one character longer than the others.
    for (int n = 4; n <= 10; ++n) {
        Site plain;
        plain.descr = QStringLiteral("Site %1").arg(n);
        plain.freqs = {{10 + n, n % 2 ? "855.0125" : "855.5125", ""}};
        plain.licences = {QStringLiteral("WQZ00%1").arg(n)};
        columbus << plain;
    }
    sites(s, FranklinSystem, columbus);
    details(s, FranklinSystem,
            {QStringLiteral("Columbus TRS"), 1, 2,
             Array("sysid", "trsSysidDef", {{Str("sysid", "1A2B"), Str("ct", "3"), Str("wacn", "BEE00")}}),
             bandplan({{"851.0125", "-45", "25"}}), Nil("fleetmap", "tns:TrsFleetmap")});
    categories(s, FranklinSystem, {{PoliceGroups, QStringLiteral("Police")}, {FireGroups, QStringLiteral("Fire")}, {AllGroups, QString()}});
    // The third entry is served for the police category but carries the fire category's id. The
    // second has no alpha tag, and the last has one of 17 characters.
    talkgroups(s, PoliceGroups,
               {{1001, "", QStringLiteral("PD DISP"), QStringLiteral("Police Dispatch"), PoliceGroups},
                {1002, "", QString(), QStringLiteral("Police <b>Tac</b>"), PoliceGroups},
                {1099, "", QStringLiteral("FIRE X"), QStringLiteral("Listed with the fire groups"), FireGroups},
                {1003, "", QStringLiteral("A VERY LONG ALPHA"), QStringLiteral("Long alpha"), PoliceGroups}});
    // The number 123456 does not fit in sixteen bits, so code that narrows talkgroup numbers shows
    // up here.
    talkgroups(s, FireGroups,
               {{2001, "", QStringLiteral("FD"), QStringLiteral("Fire Dispatch"), FireGroups},
                {123456, "", QStringLiteral("FIREGROUND 2"), QStringLiteral("Fireground"), FireGroups}});
    talkgroups(s, AllGroups, {{3001, "", QStringLiteral("ALL CALL"), QStringLiteral("All call"), AllGroups}});

    // DC: sites without band plans under a system band plan.
    Site dc1, dc2;
    // Neither site sets a band plan, so only the system's can apply. Both frequencies lie between
    // the bases of its two entries, 866.0000 and 935.0000.
    dc1.descr = QStringLiteral("Capitol");
    dc1.freqs = {{1, "866.0375", "d"}};
    dc2.descr = QStringLiteral("Navy Yard");
    dc2.freqs = {{2, "866.5375", ""}};
    sites(s, ColumbiaSystem, {dc1, dc2});
    details(s, ColumbiaSystem,
            {ColumbiaSystemName, 1, 2, Nil("sysid", "tns:TrsSysid"), bandplan({{"866.0000", "-45", "25"}, {"935.0000", "-39", "12.5"}}),
             Nil("fleetmap", "tns:TrsFleetmap")});

    // MARCS-IP: no band plan anywhere.
    Site marcs;
    marcs.descr = QStringLiteral("Statewide");
    marcs.freqs = {{1, "769.0000", ""}};
    sites(s, OhioSystem, {marcs});

    // Knox: fleet maps.
    details(s, KnoxTypeI,
            {QStringLiteral("Knox Type I"), 1, 1, Nil("sysid", "tns:TrsSysid"), Nil("bandplan", "tns:TrsBandplan"),
             fleetmap({"S-4", "", "S-12", "S-12", "0", "0", "0", "0"})});
    categories(s, KnoxTypeI, {{FleetGroups, QStringLiteral("Fleet")}});
    talkgroups(s, FleetGroups,
               {{400, "100-01", QStringLiteral("FLEET 1"), QStringLiteral("Fleet one"), FleetGroups},
                {401, "2-3", QString(), QStringLiteral("Fleet two"), FleetGroups}});
    // The eight distinct letters make the order of the blocks visible: b0 is "A" and b7 is "H".
    // The flavor 9 is used by no other system here.
    details(s, KnoxOddFlavor,
            {QStringLiteral("Knox Odd"), 1, 9, Nil("sysid", "tns:TrsSysid"), Nil("bandplan", "tns:TrsBandplan"),
             fleetmap({"A", "B", "C", "D", "E", "F", "G", "H"})});
}

}  // namespace TestSupport::ImportWorld
