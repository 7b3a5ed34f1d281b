// Ticks in the trees of search hits. No search trees are shown yet, so no
// tick is theirs: every node goes to the rules of the display type.
#include "import/FrmImportRR.h"

bool FrmImportRR::TV1_HitCheck(int, std::int16_t, std::int16_t) { return false; }
