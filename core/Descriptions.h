#pragma once
// The one rule for a channel's or search range's description as it is
// stored, whoever writes it: the list editors, the CSV import, the web
// import and its verification.

#include <QString>

namespace RecordEdits {

// "," becomes "-" (a comma would split the stored line) and control
// characters (CR, LF, tab, ...) become blanks.
QString CleanDesc(const QString& text);

}  // namespace RecordEdits
