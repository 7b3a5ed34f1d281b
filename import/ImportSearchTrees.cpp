// The trees of the searches' answers: frequency hits and tag hits (which
// can be ticked), the call signs near a point, one licence, and the
// systems of a system id (for reading). Each builder empties the tree,
// names it and leaves the lines to SearchTrees.
#include "import/FrmImportRR.h"

#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/SearchTrees.h"
#include "widgets/Hourglass.h"

#include <QStringBuilder>

namespace {

QString key(const QString& prefix, int n) { return prefix % QString::number(n); }

}  // namespace

void FrmImportRR::RRShwSrchFrqs(std::int16_t count) {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("SearchFreqs"));
    SearchTrees::HitTree(*m_tv1, QLatin1String("Search Freqency Results for ") % SearchName, SrchFreqs, count);
}

void FrmImportRR::RRShwTagFrqs() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("SearchTaqs"));
    SearchTrees::HitTree(*m_tv1, QLatin1String("Search Tag Freqency Results for ") % SearchName, TagFreqs, TagFreqsCnt);
}

void FrmImportRR::RRShwCallSigns() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("CallSigns"));
    SearchTrees::CallSignTree(*m_tv1, RRProxCallsigns, RRProxCallsignsCnt);
}

void FrmImportRR::RRShwCallSignDetails() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("CallSignDetails"));
    const TypFccCallsign& c = RRFccCallsign;
    const int root = m_tv1->Add(0, QStringLiteral("c1"), SearchTrees::LicenceLine(c));
    // Both groups stand also when they are empty.
    const int freqs = m_tv1->Add(root, QStringLiteral("c1s1"), QStringLiteral("Frequencies"), 0);
    for (int i = 0; i < c.frequenciesCnt && i < c.frequencies.size(); ++i)
        m_tv1->Add(freqs, key(QStringLiteral("c1s1d"), i + 1), SearchTrees::LicenceFreqLine(c.frequencies[i]), i);
    const int places = m_tv1->Add(root, QStringLiteral("c1s2"), QStringLiteral("Locations"), 1);
    for (int i = 0; i < c.locationsCnt && i < c.locations.size(); ++i)
        m_tv1->Add(places, key(QStringLiteral("c1s2d"), i + 1), SearchTrees::LicenceLocationLine(c.locations[i]), i);
    m_tv1->Show();
}

void FrmImportRR::RRShwSysIdDetails() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("SysIdDetails"));
    const int root = m_tv1->Add(0, QStringLiteral("c1"), QStringLiteral("System Id Details"));
    // No node stands for a system: its six lines hang from the root.
    for (int i = 0; i < RRSysidHitsCnt && i < RRSysidHits.size(); ++i) {
        const QStringList lines = SearchTrees::SystemLines(RRSysidHits[i]);
        const QString prefix = key(QStringLiteral("c1s"), i + 1) % u'd';
        for (int k = 0; k < lines.size(); ++k) m_tv1->Add(root, key(prefix, k + 1), lines[k], i);
    }
    m_tv1->Show();
}
