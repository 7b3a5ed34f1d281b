#pragma once
// Program-wide state of the web-service client and the web import.

#include "core/ServiceRecords.h"
#include "core/TrunkRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// The model of the loaded service description, its text and its cache file.
inline WsdlDoc WDoc;
inline QString WsdlText;
inline QString WsdlFile;

// The operation of the current (or last) request.
inline WsdlCommand CurrCmnd;

// The application key sent in every authentication block. Never logged or shown.
inline QString RRAppKey;

// Code tables, read at log-in.
inline QList<TypIdName> RRTags;
inline std::int16_t RRTagsCnt = 0;
inline QList<TypIdName> RRModes;
inline std::int16_t RRModesCnt = 0;
inline QList<TypIdName> RRSysTypes;
inline std::int16_t RRSysTypesCnt = 0;
inline QList<TypSysCode> RRSysFlavors;
inline std::int16_t RRSysFlavorsCnt = 0;
inline QList<TypSysCode> RRSysVoices;
inline std::int16_t RRSysVoicesCnt = 0;
inline QList<TypIdNameCode> RRCountries;
inline std::int16_t RRCountriesCnt = 0;
inline QList<TypSvcCode> RRSvcCodes;
inline std::int16_t RRSvcCodesCnt = 0;

// Metro areas, the zip code looked up, the account and its feeds.
inline QList<TypIdName> RRMetros;
inline std::int16_t RRMetrosCnt = 0;
inline TypZipInfo RRZipInfo;
inline TypUserData RRUserData;
inline QList<TypFeed> RRFeeds;
inline std::int16_t RRFeedsCnt = 0;

// The location the user walks to: a country's states, a state, a county, an agency.
inline QList<TypIdNameCode> RRStates;
inline std::int16_t RRStatesCnt = 0;
inline TypStateInfo RRStateInfo;
inline TypCountyInfo RRCountyInfo;
inline TypAgencyInfo RRAgencyInfo;

// Frequencies: a subcategory's (hertz), the searches' and the tag look-ups' (megahertz).
inline QList<TypFreq> RRSubcatFreqs;
inline std::int16_t RRSubcatFreqsCnt = 0;
inline QList<TypSearchFreq> RRCountySearch;
inline std::int16_t RRCountySearchCnt = 0;
inline QList<TypSearchFreq> RRStateSearch;
inline std::int16_t RRStateSearchCnt = 0;
inline QList<TypSearchFreq> RRMetroSearch;
inline std::int16_t RRMetroSearchCnt = 0;
inline QList<TypFreq> RRCountyTagFreqs;
inline std::int16_t RRCountyTagFreqsCnt = 0;
inline QList<TypFreq> RRAgencyTagFreqs;
inline std::int16_t RRAgencyTagFreqsCnt = 0;

// A trunked system: its talkgroup categories with their talkgroups, its
// details, its sites, and the systems a system-id search found.
inline QList<TypTgCat> RRTgCats;
inline std::int16_t RRTgCatsCnt = 0;
inline TypTrsDetails RRTrsDetails;
inline QList<TypTrsSystem> RRSysidHits;
inline std::int16_t RRSysidHitsCnt = 0;
inline QList<TypSite> RRSites;
inline std::int16_t RRSitesCnt = 0;
inline bool SitesHaveBandplan = false;  // some site of the last answer had a band plan

// FCC licences: one call sign's, and the call signs near a point.
inline TypFccCallsign RRFccCallsign;
inline QList<TypFccProx> RRProxCallsigns;
inline std::int16_t RRProxCallsignsCnt = 0;
// The bytes of the last successful plain download, as the server sent them
// (what the description cache stores).
inline QByteArray LastDownload;

// The web import: the description model is ready (the last InitSoap), the
// ids chosen in the location cascade and the advanced search (0 for none),
// the search area, what the conventional and agency tree shows (1 a state's
// agencies, 2 a county's, 3 a county's conventional frequencies), the
// ticked-item counters, and the point a search centres on (the zip code's).
inline bool SoapReady = false;
inline std::int32_t StateID = 0;
inline std::int32_t CountyID = 0;
inline std::int32_t AgencyID = 0;
inline std::int32_t MetroID = 0;
inline std::int32_t TagID = 0;
inline std::int32_t FreqSearchScope = 0;
inline std::int32_t DispType = 0;
inline std::int16_t ConvChanCount = 0;
inline std::int16_t SiteChanCount = 0;
inline std::int16_t GroupCount = 0;
// Ticked hits of the frequency search and of the tag search.
inline std::int16_t SrchFreqCount = 0;
inline std::int16_t TagFreqCount = 0;
inline QString SearchLatitude;
inline QString SearchLongitude;
// The advanced search's other choices: the tag search's area (0 an agency,
// 1 a county), the call-sign search's range (1 to 3) and its unit (0
// statute miles, 1 nautical miles, 2 kilometres), and the name of the area
// or tag chosen last, which titles the hit trees.
inline std::int32_t TagSearchScope = 0;
inline std::int32_t CallSignRange = 0;
inline std::int32_t RangeUnit = 0;
inline QString SearchName;

// The HTTP exchange: one at a time, each under a deadline of its own.
inline constexpr int DefaultHttpDeadlineMs = 60000;
inline bool HttpBusy = false;
inline int HttpDeadlineMs = DefaultHttpDeadlineMs;
// The last exchange ended at its deadline without an answer.
inline bool HttpTimedOut = false;

// Puts the web-service state back to its state before start-up.
void ResetServiceGlobals();
