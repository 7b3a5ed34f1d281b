// The FCC licence readers: one call sign's licence with its locations and
// frequencies, and the call signs licensed near a point.

#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"

namespace ModSOAP {

using Reading::ReadNested;

namespace {

void readLocation(const FieldReader& r, TypFccLocation& l) {
    r.read("locationNumber", l.locationNumber);
    r.read("towerId", l.towerId);
    r.read("type", l.type);
    r.read("antennaHeight", l.antennaHeight);
    r.read("structureHeight", l.structureHeight);
    r.read("elevation", l.elevation);
    r.read("address", l.address);
    r.read("lat", l.lat);
    r.read("lon", l.lon);
    r.read("city", l.city);
    r.read("county", l.county);
    // The descriptions name it "state"; accept "State" too.
    if (!r.read("state", l.State)) r.read("State", l.State);
}

void readFrequency(const FieldReader& r, TypFccFreq& f) {
    r.read("locationNumber", f.locationNumber);
    r.read("frequency", f.frequency);
    r.read("emission", f.emission);
    r.read("class", f.class_);
    r.read("power", f.power);
    r.read("mobiles", f.mobiles);
    r.read("pagers", f.pagers);
}

}  // namespace

bool fccGetCallsign(const QString& callsign) {
    return Reading::CallStruct(EfccGetCallsign, {{QStringLiteral("callsign"), callsign}}, [](const FieldReader& r) {
        // A fresh record: nothing of the call sign read before passes for this one's.
        TypFccCallsign c;
        r.read("licensee", c.licensee);
        r.read("callsign", c.callsign);
        r.read("status", c.status);
        r.read("grantDate", c.grantDate);
        r.read("radioService", c.radioService);
        r.read("notes", c.notes);
        ReadNested(r, "locations", c.locations, c.locationsCnt, readLocation);
        ReadNested(r, "frequencies", c.frequencies, c.frequenciesCnt, readFrequency);
        RRFccCallsign = std::move(c);
    });
}

bool fccGetProxCallsigns(double lat, double lon, std::int32_t range, const QString& unit) {
    SoapCall call(EfccGetProxCallsigns);
    if (!call.ready()) return false;
    RRProxCallsignsCnt = 0;
    const QList<SoapParam> params = {{QStringLiteral("lat"), lat}, {QStringLiteral("lon"), lon},
                                     {QStringLiteral("range"), range}, {QStringLiteral("unit"), unit}};
    if (!call.run(params)) return false;
    if (!call.checkAnswer() || call.result().nil()) return false;
    // No call sign near is an answer too: one empty slot, count 0.
    Reading::ReadWholeTable(call.result().xml(), RRProxCallsigns, RRProxCallsignsCnt, [](const FieldReader& r, TypFccProx& p) {
        r.read("callsign", p.callsign);
        r.read("lat", p.lat);
        r.read("lon", p.lon);
        r.read("distance", p.distance);
        r.read("licensee", p.licensee);
    });
    return true;
}

}  // namespace ModSOAP
