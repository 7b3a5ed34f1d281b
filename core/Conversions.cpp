#include "core/Conversions.h"

#include "core/ErrorReport.h"
#include "core/Records.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isIgnorable(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

ErrInfo overflowError() { return {ErrNo::Overflow, QStringLiteral("Overflow")}; }

int digitValue(QChar c, int radix) {
    const char16_t u = c.toLower().unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9') d = u - u'0';
    else if (u >= u'a' && u <= u'f') d = u - u'a' + 10;
    return d < radix ? d : -1;
}

}  // namespace

namespace ModMain {

std::optional<double> LeadingNumber(const QString& text) {
    // Blanks, tabs and line feeds count as if they were not there.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isIgnorable(c)) s += c;

    qsizetype i = 0;
    const qsizetype n = s.size();
    auto at = [&](qsizetype k) { return k < n ? s.at(k) : QChar(); };

    if (at(0) == u'&') {
        const QChar r = at(1).toUpper();
        const int radix = r == u'H' ? 16 : r == u'O' ? 8 : 0;
        double v = 0;
        if (radix) {
            for (i = 2; i < n && digitValue(s.at(i), radix) >= 0; ++i) {
                v = v * radix + digitValue(s.at(i), radix);
                if (!std::isfinite(v)) return std::nullopt;
            }
        }
        return v;
    }

    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-') negative = s.at(i++) == u'-';

    std::string buf;  // the number in from_chars form
    long long intDigits = 0;  // significant digits before the point
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = s.at(i);
        if (c >= u'0' && c <= u'9') {
            if (!point && (intDigits > 0 || c != u'0')) ++intDigits;
            buf += char(c.unicode());
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
            buf += '.';
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;

    long long exponent = 0;
    if (at(i).toUpper() == u'E' || at(i).toUpper() == u'D') {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (at(j) == u'+' || at(j) == u'-') expNegative = s.at(j++) == u'-';
        bool any = false;
        for (; j < n && s.at(j) >= u'0' && s.at(j) <= u'9'; ++j) {
            any = true;
            if (exponent < 1'000'000) exponent = exponent * 10 + (s.at(j).unicode() - u'0');
        }
        if (any) {
            if (expNegative) exponent = -exponent;
            buf += 'e';
            buf += std::to_string(exponent);
        }
    }

    double v = 0;
    const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large does not fit.
        if (intDigits + exponent <= 0) return 0.0;
        return std::nullopt;
    }
    if (res.ec != std::errc()) return 0.0;
    return negative ? -v : v;
}

double ValidateFreq(double hz) {
    return (hz >= MinFreqHz && hz <= MaxFreqHz) ? hz : 0.0;
}

QString FreqToString(double hz) {
    const double v = ValidateFreq(hz);
    if (v == 0) return QStringLiteral("000.000000");
    // Whole hertz, then integer arithmetic: nothing drifts.
    const long long whole = std::llround(v);
    return QStringLiteral("%1.%2").arg(whole / 1000000).arg(whole % 1000000, 6, 10, QLatin1Char('0'));
}

double FreqToDouble(const QString& text) {
    const auto mhz = LeadingNumber(text);
    if (!mhz) {
        Report_Error(QStringLiteral("ModMain -> FreqToDouble"), 1, overflowError());
        return 0;
    }
    return ValidateFreq(*mhz * 1'000'000.0);
}

QString BoolToString(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString ValidateFName(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case u'/': case u'\\': case u':': case u',': case u'*':
        case u'?': case u'|': case u'<': case u'>':
            c = u'-';
            break;
        case u'"':
            c = u'\'';
            break;
        default:
            break;
        }
    }
    return out;
}

bool Validate_Bool(const QString& text, bool def) {
    if (text.isEmpty()) return def;
    return text == u"True" || text == u"1" || text == u"T";
}

namespace {

template <typename T>
T validateNumber(const QString& text, T def, T min, T max, const char* name, bool round) {
    if (text.isEmpty()) return def;
    const auto v = LeadingNumber(text);
    if (!v) {
        Report_Error(QStringLiteral("ModMain -> ") + QLatin1String(name), 2, overflowError());
        return T(0);
    }
    if (*v <= double(min)) return min;
    if (*v >= double(max)) return max;
    return round ? T(std::nearbyint(*v)) : T(*v);
}

}  // namespace

std::uint8_t Validate_Byte(const QString& text, std::uint8_t def, std::uint8_t min, std::uint8_t max) {
    return validateNumber<std::uint8_t>(text, def, min, max, "Validate_Byte", true);
}

std::int16_t Validate_Int(const QString& text, std::int16_t def, std::int16_t min, std::int16_t max) {
    return validateNumber<std::int16_t>(text, def, min, max, "Validate_Int", true);
}

std::int32_t Validate_Long(const QString& text, std::int32_t def, std::int32_t min, std::int32_t max) {
    return validateNumber<std::int32_t>(text, def, min, max, "Validate_Long", true);
}

double Validate_Dbl(const QString& text, double def, double min, double max) {
    return validateNumber<double>(text, def, min, max, "Validate_Dbl", false);
}

QString ZeroPad(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

}  // namespace ModMain
