#pragma once
// The service's operations by number, and the look-up that fills CurrCmnd
// from the description's model.

#include <QList>
#include <QString>

#include <cstdint>

enum RRCommands : std::int32_t {
    EgetTrsTalkgroups = 0,
    EgetTrsTalkgroupCats = 1,
    EgetTrsDetails = 2,
    EgetTrsBySysid = 3,
    EgetTrsSites = 4,
    EgetStatesByList = 5,
    EgetCountiesByList = 6,
    EgetTag = 7,
    EgetMode = 8,
    EgetTrsType = 9,
    EgetTrsFlavor = 10,
    EgetTrsVoice = 11,
    EgetCountryList = 12,
    EgetCountryInfo = 13,
    EgetStateInfo = 14,
    EgetCountyInfo = 15,
    EgetAgencyInfo = 16,
    EgetSubcatFreqs = 17,
    EsearchCountyFreq = 18,
    EsearchStateFreq = 19,
    EsearchMetroFreq = 20,
    EgetCountyFreqsByTag = 21,
    EgetAgencyFreqsByTag = 22,
    EgetMetroArea = 23,
    // 24 names no operation.
    EgetZipcodeInfo = 25,
    EfccGetCallsign = 26,
    EfccGetRadioServiceCode = 27,
    EfccGetProxCallsigns = 28,
    EgetUserData = 29,
    EgetUserFeedBroadcasts = 30,
};
constexpr std::int32_t RRCommandCount = 31;

enum class ParamType { Int, Double, Text };

struct CommandParam {
    QString name;
    ParamType type;
};

namespace ModRRSoap {

// The operation's name; "" for 24 and for anything outside 0 to 30.
QString Get_CommandName(std::int32_t idx);

// The parameters the operation's reader sends, in order, without the
// authentication block.
QList<CommandParam> Get_CommandParams(std::int32_t idx);

// Every operation but the country list carries the authentication block.
bool SendsAuthInfo(std::int32_t idx);

// Fills CurrCmnd from WDoc as far as it finds; true when the operation, its
// input and output messages and its binding are all there.
bool Get_CommandInfo(std::int32_t idx);

// A message or type reference without its namespace prefix ("tns:getTag").
QString WithoutPrefix(const QString& qualified);

}  // namespace ModRRSoap
