// The import world's metro areas, tags, search hits, call signs, licences
// and system-id hits, as answers of the fake service.
#include "tests/support/import/ImportWorldSearches.h"

#include "tests/support/import/ImportWorld.h"
#include "tests/support/import/ImportWorldTrees.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/FakeService.h"

namespace TestSupport::ImportWorld {

using namespace AnswerXml;

namespace {

// Sets the answers of the search tests: metro areas, tags, frequency hits, call signs, licences
// and system-id hits. Hits are plain values that searchHit or tagHit turns into members, as the
// two kinds of search return different structures. SetFreqHits and SetTagHits let a test put its
// own hits in place of an answer after InstallSearches has run. The tags in a hit carry only their
// ids and an empty description, so their names have to come from the getTag answer.
QByteArray tags(const QList<int>& ids) {
    if (ids.isEmpty()) return Nil("tags", "tns:tags");
    QList<Members> items;
    for (int id : ids) items << Members{Int("tagId", id), Str("tagDescr", "")};
    return Array("tags", "tag", items);
}

// For the searches by frequency. Each hit points to the same subcategory and to Franklin, with
// system and agency 0, whichever state, county or metro area was searched.
Members searchHit(const Hit& h) {
    return {Dec("out", h.out), Dec("in", "0"), Str("callsign", h.callsign), Str("descr", h.descr), Str("alpha", h.alpha),
            Str("tone", h.tone), Str("colorCode", ""), Str("tg", ""), Str("slot", ""), Str("mode", h.mode),
            Str("class", h.klass), tags(h.tagIds), Int("scid", FireSubcat), Int("sid", 0), Int("aid", 0), Int("ctid", Franklin)};
}

// For the searches by tag, whose rows have an id, a sort key and a date but no subcategory or
// county. The id is also the sort key, so ascending ids keep the rows in order.
Members tagHit(int fid, const Hit& h, const char* lastUpdated) {
    return {Int("fid", fid), Dec("out", h.out), Dec("in", "0"), Str("callsign", h.callsign), Str("descr", h.descr),
            Str("alpha", h.alpha), Str("tone", h.tone), Str("mode", h.mode), Str("class", h.klass), tags(h.tagIds),
            Int("sort", fid), Str("lastUpdated", lastUpdated)};
}

// Two licences at the extremes: a full one with markup, many decimals and a count above a
// thousand, and a bare one.
void licences(FakeService& s) {
    s.setUtf8AnswerFor(
        QStringLiteral("fccGetCallsign"), QStringLiteral("callsign"), FullLicence,
        StructResponse(
            QStringLiteral("fccGetCallsign"), "fccCallsignDetails",
            {Str("licensee", "Franklin County <b>Fire</b>"), Str("callsign", FullLicence), Str("status", "A"),
             Str("grantDate", "2019-05-06"), Str("radioService", "PW"), Str("notes", "Note & more"),
             Array("locations", "fccLocation",
                   {{Int("locationNumber", 1), Str("towerId", "1234567"), Str("type", "FB"), Dec("antennaHeight", "30.5"),
                     Dec("structureHeight", "40"), Dec("elevation", "250.25"), Str("address", "1 Main St <b>"),
                     Dec("lat", "39.9612345"), Dec("lon", "-82.99880051"), Str("city", "Columbus"), Str("county", "Franklin"),
                     Str("state", "OH")}}),
             Array("frequencies", "fccFrequency",
                   {{Int("locationNumber", 1), Dec("frequency", "154.43"), Str("emission", "11K2F3E"), Str("class", "FB2"),
                     Dec("power", "100"), Int("mobiles", 10), Int("pagers", 0)},
                    {Int("locationNumber", 1), Dec("frequency", "453.250005"), Str("emission", "20K0F3E"), Str("class", "MO"),
                     Dec("power", "2.5"), Int("mobiles", 1250), Int("pagers", 5)}})}));
    // No locations and no frequencies, both nil, and the service code "ZZ", which the radio
    // service table lacks; the full licence's "PW" is in it.
    s.setUtf8AnswerFor(QStringLiteral("fccGetCallsign"), QStringLiteral("callsign"), BareLicence,
                       StructResponse(QStringLiteral("fccGetCallsign"), "fccCallsignDetails",
                                      {Str("licensee", "City & Co"), Str("callsign", BareLicence), Str("status", "ACT"),
                                       Str("grantDate", "2001-02-03"), Str("radioService", "ZZ"), Str("notes", ""),
                                       Nil("locations", "tns:fccLocations"), Nil("frequencies", "tns:fccFrequencies")}));
}

// Shared by the fixed answers and SetTagHits, so both wrap their rows in the same element type.
void tagAnswer(FakeService& s, const char* operation, const char* param, const QString& value, const QList<Members>& items) {
    s.setUtf8AnswerFor(QLatin1String(operation), QLatin1String(param), value, ListResponse(QLatin1String(operation), "Freq", items));
}

}  // namespace

// The answer is set for one id of `param`; searches for other ids keep theirs. An empty `list`
// gives a response without items, that is, a search that finds nothing.
void SetFreqHits(FakeService& s, const char* operation, const char* param, int id, const QList<Hit>& list) {
    QList<Members> items;
    for (const Hit& h : list) items << searchHit(h);
    s.setUtf8AnswerFor(QLatin1String(operation), QLatin1String(param), QString::number(id),
                       ListResponse(QLatin1String(operation), "searchFreqResult", items));
}

void SetTagHits(FakeService& s, const char* operation, const char* param, const QString& value, const QList<Hit>& list) {
    QList<Members> items;
    // The ids count up from 950, so the first two hits get 950 and 951, clear of the fixed rows
    // 901 to 903 and 911.
    for (int i = 0; i < list.size(); ++i) items << tagHit(950 + i, list[i], "2024-02-05");
    tagAnswer(s, operation, param, value, items);
}

// Runs last in Install, because it sets the tag and metro area lists a second time.
void InstallSearches(FakeService& s) {
    s.setUtf8Answer(QStringLiteral("getMetroArea"),
                    ListResponse(QStringLiteral("getMetroArea"), "MetroArea",
                                 {{Int("mid", ColumbusMetro), Str("metroName", "Columbus")},
                                  {Int("mid", CincinnatiMetro), Str("metroName", CincinnatiName)}}));
    s.setUtf8Answer(QStringLiteral("getTag"),
                    ListResponse(QStringLiteral("getTag"), "Tag",
                                 {{Int("tagId", LawTag), Str("tagDescr", "Law Dispatch")},
                                  {Int("tagId", FireTag), Str("tagDescr", "Fire Dispatch")},
                                  {Int("tagId", EmsTag), Str("tagDescr", EmsTagName)}}));

    // The three hits differ in what could go wrong when shown: one without mode, tone or tags and
    // with markup in its description; a regular one with all three tags; and one with mode 7,
    // which the mode table lacks, and long texts.
    const Hit low{"24.5", "", "B", "", "KLB1", "LOW", QStringLiteral("Low <b>band</b>"), {}};
    const Hit tagged{"154.43", "1", "BM", "CSQ", "KQA123", "FIRE DISP", QStringLiteral("Fire Dispatch"), {LawTag, FireTag, EmsTag}};
    const Hit oddMode{"460.125", "7", "R", "136.5 PL", "WPLONGCALL1", "A VERY LONG ALPHA", QStringLiteral("Police & Tac"), {FireTag}};
    // All three hits come back for Ohio, while the county and metro searches below find one each,
    // so a test can tell by the rows which search ran.
    SetFreqHits(s, "searchStateFreq", "stid", Ohio, {low, tagged, oddMode});
    SetFreqHits(s, "searchCountyFreq", "ctid", Franklin,
         {{"155.34", "2", "M", "D023", "KZZ9", "EMS 1", QStringLiteral("EMS"), {EmsTag}}});
    SetFreqHits(s, "searchMetroFreq", "mid", ColumbusMetro,
         {{"453.25", "1", "", "NA", "WQX4567", "", QStringLiteral("Metro <i>ops</i>"), {}}});
    // Asked for no metro area at all, the service answers too.
    SetFreqHits(s, "searchMetroFreq", "mid", 0, {{"462.5625", "1", "", "CSQ", "", "FRS 1", QStringLiteral("Any metro"), {}}});

    // Keyed by the tag alone, so the county asked for makes no difference. The rows cover a date
    // with a time, a plain date and none, and modes that are empty, known and not a number
    // ("abc").
    tagAnswer(s, "getCountyFreqsByTag", "tag", QString::number(EmsTag),
            {tagHit(901, {"24.5", "", "B", "CSQ", "KLB1", "LOW", QStringLiteral("Low band"), {}}, "2024-02-03 10:11:12"),
             tagHit(902, {"154.43", "1", "BM", "136.5 PL", "WPLONGCALL1", "FIRE DISP", QStringLiteral("Fire <b>Dispatch</b>"),
                          {LawTag, FireTag, EmsTag}},
                    "2024-02-04"),
             tagHit(903, {"956", "abc", "R", "NA", "KB1", "", QStringLiteral("Top of the range"), {EmsTag}}, "")});
    // Keyed by the agency, not the tag: whichever tag is chosen for it, this one row comes back.
    tagAnswer(s, "getAgencyFreqsByTag", "aid", QString::number(FranklinPolice),
            {tagHit(911, {"460.05", "", "RM", "151.4 PL", "KPD1", "PD NORTH", QStringLiteral("Dispatch North"), {LawTag}},
                    "2024-03-04")});

    // Near any point; none within the widest range.
    s.setUtf8Answer(QStringLiteral("fccGetProxCallsigns"),
                    ListResponse(QStringLiteral("fccGetProxCallsigns"), "proxCallsignResult",
                                 {{Str("callsign", FullLicence), Str("licensee", "Franklin County <b>Fire</b>"),
                                   Dec("lat", "39.961234567"), Dec("lon", "-82.9988"), Dec("distance", "1.2345")},
                                  {Str("callsign", BareLicence), Str("licensee", "City & Co"), Dec("lat", "40.5"),
                                   Dec("lon", "-83.0000005"), Dec("distance", "0.0005")}}));
    // Keyed by the range, so this one value gives an empty list while other ranges get the two
    // call signs above.
    s.setUtf8AnswerFor(QStringLiteral("fccGetProxCallsigns"), QStringLiteral("range"), QString::number(EmptyRange),
                       ListResponse(QStringLiteral("fccGetProxCallsigns"), "proxCallsignResult", {}));
    licences(s);

    // The first hit is Franklin's own system, with the same id, name and codes. The second has
    // type 7, which is in none of the type, flavor and voice tables, so no name can be found for
    // its codes, and its date is empty.
    s.setUtf8AnswerFor(QStringLiteral("getTrsBySysid"), QStringLiteral("sysid"), KnownSysid,
                       ListResponse(QStringLiteral("getTrsBySysid"), "TrsListDef",
                                    {{Int("sid", FranklinSystem), Str("sName", "Columbus TRS"), Int("sType", 1), Int("sFlavor", 2),
                                      Int("sVoice", 1), Str("sCity", "Columbus"), Str("lastUpdated", "2024-05-06")},
                                     {Int("sid", 1099), Str("sName", "Other <b>sys</b>"), Int("sType", 7), Int("sFlavor", 3),
                                      Int("sVoice", 2), Str("sCity", "Dayton"), Str("lastUpdated", "")}}));
}

}  // namespace TestSupport::ImportWorld
