// The trunked-system detail readers: one system's details, band plan and
// fleet map, and the systems that carry a system id.

#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"
#include "webservice/readers/ItemReaders.h"

namespace ModSOAP {

using Reading::ReadNested;

namespace {

void readFleetmap(const FieldReader& r, TypTrsDetails& d) {
    // An absent fleet map is no fleet map.
    const pugi::xml_node map = r.list("fleetmap");
    d.HasFleetmap = bool(map);
    if (!map) return;
    const FieldReader m(map);
    QString* blocks[] = {&d.b0, &d.b1, &d.b2, &d.b3, &d.b4, &d.b5, &d.b6, &d.b7};
    const char* names[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7"};
    for (int i = 0; i < 8; ++i) m.read(names[i], *blocks[i]);
}

}  // namespace

void ReadBandplan(const FieldReader& r, TypBandplan& b) {
    r.read("base", b.base);
    r.read("offset", b.offset);
    if (b.offset.isEmpty()) b.offset = QStringLiteral("0");
    r.read("spacing", b.spacing);
}

bool getTrsDetails(std::int32_t sid) {
    SoapCall call(EgetTrsDetails);
    if (!call.ready()) return false;
    if (!call.run({{QStringLiteral("sid"), sid}})) return false;
    const pugi::xml_node answer = Reading::StructAnswer(call);
    if (!answer) return false;
    // A fresh record: no field, list or fleet map of the system read before
    // passes for this one's.
    TypTrsDetails d;
    const FieldReader r(answer);
    r.read("sName", d.sName);
    r.read("sType", d.sType);
    r.read("sFlavor", d.sFlavor);
    r.read("sVoice", d.sVoice);
    r.read("sCity", d.sCity);
    ReadNested(r, "sCounty", d.counties, d.countiesCnt, [](const FieldReader& c, std::int32_t& ctid) { c.read("ctid", ctid); });
    ReadNested(r, "sState", d.states, d.statesCnt, [](const FieldReader& s, std::int32_t& stid) { s.read("stid", stid); });
    r.read("sCountry", d.sCountry);
    r.read("lat", d.lat);
    r.read("lon", d.lon);
    r.read("range", d.range);
    r.read("lastUpdated", d.lastUpdated);
    ReadNested(r, "sysid", d.sysids, d.sysidsCnt, [](const FieldReader& s, TypSysid& id) {
        s.read("sysid", id.sysid);
        s.read("wacn", id.wacn);
        s.read("ct", id.ct);
    });
    // The information panel shows slot 0 without asking the count.
    if (d.sysids.isEmpty()) d.sysids.resize(1);
    ReadNested(r, "bandplan", d.bandplan, d.bandplanCnt, ReadBandplan);
    readFleetmap(r, d);
    RRTrsDetails = std::move(d);
    return true;
}

bool getTrsBySysid(const QString& sysid) {
    return Reading::CallList(EgetTrsBySysid, {{QStringLiteral("sysid"), sysid}}, RRSysidHits, RRSysidHitsCnt, ReadTrsSystem);
}

}  // namespace ModSOAP
