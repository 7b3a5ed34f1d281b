// The site reader: a trunked system's sites with their licences, channels
// and band plans, read as the chosen service version has them.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"
#include "webservice/readers/ItemReaders.h"

namespace ModSOAP {

using Reading::ReadNested;

namespace {

void readSite(const FieldReader& r, TypSite& s, std::int16_t version) {
    r.read("siteId", s.siteId);
    r.read("sid", s.sid);
    r.read("siteNumber", s.siteNumber);
    r.read("siteDescr", s.siteDescr);
    // Zones from version 2 on.
    s.HasZone = false;
    if (version > 1) {
        r.read("zoneNumber", s.zoneNumber);
        r.read("zoneDescr", s.zoneDescr);
        s.HasZone = s.zoneNumber >= 1;
    }
    r.read("siteNeighbors", s.siteNeighbors);
    r.read("siteLocation", s.siteLocation);
    r.read("siteCtid", s.siteCtid);
    r.read("siteCt", s.siteCt);
    r.read("siteModulation", s.siteModulation);
    r.read("siteNotes", s.siteNotes);
    r.read("lat", s.lat);
    r.read("lon", s.lon);
    r.read("range", s.range);
    // Rebanding and splinter channels from version 3 on.
    s.rebanded = 0;
    s.splinter = 0;
    if (version > 2) {
        r.read("rebanded", s.rebanded);
        r.read("splinter", s.splinter);
    }
    ReadNested(r, "siteLicenses", s.licenses, s.licensesCnt, [](const FieldReader& l, QString& license) { l.read("license", license); });
    // Version 1 spells the channel list "siteFeqs".
    ReadNested(r, version == 1 ? "siteFeqs" : "siteFreqs", s.freqs, s.freqsCnt, [](const FieldReader& f, TypSiteFreq& c) {
        f.read("lcn", c.lcn);
        f.readFrequency("freq", c.freq);
        f.read("use", c.use);
    });
    // Band plans from version 6 on. An absent one must not hide the
    // system's band plan.
    s.bandplanCnt = 0;
    if (version > 5 && r.list("bandplan")) {
        SitesHaveBandplan = true;
        ReadNested(r, "bandplan", s.bandplan, s.bandplanCnt, ReadBandplan);
    }
}

}  // namespace

bool getTrsSites(std::int32_t sid) {
    SoapCall call(EgetTrsSites);
    if (!call.ready()) return false;
    RRSitesCnt = 0;
    if (!call.run({{QStringLiteral("sid"), sid}})) return false;
    SitesHaveBandplan = false;
    if (!call.checkAnswer() || call.result().nil()) return false;
    const std::int16_t version = DBaseVersion;
    return Reading::ReadTable(call.result().xml(), RRSites, RRSitesCnt,
                              [version](const FieldReader& r, TypSite& s) { readSite(r, s, version); });
}

}  // namespace ModSOAP
