/*
 * Maps operation numbers to names and parameters, and resolves an operation against the service
 * description. Names and parameters come from one fixed table; Get_CommandInfo takes the name from
 * it, searches the port operations, messages and bindings of WDoc, and copies its finds to the
 * shared CurrCmnd. WDoc must therefore be filled first.
 */
#include "webservice/Commands.h"

#include "core/ServiceGlobals.h"

#include <array>

namespace ModRRSoap {

namespace {

struct CommandSpec {
    const char* name;
    QList<CommandParam> params;
};

// The position in the table is the operation's number, so the entries must keep the order of
// RRCommands. The nameless entry holds place 24; without it getZipcodeInfo and all after it would
// move down by one. The table is built once, on the first call.
const std::array<CommandSpec, RRCommandCount>& table() {
    using T = ParamType;
    auto p = [](const char* n, T t) { return CommandParam{QString::fromLatin1(n), t}; };
    static const std::array<CommandSpec, RRCommandCount> specs = {{
        {"getTrsTalkgroups", {p("sid", T::Int), p("tgCid", T::Int), p("tgTag", T::Int), p("tgDec", T::Int)}},
        {"getTrsTalkgroupCats", {p("sid", T::Int)}},
        {"getTrsDetails", {p("sid", T::Int)}},
        {"getTrsBySysid", {p("sysid", T::Text)}},
        {"getTrsSites", {p("sid", T::Int)}},
        {"getStatesByList", {}},
        {"getCountiesByList", {}},
        {"getTag", {p("id", T::Int)}},
        {"getMode", {p("mode", T::Int)}},
        {"getTrsType", {p("id", T::Int)}},
        {"getTrsFlavor", {p("id", T::Int)}},
        {"getTrsVoice", {p("id", T::Int)}},
        {"getCountryList", {}},
        {"getCountryInfo", {p("coid", T::Int)}},
        {"getStateInfo", {p("stid", T::Int)}},
        {"getCountyInfo", {p("ctid", T::Int)}},
        {"getAgencyInfo", {p("aid", T::Int)}},
        {"getSubcatFreqs", {p("scid", T::Int)}},
        {"searchCountyFreq", {p("ctid", T::Int), p("freq", T::Double), p("tone", T::Text)}},
        {"searchStateFreq", {p("stid", T::Int), p("freq", T::Double), p("tone", T::Text)}},
        {"searchMetroFreq", {p("mid", T::Int), p("freq", T::Double), p("tone", T::Text)}},
        {"getCountyFreqsByTag", {p("ctid", T::Int), p("tag", T::Int)}},
        {"getAgencyFreqsByTag", {p("aid", T::Int), p("tag", T::Int)}},
        {"getMetroArea", {p("mid", T::Int)}},
        {"", {}},
        {"getZipcodeInfo", {p("zipcode", T::Int)}},
        {"fccGetCallsign", {p("callsign", T::Text)}},
        {"fccGetRadioServiceCode", {p("code", T::Text)}},
        {"fccGetProxCallsigns", {p("lat", T::Double), p("lon", T::Double), p("range", T::Int), p("unit", T::Text)}},
        {"getUserData", {}},
        {"getUserFeedBroadcasts", {}},
    }};
    return specs;
}

// The index is signed, so negative numbers must be refused before the casts to size_t.
bool inRange(std::int32_t idx) { return idx >= 0 && idx < RRCommandCount; }

}  // namespace

QString Get_CommandName(std::int32_t idx) {
    return inRange(idx) ? QString::fromLatin1(table()[size_t(idx)].name) : QString();
}

QList<CommandParam> Get_CommandParams(std::int32_t idx) {
    return inRange(idx) ? table()[size_t(idx)].params : QList<CommandParam>();
}

// Goes by the number alone: one that names no operation also gives true.
bool SendsAuthInfo(std::int32_t idx) { return idx != EgetCountryList; }

// Cuts after the first colon: "tns:getTag" gives "getTag", and a name without a colon comes back
// unchanged.
QString WithoutPrefix(const QString& qualified) {
    const qsizetype colon = qualified.indexOf(QLatin1Char(':'));
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// Fields of CurrCmnd that are not found keep what an earlier call left there, so they belong to
// this operation only when the result is true.
bool Get_CommandInfo(std::int32_t idx) {
    CurrCmnd.Name = Get_CommandName(idx);
    // Stops number 24 and numbers out of range before an empty name is compared with the
    // description.
    if (CurrCmnd.Name.isEmpty()) return false;

    bool portFound = false;
    for (const WsdlPortOp& op : WDoc.PortOps) {
        if (op.Name == CurrCmnd.Name) {
            CurrCmnd.InMsg = op.InMsg;
            CurrCmnd.OutMsg = op.OutMsg;
            portFound = true;
            break;
        }
    }

    bool inFound = false;
    bool outFound = false;
    if (portFound) {
        const QString in = WithoutPrefix(CurrCmnd.InMsg);
        const QString out = WithoutPrefix(CurrCmnd.OutMsg);
        // The messages can come in either order, so the loop does not stop at the first match.
        for (const WsdlMessage& msg : WDoc.Msgs) {
            if (msg.Name == in)
                inFound = true;
            else if (msg.Name == out)
                outFound = true;
        }
    }

    bool bindFound = false;
    // Searched even when the port operation is missing, so that CurrCmnd is filled as far as
    // possible.
    for (const WsdlBindOp& op : WDoc.BindOps) {
        if (op.Name == CurrCmnd.Name) {
            CurrCmnd.Binding = op;
            bindFound = true;
            break;
        }
    }
    return portFound && inFound && outFound && bindFound;
}

}  // namespace ModRRSoap
