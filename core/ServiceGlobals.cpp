/*
 * Puts the client's shared globals back to the values their declarations give them, so that no
 * answers, ids or counters carry over. Tables go through one helper that empties the list and
 * zeroes its count together, while records are replaced by default-constructed ones. A global
 * added to the header needs its line here too.
 */
#include "core/ServiceGlobals.h"

namespace {

// Afterwards not even slot 0 exists, so a table must be filled again before it is indexed.
template <typename T>
void clearTable(QList<T>& table, std::int16_t& count) {
    table.clear();
    count = 0;
}

}  // namespace

void ResetServiceGlobals() {
    WDoc = {};
    WsdlText.clear();
    WsdlFile.clear();
    CurrCmnd = {};
    RRAppKey.clear();

    clearTable(RRTags, RRTagsCnt);
    clearTable(RRModes, RRModesCnt);
    clearTable(RRSysTypes, RRSysTypesCnt);
    clearTable(RRSysFlavors, RRSysFlavorsCnt);
    clearTable(RRSysVoices, RRSysVoicesCnt);
    clearTable(RRCountries, RRCountriesCnt);
    clearTable(RRSvcCodes, RRSvcCodesCnt);

    clearTable(RRMetros, RRMetrosCnt);
    RRZipInfo = {};
    RRUserData = {};
    clearTable(RRFeeds, RRFeedsCnt);

    clearTable(RRStates, RRStatesCnt);
    RRStateInfo = {};
    RRCountyInfo = {};
    RRAgencyInfo = {};

    clearTable(RRSubcatFreqs, RRSubcatFreqsCnt);
    clearTable(RRCountySearch, RRCountySearchCnt);
    clearTable(RRStateSearch, RRStateSearchCnt);
    clearTable(RRMetroSearch, RRMetroSearchCnt);
    clearTable(RRCountyTagFreqs, RRCountyTagFreqsCnt);
    clearTable(RRAgencyTagFreqs, RRAgencyTagFreqsCnt);

    clearTable(RRTgCats, RRTgCatsCnt);
    RRTrsDetails = {};
    clearTable(RRSysidHits, RRSysidHitsCnt);
    clearTable(RRSites, RRSitesCnt);
    SitesHaveBandplan = false;
    RRFccCallsign = {};
    clearTable(RRProxCallsigns, RRProxCallsignsCnt);
    LastDownload.clear();

    SoapReady = false;
    StateID = CountyID = AgencyID = MetroID = TagID = 0;
    FreqSearchScope = 0;
    DispType = 0;
    ConvChanCount = SiteChanCount = GroupCount = 0;
    SrchFreqCount = TagFreqCount = 0;
    SearchLatitude.clear();
    SearchLongitude.clear();
    TagSearchScope = CallSignRange = RangeUnit = 0;
    SearchName.clear();
    // Only the flag drops; nothing here ends an exchange that is still running.
    HttpBusy = false;
    HttpDeadlineMs = DefaultHttpDeadlineMs;
    HttpTimedOut = false;
}
