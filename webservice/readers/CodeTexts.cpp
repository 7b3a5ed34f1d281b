// Codes of later answers turned into the texts shown, from the code tables.

#include "core/ServiceGlobals.h"
#include "webservice/Readers.h"
#include "webservice/readers/AnswerReading.h"

namespace ModRRSoap {

namespace {

using ModSOAP::Reading::FindFilled;

// A system type of 0 matches entries of any type. With code 3 and type 0, an entry for type 2 and
// one for type 5 both qualify; with type 5 only the latter does.
QString sysCodeText(const QList<TypSysCode>& table, std::int16_t count, std::int32_t sType, std::int32_t code) {
    const TypSysCode* e = FindFilled(table, count, [&](const TypSysCode& c) {
        return c.code == code && (sType == 0 || c.sType == sType);
    });
    return e ? e->descr : QStringLiteral("UnKnown");
}

}  // namespace

// The number is kept in the fallback, so tag 99 without an entry reads "Unknown Tag:99".
QString CvrtTag(std::int32_t tagId) {
    const TypIdName* e = FindFilled(RRTags, RRTagsCnt, [&](const TypIdName& t) { return t.id == tagId; });
    return e ? e->name : QStringLiteral("Unknown Tag:") + QString::number(tagId);
}

// Unlike an unknown tag, an unknown type gives a fixed text without its number.
QString CvrtSiteType(std::int32_t sType) {
    const TypIdName* e = FindFilled(RRSysTypes, RRSysTypesCnt, [&](const TypIdName& t) { return t.id == sType; });
    return e ? e->name : QStringLiteral("UnKnown");
}

QString CvrtSiteFlavor(std::int32_t sType, std::int32_t sFlavor) {
    return sysCodeText(RRSysFlavors, RRSysFlavorsCnt, sType, sFlavor);
}

QString CvrtSiteVoice(std::int32_t sType, std::int32_t sVoice) {
    return sysCodeText(RRSysVoices, RRSysVoicesCnt, sType, sVoice);
}

// The comparison is exact, case included. A code the table lacks is shown as it came, so "ZZ"
// gives "Unknown Code:ZZ".
QString CvrtRadSvcCode(const QString& code) {
    const TypSvcCode* e = FindFilled(RRSvcCodes, RRSvcCodesCnt, [&](const TypSvcCode& c) { return c.code == code; });
    return e ? e->description : QStringLiteral("Unknown Code:") + code;
}

// Only lower-case "d" and "a" have a text, each with a leading space; anything else, the empty
// string included, gives an empty string.
QString CvrtFreqUse(const QString& use) {
    if (use == QLatin1String("d")) return QStringLiteral(" Control");
    if (use == QLatin1String("a")) return QStringLiteral(" Alternate");
    return {};
}

}  // namespace ModRRSoap
