#pragma once
// Design sizes (twips) of the windows that keep a saved position. The
// settings loader bounds saved positions with them and the windows take
// their initial size from them.

#include "core/Records.h"

namespace DesignSize {
constexpr FormSize MainForm{7545, 9405};
constexpr FormSize ComSet{3150, 2820};
constexpr FormSize ImportRR{7755, 11190};
constexpr FormSize VerifyRR{4890, 9210};
constexpr FormSize PrintPreview{7230, 12060};
constexpr FormSize SelCable{1980, 2790};
constexpr FormSize CsvImport{5040, 5580};
constexpr FormSize Feeds{3750, 7380};  // its position is kept for the run only
}  // namespace DesignSize
