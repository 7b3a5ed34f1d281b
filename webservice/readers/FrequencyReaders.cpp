// The frequency readers: a subcategory's frequencies, the three frequency
// searches and the two tag look-ups.

#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"
#include "webservice/readers/ItemReaders.h"

namespace ModSOAP {

using Reading::CallList;
using Reading::Childless;

namespace {

// Selects how readFreq takes "out" and "in": Hertz goes through readFrequency, Megahertz through
// the plain read. The subcategory list uses the first, the two tag look-ups the second.
enum class Unit { Hertz, Megahertz };
// Says what becomes of an empty mode: it is left empty, or replaced by "1".
enum class EmptyMode { Stays, IsOne };

// The texts and tags a frequency and a search hit share, in answer order.
template <typename Freq>
void readTexts(const FieldReader& r, Freq& f) {
    r.read("callsign", f.callsign);
    r.read("descr", f.descr);
    r.read("alpha", f.alpha);
    r.read("tone", f.tone);
    r.read("mode", f.mode);
    r.read("class", f.class_);
    // The tag texts are looked up here and stored with the item, not when it is shown.
    ReadTags(r, f.tags, f.tagsCnt);
}

// fid, out, in, the texts, tags, sort, lastUpdated.
void readFreq(const FieldReader& r, TypFreq& f, Unit unit, EmptyMode emptyMode) {
    r.read("fid", f.fid);
    if (unit == Unit::Hertz) {
        r.readFrequency("out", f.out);
        r.readFrequency("in", f.in);
    } else {
        r.read("out", f.out);
        r.read("in", f.in);
    }
    readTexts(r, f);
    r.read("sort", f.sort);
    r.read("lastUpdated", f.lastUpdated);
    if (emptyMode == EmptyMode::IsOne && f.mode.isEmpty()) f.mode = QStringLiteral("1");
}

// Works like readFreq, but a search hit takes plain values for "out" and "in" and ends with the
// ids of where it was found instead of sort and date.
void readSearchFreq(const FieldReader& r, TypSearchFreq& f) {
    r.read("out", f.out);
    r.read("in", f.in);
    readTexts(r, f);
    r.read("scid", f.scid);
    r.read("sid", f.sid);
    r.read("aid", f.aid);
    r.read("ctid", f.ctid);
}

// The three searches differ only in the name of the area id, the operation and the table they
// fill. For a county the parameters are ctid, freq and tone, in that order.
bool search(std::int32_t command, const char* area, std::int32_t id, double freq, const QString& tone,
            QList<TypSearchFreq>& table, std::int16_t& count) {
    const QList<SoapParam> params = {{QString::fromLatin1(area), id}, {QStringLiteral("freq"), freq},
                                     {QStringLiteral("tone"), tone}};
    return CallList(command, params, table, count, readSearchFreq, Childless::Skip);
}

// The reader handed to CallList receives just the item and its record, so emptyMode travels in the
// lambda's capture.
bool byTag(std::int32_t command, const char* key, std::int32_t id, std::int32_t tag, EmptyMode emptyMode,
           QList<TypFreq>& table, std::int16_t& count) {
    const QList<SoapParam> params = {{QString::fromLatin1(key), id}, {QStringLiteral("tag"), tag}};
    return CallList(
        command, params, table, count,
        [emptyMode](const FieldReader& r, TypFreq& f) { readFreq(r, f, Unit::Megahertz, emptyMode); },
        Childless::Skip);
}

}  // namespace

// Each name is fixed at reading time. If tag 7 is not in RRTags yet, the item stores "Unknown
// Tag:7", and loading the table afterwards does not change it.
void ReadTags(const FieldReader& r, QList<TypIdName>& tags, std::int16_t& count) {
    Reading::ReadNested(r, "tags", tags, count, [](const FieldReader& t, TypIdName& tag) {
        t.read("tagId", tag.id);
        tag.name = ModRRSoap::CvrtTag(tag.id);
    });
}

// Holds the reading step apart from the request, so that getSubcatFreqs and a caller that already
// has a list go through the same code.
bool ReadSubcatFreqList(pugi::xml_node list) {
    return Reading::ReadTable(
        list, RRSubcatFreqs, RRSubcatFreqsCnt,
        [](const FieldReader& r, TypFreq& f) { readFreq(r, f, Unit::Hertz, EmptyMode::Stays); }, Childless::Skip);
}

bool getSubcatFreqs(std::int32_t scid) {
    SoapCall call(EgetSubcatFreqs);
    if (!call.ready()) return false;
    // Set after the ready check and before the request: a call that cannot start keeps the earlier
    // frequencies, while a failed request or answer leaves none counted.
    RRSubcatFreqsCnt = 0;
    if (!call.run({{QStringLiteral("scid"), scid}})) return false;
    if (!call.checkAnswer() || call.result().nil()) return false;
    return ReadSubcatFreqList(call.result().xml());
}

// County, state and metro searches each fill a table of their own, so the hits of one stay when
// another is run.
bool searchCountyFreq(std::int32_t ctid, double freq, const QString& tone) {
    return search(EsearchCountyFreq, "ctid", ctid, freq, tone, RRCountySearch, RRCountySearchCnt);
}

bool searchStateFreq(std::int32_t stid, double freq, const QString& tone) {
    return search(EsearchStateFreq, "stid", stid, freq, tone, RRStateSearch, RRStateSearchCnt);
}

bool searchMetroFreq(std::int32_t mid, double freq, const QString& tone) {
    return search(EsearchMetroFreq, "mid", mid, freq, tone, RRMetroSearch, RRMetroSearchCnt);
}

bool getCountyFreqsByTag(std::int32_t ctid, std::int32_t tag) {
    return byTag(EgetCountyFreqsByTag, "ctid", ctid, tag, EmptyMode::Stays, RRCountyTagFreqs, RRCountyTagFreqsCnt);
}

// Differs from the county look-up in the empty mode as well: an agency frequency without a mode is
// stored with "1".
bool getAgencyFreqsByTag(std::int32_t aid, std::int32_t tag) {
    return byTag(EgetAgencyFreqsByTag, "aid", aid, tag, EmptyMode::IsOne, RRAgencyTagFreqs, RRAgencyTagFreqsCnt);
}

}  // namespace ModSOAP
