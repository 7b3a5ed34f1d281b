#pragma once
// Frequency texts, Booleans, file names and numbers read out of settings text.
// None of these follow the user's locale: the decimal separator is a point.

#include <QString>

#include <cstdint>
#include <optional>

namespace ModMain {

// The leading number of a text: longest numeric prefix (sign, digits, one
// point, exponent with E or D; blanks, tabs and line feeds inside ignored;
// "&H" hexadecimal and "&O" octal), 0 when there is none. Empty optional when
// the number does not fit a 64-bit float.
std::optional<double> LeadingNumber(QStringView text);
// The text's number starts with a minus sign.
bool NumberIsNegative(QStringView text);

double ValidateFreq(double hz);
QString FreqToString(double hz);
double FreqToDouble(QStringView text);
// The hertz that FreqToDouble reads from a megahertz text, before its range
// check; empty when the number does not fit a 64-bit float.
std::optional<double> MegahertzToHz(QStringView text);
QString BoolToString(bool b);
QString ValidateFName(const QString& text);
bool Validate_Bool(QStringView text, bool def);
std::uint8_t Validate_Byte(QStringView text, std::uint8_t def, std::uint8_t min, std::uint8_t max);
std::int16_t Validate_Int(QStringView text, std::int16_t def, std::int16_t min, std::int16_t max);
std::int32_t Validate_Long(QStringView text, std::int32_t def, std::int32_t min, std::int32_t max);
double Validate_Dbl(QStringView text, double def, double min, double max);

// `n` in decimal with at least `width` digits, as "Channel" + 2 digits.
QString ZeroPad(int n, int width);

}  // namespace ModMain
