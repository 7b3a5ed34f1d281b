// Blank fillers, the centred alpha tag, node keys taken apart and number texts.
#include "import/TreeColumns.h"

#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "import/FrmImportRR.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

// Pads and formats the texts of the tree lines and reads numbers back out of node keys and answer
// texts. The fillers only add blanks: a text longer than its width comes back whole. LeadingInt16
// is the shared way to a 16-bit number, and its empty result means "does not fit", which
// BreakDownTV reports and ModeName passes on to its caller.
QString FrmImportRR::SpcStr(const QString& s, std::int16_t n) { return s.leftJustified(n, u' '); }

QString FrmImportRR::RSpcStr(const QString& s, std::int16_t n) { return s.rightJustified(n, u' '); }

QString FrmImportRR::SpcCT(const QString& StrIn, std::int16_t nLen) {
    // "no tone" reads from the left, tones line up on the right.
    if (StrIn == QLatin1String("CSQ") || StrIn == QLatin1String("NA")) return SpcStr(StrIn, nLen);
    return RSpcStr(StrIn, nLen);
}

namespace ModRRSoap {

QString CenterTag(const QString& s) {
    constexpr int Width = 12;
    if (s.size() >= Width) return s;
    // A tag of 5 leaves 7 blanks: 3 go on each side, which makes 11, and the odd one is put in
    // front below, giving 4 before and 3 after.
    const int half = int(Width - s.size()) / 2;
    QString out = half > 0 ? QString(half, u' ') + s + QString(half, u' ') : s;
    if (out.size() < Width) out.prepend(u' ');
    return out;
}

void BreakDownTV(const QString& key, std::int16_t& c, std::int16_t& s, std::int16_t& d) {
    // For "c2s3d14" the view shrinks to "c2s3" and then "c2", giving 14, 3 and 2. Starting with
    // "c" would cut the view to nothing and lose the other parts.
    QStringView k(key);
    // From the end: "d", then "s", then "c"; each cut off once read.
    for (auto [letter, out] : {std::pair{u'd', &d}, std::pair{u's', &s}, std::pair{u'c', &c}}) {
        const qsizetype p = k.indexOf(letter);
        if (p < 0) continue;
        const std::optional<std::int16_t> n = TreeColumns::LeadingInt16(k.mid(p + 1));
        // In "c1s40000d2" the 2 is already stored when the middle number fails; the other two
        // outputs keep the values passed in.
        if (!n) {
            ModMain::Report_Error(QStringLiteral("ModRRSoap -> BreakDownTV"), 2, {ErrNo::Overflow, QStringLiteral("Overflow")});
            return;
        }
        *out = *n;
        k = k.left(p);
    }
}

}  // namespace ModRRSoap

namespace TreeColumns {

QString NumberText(double value) {
    // Negative zero also gives "0". Infinities and NaN must leave here, because the digit handling
    // below expects a mantissa and an exponent.
    if (value == 0 || !std::isfinite(value)) return value == 0 ? QStringLiteral("0") : QString::number(value);
    // Whole numbers, the most common, straight.
    if (std::trunc(value) == value && std::abs(value) < 1e15) return QString::number(static_cast<long long>(value));
    // 15 significant digits and the exponent of the first.
    char buf[40];
    // One digit before the point and 14 after it make 15. 154.265 becomes "1.54265000000000e+02",
    // which yields the digits "154265" and the exponent 2.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string_view text(buf, std::size_t(res.ptr - buf));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, e - 2));
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const QString point = QLocale::system().decimalPoint();
    QString out = negative ? QStringLiteral("-") : QString();
    // 0.00001 has the exponent -5 and is still written out; 0.0000015 has -6 and becomes "1.5E-06"
    // where the separator is a point.
    if (exponent >= 15 || exponent < -5) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) out += point + QLatin1String(digits.data() + 1, qsizetype(digits.size() - 1));
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += ModMain::ZeroPad(std::abs(exponent), 2);
        return out;
    }
    if (exponent < 0) {
        // For 0.0123 the exponent is -2, so one zero goes between the separator and "123".
        out += QStringLiteral("0") + point + QString(-exponent - 1, u'0') + QLatin1String(digits.data(), qsizetype(digits.size()));
        return out;
    }
    const std::size_t whole = std::size_t(exponent) + 1;
    // Whole numbers of this size have already returned, so this serves values whose fraction is
    // lost in rounding: 123456789012340.25 keeps 14 digits once its zero is stripped and gets that
    // zero back here.
    if (digits.size() <= whole) {
        out += QLatin1String(digits.data(), qsizetype(digits.size())) + QString(qsizetype(whole - digits.size()), u'0');
    } else {
        out += QLatin1String(digits.data(), qsizetype(whole)) + point +
               QLatin1String(digits.data() + whole, qsizetype(digits.size() - whole));
    }
    return out;
}

QString TwoDigits(int n) { return ModMain::ZeroPad(n, 2); }

std::optional<std::int16_t> LeadingInt16(QStringView text) {
    const std::optional<double> n = ModMain::LeadingNumber(text);
    if (!n) return std::nullopt;
    const double r = std::nearbyint(*n);
    // Tested after rounding, so 32767.5 becomes 32768 and is refused. The test must come before
    // the cast, which is undefined for a value out of range.
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return std::int16_t(r);
}

}  // namespace TreeColumns
