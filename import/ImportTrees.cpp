// The answer trees of the cascade: a county's conventional frequencies, an
// agency's, and a trunked system's details and its sites and talkgroups.
// Their lines are not built yet: each builder empties the tree and names
// the tree it stands for.
#include "import/FrmImportRR.h"

#include "widgets/Hourglass.h"

#include <QTreeWidget>

void FrmImportRR::RRImpShwCnv() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("StateConv"));
}

void FrmImportRR::RRImpShwAgn() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("CountyAgency"));
}

void FrmImportRR::RRImpShwTrsDet() {
    const Hourglass wait;
    m_lv1->clear();
}

void FrmImportRR::RRImpShwTrs() {
    const Hourglass wait;
    ClearTree();
    SetTv1Tag(QStringLiteral("CountyTrs"));
}
