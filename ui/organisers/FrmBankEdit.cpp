/*
 * Shows a profile's banks as a list whose order can be changed without touching the profile. The
 * model holds the working order as slot numbers; a drop or a sort computes a new order, hands it
 * to the model and offers Save. Saving copies the bank records to their new slots, fills the list
 * again from the profile and reports the change through OrganiserParts::Stored.
 */
#include "ui/organisers/FrmBankEdit.h"

#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "widgets/Hourglass.h"
#include "ui/organisers/DropPayload.h"
#include "ui/organisers/OrganiserListModel.h"
#include "ui/organisers/OrganiserParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

FrmBankEdit::FrmBankEdit(ProfRec& prof, MainRedraw& main, QWidget* parent)
    : FormBase(Design, 120, nullptr, parent), m_prof(prof), m_main(main) {
    setObjectName(QStringLiteral("FrmBankEdit"));
    setWindowTitle(QStringLiteral("Organize Banks"));
    setFont(Fonts::SansSerif(8.25));  // the classic controls' default

    m_model = new BankOrderModel(this);
    // The first handler, the accept test, is left empty; a drop that does not work out is turned
    // away in SrcBanks_OLEDragDrop.
    m_model->setDropHandler({{}, [this](const QList<int>& dragged, int target) { SrcBanks_OLEDragDrop(dragged, target); }});

    m_srcFrame = new ClassicFrame(QStringLiteral("Banks"), this);
    m_srcFrame->setObjectName(QStringLiteral("SrcFrame"));
    m_srcBanks = OrganiserParts::MakeList(*m_srcFrame, "SrcBanks", *m_model, {600, 2400}, true);
    auto* frameLayout = new QVBoxLayout(m_srcFrame);
    frameLayout->addWidget(m_srcBanks);

    m_sortBtn = OrganiserParts::MakeButton(*this, "SrcSortByDescBtn", QStringLiteral("Sort by Description"));
    m_saveBtn = OrganiserParts::MakeButton(*this, "SaveBtn", QStringLiteral("Save"));
    connect(m_sortBtn, &QPushButton::clicked, this, &FrmBankEdit::SrcSortByDescBtn_Click);
    connect(m_saveBtn, &QPushButton::clicked, this, &FrmBankEdit::SaveBtn_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sortBtn);
    buttons->addStretch();
    buttons->addWidget(m_saveBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_srcFrame);
    layout->addLayout(buttons);

    // The list must be filled before its height is worked out: sizeHintForRow gives -1 for a row
    // that does not exist.
    FillLvBanks();
    m_saveBtn->setEnabled(false);
    // All ten slots in sight.
    const int rows = m_srcBanks->sizeHintForRow(0) * NumBanks;
    m_srcBanks->setMinimumHeight(rows + m_srcBanks->header()->sizeHint().height() + 2 * m_srcBanks->frameWidth());
    Place();
}

FrmBankEdit::~FrmBankEdit() = default;

QString FrmBankEdit::Names(int slot) const { return m_model->Names(slot); }

void FrmBankEdit::FillLvBanks() { m_model->ShowProfile(&m_prof); }

void FrmBankEdit::OrderChanged(int scrollRow) {
    m_changed = true;
    OrganiserParts::Deselect(*m_srcBanks, scrollRow);
    m_saveBtn->setEnabled(true);
}

// Arrange speaks of positions in the list as shown, while the model's order holds slots, so each
// position is translated through SlotAt. Dragging row 3 onto row 1 gives positions 3, 1, 2, 4 and
// so on; if row 3 shows slot 7 after an earlier move, the new order starts with 7.
void FrmBankEdit::SrcBanks_OLEDragDrop(const QList<int>& dragged, int target) {
    const QList<int> positions = DropPayload::Arrange(NumBanks, dragged, target);
    // An empty result means the positions were not valid, and the order stays as it is.
    if (positions.size() != NumBanks) return;
    QList<int> work;
    for (int p : positions) work.append(m_model->SlotAt(p));
    m_model->setOrder(work);
    // Positions count from 1 and list rows from 0.
    OrderChanged(dragged.back() - 1);
}

void FrmBankEdit::SrcSortByDescBtn_Click() {
    QList<int> work;
    for (int p = 1; p <= NumBanks; ++p) work.append(m_model->SlotAt(p));
    // Names are looked up by slot in the profile, which does not change before Save, so sorting
    // after earlier drops still finds the right name.
    OrganiserParts::SortByKey(work.begin(), work.end(),
                              [this](int slot) { return m_prof.Banks[std::size_t(slot)].BankName; });
    m_model->setOrder(work);
    OrderChanged(0);
}

void FrmBankEdit::SaveBtn_Click() {
    if (!m_changed) return;
    const Hourglass hourglass;
    m_saveBtn->setEnabled(false);
    // The records move as they are, by slot: names may repeat, and banks
    // keep the edits not yet in their files.
    const auto before = m_prof.Banks;
    bool moved = false;
    for (int i = 1; i <= NumBanks; ++i) {
        const int from = m_model->SlotAt(i);
        // A bank that stays where it is keeps its own Changed flag.
        if (from == i) continue;
        // Reads from the copy because slots overwrite each other: with banks 1 and 2 swapped, slot
        // 1 is overwritten first, and slot 2 could no longer get the old bank 1 from the profile.
        m_prof.Banks[std::size_t(i)] = before[std::size_t(from)];
        m_prof.Banks[std::size_t(i)].Changed = true;
        moved = true;
    }
    FillLvBanks();
    // An order that was changed and then put back moves nothing, so nothing is reported as stored.
    if (moved) OrganiserParts::Stored(m_prof, m_main);
}
