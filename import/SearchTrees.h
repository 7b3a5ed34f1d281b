#pragma once
// The lines of the search-result trees: frequency and tag hits, the call
// signs near a point, one licence with its frequencies and locations, and
// the systems of a system id; and the rounded number texts they show.

#include "core/ServiceRecords.h"
#include "core/TrunkRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

class AnswerTree;

namespace SearchTrees {

// A root "c1" with `title` and under it node "c1s" + n for entry n - 1 of
// the first `count`, each keeping its entry's position; then shown.
void HitTree(AnswerTree& tree, const QString& title, const QList<TypSearchFreq>& hits, int count);
void HitTree(AnswerTree& tree, const QString& title, const QList<TypFreq>& hits, int count);
void CallSignTree(AnswerTree& tree, const QList<TypFccProx>& near, int count);

// `value` rounded to `decimals` places, a half to the even neighbour, as
// its shortest decimal text reads ("2.0005" to 3 places is 2.000).
double Rounded(double value, int decimals);
// The same written with exactly `decimals` places and at least one digit
// before the system's decimal separator: "0.000000", "40.500000".
QString Fixed(double value, int decimals);

// The mode column of a hit: " -- " for an empty mode or one the mode table
// has no entry for, else the mode's name filled out to 4 characters.
QString ModePart(const QString& mode);
// The frequency column: megahertz written as hertz are, "000.000000"
// outside the scanner's range, right-aligned in 11 characters.
QString FrequencyColumn(double megahertz);

QString SearchFreqLine(const TypSearchFreq& hit);
QString TagFreqLine(const TypFreq& hit);
QString ProxLine(const TypFccProx& near);
QString LicenceLine(const TypFccCallsign& licence);
QString LicenceFreqLine(const TypFccFreq& f);
QString LicenceLocationLine(const TypFccLocation& l);
// Name, type, voice, flavor, city and date of a system, in that order.
QStringList SystemLines(const TypTrsSystem& system);

}  // namespace SearchTrees
