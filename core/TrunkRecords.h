#pragma once
// Answer records of the trunked-system and FCC licence operations:
// talkgroups, system details, sites and licences. Tables follow the
// convention of ServiceRecords.h.

#include "core/ServiceRecords.h"

#include <QList>
#include <QString>

#include <cstdint>

struct TypTalkgroup {
    std::int32_t tgId = 0;
    std::int32_t tgDec = 0;
    QString tgSubfleet;
    bool tgLtr = false;
    QString tgDescr;
    QString tgAlpha;
    QString tgMode;
    QList<TypIdName> tags;
    std::int16_t tagsCnt = 0;
    std::int32_t tgCid = 0;
    std::int32_t tgSort = 0;
    QString tgDate;
    bool Selected = false;
};

// A talkgroup category; its talkgroups come from a call of their own.
struct TypTgCat {
    std::int32_t tgCid = 0;
    std::int32_t sid = 0;
    QString tgCname;  // "All" when the answer's is empty
    std::int32_t tgSort = 0;
    std::int32_t tgSortBy = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    QList<TypTalkgroup> tgs;
    std::int16_t tgsCnt = 0;
    std::int16_t SelCount = 0;
    bool Selected = false;
};

struct TypSysid {
    QString sysid;
    QString ct;
    QString wacn;
};

// One band-plan entry of a system or a site; the texts as sent.
struct TypBandplan {
    QString base;
    QString spacing;
    QString offset;  // "0" when the answer's is empty
    bool Selected = false;
};

struct TypTrsDetails {
    QString sName;
    std::int32_t sType = 0;
    std::int32_t sFlavor = 0;
    std::int32_t sVoice = 0;
    QString sCity;
    QList<std::int32_t> counties;  // ctid of each "sCounty" item
    QList<std::int32_t> states;    // stid of each "sState" item
    QString sCountry;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    QList<TypSysid> sysids;  // slot 0 is there after every read, empty without ids
    QList<TypBandplan> bandplan;
    QString b0, b1, b2, b3, b4, b5, b6, b7;  // the fleet map, when HasFleetmap
    bool HasFleetmap = false;
    std::int16_t countiesCnt = 0;
    std::int16_t statesCnt = 0;
    std::int16_t sysidsCnt = 0;
    std::int16_t bandplanCnt = 0;
};

// One channel of a site; `freq` in hertz, 0 outside the scanner's range.
struct TypSiteFreq {
    std::int32_t lcn = 0;
    double freq = 0;
    QString use;
    bool Selected = false;
};

struct TypSite {
    std::int32_t siteId = 0;
    std::int32_t sid = 0;
    std::int32_t siteNumber = 0;
    QString siteDescr;
    bool HasZone = false;
    std::int32_t zoneNumber = 0;
    QString zoneDescr;
    QString siteNeighbors;
    QString siteLocation;
    std::int32_t siteCtid = 0;
    QString siteCt;
    QString siteModulation;
    QString siteNotes;
    double lat = 0;
    double lon = 0;
    double range = 0;
    std::int16_t splinter = 0;
    std::int16_t rebanded = 0;
    QList<QString> licenses;
    QList<TypSiteFreq> freqs;
    QList<TypBandplan> bandplan;
    std::int16_t licensesCnt = 0;
    std::int16_t freqsCnt = 0;
    std::int16_t bandplanCnt = 0;
    bool Selected = false;
};

struct TypFccLocation {
    std::int32_t locationNumber = 0;
    std::int32_t towerId = 0;
    QString type;
    double antennaHeight = 0;
    double structureHeight = 0;
    double elevation = 0;
    QString address;
    double lat = 0;
    double lon = 0;
    QString city;
    QString county;
    QString State;
};

// `frequency` in megahertz as the service sends it. `class_` is "class".
struct TypFccFreq {
    std::int32_t locationNumber = 0;
    double frequency = 0;
    QString emission;
    QString class_;
    double power = 0;
    std::int32_t mobiles = 0;
    std::int32_t pagers = 0;
};

struct TypFccCallsign {
    QString licensee;
    QString callsign;
    QString status;
    QString grantDate;
    QString radioService;
    QString notes;
    QList<TypFccLocation> locations;
    QList<TypFccFreq> frequencies;
    std::int16_t locationsCnt = 0;
    std::int16_t frequenciesCnt = 0;
};

// A call sign near a point; `distance` in the unit of the request.
struct TypFccProx {
    QString callsign;
    QString licensee;
    double lat = 0;
    double lon = 0;
    double distance = 0;
};
