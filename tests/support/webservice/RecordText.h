#pragma once
// The answer records as one line of text each, every field in order joined
// by "|", so that a test compares a whole record field by field. A list
// shows its count, then its filled slots in brackets: "2[3:Fire;7:Law]".

#include "core/ServiceRecords.h"
#include "core/TrunkRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace TestSupport {

QString Text(const TypIdName& r);
QString Text(const TypIdNameCode& r);
QString Text(const TypSysCode& r);
QString Text(const TypSvcCode& r);
QString Text(const TypZipInfo& r);
QString Text(const TypUserData& r);
QString Text(const TypFeed& r);
QString Text(const TypTrsSystem& r);
QString Text(const TypAgencyItem& r);
QString Text(const TypFreq& r);
QString Text(const TypSearchFreq& r);
QString Text(const TypSubcat& r);
QString Text(const TypCat& r);
QString Text(const TypStateInfo& r);
QString Text(const TypCountyInfo& r);
QString Text(const TypAgencyInfo& r);
QString Text(const TypTalkgroup& r);
QString Text(const TypTgCat& r);
QString Text(const TypSysid& r);
QString Text(const TypBandplan& r);
QString Text(const TypTrsDetails& r);
QString Text(const TypSiteFreq& r);
QString Text(const TypSite& r);
QString Text(const TypFccLocation& r);
QString Text(const TypFccFreq& r);
QString Text(const TypFccCallsign& r);
QString Text(const TypFccProx& r);
QString Text(std::int32_t id);
QString Text(const QString& text);

QString Number(double v);

// A list's count and its slots 0 to count - 1, as in the records' lines.
template <typename T>
QString ListText(const QList<T>& list, std::int16_t count, const QString& separator = QStringLiteral(";")) {
    QStringList items;
    for (qsizetype i = 0; i < qMin(qsizetype(count), list.size()); ++i) items << Text(list[i]);
    return QString::number(count) + QLatin1Char('[') + items.join(separator) + QLatin1Char(']');
}

// Every slot of a table, the empty slot n included.
template <typename T>
QStringList Slots(const QList<T>& table) {
    QStringList out;
    for (const T& r : table) out << Text(r);
    return out;
}

}  // namespace TestSupport
