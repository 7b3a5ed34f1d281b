#pragma once
// The lines and nodes of the cascade's answer trees, built from the answer
// tables as read: a county's or an agency's categories with their
// subcategories and frequencies, and a trunked system's sites with their
// frequencies and its talkgroup categories with their talkgroups. The
// builders call `fetch` just before the list of a subcategory or category
// is shown (the window fetches it there; the benchmark passes none), and
// hand the nodes to the view before each fetch and at the end.
//
// Each node's record is its position in its list: a site's in the sites, a
// talkgroup's in its category's `tgs` (which may skip talkgroups of
// another category), and so on.

#include "core/ServiceRecords.h"
#include "core/TrunkRecords.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class AnswerTree;
class QTreeWidget;

namespace TreeBuilders {

// The mode table's name for a frequency's mode text: the first mode's for a
// number without an entry, "" when the table is empty; none when the
// number does not fit 16 bits.
std::optional<QString> ModeName(const QString& mode);

QString FrequencyLine(const TypFreq& f, const QString& modeName);
// `position` counts the sites from 1.
QString SiteLine(int position, const TypSite& site);
QString SiteFrequencyLine(const TypSiteFreq& f);
// Its id is the subfleet in a Type I system, the decimal number otherwise.
QString TalkgroupLine(const TypTalkgroup& tg, bool typeI);
// The eight blocks joined by "-", or " - - - - - - - - " without a fleet map.
QString FleetMapText(const TypTrsDetails& details);

// Categories, subcategories and their frequencies. `fetch` fills a
// subcategory's frequencies. False when a mode stopped the build (reported
// at `where`).
bool Categories(AnswerTree& tree, QList<TypCat>& cats, std::int16_t catsCnt, const std::function<void(TypSubcat&)>& fetch,
                const QString& where);

// "c1" with the sites and their frequencies, then "c2" with the talkgroup
// categories and their talkgroups; `fetch(k)` reads category k's. An empty
// alpha tag of a talkgroup shown becomes "-Notknown-" in its record. The
// talkgroups of every category counted, shown or not.
int Trunked(AnswerTree& tree, const QList<TypSite>& sites, std::int16_t sitesCnt, QList<TypTgCat>& cats,
            std::int16_t catsCnt, bool typeI, const std::function<void(int)>& fetch);

// Appends a band plan's entries to the band-plan list: base, offset, step.
void BandPlanRows(QTreeWidget& list, const QList<TypBandplan>& plan, std::int16_t count);

}  // namespace TreeBuilders
