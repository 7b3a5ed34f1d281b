// The account readers: a zip code's location, the user's account and its
// audio feeds.

#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"

namespace ModSOAP {

bool getZipcodeInfo(std::int32_t zipcode) {
    SoapCall call(EgetZipcodeInfo);
    if (!call.ready()) return false;
    if (!call.run({{QStringLiteral("zipcode"), zipcode}})) return false;
    if (!call.checkAnswer()) return false;
    // No field of an earlier zip code may pass for this one's: the import
    // window takes stid 0 as "not found".
    RRZipInfo = {};
    const FieldReader r(call.result());
    if (r.isEmpty()) return false;
    r.read("zipCode", RRZipInfo.zipCode);
    r.read("lat", RRZipInfo.lat);
    r.read("lon", RRZipInfo.lon);
    r.read("city", RRZipInfo.city);
    r.read("stid", RRZipInfo.stid);
    r.read("ctid", RRZipInfo.ctid);
    return true;
}

bool getUserData() {
    // Empty before anything: a failed call is a failed log-in.
    RRUserData = {};
    SoapCall call(EgetUserData);
    if (!call.ready()) return false;
    if (!call.run({})) return false;
    const pugi::xml_node answer = Reading::StructAnswer(call);
    if (!answer) return false;
    const FieldReader r(answer);
    r.read("username", RRUserData.username);
    r.read("subExpireDate", RRUserData.subExpireDate);
    return true;
}

bool getUserFeedBroadcasts() {
    SoapCall call(EgetUserFeedBroadcasts);
    if (!call.ready()) return false;
    if (!call.run({})) return false;
    RRFeedsCnt = 0;
    RRFeeds = QList<TypFeed>(1);
    if (!call.checkAnswer() || call.result().nil()) return false;
    // An account without feeds is an answer too.
    Reading::ReadWholeTable(call.result().xml(), RRFeeds, RRFeedsCnt, [](const FieldReader& r, TypFeed& f) {
        r.read("feedId", f.feedId);
        r.read("descr", f.descr);
        r.read("hostname", f.hostname);
        r.read("port", f.port);
        r.read("mount", f.mount);
        r.read("password", f.password);
    });
    return true;
}

}  // namespace ModSOAP
