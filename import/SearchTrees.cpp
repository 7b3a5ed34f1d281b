// The search-result trees' lines and their rounded number texts.
#include "import/SearchTrees.h"

#include "core/Conversions.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/TreeColumns.h"
#include "webservice/Readers.h"

#include <QLocale>
#include <QStringBuilder>

#include <charconv>
#include <cmath>
#include <string>

namespace SearchTrees {

namespace {

const QString Two = QStringLiteral("  ");

// The digits of `value` rounded to `decimals` places, with a point, no
// sign for a result of zero; empty for a value that is not finite.
std::string roundedText(double value, int decimals) {
    // The empty text is the signal both callers test for: Rounded then returns the value itself
    // and Fixed leaves the writing to NumberText.
    if (!std::isfinite(value)) return {};
    // Fixed notation needs room at both ends of the range: the largest double has 309 digits
    // before the point, and the tiniest ones need well over 300 places after it.
    char buf[400];
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // so the rounding below works on decimal digits and not on the binary value. The sign is left
    // off here and put back at the end.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::fixed);
    const std::string text(buf, res.ptr);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    std::string kept = fraction.substr(0, std::min<std::size_t>(fraction.size(), std::size_t(decimals)));
    // Short fractions are filled with zeros, so kept has exactly `decimals` digits: 40.5 to 6
    // places keeps "500000".
    kept.resize(std::size_t(decimals), '0');
    bool up = false;
    // Rounds by the first dropped digit. To 3 places, 2.0005 drops a lone 5 after an even 0 and
    // stays 2.000; 2.0015 has an odd 1 before it and becomes 2.002; 2.00051 has more behind the 5
    // and goes up to 2.001. With no decimals, the digit tested for evenness is the last one of the
    // whole part.
    if (fraction.size() > std::size_t(decimals)) {
        const char next = fraction[std::size_t(decimals)];
        const bool restZero = fraction.find_first_not_of('0', std::size_t(decimals) + 1) == std::string::npos;
        const char last = decimals > 0 ? kept.back() : whole.back();
        up = next > '5' || (next == '5' && (!restZero || (last - '0') % 2 == 1));
    }
    // Whole part and kept places are joined without the point, so that a carry can run across it.
    // For 9.9996 to 3 places, "9999" turns to "0000", gets a leading 1 and ends as "10.000".
    std::string digits = whole + kept;
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    // The point's place is counted from the right, because a carry may have made the whole part
    // one digit longer.
    std::string out = digits.substr(0, digits.size() - std::size_t(decimals));
    if (decimals > 0) out += '.' + digits.substr(digits.size() - std::size_t(decimals));
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? '-' + out : out;
}

QString lastTag(const QList<TypIdName>& tags, std::int16_t tagsCnt) {
    // A count beyond the table yields an empty name, not the last entry the table does hold.
    if (tagsCnt < 1 || tagsCnt > tags.size()) return {};
    return tags[tagsCnt - 1].name;
}

// What the hit lines share up to the call sign: frequency, mode, class, tone.
template <typename Hit>
QString hitStart(const Hit& hit) {
    // The frequency shown is the hit's `out`, the same one RR_AddChannel stores on import.
    return FrequencyColumn(hit.out) % u' ' % ModePart(hit.mode) % QLatin1String(" Class: ") %
           FrmImportRR::SpcStr(hit.class_, 4) % QLatin1String(" CT: ") % FrmImportRR::SpcCT(hit.tone, 8) %
           QLatin1String(" FCC:");
}

// Nothing here empties the tree, so that must happen first, as SearchStart does. Keys count from 1
// while the record position passed to Add counts from 0: "c1s3" belongs to table[2]. Without
// entries the root stands alone.
template <typename T, typename Line>
void rootWithEntries(AnswerTree& tree, const QString& title, const QList<T>& table, int count, Line line) {
    const int root = tree.Add(0, QStringLiteral("c1"), title);
    for (int i = 0; i < count && i < table.size(); ++i)
        tree.Add(root, QStringLiteral("c1s") % QString::number(i + 1), line(table[i]), i);
    tree.Show();
}

}  // namespace

void HitTree(AnswerTree& tree, const QString& title, const QList<TypSearchFreq>& hits, int count) {
    rootWithEntries(tree, title, hits, count, SearchFreqLine);
}

void HitTree(AnswerTree& tree, const QString& title, const QList<TypFreq>& hits, int count) {
    rootWithEntries(tree, title, hits, count, TagFreqLine);
}

void CallSignTree(AnswerTree& tree, const QList<TypFccProx>& near, int count) {
    rootWithEntries(tree, QStringLiteral("Search CallSigns In Area"), near, count, ProxLine);
}

double Rounded(double value, int decimals) {
    const std::string text = roundedText(value, decimals);
    if (text.empty()) return value;
    double out = 0;
    // from_chars expects a point whatever the system's locale, and roundedText writes one; the
    // system's separator comes in only in Fixed.
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

QString Fixed(double value, int decimals) {
    const std::string text = roundedText(value, decimals);
    if (text.empty()) return TreeColumns::NumberText(value);
    return QString::fromLatin1(text.data(), qsizetype(text.size())).replace(u'.', QLocale::system().decimalPoint());
}

QString ModePart(const QString& mode) {
    const QString none = QStringLiteral(" -- ");
    if (mode.isEmpty()) return none;
    const std::optional<std::int16_t> n = TreeColumns::LeadingInt16(mode);
    // The mode text is a number counted from 1, so "3" names RRModes[2]; it is checked against
    // both the count and the table's real size. ImportModeName treats the same unknown numbers
    // differently: it falls back to the first entry where this shows " -- ".
    if (!n || *n < 1 || *n > RRModesCnt || *n > RRModes.size()) return none;
    return FrmImportRR::SpcStr(RRModes[*n - 1].name, 4);
}

QString FrequencyColumn(double megahertz) {
    // FreqToString takes hertz, hence the factor, which is the one HitFreqToHz applies on import.
    return FrmImportRR::RSpcStr(ModMain::FreqToString(megahertz * 1'000'000.0), 11);
}

QString SearchFreqLine(const TypSearchFreq& hit) {
    const QString tag = hit.tagsCnt < 1 ? QStringLiteral("NoTags") : FrmImportRR::SpcStr(lastTag(hit.tags, hit.tagsCnt), 12);
    return hitStart(hit) % FrmImportRR::SpcStr(hit.callsign, 7) % u' ' % tag % QLatin1String(" [") %
           FrmImportRR::SpcStr(hit.alpha, 12) % QLatin1String("] ") % hit.descr;
}

QString TagFreqLine(const TypFreq& hit) {
    const QString tag = hit.tagsCnt < 1 ? QStringLiteral("NoTags") : lastTag(hit.tags, hit.tagsCnt);
    return hitStart(hit) % FrmImportRR::SpcStr(hit.callsign, 8) % QLatin1String(" a:") % FrmImportRR::SpcStr(hit.alpha, 12) %
           Two % FrmImportRR::SpcStr(hit.lastUpdated, 17) % Two % tag % Two % hit.descr;
}

// The distance stays a number after rounding and is written by NumberText, while Fixed gives the
// coordinates all six places, trailing zeros included.
QString ProxLine(const TypFccProx& near) {
    return FrmImportRR::SpcStr(near.callsign, 8) % Two % FrmImportRR::SpcStr(TreeColumns::NumberText(Rounded(near.distance, 3)), 5) %
           QLatin1String("  Lat: ") % Fixed(near.lat, 6) % QLatin1String("  Lon:") % Fixed(near.lon, 6) % Two % near.licensee;
}

QString LicenceLine(const TypFccCallsign& c) {
    return FrmImportRR::SpcStr(c.callsign, 8) % u' ' % FrmImportRR::SpcStr(c.grantDate, 10) % Two %
           FrmImportRR::SpcStr(c.status, 3) % FrmImportRR::SpcStr(ModRRSoap::CvrtRadSvcCode(c.radioService), 3) % Two %
           c.licensee % Two % c.notes;
}

// The frequency is written as the record holds it, with five places. It does not pass through
// FrequencyColumn, so one outside the scanner's range still shows its own digits.
QString LicenceFreqLine(const TypFccFreq& f) {
    using TreeColumns::NumberText;
    return Fixed(f.frequency, 5) % u' ' % FrmImportRR::SpcStr(f.class_, 3) % QLatin1String("  Emission:") % f.emission %
           QLatin1String("  Power:") % FrmImportRR::SpcStr(NumberText(f.power), 3) % QLatin1String("  Mobiles:") %
           FrmImportRR::SpcStr(NumberText(f.mobiles), 3) % QLatin1String("  Pagers:") %
           FrmImportRR::SpcStr(NumberText(f.pagers), 3) % QLatin1String("  Loc:") % NumberText(f.locationNumber);
}

QString LicenceLocationLine(const TypFccLocation& l) {
    using TreeColumns::NumberText;
    return QLatin1String("ST:") % l.State % QLatin1String(" City:") % l.city % QLatin1String(" Lat:") % Fixed(l.lat, 6) %
           QLatin1String(" Lon:") % Fixed(l.lon, 6) % QLatin1String("  Typ:") % l.type % QLatin1String("  El:") %
           NumberText(l.elevation) % QLatin1String("  S-Ht:") % NumberText(l.structureHeight) % QLatin1String("  A-Ht:") %
           NumberText(l.antennaHeight) % QLatin1String("  Tid:") % NumberText(l.towerId) % QLatin1String("  Ad:") % l.address;
}

// The system's own type is used for the type line only, unlike RRImpShwTrsDet, which also passes
// it to the voice and flavor conversions.
QStringList SystemLines(const TypTrsSystem& s) {
    // Type 0: a voice or flavor of any system type.
    return {QLatin1String("Name:  ") % s.sName,
            QLatin1String("Type:  ") % ModRRSoap::CvrtSiteType(s.sType),
            QLatin1String("Voice: ") % ModRRSoap::CvrtSiteVoice(0, s.sVoice),
            QLatin1String("Flavor:") % ModRRSoap::CvrtSiteFlavor(0, s.sFlavor),
            QLatin1String("City:  ") % s.sCity,
            QLatin1String("Date:  ") % s.lastUpdated};
}

}  // namespace SearchTrees
