#pragma once
// Item readers more than one group of readers shares, and the answer
// readings the benchmarks time without a request.

#include "core/ServiceRecords.h"
#include "core/TrunkRecords.h"
#include "webservice/FieldReader.h"

#include <QList>

#include <cstdint>

namespace ModSOAP {

// sid, sName, sType, sFlavor, sVoice, sCity, lastUpdated.
void ReadTrsSystem(const FieldReader& r, TypTrsSystem& s);

// An item's "tags": each tag's "tagId" and its text from the tag table.
void ReadTags(const FieldReader& r, QList<TypIdName>& tags, std::int16_t& count);

// base, offset ("0" when empty), spacing.
void ReadBandplan(const FieldReader& r, TypBandplan& b);

// A getSubcatFreqs answer's list into RRSubcatFreqs, as the reader does
// after the answer check.
bool ReadSubcatFreqList(pugi::xml_node list);
// A getTrsTalkgroups answer's list into the category's talkgroups.
bool ReadTalkgroupList(pugi::xml_node list, TypTgCat& cat);

}  // namespace ModSOAP
