// Answer records as lines of text for the reader tests.

#include "tests/support/webservice/RecordText.h"

namespace TestSupport {

namespace {

// An empty field keeps its bar, so positions stay fixed: 7, an empty name and A give "7||A".
QString join(const QStringList& fields) { return fields.join(QLatin1Char('|')); }
QString num(std::int32_t v) { return QString::number(v); }
QString flag(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }

}  // namespace

// Fifteen significant digits is what a double holds for any decimal, so 154.43 prints as "154.43"
// without binary noise. The 'g' form drops trailing zeros: 155.0 prints as "155", and expected
// lines must be written that way.
QString Number(double v) { return QString::number(v, 'g', 15); }

// Joined by a colon instead of a bar, so the pair reads as one item inside a record's line.
QString Text(const TypIdName& r) { return num(r.id) + QLatin1Char(':') + r.name; }

// Short records use bars too, so inside a parent's list their bars appear between the brackets.
// Splitting a parent's line at every bar would therefore cut through its lists.
QString Text(const TypIdNameCode& r) { return join({num(r.id), r.name, r.code}); }

QString Text(const TypSysCode& r) { return join({num(r.sType), num(r.code), r.descr}); }

QString Text(const TypSvcCode& r) { return join({r.code, r.description}); }

// The zip code is a number, so a leading zero is lost: 02134 prints as "2134". Latitude and
// longitude are text in this record and are shown as stored, without the rounding of Number.
QString Text(const TypZipInfo& r) { return join({num(r.zipCode), r.lat, r.lon, r.city, num(r.stid), num(r.ctid)}); }

QString Text(const TypUserData& r) { return join({r.username, r.subExpireDate}); }

QString Text(const TypFeed& r) { return join({num(r.feedId), r.descr, r.hostname, r.port, r.mount, r.password}); }

QString Text(const TypTrsSystem& r) {
    return join({num(r.sid), r.sName, num(r.sType), num(r.sFlavor), num(r.sVoice), r.sCity, r.lastUpdated});
}

QString Text(const TypAgencyItem& r) { return join({num(r.aid), r.aName, num(r.aType)}); }

QString Text(const TypFreq& r) {
    // The count printed for the tags is the stored tagsCnt, not the size of the list. A list with
    // a spare slot at the end shows only its filled ones, and a count of 3 over two slots gives
    // "3[a;b]", which exposes the mismatch.
    return join({num(r.fid), Number(r.out), Number(r.in), r.callsign, r.descr, r.alpha, r.tone, r.mode, r.class_,
                 ListText(r.tags, r.tagsCnt), num(r.sort), r.lastUpdated, flag(r.Selected)});
}

// Runs like the TypFreq line from the output frequency to the tags, but has no leading fid and
// ends in four ids in place of the sort order and date.
QString Text(const TypSearchFreq& r) {
    return join({Number(r.out), Number(r.in), r.callsign, r.descr, r.alpha, r.tone, r.mode, r.class_,
                 ListText(r.tags, r.tagsCnt), num(r.scid), num(r.sid), num(r.aid), num(r.ctid), flag(r.Selected)});
}

QString Text(const TypSubcat& r) {
    return join({num(r.scid), r.scName, Number(r.lat), Number(r.lon), Number(r.range), ListText(r.freqs, r.freqsCnt),
                 num(r.SelCount), flag(r.Selected)});
}

QString Text(const TypCat& r) {
    // Subcategories are set apart by " / " because each one holds a frequency list that already
    // uses ";".
    return join({num(r.cid), r.cName, ListText(r.subcats, r.subcatsCnt, QStringLiteral(" / ")), num(r.SelCount),
                 flag(r.Selected)});
}

QString Text(const TypStateInfo& r) {
    return join({num(r.stid), r.stateName, r.stateEntityType, ListText(r.trsList, r.trsListCnt),
                 ListText(r.agencyList, r.agencyListCnt), ListText(r.countyList, r.countyListCnt)});
}

QString Text(const TypCountyInfo& r) {
    // The widest separator, " // ", goes between categories, above the " / " of their
    // subcategories and the ";" of the frequencies. The three levels can be told apart in a failed
    // comparison.
    return join({num(r.ctid), r.countyName, r.countyHeader, num(r.stid), Number(r.lat), Number(r.lon), Number(r.range),
                 r.fips, r.lastUpdated, ListText(r.cats, r.catsCnt, QStringLiteral(" // ")), ListText(r.trsList, r.trsListCnt),
                 ListText(r.agencyList, r.agencyListCnt)});
}

QString Text(const TypAgencyInfo& r) {
    return join({num(r.aid), r.agencyName, r.agencyType, num(r.ctid), num(r.stid), Number(r.lat), Number(r.lon),
                 Number(r.range), r.lastUpdated, ListText(r.cats, r.catsCnt, QStringLiteral(" // "))});
}

QString Text(const TypTalkgroup& r) {
    return join({num(r.tgId), num(r.tgDec), r.tgSubfleet, flag(r.tgLtr), r.tgDescr, r.tgAlpha, r.tgMode,
                 ListText(r.tags, r.tagsCnt), num(r.tgCid), num(r.tgSort), r.tgDate, flag(r.Selected)});
}

QString Text(const TypTgCat& r) {
    // Talkgroups are split by " / " since each carries its own tag list joined by ";".
    return join({num(r.tgCid), num(r.sid), r.tgCname, num(r.tgSort), num(r.tgSortBy), Number(r.lat), Number(r.lon),
                 Number(r.range), r.lastUpdated, ListText(r.tgs, r.tgsCnt, QStringLiteral(" / ")), num(r.SelCount),
                 flag(r.Selected)});
}

QString Text(const TypSysid& r) { return join({r.sysid, r.ct, r.wacn}); }

QString Text(const TypBandplan& r) { return join({r.base, r.spacing, r.offset, flag(r.Selected)}); }

QString Text(const TypTrsDetails& r) {
    // The eight values b0 to b7 share one field with the fleetmap flag. They are printed even when
    // the flag is false, so leftovers from an earlier record show up; with all of them empty the
    // field is "F[,,,,,,,]".
    return join({r.sName, num(r.sType), num(r.sFlavor), num(r.sVoice), r.sCity, ListText(r.counties, r.countiesCnt),
                 ListText(r.states, r.statesCnt), r.sCountry, Number(r.lat), Number(r.lon), Number(r.range), r.lastUpdated,
                 ListText(r.sysids, r.sysidsCnt), ListText(r.bandplan, r.bandplanCnt),
                 flag(r.HasFleetmap) + QLatin1Char('[') + QStringList({r.b0, r.b1, r.b2, r.b3, r.b4, r.b5, r.b6, r.b7}).join(QLatin1Char(',')) +
                     QLatin1Char(']')});
}

QString Text(const TypSiteFreq& r) { return join({num(r.lcn), Number(r.freq), r.use, flag(r.Selected)}); }

QString Text(const TypSite& r) {
    // The zone number and description are printed whatever HasZone says, so a test also pins what
    // they hold when there is no zone.
    return join({num(r.siteId), num(r.sid), num(r.siteNumber), r.siteDescr, flag(r.HasZone), num(r.zoneNumber), r.zoneDescr,
                 r.siteNeighbors, r.siteLocation, num(r.siteCtid), r.siteCt, r.siteModulation, r.siteNotes, Number(r.lat),
                 Number(r.lon), Number(r.range), num(r.splinter), num(r.rebanded), ListText(r.licenses, r.licensesCnt),
                 ListText(r.freqs, r.freqsCnt), ListText(r.bandplan, r.bandplanCnt), flag(r.Selected)});
}

QString Text(const TypFccLocation& r) {
    return join({num(r.locationNumber), num(r.towerId), r.type, Number(r.antennaHeight), Number(r.structureHeight),
                 Number(r.elevation), r.address, Number(r.lat), Number(r.lon), r.city, r.county, r.State});
}

QString Text(const TypFccFreq& r) {
    return join({num(r.locationNumber), Number(r.frequency), r.emission, r.class_, Number(r.power), num(r.mobiles), num(r.pagers)});
}

QString Text(const TypFccCallsign& r) {
    // Locations and frequencies nest as bracketed lists, each item being the full line of its own
    // record.
    return join({r.licensee, r.callsign, r.status, r.grantDate, r.radioService, r.notes, ListText(r.locations, r.locationsCnt),
                 ListText(r.frequencies, r.frequenciesCnt)});
}

QString Text(const TypFccProx& r) { return join({r.callsign, r.licensee, Number(r.lat), Number(r.lon), Number(r.distance)}); }

// Lets ListText and Slots take lists of plain ids. It has to be declared ahead of those templates,
// because a built-in type brings no namespace in which the call could be looked up later.
QString Text(std::int32_t id) { return num(id); }

QString Text(const QString& text) { return text; }

}  // namespace TestSupport
