/*
 * Moves channels within a bank and between two banks, shown in a source and a destination pane.
 * Each pane edits its own copy of a bank, and drops and sorts build a new copy that Refresh puts
 * in place; the profile changes in SaveCurrent alone. When both panes show the same bank their
 * copies are kept equal, so either one can be saved. A move between banks changes both copies and
 * ties them through m_tied until they are saved or dropped. Choosing another bank in a pane with
 * changes asks first what to do with them.
 */
#include "ui/organisers/FrmChnlEdit.h"

#include "core/Defaults.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "ui/organisers/DropPayload.h"
#include "ui/organisers/OrganiserListModel.h"
#include "ui/organisers/OrganiserParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// What a slot that a move empties holds: the cleared entry of the clear
// commands, so that no channel stands in two places.
ChnlRec clearedChannel() {
    ChnlRec c;
    ModPro83::ParseChannelLine(c, DefChans[0], 0);
    return c;
}

// Returns the array by value: a caller that takes constData() from the result may use that pointer
// until the end of the same statement, no longer.
QByteArray named(const char* prefix, const char* role) { return QByteArray(prefix) + role; }

}  // namespace

FrmChnlEdit::FrmChnlEdit(ProfRec& prof, MainRedraw& main, QWidget* parent)
    : FormBase(Design, 120, nullptr, parent), m_prof(prof), m_main(main) {
    setObjectName(QStringLiteral("FrmChnlEdit"));
    setWindowTitle(QStringLiteral("Organize Channels"));
    setFont(Fonts::SansSerif(8.25));  // the classic controls' default

    auto* panes = new QHBoxLayout;
    panes->addWidget(BuildPane(m_src, "Src", QStringLiteral("Source"), true));
    panes->addWidget(BuildPane(m_dest, "Dest", QStringLiteral("Destination"), false));
    // The destination has an accept test because a block from another bank may not fit; the
    // source, where a drop merely reorders, has none.
    m_dest.model->setDropHandler({[this](const QList<int>& dragged, int target) { return DestAccepts(dragged, target); },
                                  [this](const QList<int>& dragged, int target) { DestChannels_OLEDragDrop(dragged, target); }});
    m_src.model->setDropHandler({{}, [this](const QList<int>& dragged, int target) { SrcChannels_OLEDragDrop(dragged, target); }});

    m_label = new QLabel(QStringLiteral("To Move Channels from one Bank to another,  Click Selected Channels in Source "
                                        "Bank, Hold && Drag to Source/Destination Bank"),
                         this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);
    m_label->setBuddy(m_src.list);  // so that "&&" shows as one "&"
    m_saveBtn = OrganiserParts::MakeButton(*this, "SaveBtn", QStringLiteral("Save"));
    connect(m_saveBtn, &QPushButton::clicked, this, &FrmChnlEdit::SaveCurrent);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_label, 1);
    bottom->addWidget(m_saveBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(bottom);

    for (Pane* pane : {&m_src, &m_dest}) {
        const QSignalBlocker quiet(pane->tabs);
        while (pane->tabs->count() > 0) pane->tabs->removeTab(0);
        // Tab 0 is bank 1, which is why BankSelTab adds 1 to the tab index.
        for (int b = 1; b <= NumBanks; ++b) pane->tabs->addTab(m_prof.Banks[std::size_t(b)].BankName);
        pane->tabs->setCurrentIndex(0);
    }
    // Bank numbers start at 1, so 0 stands for no bank yet. The first BankSelTab call therefore
    // does not take the other pane for one that shows the same bank.
    m_src.idx = m_dest.idx = 0;
    BankSelTab(m_src);
    BankSelTab(m_dest);
    // Connected after both panes have their first bank, so filling the tab bars above does not run
    // BankSelTab early. The captured pointers name members of this window.
    for (Pane* pane : {&m_src, &m_dest})
        connect(pane->tabs, &QTabBar::currentChanged, this, [this, pane] { BankSelTab(*pane); });
    Place();
}

FrmChnlEdit::~FrmChnlEdit() = default;

