#pragma once
// The scanner's factory memory and the parser of channel and search lines.

#include "core/Records.h"

#include <QString>

namespace ModPro83 {

void SetDefChans();
void SetDefSearch();

// Parse a line into the current profile's records.
void Set_Channel(int bank, int slot, const QString& line);
void Set_Search(int range, const QString& line);

// The shared line parsers. A line with the wrong number of items is replaced
// by the factory line of `channel` (1..200) or `range` (1..10); row 0 serves
// as the cleared entry.
void ParseChannelLine(ChnlRec& rec, QStringView line, int channel);
void ParseSearchLine(SrchRec& rec, QStringView line, int range);

// The text forms that bank and search files hold.
QString ChannelLine(const ChnlRec& rec);
QString SearchLine(const SrchRec& rec);

}  // namespace ModPro83
