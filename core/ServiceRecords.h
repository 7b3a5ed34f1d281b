#pragma once
// Records of the web-service client that hold plain data: the model of the
// service description, the operation being called, and the answers of the
// code-table, account, location and frequency operations.

#include <QList>
#include <QString>

#include <cstdint>

struct WsdlMessage {
    QString Name;
};

// One "operation" of the port type. InMsg and OutMsg are the "message"
// attributes as written, namespace prefix included ("tns:getTag").
struct WsdlPortOp {
    QString Name;
    QString InMsg;
    QString OutMsg;
};

// One "operation" of the binding with the soapAction of its soap:operation.
struct WsdlBindOp {
    QString Name;
    QString SoapAction;
};

struct WsdlDoc {
    QString TargetNS;
    QList<WsdlMessage> Msgs;
    std::int16_t MsgCnt = 0;
    QList<WsdlPortOp> PortOps;
    std::int16_t PortOpCnt = 0;
    QList<WsdlBindOp> BindOps;
    std::int16_t BindOpCnt = 0;
};

// The operation being called, as the command look-up found it.
struct WsdlCommand {
    QString Name;
    QString InMsg;
    QString OutMsg;
    WsdlBindOp Binding;
};

// ---- Answers of the service. Every table follows one convention: n items
// fill slots 0 to n - 1 in answer order, slot n stays empty, and a 16-bit
// count beside the table holds n.

// Code tables, metro areas and the tags of talkgroups and frequencies.
struct TypIdName {
    std::int32_t id = 0;
    QString name;
};

// Countries, states and the counties of a state.
struct TypIdNameCode {
    std::int32_t id = 0;
    QString name;
    QString code;
};

// A flavor or voice code of a system type.
struct TypSysCode {
    std::int32_t sType = 0;
    std::int32_t code = 0;
    QString descr;
};

// An FCC radio-service code.
struct TypSvcCode {
    QString code;
    QString description;
};

// The location of a zip code; latitude and longitude stay texts.
struct TypZipInfo {
    std::int32_t zipCode = 0;
    QString lat;
    QString lon;
    QString city;
    std::int32_t stid = 0;
    std::int32_t ctid = 0;
};

// The user's account; an empty subExpireDate means the log-in failed.
struct TypUserData {
    QString username;
    QString subExpireDate;
};

// One audio feed of the account. The password lives in memory only.
struct TypFeed {
    std::int32_t feedId = 0;
    QString descr;
    QString hostname;
    QString port;
    QString mount;
    QString password;
};

// One trunked system in a list.
struct TypTrsSystem {
    std::int32_t sid = 0;
    QString sName;
    std::int32_t sType = 0;
    std::int32_t sFlavor = 0;
    std::int32_t sVoice = 0;
    QString sCity;
    QString lastUpdated;
};

struct TypAgencyItem {
    std::int32_t aid = 0;
    QString aName;
    std::int32_t aType = 0;
};

// One conventional frequency. `out` and `in` are hertz in the subcategory
// table and megahertz in the tag tables. `class_` is the answer's "class".
struct TypFreq {
    std::int32_t fid = 0;
    double out = 0;
    double in = 0;
    QString callsign;
    QString descr;
    QString alpha;
    QString tone;
    QString mode;
    QString class_;
    QList<TypIdName> tags;
    std::int16_t tagsCnt = 0;
    std::int32_t sort = 0;
    QString lastUpdated;
    bool Selected = false;
};

// One hit of a frequency search; `out` and `in` in megahertz.
struct TypSearchFreq {
    double out = 0;
    double in = 0;
    QString callsign;
    QString descr;
    QString alpha;
    QString tone;
    QString mode;
    QString class_;
    QList<TypIdName> tags;
    std::int16_t tagsCnt = 0;
    std::int32_t scid = 0;
    std::int32_t sid = 0;
    std::int32_t aid = 0;
    std::int32_t ctid = 0;
    bool Selected = false;
};

// A frequency subcategory; its frequencies are filled by the import window.
struct TypSubcat {
    std::int32_t scid = 0;
    QString scName;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QList<TypFreq> freqs;
    std::int16_t freqsCnt = 0;
    std::int16_t SelCount = 0;
    bool Selected = false;
};

struct TypCat {
    std::int32_t cid = 0;
    QString cName;
    QList<TypSubcat> subcats;
    std::int16_t subcatsCnt = 0;
    std::int16_t SelCount = 0;
    bool Selected = false;
};

struct TypStateInfo {
    std::int32_t stid = 0;
    QString stateName;
    QString stateEntityType;
    QList<TypTrsSystem> trsList;
    QList<TypAgencyItem> agencyList;
    QList<TypIdNameCode> countyList;  // id "ctid", name "countyName", code "countyHeader"
    std::int16_t trsListCnt = 0;
    std::int16_t agencyListCnt = 0;
    std::int16_t countyListCnt = 0;
};

struct TypCountyInfo {
    std::int32_t ctid = 0;
    QString countyName;
    QString countyHeader;
    std::int32_t stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString fips;
    QString lastUpdated;
    QList<TypCat> cats;
    QList<TypTrsSystem> trsList;
    QList<TypAgencyItem> agencyList;
    std::int16_t catsCnt = 0;
    std::int16_t trsListCnt = 0;
    std::int16_t agencyListCnt = 0;
};

struct TypAgencyInfo {
    std::int32_t aid = 0;
    QString agencyName;
    QString agencyType;
    std::int32_t ctid = 0;
    std::int32_t stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    QList<TypCat> cats;
    std::int16_t catsCnt = 0;
};
