#pragma once
// What the import world answers to the advanced search (installed by
// ImportWorld::Install):
//
//   Metro areas "Columbus" (1) and "Cincinnati <b>Tri</b>-State" (2); tags
//     "Law Dispatch" (1), "Fire Dispatch" (2) and "EMS & <b>Rescue</b>" (3).
//   Frequency hits: Ohio's three (24.5 MHz with an empty mode and no tags,
//     154.43 MHz with three tags, 460.125 MHz with a mode the table lacks),
//     Franklin's one, Columbus metro's one, and one for the metro
//     area 0 (none chosen); none anywhere else.
//   Tag hits of Franklin for tag 3: three of the same kind; of the agency
//     "Columbus <b>Police</b>" for any tag: one; none anywhere else.
//   Call signs near any point: two within ranges 1 and 2, none within 3.
//   Licences: "KQA123" with two frequencies and one location, "WQX4567"
//     without frequencies or locations; no other call sign is known.
//   System id "1A2B": two systems; no other system id is known.

#include <QList>
#include <QString>

namespace TestSupport {

class FakeService;

namespace ImportWorld {

constexpr int ColumbusMetro = 1, CincinnatiMetro = 2;
const QString CincinnatiName = QStringLiteral("Cincinnati <b>Tri</b>-State");
constexpr int LawTag = 1, FireTag = 2, EmsTag = 3;
const QString EmsTagName = QStringLiteral("EMS & <b>Rescue</b>");
// The range within which no call sign is near.
constexpr int EmptyRange = 3;
const QString FullLicence = QStringLiteral("KQA123");
const QString BareLicence = QStringLiteral("WQX4567");
const QString KnownSysid = QStringLiteral("1A2B");

// A hit of a frequency or tag search (megahertz as the service writes
// them), and the answers made of such hits, for tests that replace one: a
// frequency search's for the area `param` = `id`, a tag search's for
// `param` = `value`.
struct Hit {
    const char* out;
    const char* mode;
    const char* klass;
    const char* tone;
    const char* callsign;
    const char* alpha;
    QString descr;
    QList<int> tagIds;
};
void SetFreqHits(FakeService& service, const char* operation, const char* param, int id, const QList<Hit>& hits);
void SetTagHits(FakeService& service, const char* operation, const char* param, const QString& value, const QList<Hit>& hits);

void InstallSearches(FakeService& service);

}  // namespace ImportWorld

}  // namespace TestSupport
