#pragma once
// The CSV import on the records, without widgets: the defaults of the
// fields, frequency fields, and channels and search ranges written from the
// chosen columns of the data lines.

#include "core/Records.h"

#include <QList>
#include <QStringList>

namespace CsvImport {

// The fields in chooser order: description, frequency, delay, lock-out,
// priority; and description, lower and upper frequency.
QStringList BankDefaults();
QStringList SearchDefaults();

// A frequency field in hertz, held to the scanner's range: a field with a
// point is megahertz, one without is hertz (an empty one is 25 MHz).
double FieldFreq(QStringView field);

// The value of each chooser for one line: the field of its column (from 1),
// or its default for 0.
QStringList Values(const QStringList& fields, const QList<int>& chosen, const QStringList& defaults);

// Channels 1, 2, ... of `bank` from one list of bank values each; the
// channels after them keep their contents. Marks the bank and the profile
// when any is written.
void WriteChannels(ProfRec& prof, int bank, const QList<QStringList>& values);
// Search ranges 1, 2, ... from one list of search values each. Marks the
// profile.
void WriteSearches(ProfRec& prof, const QList<QStringList>& values);

}  // namespace CsvImport
