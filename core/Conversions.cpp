/*
 * Converts between text and numbers, frequencies and Booleans, and makes texts usable as file
 * names. LeadingNumber is the tolerant reader underneath: it collects the numeric characters,
 * rewrites them for std::from_chars and returns an empty optional on overflow. The Validate_
 * functions for numbers share one template that clamps the result, while frequency texts try an
 * exact integer route before LeadingNumber. A frequency outside the valid range becomes 0.
 * Overflow is reported by FreqToDouble and the template, not by LeadingNumber.
 */
#include "core/Conversions.h"

#include "core/ErrorReport.h"
#include "core/Records.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isIgnorable(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

ErrInfo overflowError() { return {ErrNo::Overflow, QStringLiteral("Overflow")}; }

// A text buffer that needs the heap only for long texts.
class SmallText {
public:
    void operator+=(char c) {
        if (m_heap.empty() && m_size < sizeof m_local) {
            m_local[m_size++] = c;
            return;
        }
        // The 65th character moves the text to the heap. From then on a non-empty m_heap is what
        // tells data() and this operator which buffer counts.
        if (m_heap.empty()) m_heap.assign(m_local, m_size);
        m_heap += c;
        ++m_size;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const char* data() const { return m_heap.empty() ? m_local : m_heap.data(); }
    char operator[](std::size_t i) const { return data()[i]; }

private:
    char m_local[64];
    std::size_t m_size = 0;
    std::string m_heap;
};

int digitValue(QChar c, int radix) {
    const char16_t u = c.toLower().unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9') d = u - u'0';
    else if (u >= u'a' && u <= u'f') d = u - u'a' + 10;
    // A digit too large for the radix is no digit: "8" with radix 8 gives -1 and ends the number.
    return d < radix ? d : -1;
}

}  // namespace

namespace ModMain {

std::optional<double> LeadingNumber(QStringView text) {
    // The characters that can make up a number, with blanks, tabs and line
    // feeds left out; the first other character ends it.
    // Short texts stay on the stack.
    SmallText s;
    bool radix = false;
    for (const QChar c : text) {
        if (isIgnorable(c)) continue;
        const char16_t u = c.unicode();
        const bool numeric = (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.' || u == u'e' ||
                             u == u'E' || u == u'd' || u == u'D';
        const bool radixChar = u == u'&' || ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'));
        // Only an "&" that is the first character kept switches to radix form, in which letters no
        // longer end the collecting.
        if (s.empty() && u == u'&') radix = true;
        if (!(numeric || (radix && radixChar))) break;
        s += char(u);
    }
    const std::size_t n = s.size();
    std::size_t i = 0;

    if (radix) {
        // Clearing bit 0x20 makes the letter upper case, so "&h1F" is read like "&H1F": 1 * 16 +
        // 15 = 31. Any other letter leaves base at 0, and the result is 0.
        const char r = n > 1 ? char(s[1] & ~0x20) : 0;
        const int base = r == 'H' ? 16 : r == 'O' ? 8 : 0;
        double v = 0;
        if (base) {
            for (i = 2; i < n && digitValue(QChar(s[i]), base) >= 0; ++i) {
                v = v * base + digitValue(QChar(s[i]), base);
                if (!std::isfinite(v)) return std::nullopt;
            }
        }
        return v;
    }

    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    SmallText buf;  // the number in from_chars form
    long long intDigits = 0;  // significant digits before the point
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            // Counts from the first non-zero digit, so "0012.5" gives 2. The count serves only to
            // tell too large from too small further down.
            if (!point && (intDigits > 0 || c != '0')) ++intDigits;
            buf += c;
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
            buf += '.';
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;

    long long exponent = 0;
    // from_chars knows no "D" exponent, so the exponent is parsed here and appended with "e":
    // "1.5D3" becomes "1.5e3", which is 1500.
    if (i < n && ((s[i] & ~0x20) == 'E' || (s[i] & ~0x20) == 'D')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        bool any = false;
        for (; j < n && s[j] >= '0' && s[j] <= '9'; ++j) {
            any = true;
            // Further digits are dropped once the exponent reaches a million. That is far outside
            // a double's range already, and the long long cannot overflow.
            if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
        }
        // An "E" without digits after it is ignored, so "5E+" is 5.
        if (any) {
            if (expNegative) exponent = -exponent;
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, exponent).ptr;
            buf += 'e';
            for (const char* d = digits; d != end; ++d) buf += *d;
        }
    }

    double v = 0;
    const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general);
    // from_chars gives the same error for both directions, so the magnitude is estimated: "1e400"
    // has 1 + 400 > 0 and does not fit, "1e-400" has 1 - 400 <= 0 and becomes zero.
    if (res.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large does not fit.
        if (intDigits + exponent <= 0) return 0.0;
        return std::nullopt;
    }
    if (res.ec != std::errc()) return 0.0;
    return negative ? -v : v;
}

bool NumberIsNegative(QStringView text) {
    for (const QChar c : text) {
        if (isIgnorable(c)) continue;
        return c == u'-';
    }
    return false;
}

double ValidateFreq(double hz) {
    // NaN fails both comparisons and so gives 0 as well.
    return (hz >= MinFreqHz && hz <= MaxFreqHz) ? hz : 0.0;
}

