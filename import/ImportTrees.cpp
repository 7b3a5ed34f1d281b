// The answer trees of the cascade: a county's conventional frequencies, an
// agency's, and a trunked system's details and its sites and talkgroups.
// Each builder empties the tree, names it, fetches what it shows and
// leaves the lines to TreeBuilders.
#include "import/FrmImportRR.h"

#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/TreeBuilders.h"
#include "import/TreeColumns.h"
#include "webservice/HttpExchange.h"
#include "webservice/Readers.h"
#include "widgets/Hourglass.h"

#include <QLabel>
#include <QTreeWidget>

#include <functional>

namespace {

// The fetches of one tree. Once a request has run out of time the service
// is taken for gone: the rest of the tree shows without asking again, so
// that a tree waits one deadline at most.
class Fetches {
public:
    bool Read(const std::function<bool()>& read) {
        if (m_gaveUp) return false;
        const bool ok = read();
        m_gaveUp = !ok && WebHttp::TimedOut();
        return ok;
    }

private:
    bool m_gaveUp = false;
};

// A subcategory's frequencies; none when they could not be read (the
// reader has said why), never another subcategory's.
void fetchFrequencies(Fetches& fetches, TypSubcat& sub) {
    if (fetches.Read([&] { return ModSOAP::getSubcatFreqs(sub.scid); })) {
        sub.freqsCnt = RRSubcatFreqsCnt;
        sub.freqs = RRSubcatFreqs;
    } else {
        sub.freqsCnt = 0;
        sub.freqs = QList<TypFreq>(1);
    }
}

void fetchTalkgroups(Fetches& fetches, int k) {
    const TypTgCat& cat = RRTgCats[k];
    if (!fetches.Read([&] { return ModSOAP::getTrsTalkgroups(k, cat.sid, cat.tgCid, 0, 0); })) {
        RRTgCats[k].tgsCnt = 0;
        RRTgCats[k].tgs = QList<TypTalkgroup>(1);
    }
}

}  // namespace

void FrmImportRR::RRImpShwCnv() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("StateConv"));
    // A county's frequencies are fetched once; shown again from the records.
    Fetches fetches;
    const auto fetch = [&](TypSubcat& sub) { fetchFrequencies(fetches, sub); };
    if (TreeBuilders::Categories(*m_tv1, RRCountyInfo.cats, RRCountyInfo.catsCnt,
                                 m_cnvLoaded ? std::function<void(TypSubcat&)>() : fetch, QStringLiteral("RRImpShwCnv")))
        m_cnvLoaded = true;
}

void FrmImportRR::RRImpShwAgn() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("CountyAgency"));
    Fetches fetches;
    TreeBuilders::Categories(
        *m_tv1, RRAgencyInfo.cats, RRAgencyInfo.catsCnt, [&](TypSubcat& sub) { fetchFrequencies(fetches, sub); },
        QStringLiteral("RRImpShwAgn"));
}

void FrmImportRR::RRImpShwTrsDet() {
    const Hourglass wait;
    const TypTrsDetails& d = RRTrsDetails;
    // Without a details answer read there is no first system id either.
    const TypSysid id = d.sysids.isEmpty() ? TypSysid{} : d.sysids[0];
    const QString texts[] = {ModRRSoap::CvrtSiteType(d.sType),
                             ModRRSoap::CvrtSiteFlavor(d.sType, d.sFlavor),
                             ModRRSoap::CvrtSiteVoice(d.sType, d.sVoice),
                             TreeBuilders::FleetMapText(d),
                             d.lastUpdated,
                             id.sysid,
                             QString(),
                             QString(),
                             id.ct,
                             id.wacn,
                             TreeColumns::NumberText(d.lat),
                             TreeColumns::NumberText(d.lon)};
    for (int i = 0; i < 12; ++i) m_label2[std::size_t(i)]->setText(texts[i]);

    m_lv1->clear();
    if (SitesHaveBandplan)
        new QTreeWidgetItem(m_lv1, {QStringLiteral("Click"), QStringLiteral("Site#"), QStringLiteral("To Fill")});
    else
        TreeBuilders::BandPlanRows(*m_lv1, d.bandplan, d.bandplanCnt);
}

void FrmImportRR::RRImpShwTrs() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("CountyTrs"));
    Fetches fetches;
    const int total = TreeBuilders::Trunked(*m_tv1, RRSites, RRSitesCnt, RRTgCats, RRTgCatsCnt, m_typeISystem,
                                            [&](int k) { fetchTalkgroups(fetches, k); });
    m_label2[6]->setText(TreeColumns::NumberText(RRSitesCnt));
    m_label2[7]->setText(TreeColumns::NumberText(total));
}
