// The cascade's answer trees: their lines and their nodes.
#include "import/TreeBuilders.h"

#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/TreeColumns.h"
#include "webservice/Readers.h"

#include <QStringBuilder>
#include <QTreeWidget>

namespace TreeBuilders {

namespace {

// Turns answer tables into tree nodes and padded text lines. Categories and Trunked walk nested
// lists and add a parent before its children, because the id that Add returns is what a child is
// added under. Keys grow with depth: the first category's second subcategory is "c1s2" and its
// third frequency "c1s2d3", the form BreakDownTV takes apart. A fetch may fill a list in
// mid-build, so its count is read only after the call. Loops stop at the stated count or the real
// list size, whichever is smaller.
const QString Two = QStringLiteral("  ");

QString numbered(const QString& prefix, int n) { return prefix % QString::number(n); }

}  // namespace

std::optional<QString> ModeName(const QString& mode) {
    const std::optional<std::int16_t> number = TreeColumns::LeadingInt16(mode);
    if (!number) return std::nullopt;
    // Numbers outside 1 to RRModesCnt become 1, so with five modes "0" and "9" both name the
    // first. The table size is checked separately below because the count and the list are two
    // variables.
    const int m = *number < 1 || *number > RRModesCnt ? 1 : *number;
    // An empty table (no modes read) has no first mode either.
    return m - 1 < RRModes.size() ? RRModes[m - 1].name : QString();
}

QString FrequencyLine(const TypFreq& f, const QString& modeName) {
    // The fillers pad but do not cut, so a field longer than its width moves the rest of the line
    // to the right. The description has no fixed length and therefore comes last.
    return FrmImportRR::RSpcStr(ModMain::FreqToString(f.out), 11) % Two % FrmImportRR::SpcStr(modeName, 4) % Two %
           QLatin1String("Class: ") % FrmImportRR::SpcStr(f.class_, 4) % Two % QLatin1String("CT: ") %
           FrmImportRR::SpcCT(f.tone, 8) % Two % QLatin1String("FCC:") % FrmImportRR::SpcStr(f.callsign, 7) % Two %
           f.descr;
}

QString SiteLine(int position, const TypSite& site) {
    // Only the first licence is shown. The count and the list are both tested, since indexing an
    // empty list on the word of the count alone would fail.
    const QString licence = site.licensesCnt < 1 || site.licenses.isEmpty() ? QStringLiteral("?????") : site.licenses[0];
    QString line = QLatin1String("Site #: ") % TreeColumns::TwoDigits(position) % Two % QLatin1String("Channels: ") %
                   TreeColumns::TwoDigits(site.freqsCnt) % Two % QLatin1String("Lat:") %
                   TreeColumns::NumberText(site.lat) % Two % QLatin1String("Lon:") % TreeColumns::NumberText(site.lon) %
                   Two % QLatin1String("FCC: ") % FrmImportRR::SpcStr(licence, 7);
    // Optional parts are appended behind the parts every site has, each bringing its own two
    // leading blanks, so leaving one out moves nothing before it.
    if (!site.siteNeighbors.isEmpty()) line += Two % QLatin1String("Nbrs:") % site.siteNeighbors;
    line += Two % QLatin1String("Desc:") % site.siteDescr;
    if (!site.siteNotes.isEmpty()) line += Two % QLatin1String("Note:") % site.siteNotes;
    if (site.HasZone)
        line += Two % QLatin1String("Zn:") % TreeColumns::NumberText(site.zoneNumber) % QLatin1String(" > ") % site.zoneDescr;
    if (site.splinter > 0) line += Two % QLatin1String("S+");
    if (site.rebanded > 0) line += Two % QLatin1String("R+");
    return line;
}

QString SiteFrequencyLine(const TypSiteFreq& f) {
    // The channel number is not padded: going from 9 to 10 moves the rest of the line one place to
    // the right.
    return QLatin1String("LCN: ") % TreeColumns::NumberText(f.lcn) % Two % QLatin1String("Frequency: ") %
           FrmImportRR::RSpcStr(ModMain::FreqToString(f.freq), 11) % Two % f.use;
}

QString TalkgroupLine(const TypTalkgroup& tg, bool typeI) {
    // Right-aligned in 5 places, with the tag centred in 12, so the brackets line up as long as
    // neither text exceeds its width.
    const QString id = typeI ? tg.tgSubfleet : TreeColumns::NumberText(tg.tgDec);
    return QLatin1String("ID: ") % FrmImportRR::RSpcStr(id, 5) % QLatin1String("  [") % ModRRSoap::CenterTag(tg.tgAlpha) %
           QLatin1String("]  ") % tg.tgDescr;
}

QString FleetMapText(const TypTrsDetails& d) {
    if (!d.HasFleetmap) return QStringLiteral(" - - - - - - - - ");
    QStringList blocks;
    // Padding to one character keeps the place of an empty block: "1", "" and "2" join as "1- -2".
    for (const QString* b : {&d.b0, &d.b1, &d.b2, &d.b3, &d.b4, &d.b5, &d.b6, &d.b7}) blocks << FrmImportRR::SpcStr(*b, 1);
    return blocks.join(u'-');
}

void BandPlanRows(QTreeWidget& list, const QList<TypBandplan>& plan, std::int16_t count) {
    for (int i = 0; i < count && i < plan.size(); ++i)
        new QTreeWidgetItem(&list, {plan[i].base, plan[i].offset, plan[i].spacing});
}

// Runs depth first and stops at the first mode that does not fit. `fetch` may fill the subcategory
// it is given but must not resize `cats` or a `subcats` list, because `cat` and `sub` are
// references into them that are used after the call.
bool Categories(AnswerTree& tree, QList<TypCat>& cats, std::int16_t catsCnt, const std::function<void(TypSubcat&)>& fetch,
                const QString& where) {
    for (int i = 0; i < catsCnt && i < cats.size(); ++i) {
        TypCat& cat = cats[i];
        const QString catKey = numbered(QStringLiteral("c"), i + 1);
        const int catNode = tree.Add(0, catKey, cat.cName, i);
        for (int j = 0; j < cat.subcatsCnt && j < cat.subcats.size(); ++j) {
            TypSubcat& sub = cat.subcats[j];
            const QString subKey = numbered(catKey % u's', j + 1);
            const int subNode = tree.Add(catNode, subKey, sub.scName, j);
            if (fetch) {
                // Hands over the nodes built so far, so the view has this subcategory's node
                // before its fetch starts.
                tree.Show();
                fetch(sub);
            }
            const QString freqPrefix = subKey % u'd';
            for (int k = 0; k < sub.freqsCnt && k < sub.freqs.size(); ++k) {
                const TypFreq& f = sub.freqs[k];
                const std::optional<QString> mode = ModeName(f.mode);
                // A mode such as "40000" exceeds 32767 and ends the whole build, not just this
                // line. Nodes already added stay and are shown; later ones are never added.
                if (!mode) {
                    ModMain::Report_Error(where, 5, {ErrNo::Overflow, QStringLiteral("Overflow")});
                    tree.Show();
                    return false;
                }
                tree.Add(subNode, numbered(freqPrefix, k + 1), FrequencyLine(f, *mode), k);
            }
        }
    }
    tree.Show();
    return true;
}

int Trunked(AnswerTree& tree, const QList<TypSite>& sites, std::int16_t sitesCnt, QList<TypTgCat>& cats,
            std::int16_t catsCnt, bool typeI, const std::function<void(int)>& fetch) {
    // The roots have fixed keys, so talkgroup keys start with "c2" even when there are no sites,
    // and the number after "c" tells the two halves apart.
    if (sitesCnt >= 1) {
        const int root = tree.Add(0, QStringLiteral("c1"), QLatin1String("Sites: ") % TreeColumns::NumberText(sitesCnt));
        for (int i = 0; i < sitesCnt && i < sites.size(); ++i) {
            const TypSite& site = sites[i];
            const QString siteKey = numbered(QStringLiteral("c1s"), i + 1);
            const int siteNode = tree.Add(root, siteKey, SiteLine(i + 1, site), i);
            const QString freqPrefix = siteKey % u'd';
            for (int j = 0; j < site.freqsCnt && j < site.freqs.size(); ++j)
                tree.Add(siteNode, numbered(freqPrefix, j + 1), SiteFrequencyLine(site.freqs[j]), j);
        }
    }
    int total = 0;
    if (catsCnt >= 1) {
        // The title starts at 0 and is rewritten after the loop, since the fetches may still
        // change how many talkgroups there are.
        const int root = tree.Add(0, QStringLiteral("c2"), QStringLiteral("TalkGroups: 0"));
        for (int k = 0; k < catsCnt && k < cats.size(); ++k) {
            const QString catKey = numbered(QStringLiteral("c2s"), k + 1);
            const int catNode = tree.Add(root, catKey, cats[k].tgCname, k);
            if (fetch) {
                tree.Show();
                fetch(k);
            }
            // Taken only after the fetch, which gets just the index and may replace the record or
            // its list. It must not shorten `cats`, whose size was checked before the call.
            TypTgCat& cat = cats[k];
            const QString tgPrefix = catKey % u'd';
            int shown = 0;
            for (int t = 0; t < cat.tgsCnt && t < cat.tgs.size(); ++t) {
                // Counted before the category test. Of five talkgroups with the second and fourth
                // belonging elsewhere, the total grows by 5, the keys end in d1, d2, d3 and the
                // records are 0, 2, 4: keys have no gaps, records keep the list position.
                ++total;
                TypTalkgroup& tg = cat.tgs[t];
                // Listed under another category: not shown here.
                if (tg.tgCid != cat.tgCid) continue;
                // Written into the record itself, so later readers of the table also find the
                // placeholder.
                if (tg.tgAlpha.isEmpty()) tg.tgAlpha = QStringLiteral("-Notknown-");
                tree.Add(catNode, numbered(tgPrefix, ++shown), TalkgroupLine(tg, typeI), t);
            }
        }
        tree.SetText(root, QLatin1String("TalkGroups: ") % TreeColumns::NumberText(total));
    }
    tree.Show();
    return total;
}

}  // namespace TreeBuilders
