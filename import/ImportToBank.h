#pragma once
// What an Import button moves into a bank, on the records: the ticked
// search hits, tag hits, category frequencies or site channels, collected
// in their tables' order, then written from slot 1 of the bank.
//
//     ImportToBank::Import import = ImportToBank::Categories(RRCountyInfo.cats, RRCountyInfo.catsCnt, name);
//     if (import.HasChannels()) ImportToBank::Apply(bank, import, clearRest);

#include "core/Records.h"
#include "core/ServiceRecords.h"
#include "core/TrunkRecords.h"

#include <QList>
#include <QString>

#include <cstdint>

class MainRedraw;

namespace ImportToBank {

// RR_AddChannel's arguments for one ticked frequency; hertz.
struct FreqAdd {
    QString desc;
    double freqIn = 0;
    double freqOut = 0;
    QString mode;  // the mode table's name
    QString tone;
};

struct Import {
    QString importName;
    // The hits' imports mark the bank changed at once; the others leave it
    // to the verification's Finish.
    bool marksBank = false;
    QList<FreqAdd> freqs;           // appended by RR_AddChannel
    QList<TypSiteFreq> siteFreqs;   // appended by RR_AddSiteChannel
    bool HasChannels() const { return !freqs.isEmpty() || !siteFreqs.isEmpty(); }
};

// The ticked hits of a frequency search and of a tag search (megahertz):
// "alpha-descr", under "SearchFreqs" and "TagFreqs".
Import SearchHits(const QList<TypSearchFreq>& hits, std::int16_t count);
Import TagHits(const QList<TypFreq>& hits, std::int16_t count);
// The ticked frequencies (hertz) of categories: "category-subcategory-descr".
Import Categories(const QList<TypCat>& cats, std::int16_t catsCnt, const QString& importName);
// The ticked channels of the sites.
Import Sites(const QList<TypSite>& sites, std::int16_t sitesCnt, const QString& importName);
// Some talkgroup is ticked.
bool AnyTalkgroup(const QList<TypTgCat>& cats, std::int16_t catsCnt);

// Writes `import` into `bank`: its name; with channels, ChnlCount 0 and
// each appended in turn (past slot 20 reported and left out), then, with
// `clearRest`, the cleared entry in every slot after the last appended.
void Apply(BankRec& bank, const Import& import, bool clearRest);

// The cleared entry of the clear commands.
ChnlRec ClearedChannel();

// Redraws the main window's list of bank `bank` of profile `prof` when the
// main window shows that bank; never another one, which would show it
// under the wrong tab.
void Redraw(MainRedraw& main, int prof, int bank);

}  // namespace ImportToBank
