// The two add operations of the web import and their conversions.
#include "import/RRAddChannel.h"

#include "core/Conversions.h"
#include "core/Descriptions.h"
#include "core/ErrorReport.h"
#include "import/TreeBuilders.h"
#include "webservice/Readers.h"

#include <cmath>

namespace ModRRSoap {

namespace {

// The next slot of the bank, counted in ChnlCount; null (reported at
// `where`) when all 20 are taken.
ChnlRec* nextSlot(BankRec& bank, const QString& where) {
    if (bank.ChnlCount < 0) bank.ChnlCount = 0;
    if (bank.ChnlCount >= ChnlsPerBank) {
        bank.ChnlCount = ChnlsPerBank;
        ModMain::Report_Error(where, 1, {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
        return nullptr;
    }
    ++bank.ChnlCount;
    ChnlRec& c = bank.Chnls[std::size_t(bank.ChnlCount)];
    c.Imported = true;
    return &c;
}

}  // namespace

std::int16_t CvrtRRMode(const QString& mode) {
    if (mode == QLatin1String("AM")) return 2;
    if (mode == QLatin1String("P25")) return 0;
    return 5;
}

QString ImportModeName(const QString& mode) {
    // A number beyond 16 bits has no entry either.
    return TreeBuilders::ModeName(mode).value_or(TreeBuilders::ModeName(QString()).value_or(QString()));
}

double HitFreqToHz(double megahertz) { return std::round(ModMain::ValidateFreq(megahertz * 1'000'000.0)); }

bool RR_AddChannel(BankRec& bank, const QString& desc, double, double freqOut, const QString& mode, const QString&) {
    ChnlRec* c = nextSlot(bank, QStringLiteral("ModRRSoap -> RR_AddChannel"));
    if (!c) return false;
    c->Desc = RecordEdits::CleanDesc(desc);
    c->Freq = freqOut;
    c->Mode = std::uint8_t(CvrtRRMode(mode));
    c->AmFm = c->Mode == 2 ? 1 : 2;
    return true;
}

bool RR_AddSiteChannel(BankRec& bank, std::int32_t lcn, double freq, const QString& use) {
    ChnlRec* c = nextSlot(bank, QStringLiteral("ModRRSoap -> RR_AddSiteChannel"));
    if (!c) return false;
    c->Desc = QStringLiteral("LCN-") + QString::number(lcn) + CvrtFreqUse(use);
    c->Freq = freq;
    return true;
}

}  // namespace ModRRSoap
