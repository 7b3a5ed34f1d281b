#pragma once
// The column texts of the answer trees' lines, which line up in the
// fixed-pitch font; the numbers a node key holds; and the number texts the
// lines show. (The blank fillers SpcStr, RSpcStr and SpcCT are members of
// FrmImportRR.)

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace ModRRSoap {

// `s` centred in 12 characters, an odd blank in front; longer texts as they are.
QString CenterTag(const QString& s);

// The numbers of a key "c" + C [+ "s" + S [+ "d" + D]]; a part the key
// lacks leaves its output as passed. A number beyond 16 bits is reported
// and leaves the outputs not yet set.
void BreakDownTV(const QString& key, std::int16_t& c, std::int16_t& s, std::int16_t& d);

}  // namespace ModRRSoap

namespace TreeColumns {

// A number written as text: at most 15 significant digits, no trailing
// zeros in the fraction, no group separator, the system's decimal
// separator; an exponent ("1.5E+20") only for magnitudes beyond ordinary.
QString NumberText(double value);

// At least two digits: "03", "10", "123".
QString TwoDigits(int n);

// The leading number of a text (blanks skipped, 0 for none) taken to the
// nearest 16-bit integer, a half to the even one; empty when it does not fit.
std::optional<std::int16_t> LeadingInt16(QStringView text);

}  // namespace TreeColumns
