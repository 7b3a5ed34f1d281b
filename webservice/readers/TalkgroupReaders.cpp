// The talkgroup readers: a trunked system's talkgroup categories, then the
// talkgroups of each category.

#include "core/ErrorReport.h"
#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"
#include "webservice/readers/ItemReaders.h"

namespace ModSOAP {

namespace {

// The index counts from 0 and is held against both the count and the list's real size, as a count
// alone does not prove that the slot exists. With three categories 0 to 2 pass, while -1 and 3 do
// not.
bool isFilledCategory(std::int32_t catIdx) {
    return catIdx >= 0 && catIdx < RRTgCatsCnt && catIdx < RRTgCats.size();
}

void readTalkgroup(const FieldReader& r, TypTalkgroup& t) {
    r.read("tgId", t.tgId);
    r.read("tgDec", t.tgDec);
    r.read("tgSubfleet", t.tgSubfleet);
    r.read("tgLtr", t.tgLtr);
    r.read("tgDescr", t.tgDescr);
    r.read("tgAlpha", t.tgAlpha);
    r.read("tgMode", t.tgMode);
    // Needs the tag table loaded beforehand, since the tag texts are stored with the talkgroup.
    ReadTags(r, t.tags, t.tagsCnt);
    r.read("tgCid", t.tgCid);
    r.read("tgSort", t.tgSort);
    r.read("tgDate", t.tgDate);
}

}  // namespace

bool getTrsTalkgroupCats(std::int32_t sid) {
    return Reading::CallList(EgetTrsTalkgroupCats, {{QStringLiteral("sid"), sid}}, RRTgCats, RRTgCatsCnt,
                             [](const FieldReader& r, TypTgCat& c) {
                                 r.read("tgCid", c.tgCid);
                                 r.read("sid", c.sid);
                                 r.read("tgCname", c.tgCname);
                                 // A category without a name is given "All", so it is not left
                                 // blank.
                                 if (c.tgCname.isEmpty()) c.tgCname = QStringLiteral("All");
                                 r.read("tgSort", c.tgSort);
                                 r.read("tgSortBy", c.tgSortBy);
                                 r.read("lat", c.lat);
                                 r.read("lon", c.lon);
                                 r.read("range", c.range);
                                 r.read("lastUpdated", c.lastUpdated);
                             });
}

// Replaces the category's talkgroups and count together. An empty list therefore empties the
// category and returns false.
bool ReadTalkgroupList(pugi::xml_node list, TypTgCat& cat) {
    const ItemList items(list);
    cat.tgsCnt = items.size();
    cat.tgs = Reading::ReadItems<TypTalkgroup>(items, readTalkgroup);
    return cat.tgsCnt >= 1;
}

// catIdx is the place in RRTgCats that receives the answer, while tgCid is the id sent to the
// service. Nothing here compares the two, so the caller must pass a pair that belongs together.
bool getTrsTalkgroups(std::int32_t catIdx, std::int32_t sid, std::int32_t tgCid, std::int32_t tgTag, std::int32_t tgDec) {
    // Checked before the call is set up, so a wrong index is reported without a request. Index 5
    // with three categories reads: There is no talkgroup category 5; the system has 3.
    if (!isFilledCategory(catIdx)) {
        ModMain::Report_Error(QStringLiteral("RRSoap - getTrsTalkgroups"), 1,
                              {ErrNo::SubscriptOutOfRange, QStringLiteral("There is no talkgroup category %1; the system has %2.")
                                                               .arg(catIdx)
                                                               .arg(RRTgCatsCnt)});
        return false;
    }
    SoapCall call(EgetTrsTalkgroups);
    if (!call.ready()) return false;
    const QList<SoapParam> params = {{QStringLiteral("sid"), sid}, {QStringLiteral("tgCid"), tgCid},
                                     {QStringLiteral("tgTag"), tgTag}, {QStringLiteral("tgDec"), tgDec}};
    // Nothing has been cleared so far, so a request that fails leaves the category's earlier
    // talkgroups and count as they were.
    if (!call.run(params)) return false;
    if (!call.checkAnswer() || call.result().nil()) return false;
    // The categories may have been replaced while the answer was awaited.
    if (!isFilledCategory(catIdx)) return false;
    // The category is looked up by index only now, after the second check, so the reference points
    // into the table as it is at this moment and not as it was before the request.
    return ReadTalkgroupList(call.result().xml(), RRTgCats[catIdx]);
}

}  // namespace ModSOAP
