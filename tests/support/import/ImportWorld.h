#pragma once
// A small, coherent world of the frequency-database service for the import
// window's tests, served by the fake service:
//
//   United States (1): Ohio (39) with the counties Franklin (2100:
//     conventional categories, a trunked system, an agency), Knox (2101: two
//     trunked systems only) and Adams (2102: nothing); District of
//     Columbia (11): no counties, a trunked system and an agency.
//   Canada (2): Ontario (100), no counties, a trunked system and an agency
//     for the import into the bank (ImportWorldImport.h).
//   A third country without states.
//   Zip codes 43215 (Columbus, Franklin) and 20001 (Washington, a county
//   the state does not list); every other zip code is unknown.
//   The account broadcasts two audio feeds, one with a password.
//
// What the answer trees show: ImportWorldTrees.h; what the searches find:
// ImportWorldSearches.h. Some names hold markup ("<b>", "<img src=x>",
// "&amp;"), which must show literally.

#include <QString>

namespace TestSupport {

class FakeService;

namespace ImportWorld {

constexpr const char* User = "scanner.fan";
constexpr const char* Password = "s3cr<e>t&pw";
constexpr const char* Expiry = "2030-12-31";

constexpr int UnitedStates = 1, Canada = 2, NoStates = 3;
constexpr int Ohio = 39, Columbia = 11, Ontario = 100;
constexpr int Franklin = 2100, Knox = 2101, Adams = 2102;
// Trunked systems: Ohio's, Franklin's, Columbia's, and Knox's two: one of
// flavor "Type I" and one whose flavor the table lacks.
constexpr int OhioSystem = 1001, FranklinSystem = 1002, ColumbiaSystem = 1003, KnoxTypeI = 1004, KnoxOddFlavor = 1005;
constexpr int OhioPatrol = 501, OhioTurnpike = 502, ColumbiaFire = 503, FranklinPolice = 601;

const QString KnownZip = QStringLiteral("43215");
const QString ZipOutsideCounties = QStringLiteral("20001");
const QString UnknownZip = QStringLiteral("99999");

const QString NoStatesName = QStringLiteral("Land of <b>Bold</b> &amp; Co");
const QString KnoxName = QStringLiteral("Knox <b>Bold</b>");
const QString AdamsName = QStringLiteral("Adams &amp; Co");
const QString TurnpikeName = QStringLiteral("<img src=x> Turnpike");
const QString FranklinPoliceName = QStringLiteral("Columbus <b>Police</b>");
const QString ColumbiaSystemName = QStringLiteral("DC Metro &amp; Transit");

// The account's two audio feeds, in the answer's order: the first with a
// password, the second without one.
constexpr int FireFeed = 7701, PoliceFeed = 7702;
constexpr const char* FireFeedDescr = "Franklin <b>Fire</b> & EMS";
constexpr const char* FeedPassword = "f33d<pw>&1";

// Sets the description (version "latest") and every answer of the world.
void Install(FakeService& service);
// The feeds' answer (ImportWorldFeeds.cpp).
void InstallFeeds(FakeService& service);

}  // namespace ImportWorld

}  // namespace TestSupport