QString FreqToString(double hz) {
    const double v = ValidateFreq(hz);
    if (v == 0) return QStringLiteral("000.000000");
    // Whole hertz, then integer arithmetic: nothing drifts.
    const long long whole = std::llround(v);
    // The remainder is padded to six digits, or 25005000 Hz would lose its zeros; it gives
    // "25.005000".
    return QStringLiteral("%1.%2").arg(whole / 1000000).arg(whole % 1000000, 6, 10, QLatin1Char('0'));
}

namespace {

// The form every file holds, digits with at most six decimals and nothing
// that would continue the number: whole hertz, exactly.
std::optional<double> plainMegahertz(QStringView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digit = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
    while (i < n && t[i] == u' ') ++i;
    long long mhz = 0;
    int intDigits = 0;
    for (; digit(i); ++i) {
        // Twelve digits keep mhz * 1'000'000 below 10^18, which a long long holds. Longer numbers
        // go to LeadingNumber.
        if (++intDigits > 12) return std::nullopt;
        mhz = mhz * 10 + (t[i].unicode() - u'0');
    }
    long long frac = 0;
    int fracDigits = 0;
    if (i < n && t[i] == u'.') {
        for (++i; digit(i); ++i) {
            if (fracDigits == 6) return std::nullopt;
            frac = frac * 10 + (t[i].unicode() - u'0');
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    // LeadingNumber skips blanks inside a number and reads exponents, so a text such as "15 5"
    // means 155 there. Stopping at 15 here would give a different answer, hence the hand-over.
    if (i < n) {
        const char16_t c = t[i].unicode();
        if (isIgnorable(QChar(c)) || c == u'.' || c == u'e' || c == u'E' || c == u'd' || c == u'D') return std::nullopt;
    }
    // Scales the decimals to whole hertz: "146.52" has frac 52 with two digits, which becomes
    // 520000, and the result is 146520000.
    for (; fracDigits < 6; ++fracDigits) frac *= 10;
    return double(mhz * 1'000'000 + frac);
}

}  // namespace

std::optional<double> MegahertzToHz(QStringView text) {
    // The integer route comes first because multiplying a parsed decimal fraction by a million can
    // miss the whole hertz slightly.
    if (const auto hz = plainMegahertz(text)) return hz;
    const auto mhz = LeadingNumber(text);
    if (!mhz) return std::nullopt;
    return *mhz * 1'000'000.0;
}

double FreqToDouble(QStringView text) {
    const auto hz = MegahertzToHz(text);
    if (!hz) {
        Report_Error(QStringLiteral("ModMain -> FreqToDouble"), 1, overflowError());
        return 0;
    }
    return ValidateFreq(*hz);
}

QString BoolToString(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString ValidateFName(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        // A NUL would end the path early; no control character belongs in a name.
        if (c.category() == QChar::Other_Control) {
            c = u'-';
            continue;
        }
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

bool Validate_Bool(QStringView text, bool def) {
    if (text.isEmpty()) return def;
    // The match is exact, case included; any other non-empty text is false, whatever the default.
    return text == u"True" || text == u"1" || text == u"T";
}

namespace {

// The default applies to empty text only. Text without a number reads as 0 and is then held to the
// bounds like any other value.
template <typename T>
T validateNumber(QStringView text, T def, T min, T max, const char* name, bool round) {
    if (text.isEmpty()) return def;
    auto v = LeadingNumber(text);
    if (!v) {
        // Too large for a 64-bit float: reported, then held to the nearer bound.
        Report_Error(QStringLiteral("ModMain -> ") + QLatin1String(name), 2, overflowError());
        // An infinity of the right sign falls into one of the two bound checks below, so it never
        // reaches the cast.
        v = NumberIsNegative(text) ? -HUGE_VAL : HUGE_VAL;
    }
    // The bounds are tested on the double, before the cast, since casting a value the integer type
    // cannot hold is undefined. In the default rounding mode nearbyint takes halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (*v <= double(min)) return min;
    if (*v >= double(max)) return max;
    return round ? T(std::nearbyint(*v)) : T(*v);
}

}  // namespace

std::uint8_t Validate_Byte(QStringView text, std::uint8_t def, std::uint8_t min, std::uint8_t max) {
    return validateNumber<std::uint8_t>(text, def, min, max, "Validate_Byte", true);
}

std::int16_t Validate_Int(QStringView text, std::int16_t def, std::int16_t min, std::int16_t max) {
    return validateNumber<std::int16_t>(text, def, min, max, "Validate_Int", true);
}

std::int32_t Validate_Long(QStringView text, std::int32_t def, std::int32_t min, std::int32_t max) {
    return validateNumber<std::int32_t>(text, def, min, max, "Validate_Long", true);
}

double Validate_Dbl(QStringView text, double def, double min, double max) {
    return validateNumber<double>(text, def, min, max, "Validate_Dbl", false);
}

QString ZeroPad(int n, int width) {
    char buf[24];
    // Widened before negating, because the smallest int has no positive counterpart in int. The
    // sign does not count towards the width: -5 with width 3 gives "-005".
    const auto res = std::to_chars(buf, buf + sizeof buf, n < 0 ? -static_cast<long long>(n) : n);
    const int digits = int(res.ptr - buf);
    QString out;
    out.reserve(std::max(width, digits) + 1);
    if (n < 0) out += u'-';
    for (int i = digits; i < width; ++i) out += u'0';
    out += QLatin1String(buf, digits);
    return out;
}

}  // namespace ModMain
