#pragma once
// What the import world offers the import into the bank (installed by
// ImportWorld::Install), all in Ontario (Canada), a province without
// counties:
//
//   The agency "Ontario Fire" (504): category "Province" with the
//     subcategories "Channels" (25 frequencies, 151.0150 MHz upwards in
//     steps of 15 kHz, "Channel 01" to "Channel 25", mode FM; the 18th and
//     19th have descriptions that make their channels' 60 and 61
//     characters long) and "Odd": "Fire, Main" CR LF "B" tab "C" (AM), a
//     description of 300 characters (an empty mode), and one whose mode
//     lies beyond the mode table.
//   The trunked system "Ontario TRS" (1006): three sites of one channel
//     each, LCN 7 with the uses "d", "a" and "D", and a fourth with the
//     LCNs 3 to 6 (852.0125 MHz upwards in steps of 500 kHz) with those
//     uses and none; no talkgroups.

#include <QString>

namespace TestSupport {

class FakeService;

namespace ImportWorld {

constexpr int OntarioFire = 504, OntarioSystem = 1006;
constexpr int ChannelsSubcat = 94, OddSubcat = 95;
const QString OntarioFireName = QStringLiteral("Ontario Fire");
const QString OntarioSystemName = QStringLiteral("Ontario TRS");
// What the channels' descriptions start with.
const QString ChannelsPrefix = QStringLiteral("Province-Channels-");
const QString OddPrefix = QStringLiteral("Province-Odd-");
// The "Channels" frequencies whose channels' descriptions are 60 and 61
// characters long (counted from 1).
constexpr int Sixty = 18, SixtyOne = 19;
constexpr int ChannelsCount = 25;

// Ontario's answers.
void InstallImport(FakeService& service);

}  // namespace ImportWorld

}  // namespace TestSupport
