// Ticks in the trees of search hits: the root ticks or clears every hit, a
// hit marks itself, and the root follows the first hit ticked and the last
// one cleared. The count of ticked hits shows beside "Channels:" with the
// conventional frame's Import button. Trees of other tags go to the rules
// of the display type.
#include "import/FrmImportRR.h"

#include "core/ErrorReport.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"

namespace {

// A hit node whose hit is not (or no longer) in the copy.
struct NoHit {};

template <typename Hit>
bool& marked(QList<Hit>& hits, std::int16_t count, int position) {
    if (position < 0 || position >= count || position >= hits.size()) throw NoHit{};
    return hits[position].Selected;
}

// Marks or unmarks a hit, counting it once in `counter`.
void mark(bool& selected, bool on, std::int16_t& counter) {
    if (selected == on) return;
    selected = on;
    counter = std::int16_t(counter + (on ? 1 : -1));
}

template <typename Hit>
void hitRules(AnswerTree& tree, QList<Hit>& hits, std::int16_t count, std::int16_t& counter, int index, std::int16_t c,
              std::int16_t s) {
    if (c != 1) return;
    const AnswerNode& node = tree.Node(index);
    const bool on = node.checked;
    if (s == 0) {
        for (int child : node.children) {
            tree.SetChecked(child, on);
            mark(marked(hits, count, tree.Node(child).record), on, counter);
        }
        return;
    }
    bool& selected = marked(hits, count, node.record);
    mark(selected, on, counter);
    if (selected && counter == 1) tree.SetChecked(node.parent, true);
    else if (!selected && counter == 0) tree.SetChecked(node.parent, false);
}

}  // namespace

bool FrmImportRR::TV1_HitCheck(int index, std::int16_t c, std::int16_t s) {
    const QString tag = m_tv1->Tag();
    const bool freqs = tag == QLatin1String("SearchFreqs") && SrchFreqsCnt >= 1;
    const bool tags = tag == QLatin1String("SearchTaqs") && TagFreqsCnt >= 1;
    if (!freqs && !tags) return false;
    std::int16_t& counter = freqs ? SrchFreqCount : TagFreqCount;
    try {
        if (freqs) hitRules(*m_tv1, SrchFreqs, SrchFreqsCnt, counter, index, c, s);
        else hitRules(*m_tv1, TagFreqs, TagFreqsCnt, counter, index, c, s);
    } catch (const NoHit&) {
        ModMain::Report_Error(QStringLiteral("RRimpTv1NodeChk "), 3,
                              {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
    }
    ShowCount(*m_frqChanLbl, counter);
    return true;
}