QWidget* FrmChnlEdit::BuildPane(Pane& pane, const char* prefix, const QString& caption, bool source) {
    auto* frame = new ClassicFrame(caption, this);
    frame->setObjectName(QLatin1String(named(prefix, "Frame")));
    pane.tabs = new QTabBar(frame);
    pane.tabs->setObjectName(QLatin1String(named(prefix, "BankSelTab")));
    pane.tabs->setFocusPolicy(Qt::StrongFocus);
    pane.tabs->setExpanding(false);
    pane.tabs->setUsesScrollButtons(true);
    // Ten tabs scroll within the pane's width rather than widen the window.
    pane.tabs->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pane.model = new ChannelOrderModel(this);
    pane.list = OrganiserParts::MakeList(*frame, named(prefix, "Channels").constData(), *pane.model, {450, 1185, 2400}, source);
    pane.byFreq = OrganiserParts::MakeButton(*frame, named(prefix, "SortByFreqBtn").constData(), QStringLiteral("Sort by Frequency"));
    pane.byDesc = OrganiserParts::MakeButton(*frame, named(prefix, "SortByDescBtn").constData(), QStringLiteral("Sort by Description"));
    // Capturing the reference binds the lambda to the m_src or m_dest member the caller passed, so
    // it stays valid after this method has returned.
    connect(pane.byFreq, &QPushButton::clicked, this, [this, &pane] { SortChannels(pane, true); });
    connect(pane.byDesc, &QPushButton::clicked, this, [this, &pane] { SortChannels(pane, false); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pane.byFreq);
    buttons->addWidget(pane.byDesc);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->addWidget(pane.tabs);
    layout->addWidget(pane.list, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    return frame;
}

// Brings the bank of the chosen tab into a pane. By the time it runs the tab bar has already moved
// on, while pane.idx still names the bank shown before; the question about unsaved changes depends
// on that difference.
void FrmChnlEdit::BankSelTab(Pane& pane) {
    Pane& other = &pane == &m_src ? m_dest : m_src;
    const int chosen = pane.tabs->currentIndex() + 1;
    // A tab bar without a current tab gives -1, so 0 here, which is no bank.
    if (chosen < 1 || chosen > NumBanks) return;
    if (pane.changed) {
        const MsgResult answer = Platform::messages().MsgBox(QStringLiteral("Do You Want to Save the Current Bank First?"),
                                                             MsgButtons::YesNoCancel, MsgIcon::Critical,
                                                             QStringLiteral("Bank NOT Saved!"));
        // Saving and dropping both work on the bank in pane.idx, so they must come before it is
        // set to the new one; otherwise the old bank's channels would be stored in the newly
        // chosen slot.
        if (answer == MsgResult::Yes) {
            SaveCurrent();
        } else if (answer == MsgResult::No) {
            DropChanges(pane);
        } else {
            // The previous bank stays, with its changes.
            const QSignalBlocker quiet(pane.tabs);
            // With signals on, going back to the old tab would call this method again and ask the
            // same question a second time.
            pane.tabs->setCurrentIndex(pane.idx - 1);
            return;
        }
    }
    pane.idx = chosen;
    if (chosen == other.idx && other.changed) {
        // One bank, one working copy: the other pane's changes show here too.
        pane.bank = other.bank;
        // Marked as changed although nothing was edited in this pane, so that leaving the bank
        // here asks as well.
        pane.changed = true;
    } else {
        pane.bank = m_prof.Banks[std::size_t(chosen)];
        pane.changed = false;
    }
    // Drags start in the source list, so both models get the channel numbers of the source bank:
    // the destination has to recognise numbers that are not its own. A new bank in the destination
    // pane leaves them as they are.
    if (&pane == &m_src)
        for (Pane* p : {&m_src, &m_dest}) p->model->setDragNumbers(ChannelNumber(chosen, 1), ChannelNumber(chosen, ChnlsPerBank));
    Fill(pane);
    UpdateButtons();
}

void FrmChnlEdit::SaveCurrent() {
    const bool same = m_src.idx == m_dest.idx;
    bool stored = false;
    for (Pane* pane : {&m_src, &m_dest}) {
        if (!pane->changed) continue;
        BankRec& bank = m_prof.Banks[std::size_t(pane->idx)];
        // Copies the channels alone; the name and the other fields of the bank stay as the profile
        // has them.
        bank.Chnls = pane->bank.Chnls;
        bank.Changed = true;
        pane->changed = false;
        stored = true;
        // Both panes hold the same bank here, so one store is enough. The other pane takes over
        // the copy and its flag is cleared before the loop ends, or it would still count as
        // unsaved.
        if (same) {
            Pane& other = pane == &m_src ? m_dest : m_src;
            other.bank = pane->bank;
            other.changed = false;
            Fill(other);
            break;
        }
    }
    m_tied = false;
    UpdateButtons();
    // Reported once after the loop, also when two banks were stored, and not at all when neither
    // pane had changes.
    if (stored) OrganiserParts::Stored(m_prof, m_main);
}

void FrmChnlEdit::DropChanges(Pane& pane) {
    // Clearing the flag is enough for a pane by itself, since BankSelTab loads a bank into it
    // right afterwards.
    if (!Linked()) {
        pane.changed = false;
        return;
    }
    // Linked panes go back together. After a move from bank 1 to bank 2, undoing the source alone
    // would leave the moved channels in both banks, and undoing the destination alone would lose
    // them.
    for (Pane* p : {&m_src, &m_dest}) {
        p->bank = m_prof.Banks[std::size_t(p->idx)];
        p->changed = false;
        Fill(*p);
    }
    m_tied = false;
    UpdateButtons();
}

void FrmChnlEdit::SrcChannels_OLEDragDrop(const QList<int>& dragged, int target) {
    const QList<int> order = DropPayload::Arrange(ChnlsPerBank, dragged, target);
    // Arrange returns an empty list for positions it refuses, and then nothing changes.
    if (order.size() == ChnlsPerBank) ReArrangeSrc(order);
}

void FrmChnlEdit::DestChannels_OLEDragDrop(const QList<int>& dragged, int target) {
    // With the same bank in both panes a drop on the right is a plain reordering, so no slot is
    // emptied.
    if (m_dest.idx == m_src.idx) return SrcChannels_OLEDragDrop(dragged, target);
    ArrangeDestination(dragged, target);
}

// The last row of the block has to lie within the bank: three channels dropped on 18 fill 18 to 20
// and fit, on 19 they would need 21 and are refused. Within one bank no extra room is needed.
bool FrmChnlEdit::DestAccepts(const QList<int>& dragged, int target) const {
    // A block moved into another bank must fit from the target on.
    return m_dest.idx == m_src.idx || target + int(dragged.size()) - 1 <= ChnlsPerBank;
}

void FrmChnlEdit::ReArrangeSrc(const QList<int>& order) {
    BankRec tmp = m_src.bank;
    // order[k] is the old position of the channel that goes to k + 1. Reading from the pane and
    // writing to the copy keeps a channel from being overwritten before it has been moved.
    for (int k = 0; k < ChnlsPerBank; ++k) tmp.Chnls[std::size_t(k + 1)] = m_src.bank.Chnls[std::size_t(order[k])];
    Refresh(m_src, tmp);
}

// Inserts the dragged channels into the other bank and takes them out of the source. With 2 and 5
// dropped on 4, the destination gets them at 4 and 5, its old 4 to 18 move to 6 to 20, and its old
// 19 and 20 drop out. DestAccepts has made sure that the block itself fits.
void FrmChnlEdit::ArrangeDestination(const QList<int>& dragged, int target) {
    const int count = int(dragged.size());
    BankRec tmpDest = m_dest.bank;
    for (int i = 0; i < count; ++i)
        tmpDest.Chnls[std::size_t(target + i)] = m_src.bank.Chnls[std::size_t(dragged[i])];
    // The destination's own channels follow the block; what no longer fits
    // before position 21 leaves the bank.
    for (int p = target; p + count <= ChnlsPerBank; ++p)
        tmpDest.Chnls[std::size_t(p + count)] = m_dest.bank.Chnls[std::size_t(p)];

    // The channels that stay close up in their old order, and the slots left over at the end are
    // cleared; after two were dragged out, 19 and 20 are.
    BankRec tmpSrc = m_src.bank;
    int to = 1;
    for (int p = 1; p <= ChnlsPerBank; ++p)
        if (!dragged.contains(p)) tmpSrc.Chnls[std::size_t(to++)] = m_src.bank.Chnls[std::size_t(p)];
    const ChnlRec cleared = clearedChannel();
    for (; to <= ChnlsPerBank; ++to) tmpSrc.Chnls[std::size_t(to)] = cleared;

    m_tied = true;
    // Both new banks are complete before either pane is replaced, because each is built from the
    // panes' old contents.
    Refresh(m_src, tmpSrc);
    Refresh(m_dest, tmpDest);
}

void FrmChnlEdit::SortChannels(Pane& pane, bool byFrequency) {
    BankRec tmp = pane.bank;
    // Channel positions start at 1, so entry 0 is left out of the sort; including it would shift
    // the channels.
    auto first = tmp.Chnls.begin() + 1;
    if (byFrequency) OrganiserParts::SortByKey(first, tmp.Chnls.end(), [](const ChnlRec& c) { return c.Freq; });
    else OrganiserParts::SortByKey(first, tmp.Chnls.end(), [](const ChnlRec& c) { return c.Desc; });
    Refresh(pane, tmp);
}

// Makes `tmp` the working copy of the pane and of the other pane too if that shows the same bank.
// Callers pass a separate record, not one of the panes' own, and do not set the changed flags
// themselves.
void FrmChnlEdit::Refresh(Pane& pane, const BankRec& tmp) {
    for (Pane* p : {&m_src, &m_dest}) {
        if (p != &pane && p->idx != pane.idx) continue;
        p->bank = tmp;
        p->changed = true;
        Fill(*p);
    }
    UpdateButtons();
}

void FrmChnlEdit::Fill(Pane& pane) {
    // The model is given the address of the pane's copy, which is a member of the window and keeps
    // its place when a new bank is assigned to it.
    pane.model->ShowBank(&pane.bank, pane.idx);
    OrganiserParts::Deselect(*pane.list, 0);
}

void FrmChnlEdit::UpdateButtons() {
    m_saveBtn->setEnabled(m_src.changed || m_dest.changed);
    // With one bank in both panes the source's sort buttons serve for both lists, so the
    // destination's are greyed.
    const bool other = m_dest.idx != m_src.idx;
    m_dest.byFreq->setEnabled(other);
    m_dest.byDesc->setEnabled(other);
}
