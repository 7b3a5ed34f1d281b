// Answer records as lines of text for the reader tests.

#include "tests/support/webservice/RecordText.h"

namespace TestSupport {

namespace {

QString join(const QStringList& fields) { return fields.join(QLatin1Char('|')); }
QString num(std::int32_t v) { return QString::number(v); }
QString flag(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }

}  // namespace

QString Number(double v) { return QString::number(v, 'g', 15); }

QString Text(const TypIdName& r) { return num(r.id) + QLatin1Char(':') + r.name; }

QString Text(const TypIdNameCode& r) { return join({num(r.id), r.name, r.code}); }

QString Text(const TypSysCode& r) { return join({num(r.sType), num(r.code), r.descr}); }

QString Text(const TypSvcCode& r) { return join({r.code, r.description}); }

QString Text(const TypZipInfo& r) { return join({num(r.zipCode), r.lat, r.lon, r.city, num(r.stid), num(r.ctid)}); }

QString Text(const TypUserData& r) { return join({r.username, r.subExpireDate}); }

QString Text(const TypFeed& r) { return join({num(r.feedId), r.descr, r.hostname, r.port, r.mount, r.password}); }

QString Text(const TypTrsSystem& r) {
    return join({num(r.sid), r.sName, num(r.sType), num(r.sFlavor), num(r.sVoice), r.sCity, r.lastUpdated});
}

QString Text(const TypAgencyItem& r) { return join({num(r.aid), r.aName, num(r.aType)}); }

QString Text(const TypFreq& r) {
    return join({num(r.fid), Number(r.out), Number(r.in), r.callsign, r.descr, r.alpha, r.tone, r.mode, r.class_,
                 ListText(r.tags, r.tagsCnt), num(r.sort), r.lastUpdated, flag(r.Selected)});
}

QString Text(const TypSearchFreq& r) {
    return join({Number(r.out), Number(r.in), r.callsign, r.descr, r.alpha, r.tone, r.mode, r.class_,
                 ListText(r.tags, r.tagsCnt), num(r.scid), num(r.sid), num(r.aid), num(r.ctid), flag(r.Selected)});
}

QString Text(const TypSubcat& r) {
    return join({num(r.scid), r.scName, Number(r.lat), Number(r.lon), Number(r.range), ListText(r.freqs, r.freqsCnt),
                 num(r.SelCount), flag(r.Selected)});
}

QString Text(const TypCat& r) {
    return join({num(r.cid), r.cName, ListText(r.subcats, r.subcatsCnt, QStringLiteral(" / ")), num(r.SelCount),
                 flag(r.Selected)});
}

QString Text(const TypStateInfo& r) {
    return join({num(r.stid), r.stateName, r.stateEntityType, ListText(r.trsList, r.trsListCnt),
                 ListText(r.agencyList, r.agencyListCnt), ListText(r.countyList, r.countyListCnt)});
}

QString Text(const TypCountyInfo& r) {
    return join({num(r.ctid), r.countyName, r.countyHeader, num(r.stid), Number(r.lat), Number(r.lon), Number(r.range),
                 r.fips, r.lastUpdated, ListText(r.cats, r.catsCnt, QStringLiteral(" // ")), ListText(r.trsList, r.trsListCnt),
                 ListText(r.agencyList, r.agencyListCnt)});
}

QString Text(const TypAgencyInfo& r) {
    return join({num(r.aid), r.agencyName, r.agencyType, num(r.ctid), num(r.stid), Number(r.lat), Number(r.lon),
                 Number(r.range), r.lastUpdated, ListText(r.cats, r.catsCnt, QStringLiteral(" // "))});
}

}  // namespace TestSupport
