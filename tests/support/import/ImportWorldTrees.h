#pragma once
// What the import world shows in its answer trees (installed by
// ImportWorld::Install):
//
//   Franklin's conventional categories: "Columbus" with "Fire" (3
//     frequencies) and "Police <b>" (2), "Franklin County" with "EMS" (1)
//     and "Empty" (none). Their modes are "1", "2", "0", "", "x" and "3"
//     (the table has FM and AM); their tones "CSQ", "NA", "csq" and real
//     ones; one frequency lies outside the scanner's range.
//   The agency "Columbus <b>Police</b>": "Police" with "Dispatch" (2) and
//     "Tactical" (1).
//   "Columbus TRS" (Motorola Type II): 10 sites; site 1 with every optional
//     piece and a band plan of its own, site 2 without licences and with an
//     empty band plan, site 3 plain, sites 4 to 10 with one frequency each;
//     a system band plan and system id; talkgroup categories "Police" (4
//     talkgroups, one of them listed for "Fire"), "Fire" (2) and one
//     without a name (1).
//   "DC Metro &amp; Transit": 2 sites without band plans, a system band
//     plan of 2 entries, no talkgroups. "MARCS-IP": 1 site, no band plans,
//     no talkgroups.
//   "Knox Type I": a fleet map with an empty block, no sites, one category
//     of subfleet talkgroups. "Knox Odd": a fleet map of eight one-letter
//     blocks, nothing else.

#include <QByteArray>
#include <QList>
#include <QString>

namespace TestSupport {

class FakeService;

namespace ImportWorld {

// Subcategory and talkgroup-category ids, for answers a test replaces.
constexpr int FireSubcat = 71, PoliceSubcat = 72, EmsSubcat = 81, EmptySubcat = 82;
constexpr int DispatchSubcat = 91, TacticalSubcat = 92;
constexpr int PoliceGroups = 11, FireGroups = 12, AllGroups = 13, FleetGroups = 21;

// A frequency of a subcategory (megahertz as the service writes it), and a
// subcategory's answer made of such frequencies, for tests that replace one.
struct Freq {
    const char* out;
    const char* mode;
    const char* klass;
    const char* tone;
    const char* callsign;
    QString descr;
};
void SetSubcatFreqs(FakeService& service, int scid, const QList<Freq>& list);

// The "cats" members of Franklin's county answer and of an agency's.
QByteArray FranklinCats();
QByteArray AgencyCats(int aid);

// Every answer above but the county's and the agencies' own.
void InstallTrees(FakeService& service);

}  // namespace ImportWorld

}  // namespace TestSupport
