// What a tick in an answer tree does: it marks or unmarks the records of
// the node and of the nodes below it, keeps the counters and the counts of
// marked children, ticks or clears the nodes above it and shows the count
// with its Import button. A trunked system allows the frequencies of one
// site at a time; a click on a site shows its band plan.
//
// Every node keeps the position of its own record, and the rules walk the
// node's own children: a category may list talkgroups of another one,
// which it does not show, and those stay unmarked.
#include "import/FrmImportRR.h"

#include "core/ErrorReport.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/TreeBuilders.h"
#include "import/TreeColumns.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

// A node whose record is not (or no longer) in its table.
struct NoRecord {};

template <typename T>
T& record(QList<T>& table, std::int16_t count, int position) {
    if (position < 0 || position >= count || position >= table.size()) throw NoRecord{};
    return table[position];
}

// Marks or unmarks a record, counting it once in `counter` (and `selCount`).
void mark(bool& selected, bool on, std::int16_t& counter, std::int16_t* selCount = nullptr) {
    if (selected == on) return;
    selected = on;
    const std::int16_t step = on ? 1 : -1;
    counter = std::int16_t(counter + step);
    if (selCount) *selCount = std::int16_t(*selCount + step);
}

// A category of frequencies counts its subcategories with a marked frequency.
void countSubcats(TypCat& cat) {
    std::int16_t n = 0;
    for (int j = 0; j < cat.subcatsCnt && j < cat.subcats.size(); ++j)
        if (cat.subcats[j].SelCount > 0) ++n;
    cat.SelCount = n;
}

qint64 now() { return QDeadlineTimer::current().deadline(); }

}  // namespace

