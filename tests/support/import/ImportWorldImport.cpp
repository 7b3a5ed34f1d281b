// The import world's province for the import into the bank, as answers of
// the fake service.
#include "tests/support/import/ImportWorldImport.h"

#include "tests/support/import/ImportWorld.h"
#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/FakeService.h"

namespace TestSupport::ImportWorld {

using namespace AnswerXml;

namespace {

// A frequency of a subcategory; `descr` as XML text (character references
// keep a CR).
Members freq(int fid, const QByteArray& out, const QByteArray& descr, const char* mode) {
    // The fid doubles as the sort key, so the order of the ids is the order of the list. Because
    // `descr` goes in raw, a caller must escape markup itself; a CR written directly would reach
    // the reader as LF, since XML parsers normalize line ends.
    return {Int("fid", fid), Dec("out", out), Dec("in", ""), Str("callsign", "VXA1"), Raw("descr", descr),
            Str("alpha", "ONF"), Str("tone", "CSQ"), Str("mode", mode), Str("class", "B"), Nil("tags", "tns:Tags"),
            Int("sort", fid), Str("lastUpdated", "2024-02-03")};
}

// The answer belongs to one scid and replaces nothing of the other subcategories, so each
// subcategory offered in the agency's tree needs its own call.
void frequencies(FakeService& s, int scid, const QList<Members>& list) {
    s.setUtf8AnswerFor(QStringLiteral("getSubcatFreqs"), QStringLiteral("scid"), QString::number(scid),
                       ListResponse(QStringLiteral("getSubcatFreqs"), "Freq", list));
}

// The scid given here is the one getSubcatFreqs is asked for, so it must match a call of
// frequencies().
Members subcat(int scid, const char* name) {
    return {Int("scid", scid), Str("scName", name), Dec("lat", "45"), Dec("lon", "-79"), Dec("range", "10")};
}

// One channel of a site. The texts are only pointed to, so they must outlive the call of site();
// the string literals used below do. The braced rows rely on the order of the fields: LCN,
// frequency, use.
struct SiteFreq {
    int lcn;
    const char* freq;
    const char* use;
};

// The site id is the system id times 100 plus the site number, so site 4 of system 1006 becomes
// 100604. It stays unique within the system's range while `n` is below 100.
Members site(int n, const QList<SiteFreq>& freqs) {
    QList<Members> items;
    for (const SiteFreq& f : freqs) items << Members{Int("lcn", f.lcn), Dec("freq", f.freq), Str("use", f.use)};
    return {Int("siteId", OntarioSystem * 100 + n), Int("sid", OntarioSystem), Int("siteNumber", n),
            Str("siteDescr", QStringLiteral("Tower %1").arg(n)), Int("zoneNumber", 0), Str("zoneDescr", ""),
            Str("siteNeighbors", ""), Str("siteLocation", "Ridge Rd"), Int("siteCtid", 0), Str("siteCt", ""),
            Str("siteModulation", "C4FM"), Str("siteNotes", ""), Dec("lat", "45"), Dec("lon", "-79"), Dec("range", "20"),
            Int("splinter", 0), Int("rebanded", 0), Nil("siteLicenses", "tns:TrsSiteLicenses"),
            Array("siteFreqs", "TrsSiteFreq", items)};
}

// A description `length` characters long once the channel's prefix is put before it.
QByteArray sized(int length) {
    // The padding is what remains after the prefix of 18 characters and this start of 13. For 60
    // that is 29 times "x", which makes a description of 42 characters and 60 with the prefix. A
    // length below 31 would leave a negative count, hence no padding and a text longer than asked
    // for.
    const QByteArray start = "Long channel ";
    return start + QByteArray(length - ChannelsPrefix.size() - start.size(), 'x');
}

}  // namespace

// Sets Ontario's state, agency, frequencies, sites and system details. The ids must agree between
// the answers, as each one is the key of the next request.
void InstallImport(FakeService& s) {
    s.setUtf8AnswerFor(QStringLiteral("getStateInfo"), QStringLiteral("stid"), QString::number(Ontario),
                       StructResponse(QStringLiteral("getStateInfo"), "StateInfo",
                                      {Int("stid", Ontario), Str("stateName", "Ontario"), Str("stateEntityType", "Province"),
                                       Array("trsList", "TrsListDef",
                                             {{Int("sid", OntarioSystem), Str("sName", OntarioSystemName), Int("sType", 1),
                                               Int("sFlavor", 2), Int("sVoice", 1), Str("sCity", "Toronto"),
                                               Str("lastUpdated", "2024-01-02")}}),
                                       Array("agencyList", "Agency",
                                             {{Int("aid", OntarioFire), Str("aName", OntarioFireName), Int("aType", 2)}}),
                                       Nil("countyList", "tns:Counties")}));

    // The names "Province" and "Channels" are the parts of ChannelsPrefix, and "Odd" that of
    // OddPrefix. Renaming one here without the constant would also upset the lengths that sized()
    // works out.
    s.setUtf8AnswerFor(QStringLiteral("getAgencyInfo"), QStringLiteral("aid"), QString::number(OntarioFire),
                       StructResponse(QStringLiteral("getAgencyInfo"), "AgencyInfo",
                                      {Int("aid", OntarioFire), Str("agencyName", OntarioFireName), Str("agencyType", "Fire"),
                                       Int("ctid", 0), Int("stid", Ontario), Dec("lat", "45"), Dec("lon", "-79"),
                                       Dec("range", "50"), Str("lastUpdated", "2024-07-08"),
                                       Array("cats", "cat",
                                             {{Int("cid", 20), Str("cName", "Province"),
                                               Array("subcats", "subcat",
                                                     {subcat(ChannelsSubcat, "Channels"), subcat(OddSubcat, "Odd")})}})}));
    QList<Members> channels;
    for (int n = 1; n <= ChannelsCount; ++n) {
        // Counting in whole kHz avoids rounding: n = 1 gives 151015 and n = 25 gives 151375.
        const int khz = 151000 + 15 * n;
        // The remainder is padded to three digits, since 151015 would otherwise become "151.15"
        // instead of "151.015".
        const QByteArray out = QByteArray::number(khz / 1000) + '.' + QByteArray::number(khz % 1000).rightJustified(3, '0');
        // The channels 18 and 19 get the descriptions on either side of the length limit under
        // test, 60 and 61 characters with the prefix. The others are numbered with two digits, as
        // in "Channel 01".
        const QByteArray descr = n == Sixty      ? sized(60)
                                 : n == SixtyOne ? sized(61)
                                                 : "Channel " + QByteArray::number(n).rightJustified(2, '0');
        // The ids run from 9401 to 9425. The factor 100 keeps them apart from those of subcategory
        // 95, which start at 9501.
        channels << freq(ChannelsSubcat * 100 + n, out, descr, "1");
    }
    frequencies(s, ChannelsSubcat, channels);
    // Three awkward cases: a description with a comma, a line break and a tab, sent as character
    // references; one of 300 characters with an empty mode; and mode 7, for which the mode table
    // has no row.
    frequencies(s, OddSubcat,
                {freq(OddSubcat * 100 + 1, "154.1000", "Fire, Main&#13;&#10;B&#9;C", "2"),
                 freq(OddSubcat * 100 + 2, "154.2000", QByteArray(300, 'L'), ""),
                 freq(OddSubcat * 100 + 3, "154.3000", "Beyond the modes", "7")});

    // The first three sites share LCN 7 and differ in frequency and use, so a mix-up of sites
    // shows in the result. In the fourth, each LCN adds 0.5 MHz to 852.0125: LCN 6 is three steps
    // up, at 853.5125.
    s.setUtf8AnswerFor(QStringLiteral("getTrsSites"), QStringLiteral("sid"), QString::number(OntarioSystem),
                       ListResponse(QStringLiteral("getTrsSites"), "TrsSite",
                                    {site(1, {{7, "851.1000", "d"}}), site(2, {{7, "851.2000", "a"}}),
                                     site(3, {{7, "851.3000", "D"}}),
                                     site(4, {{3, "852.0125", "d"}, {4, "852.5125", ""}, {5, "853.0125", "a"},
                                              {6, "853.5125", "D"}})}));
    // Type 1, flavor 2 and voice 1 repeat the system's row in the state answer above; change them
    // together.
    s.setUtf8AnswerFor(QStringLiteral("getTrsDetails"), QStringLiteral("sid"), QString::number(OntarioSystem),
                       StructResponse(QStringLiteral("getTrsDetails"), "TrsDetails",
                                      {Str("sName", OntarioSystemName), Int("sType", 1), Int("sFlavor", 2), Int("sVoice", 1),
                                       Str("sCity", "Toronto"), Nil("sCounty"), Nil("sState"), Str("sCountry", "CA"),
                                       Dec("lat", "45"), Dec("lon", "-79"), Dec("range", "30"),
                                       Str("lastUpdated", "2024-05-06"), Nil("sysid"), Nil("bandplan"), Nil("fleetmap")}));
}

}  // namespace TestSupport::ImportWorld
