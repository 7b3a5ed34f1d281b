#pragma once
// The readers: one per operation of the service. Each sends its request and
// reads the answer into its table or record of ServiceGlobals.h. True when
// the answer was read; every failure but an operation the description does
// not offer is reported.

#include <QString>

#include <cstdint>

namespace ModSOAP {

// Code tables, metro areas and FCC radio-service codes: the import window
// passes 0 and takes each answer as the whole table.
bool getTag(std::int32_t id);
bool getMode(std::int32_t mode);
bool getTrsType(std::int32_t id);
bool getTrsFlavor(std::int32_t id);
bool getTrsVoice(std::int32_t id);
bool getMetroArea(std::int32_t mid);
// Without the authentication block; any unreadable item fails the whole list.
bool getCountryList();
// True also when the answer holds no codes.
bool fccGetRadioServiceCode(const QString& code);

// The account.
bool getZipcodeInfo(std::int32_t zipcode);
bool getUserData();
// True also when the account has no feeds.
bool getUserFeedBroadcasts();

// Locations.
bool getCountryInfo(std::int32_t coid);
bool getStateInfo(std::int32_t stid);
bool getCountyInfo(std::int32_t ctid);
bool getAgencyInfo(std::int32_t aid);
// The name of a state of RRStates, of a county of RRStateInfo; "Unknown"
// when the id is not there.
QString Get_StateName(std::int32_t stid);
QString Get_CountyName(std::int32_t ctid);

// Frequencies: a subcategory's in hertz, the searches' and tag look-ups'
// in megahertz.
bool getSubcatFreqs(std::int32_t scid);
bool searchCountyFreq(std::int32_t ctid, double freq, const QString& tone);
bool searchStateFreq(std::int32_t stid, double freq, const QString& tone);
bool searchMetroFreq(std::int32_t mid, double freq, const QString& tone);
bool getCountyFreqsByTag(std::int32_t ctid, std::int32_t tag);
bool getAgencyFreqsByTag(std::int32_t aid, std::int32_t tag);

// Trunked systems. A new non-empty categories answer drops every
// talkgroup list read before.
bool getTrsTalkgroupCats(std::int32_t sid);
// The talkgroups of the category in slot catIdx of RRTgCats; a slot that
// is not filled is refused with a report before anything is sent.
bool getTrsTalkgroups(std::int32_t catIdx, std::int32_t sid, std::int32_t tgCid, std::int32_t tgTag, std::int32_t tgDec);
bool getTrsDetails(std::int32_t sid);
bool getTrsBySysid(const QString& sysid);
// What it reads depends on DBaseVersion.
bool getTrsSites(std::int32_t sid);

// FCC licences.
bool fccGetCallsign(const QString& callsign);
// True also when no call sign is near.
bool fccGetProxCallsigns(double lat, double lon, std::int32_t range, const QString& unit);

}  // namespace ModSOAP

namespace ModRRSoap {

// Codes of later answers as the texts shown; each searches the filled
// slots of its table and falls back when the code is not there.
QString CvrtTag(std::int32_t tagId);                            // "Unknown Tag:" + id
QString CvrtSiteType(std::int32_t sType);                       // "UnKnown"
QString CvrtSiteFlavor(std::int32_t sType, std::int32_t sFlavor);  // sType 0: any type
QString CvrtSiteVoice(std::int32_t sType, std::int32_t sVoice);
QString CvrtRadSvcCode(const QString& code);                    // "Unknown Code:" + code
// " Control" for "d", " Alternate" for "a", else "".
QString CvrtFreqUse(const QString& use);

}  // namespace ModRRSoap