void FrmImportRR::TV1_NodeCheck(int index) {
    if (!m_tv1->Valid(index)) return;
    std::int16_t c = 0, s = 0, d = 0;
    ModRRSoap::BreakDownTV(m_tv1->Node(index).key, c, s, d);
    const QString tag = m_tv1->Tag();
    // The call-sign and system-id trees are for reading.
    if (tag == QLatin1String("CallSigns") || tag == QLatin1String("CallSignDetails") || tag == QLatin1String("SysIdDetails"))
        return;
    // The boxes set below are drawn once, when the rules are done.
    const AnswerTree::Batch batch(*m_tv1);
    if (TV1_HitCheck(index, c, s)) return;

    const bool on = m_tv1->Checked(index);
    try {
        switch (m_typeIndex) {
        case 0:
            if (c == 1) SiteRules(index, s, d, on);
            else if (c == 2) TalkgroupRules(index, s, d, on);
            break;
        case 1: CategoryRules(RRCountyInfo.cats, RRCountyInfo.catsCnt, index, s, d, on); break;
        case 2: CategoryRules(RRAgencyInfo.cats, RRAgencyInfo.catsCnt, index, s, d, on); break;
        default: break;
        }
    } catch (const NoRecord&) {
        ModMain::Report_Error(QStringLiteral("RRimpTv1NodeChk "), 2,
                              {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
    }
}

void FrmImportRR::SiteRules(int index, std::int16_t s, std::int16_t d, bool on) {
    AnswerTree& tree = *m_tv1;
    const AnswerNode& node = tree.Node(index);
    if (s == 0) {
        // All sites at once would be more than one.
        if (on) return Refuse(index);
    } else if (d == 0) {
        TypSite& site = record(RRSites, RRSitesCnt, node.record);
        const bool heldElsewhere = SiteHeld == 1 && s != HeldSite;
        if (heldElsewhere && on) return Refuse(index);
        // Cleared while another site is held: a refused box holds no marks;
        // a site ticked through its frequencies gives them up.
        if (heldElsewhere && !site.Selected) return;
        if (!heldElsewhere) {
            if (on) {
                SiteHeld = 1;
                HeldSite = s;
            } else if (HeldSite == s) {
                SiteHeld = 0;
                HeldSite = 0;
            }
        }
        site.Selected = on;
        for (int child : node.children) {
            tree.SetChecked(child, on);
            mark(record(site.freqs, site.freqsCnt, tree.Node(child).record).Selected, on, SiteChanCount);
        }
    } else {
        TypSite& site = record(RRSites, RRSitesCnt, tree.Node(node.parent).record);
        mark(record(site.freqs, site.freqsCnt, node.record).Selected, on, SiteChanCount);
        // The held site stays held, so that single frequencies of other
        // sites can be ticked.
        if (site.Selected && SiteChanCount == 0) {
            site.Selected = false;
            tree.SetChecked(node.parent, false);
        } else if (!site.Selected && SiteChanCount == 1) {
            site.Selected = true;
            tree.SetChecked(node.parent, true);
        }
    }
    ShowCount(*m_siteChnLbl, SiteChanCount);
}

void FrmImportRR::TalkgroupRules(int index, std::int16_t s, std::int16_t d, bool on) {
    AnswerTree& tree = *m_tv1;
    const AnswerNode& node = tree.Node(index);
    // A category node and its talkgroups take `state`.
    const auto category = [&](int catNode, bool state) {
        TypTgCat& cat = record(RRTgCats, RRTgCatsCnt, tree.Node(catNode).record);
        tree.SetChecked(catNode, state);
        cat.Selected = state;
        for (int child : tree.Node(catNode).children) {
            tree.SetChecked(child, state);
            mark(record(cat.tgs, cat.tgsCnt, tree.Node(child).record).Selected, state, GroupCount, &cat.SelCount);
        }
    };
    if (s == 0) {
        for (int catNode : node.children) category(catNode, on);
    } else if (d == 0) {
        category(index, on);
        tree.SetChecked(node.parent, GroupCount >= 1);
    } else {
        TypTgCat& cat = record(RRTgCats, RRTgCatsCnt, tree.Node(node.parent).record);
        mark(record(cat.tgs, cat.tgsCnt, node.record).Selected, on, GroupCount, &cat.SelCount);
        cat.Selected = cat.SelCount > 0;
        tree.SetChecked(node.parent, cat.Selected);
        tree.SetChecked(tree.Node(node.parent).parent, GroupCount > 0);
    }
    ShowCount(*m_grpIdLbl, GroupCount);
}

void FrmImportRR::CategoryRules(QList<TypCat>& cats, std::int16_t catsCnt, int index, std::int16_t s, std::int16_t d,
                                bool on) {
    AnswerTree& tree = *m_tv1;
    const AnswerNode& node = tree.Node(index);
    // A subcategory node and its frequencies take `state`.
    const auto subcategory = [&](TypCat& cat, int subNode, bool state) {
        TypSubcat& sub = record(cat.subcats, cat.subcatsCnt, tree.Node(subNode).record);
        tree.SetChecked(subNode, state);
        sub.Selected = state;
        for (int child : tree.Node(subNode).children) {
            tree.SetChecked(child, state);
            mark(record(sub.freqs, sub.freqsCnt, tree.Node(child).record).Selected, state, ConvChanCount, &sub.SelCount);
        }
    };
    // A category is ticked while one of its own subcategories has a marked
    // frequency.
    const auto follow = [&](TypCat& cat, int catNode) {
        countSubcats(cat);
        cat.Selected = cat.SelCount >= 1;
        tree.SetChecked(catNode, cat.Selected);
    };
    if (s == 0) {
        TypCat& cat = record(cats, catsCnt, node.record);
        for (int subNode : node.children) subcategory(cat, subNode, on);
        countSubcats(cat);
        cat.Selected = on;
    } else if (d == 0) {
        TypCat& cat = record(cats, catsCnt, tree.Node(node.parent).record);
        subcategory(cat, index, on);
        follow(cat, node.parent);
    } else {
        const int subNode = node.parent, catNode = tree.Node(subNode).parent;
        TypCat& cat = record(cats, catsCnt, tree.Node(catNode).record);
        TypSubcat& sub = record(cat.subcats, cat.subcatsCnt, tree.Node(subNode).record);
        mark(record(sub.freqs, sub.freqsCnt, node.record).Selected, on, ConvChanCount, &sub.SelCount);
        sub.Selected = sub.SelCount >= 1;
        tree.SetChecked(subNode, sub.Selected);
        follow(cat, catNode);
    }
    ShowCount(*m_frqChanLbl, ConvChanCount);
}

void FrmImportRR::Refuse(int index) {
    Platform::MsgBox(QStringLiteral("You can only Import One Site at a time"), MsgButtons::Ok, MsgIcon::Exclamation);
    // The 300 ms start once the message is closed.
    m_refusals.append({m_tv1->Generation(), index, now() + m_timer1->interval()});
    if (!m_timer1->isActive()) m_timer1->start(m_timer1->interval());
}

bool FrmImportRR::SiteMarked(int index) const {
    std::int16_t c = 0, s = 0, d = 0;
    ModRRSoap::BreakDownTV(m_tv1->Node(index).key, c, s, d);
    const int site = m_tv1->Node(index).record;
    return m_typeIndex == 0 && c == 1 && s >= 1 && d == 0 && site >= 0 && site < RRSitesCnt && site < RRSites.size() &&
           RRSites[site].Selected;
}

void FrmImportRR::Timer1_Timer() {
    m_timer1->stop();
    const AnswerTree::Batch batch(*m_tv1);
    while (!m_refusals.isEmpty() && m_refusals.front().due <= now()) {
        const Refusal r = m_refusals.takeFirst();
        // A node of a tree since replaced is no node of this one; a site
        // ticked meanwhile keeps its box.
        if (r.generation != m_tv1->Generation() || !m_tv1->Valid(r.index) || SiteMarked(r.index)) continue;
        m_tv1->SetChecked(r.index, false);
    }
    if (!m_refusals.isEmpty()) m_timer1->start(int(std::max<qint64>(0, m_refusals.front().due - now())));
}

void FrmImportRR::TV1_NodeClick(int index) {
    // Only a trunked system's tree has sites: a search tree shown while
    // the trunked type is in use has none.
    if (m_typeIndex != 0 || m_tv1->Tag() != QLatin1String("CountyTrs") || !m_tv1->Valid(index)) return;
    std::int16_t c = 0, s = 0, d = 0;
    ModRRSoap::BreakDownTV(m_tv1->Node(index).key, c, s, d);
    if (c != 1 || s < 1) return;
    if (s > RRSitesCnt || s > RRSites.size()) {
        ModMain::Report_Error(QStringLiteral("RRimpTv1NodeClk "), 2,
                              {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
        return;
    }
    const TypSite& site = RRSites[s - 1];
    m_lv1->clear();
    if (SitesHaveBandplan && site.bandplanCnt > 0)
        TreeBuilders::BandPlanRows(*m_lv1, site.bandplan, site.bandplanCnt);
    else if (RRTrsDetails.bandplanCnt > 0)
        TreeBuilders::BandPlanRows(*m_lv1, RRTrsDetails.bandplan, RRTrsDetails.bandplanCnt);
}
