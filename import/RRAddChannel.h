#pragma once
// Appending an imported channel to a bank: a conventional frequency or
// search hit (RR_AddChannel) or a trunked site's channel
// (RR_AddSiteChannel), each into the slot after the bank's ChnlCount, with
// the import's marks; and the conversions they need.

#include "core/Records.h"

#include <QString>

#include <cstdint>

namespace ModRRSoap {

// The scanner's modulation code of a mode name, case-sensitive: "AM" 2,
// "P25" 0, "NFM", "FM" and any other 5.
std::int16_t CvrtRRMode(const QString& mode);

// The mode table's name for a frequency's mode text: the entry its number
// counts (from 1); the first entry's for an empty, unknown or oversized
// number; "" when the table is empty.
QString ImportModeName(const QString& mode);

// A search or tag hit's frequency (megahertz) in whole hertz, 0 outside
// the scanner's range: what the hit's line shows.
double HitFreqToHz(double megahertz);

// Appends a frequency: Desc (by CleanDesc), Freq = freqOut (hertz), Mode and
// AmFm by the mode name, Imported; the flags stay. `freqIn` and `tone` are
// not stored. A full bank (ChnlCount 20) stores nothing and reports it;
// false then.
bool RR_AddChannel(BankRec& bank, const QString& desc, double freqIn, double freqOut, const QString& mode,
                   const QString& tone);

// Appends a site channel: Desc "LCN-" + lcn + its use (" Control",
// " Alternate" or nothing), Freq (hertz), Imported. Full: as above.
bool RR_AddSiteChannel(BankRec& bank, std::int32_t lcn, double freq, const QString& use);

}  // namespace ModRRSoap
