// Collecting the ticked records of an import and writing them into a bank.
#include "import/ImportToBank.h"

#include "core/Defaults.h"
#include "core/Globals.h"
#include "import/RRAddChannel.h"
#include "widgets/MainRedraw.h"

namespace ImportToBank {

namespace {

// The filled slots of a table with the count beside it.
template <typename T, typename Each>
void forFilled(const QList<T>& table, std::int16_t count, Each each) {
    // The loop ends at the smaller of count and table size, so a count larger than the list never
    // indexes past its end, and a count of zero or less visits nothing, even when the table holds
    // a placeholder entry.
    for (int i = 0; i < count && i < table.size(); ++i) each(table[i]);
}

// Each part is trimmed, but an empty one still gets its dash: " Fire " and "" give "Fire-".
QString joined(std::initializer_list<QString> parts) {
    QStringList trimmed;
    for (const QString& p : parts) trimmed << p.trimmed();
    return trimmed.join(u'-');
}

// Serves both hit types through the field names they share. Their megahertz and mode numbers are
// converted here, because RR_AddChannel stores hertz and picks the modulation by mode name.
template <typename Hit>
Import hits(const QList<Hit>& table, std::int16_t count, const char* name) {
    Import import{QLatin1String(name), true, {}, {}};
    forFilled(table, count, [&](const Hit& h) {
        if (h.Selected)
            import.freqs.append({joined({h.alpha, h.descr}), ModRRSoap::HitFreqToHz(h.in), ModRRSoap::HitFreqToHz(h.out),
                                 ModRRSoap::ImportModeName(h.mode), h.tone});
    });
    return import;
}

}  // namespace

Import SearchHits(const QList<TypSearchFreq>& table, std::int16_t count) { return hits(table, count, "SearchFreqs"); }

Import TagHits(const QList<TypFreq>& table, std::int16_t count) { return hits(table, count, "TagFreqs"); }

Import Categories(const QList<TypCat>& cats, std::int16_t catsCnt, const QString& importName) {
    Import import{importName, false, {}, {}};
    forFilled(cats, catsCnt, [&](const TypCat& cat) {
        forFilled(cat.subcats, cat.subcatsCnt, [&](const TypSubcat& sub) {
            // Only the frequency's own mark decides; the marks on its category and subcategory are
            // not consulted. These records already hold hertz, so the values go in unconverted.
            forFilled(sub.freqs, sub.freqsCnt, [&](const TypFreq& f) {
                if (f.Selected)
                    import.freqs.append({joined({cat.cName, sub.scName, f.descr}), f.in, f.out,
                                         ModRRSoap::ImportModeName(f.mode), f.tone});
            });
        });
    });
    return import;
}

Import Sites(const QList<TypSite>& sites, std::int16_t sitesCnt, const QString& importName) {
    Import import{importName, false, {}, {}};
    forFilled(sites, sitesCnt, [&](const TypSite& site) {
        forFilled(site.freqs, site.freqsCnt, [&](const TypSiteFreq& f) {
            if (f.Selected) import.siteFreqs.append(f);
        });
    });
    return import;
}

bool AnyTalkgroup(const QList<TypTgCat>& cats, std::int16_t catsCnt) {
    bool any = false;
    forFilled(cats, catsCnt, [&](const TypTgCat& cat) {
        forFilled(cat.tgs, cat.tgsCnt, [&](const TypTalkgroup& tg) { any = any || tg.Selected; });
    });
    return any;
}

ChnlRec ClearedChannel() {
    ChnlRec c;
    ModPro83::ParseChannelLine(c, DefChans[0], 0);
    return c;
}

void Apply(BankRec& bank, const Import& import, bool clearRest) {
    bank.ImportName = import.importName;
    if (import.marksBank) bank.Changed = true;
    // An import without channels ends here, before ChnlCount is reset, so the bank takes the new
    // name and keeps its channels.
    if (!import.HasChannels()) return;
    bank.ChnlCount = 0;
    // The results are not looked at: with 22 frequencies the first 20 are stored and the last two
    // are each reported by RR_AddChannel.
    for (const FreqAdd& f : import.freqs) ModRRSoap::RR_AddChannel(bank, f.desc, f.freqIn, f.freqOut, f.mode, f.tone);
    for (const TypSiteFreq& f : import.siteFreqs) ModRRSoap::RR_AddSiteChannel(bank, f.lcn, f.freq, f.use);
    if (!clearRest) return;
    // After 3 appended channels this clears slots 4 to 20; after 20 it does nothing. ChnlCount
    // itself stays at the number appended.
    for (int slot = bank.ChnlCount + 1; slot <= ChnlsPerBank; ++slot) bank.Chnls[std::size_t(slot)] = ClearedChannel();
}

void Redraw(MainRedraw& main, int prof, int bank) {
    if (CurProf == prof && CurBank == bank) main.RefreshBank(CurBank);
}

}  // namespace ImportToBank
