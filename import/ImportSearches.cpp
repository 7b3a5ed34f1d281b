// The five searches the advanced search window starts: frequencies by
// place and tone, frequencies by tag, call signs near a point, one call
// sign's licence and the systems of a system id. Each closes the search
// window and empties the tree, asks its reader and shows the answer, or
// says that nothing was found.
#include "import/FrmImportRR.h"

#include "core/ErrorReport.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "import/FrmSearchRR.h"
#include "webservice/Readers.h"
#include "widgets/Hourglass.h"
#include "widgets/OptionButton.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>

#include <charconv>
#include <optional>
#include <tuple>

namespace {

// A latitude or longitude box's text as a number: a point for the decimals
// whatever the system writes (a comma where it writes one), an empty box
// 0; none when the text is no number at all.
std::optional<double> coordinate(const QString& text) {
    QString t = FrmImportRR::ConvertRegional(text).trimmed();
    if (t.isEmpty()) return 0.0;
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!number.match(t).hasMatch()) return std::nullopt;
    if (t.front() == u'+') t.remove(0, 1);
    const QByteArray digits = t.toLatin1();
    double value = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (res.ec != std::errc()) return std::nullopt;
    return value;
}

// The reader's hits copied when it found some (`found`, its answer read to
// the end); a search that failed keeps none, not even of an answer read in
// part.
template <typename Hit>
bool copyHits(bool found, const QList<Hit>& table, const std::int16_t& count, QList<Hit>& copy, std::int16_t& copyCnt) {
    if (!found || count < 1) return false;
    copyCnt = count;
    copy = table;
    return true;
}

}  // namespace

void FrmImportRR::SearchStart(bool keepLayout) {
    m_searchFreqsItem->setChecked(false);
    if (m_searchRR) m_searchRR->Unload();
    HandlerChain::DoEvents();
    ClearTree();
    if (!keepLayout && m_typeIndex == 0) {
        m_typeOpt[0]->SetQuietly(false);
        Set_TvHeight(false);
    }
}

void FrmImportRR::SearchEnd(bool found, const std::function<void()>& build) {
    if (found) build();
    else Platform::MsgBox(QStringLiteral("No Results Found in Search!!!"), MsgButtons::Ok, MsgIcon::Information);
}

void FrmImportRR::StartFreqSearch(QString FreqStr, QString ToneStr) {
    SearchStart(false);
    SrchFreqCount = 0;
    // The count beside the hits is the new tree's.
    ShowCount(*m_frqChanLbl, SrchFreqCount);
    const double freq = Freq2Double(FreqStr);
    RRStateSearchCnt = RRCountySearchCnt = RRMetroSearchCnt = 0;
    SrchFreqsCnt = 0;
    SrchFreqs = QList<TypSearchFreq>(1);

    const auto copy = [this](bool read, const QList<TypSearchFreq>& table, const std::int16_t& count) {
        return copyHits(read, table, count, SrchFreqs, SrchFreqsCnt);
    };
    bool found = false;
    {
        const Hourglass wait;
        switch (FreqSearchScope) {
        case 0: found = copy(ModSOAP::searchStateFreq(StateID, freq, ToneStr), RRStateSearch, RRStateSearchCnt); break;
        case 1: found = copy(ModSOAP::searchCountyFreq(CountyID, freq, ToneStr), RRCountySearch, RRCountySearchCnt); break;
        case 2: found = copy(ModSOAP::searchMetroFreq(MetroID, freq, ToneStr), RRMetroSearch, RRMetroSearchCnt); break;
        default: break;
        }
    }
    SearchEnd(found, [this] { RRShwSrchFrqs(SrchFreqsCnt); });
}

void FrmImportRR::StartFreqsByTag() {
    SearchStart(false);
    TagFreqCount = 0;
    ShowCount(*m_frqChanLbl, TagFreqCount);
    TagFreqsCnt = 0;
    TagFreqs = QList<TypFreq>(1);

    const auto copy = [this](bool read, const QList<TypFreq>& table, const std::int16_t& count) {
        return copyHits(read, table, count, TagFreqs, TagFreqsCnt);
    };
    bool found = false;
    {
        const Hourglass wait;
        switch (TagSearchScope) {
        case 0: found = copy(ModSOAP::getAgencyFreqsByTag(AgencyID, TagID), RRAgencyTagFreqs, RRAgencyTagFreqsCnt); break;
        case 1: found = copy(ModSOAP::getCountyFreqsByTag(CountyID, TagID), RRCountyTagFreqs, RRCountyTagFreqsCnt); break;
        default: break;
        }
    }
    SearchEnd(found, [this] { RRShwTagFrqs(); });
}

void FrmImportRR::StartFreqsByCallSign(QString LatStr, QString LonStr) {
    const QString where = QStringLiteral("FrmImportRR -> StartFreqsByCallSign");
    SearchStart(false);
    const std::optional<double> lat = coordinate(LatStr), lon = coordinate(LonStr);
    for (const auto& [value, box, text] : {std::tuple{&lat, "LatTxt", &LatStr}, std::tuple{&lon, "LonTxt", &LonStr}})
        if (!*value) {
            ModMain::Report_Error(where, 3,
                                  {ErrNo::TypeMismatch, QStringLiteral("Type mismatch: %1 holds \"%2\", which is no number")
                                                            .arg(QLatin1String(box), *text)});
            return;
        }
    QString unit;
    switch (RangeUnit) {
    case 0: unit = QStringLiteral("m"); break;
    case 1: unit = QStringLiteral("n"); break;
    case 2: unit = QStringLiteral("k"); break;
    default: break;
    }
    bool found = false;
    {
        const Hourglass wait;
        found = ModSOAP::fccGetProxCallsigns(*lat, *lon, CallSignRange, unit);
    }
    SearchEnd(found, [this] { RRShwCallSigns(); });
}

void FrmImportRR::GetCallSignDetails(QString CallSign) {
    SearchStart(false);
    bool found = false;
    {
        const Hourglass wait;
        found = ModSOAP::fccGetCallsign(CallSign);
    }
    SearchEnd(found, [this] { RRShwCallSignDetails(); });
}

void FrmImportRR::GetSysIdDetails(QString SysIdStr) {
    // The trunked layout stays: a system's sites are what it goes with.
    SearchStart(true);
    bool found = false;
    {
        const Hourglass wait;
        found = ModSOAP::getTrsBySysid(SysIdStr);
    }
    SearchEnd(found, [this] { RRShwSysIdDetails(); });
}
