// The verification window: its controls, the list, the description box
// and its keys, "Update", "Finish" and the putting back of "Abort".
#include "import/FrmVerifyRRChan.h"

#include "core/Descriptions.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "import/ImportToBank.h"
#include "import/VerifyChanModel.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "widgets/KeyFilter.h"
#include "widgets/ListUtils.h"
#include "widgets/Placed.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

// What the box takes of a typed character: the blank, "!", "#" to "+" and
// "-" to "~"; never '"', ",", a control character or a code above 126.
bool typable(QChar c) {
    const char16_t u = c.unicode();
    return u == 32 || u == 33 || (u >= 35 && u <= 43) || (u >= 45 && u <= 126);
}

// Drops the refused characters one by one instead of rejecting the whole text: 'a,b"c' comes out
// as "abc".
QString typedText(const QString& text) {
    QString out;
    for (QChar c : text)
        if (typable(c)) out += c;
    return out;
}

// Lets Abort tell a slot that still holds what the import or "Update" left there from one changed
// elsewhere. A difference in any compared field counts as a change.
bool sameChannel(const ChnlRec& a, const ChnlRec& b) {
    return a.Freq == b.Freq && a.Desc == b.Desc && a.Delay == b.Delay && a.LockOut == b.LockOut &&
           a.Priority == b.Priority && a.Imported == b.Imported && a.Mode == b.Mode && a.AmFm == b.AmFm;
}

// The three buttons share one row and size; only the left edge differs. Auto-default is off, so
// that Enter in the description box presses none of them.
QPushButton* button(QWidget& parent, const char* name, const char* caption, int left) {
    auto* b = Placed(new QPushButton(QLatin1String(caption), &parent), QLatin1String(name), left, 4275, 1215, 375);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

FrmVerifyRRChan::FrmVerifyRRChan(int prof, int bank, const BankRec& before, MainRedraw& main, QWidget* parent)
    : FormBase(DesignSize::VerifyRR, 150, nullptr, parent), m_prof(prof), m_bank(bank), m_main(main), m_before(before) {
    setObjectName(QStringLiteral("FrmVerifyRRChan"));
    setWindowTitle(QStringLiteral("Verify Channel Info"));
    setFont(Fonts::SansSerif(8.25));
    // The slots as the import wrote them, copied before anything here can edit them. Abort
    // compares against this copy, not against m_before.
    m_left = Bank().Chnls;

    auto* frame = Placed(new ClassicFrame(QStringLiteral("Channels"), this), QStringLiteral("ChannelsFrame"), 120, 60, 8955,
                         3555);
    m_model = new VerifyChanModel(Bank(), this);
    m_chanLV = Placed(new QTreeView(frame), QStringLiteral("ChanLV"), 120, 255, 8715, 3180);
    m_chanLV->setFont(Fonts::Tahoma(8.25));
    m_chanLV->setModel(m_model);
    ListUtils::SetupReportView(*m_chanLV, VerifyChanModel::ColumnWidths());
    m_chanLV->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* label = Placed(new QLabel(QStringLiteral("Channel Desc:"), this), QStringLiteral("ChanDescLbl"), 120, 3795, 1560, 255);
    label->setFont(Fonts::Fixed(8.25));
    m_chanDescTxt = Placed(new QLineEdit(this), QStringLiteral("ChanDescTxt"), 1680, 3750, 7395, 315);
    m_chanDescTxt->setFont(Fonts::Fixed(8.25));
    label->setBuddy(m_chanDescTxt);
    m_updateDescBtn = button(*this, "UpdateDescBtn", "Update", 5040);
    m_finishBtn = button(*this, "FinishBtn", "Finish", 6450);
    m_abortBtn = button(*this, "AbortBtn", "Abort", 7860);
    // Form_Load comes last: it uses the model, the box and the buttons made above.
    ConnectControls();
    Form_Load();
}

FrmVerifyRRChan::~FrmVerifyRRChan() = default;

void FrmVerifyRRChan::ConnectControls() {
    // Typed characters by the table; moving, selecting and the clipboard's
    // keys pass, as in the main window's editors. Enter does nothing.
    KeyFilter::Install(*m_chanDescTxt, {KeyFilter::Backspace | KeyFilter::Delete | KeyFilter::Left | KeyFilter::Right |
                                            KeyFilter::HomeEnd | KeyFilter::SelectAll | KeyFilter::Clipboard,
                                        typedText,
                                        {}});
    // The view counts rows from 0, the bank's slots from 1: a click on the top row edits slot 1.
    connect(m_chanLV, &QTreeView::clicked, this, [this](const QModelIndex& at) { ChanLV_ItemClick(at.row() + 1); });
    connect(m_chanDescTxt, &QLineEdit::textChanged, this, [this] { ChanDescTxt_Change(); });
    connect(m_updateDescBtn, &QPushButton::clicked, this, [this] { UpdateDescBtn_Click(); });
    connect(m_finishBtn, &QPushButton::clicked, this, [this] { FinishBtn_Click(); });
    // Only closes: m_finished is still false then, so Form_Unload does the putting back, just as
    // for the close box.
    connect(m_abortBtn, &QPushButton::clicked, this, [this] { Unload(); });
}

// Looked up anew at each call from the two fixed indexes. It is the live record in ProfData, so a
// write through it takes effect at once, before "Finish".
BankRec& FrmVerifyRRChan::Bank() const { return ProfData[std::size_t(m_prof)].Banks[std::size_t(m_bank)]; }

int FrmVerifyRRChan::Rows() const { return m_model->rowCount(); }

// The box stays disabled until a row is clicked. VerifyChannels must follow FillChannels, since it
// goes through the model's rows, and its ShowRow then replaces the request for row 1.
void FrmVerifyRRChan::Form_Load() {
    Place();
    m_chanDescTxt->setEnabled(false);
    m_updateDescBtn->setEnabled(false);
    FillChannels();
    m_finishBtn->setEnabled(VerifyChannels());
}

// The count is clamped before use: 25 shows 20 rows, a negative count none. Making row 1 current
// does not emit clicked, so the description box is not filled by it.
void FrmVerifyRRChan::FillChannels() {
    // Only slots 1 to 20 are the bank's.
    m_model->ShowSlots(std::clamp<int>(Bank().ChnlCount, 0, ChnlsPerBank));
    if (Rows() < 1) return;
    m_chanLV->setCurrentIndex(m_model->index(0, 0));
    ShowRow(1);
}

bool FrmVerifyRRChan::VerifyChannels() {
    // A description of 60 characters passes, one of 61 stops the loop at its row. An empty list
    // gives true, which leaves "Finish" enabled.
    for (int slot = 1; slot <= Rows(); ++slot)
        if (Bank().Chnls[std::size_t(slot)].Desc.size() > MaxDescLength) {
            ShowRow(slot);
            return false;
        }
    return true;
}

// Scrolls at once and, while the window is hidden, also notes the row for showEvent. Of several
// calls before the first show, the last one wins.
void FrmVerifyRRChan::ShowRow(int row) {
    m_chanLV->scrollTo(m_model->index(row - 1, 0));
    // Before the window first shows, the list does not know its height yet.
    if (!isVisible()) m_rowToShow = row;
}

void FrmVerifyRRChan::showEvent(QShowEvent* event) {
    FormBase::showEvent(event);
    if (m_rowToShow > 0) m_chanLV->scrollTo(m_model->index(m_rowToShow - 1, 0));
    // Cleared, so that a later show does not move the list again.
    m_rowToShow = 0;
}

void FrmVerifyRRChan::ChanLV_ItemClick(int row) {
    if (row < 1 || row > Rows()) return;
    // Filling the box is no edit: "Update" stays as it is.
    m_chanDescTxt->setEnabled(false);
    // setText emits textChanged before it returns, and ChanDescTxt_Change ignores it only because
    // the box is disabled. Text typed for another row and not stored with "Update" is replaced
    // here.
    m_chanDescTxt->setText(Bank().Chnls[std::size_t(row)].Desc);
    m_editRow = row;
    m_chanDescTxt->setEnabled(true);
    // Must follow the enabling: a disabled widget cannot take the focus.
    m_chanDescTxt->setFocus(Qt::MouseFocusReason);
}

// The box's enabled state doubles as the mark of a user's edit; code that fills the box disables
// it first.
void FrmVerifyRRChan::ChanDescTxt_Change() {
    if (m_chanDescTxt->isEnabled()) m_updateDescBtn->setEnabled(true);
}

void FrmVerifyRRChan::UpdateDescBtn_Click() {
    // m_editRow is 0 until a row has been clicked, and the row count can shrink when FillChannels
    // runs again.
    if (m_editRow < 1 || m_editRow > Rows())
        return ModMain::Report_Error(QStringLiteral("FrmVerifyRRChan -> UpdateDescBtn"), 1,
                                     {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
    // A pasted comma or line break would split the stored line.
    ChnlRec& c = Bank().Chnls[std::size_t(m_editRow)];
    c.Desc = RecordEdits::CleanDesc(m_chanDescTxt->text());
    // Kept in step with the edit. Otherwise Abort would take the slot for one changed elsewhere
    // and leave the new description in place.
    m_left[std::size_t(m_editRow)] = c;
    m_model->SlotChanged(m_editRow);
    // Disabled first, so that writing back the cleaned text does not enable "Update" again. The
    // next edit needs a click on a row.
    m_chanDescTxt->setEnabled(false);
    m_chanDescTxt->setText(c.Desc);
    m_updateDescBtn->setEnabled(false);
    // Also scrolls to the first description that is still too long, if there is one.
    m_finishBtn->setEnabled(VerifyChannels());
    Redraw();
}

void FrmVerifyRRChan::FinishBtn_Click() {
    Bank().Changed = true;
    ProfData[std::size_t(m_prof)].Changed = true;
    ProfData[0].Changed = true;
    // Set before Unload, because Form_Unload reads it to decide whether the bank is put back.
    m_finished = true;
    Unload();
}

void FrmVerifyRRChan::Form_Unload() {
    if (!m_finished) Abort();
    // After Abort, so that the main window's list shows the values put back.
    Redraw();
}

void FrmVerifyRRChan::Abort() {
    BankRec& bank = Bank();
    bank.ImportName = m_before.ImportName;
    bank.ChnlCount = m_before.ChnlCount;
    // A slot edited, loaded or moved meanwhile keeps what it holds now.
    for (int slot = 1; slot <= ChnlsPerBank; ++slot) {
        ChnlRec& c = bank.Chnls[std::size_t(slot)];
        // Say the import left "Fire" in slot 3 and "Update" made it "Fire Disp": m_left holds
        // "Fire Disp" too, so the slot goes back to m_before. Had the main window changed it
        // since, the two would differ and the slot would stay.
        if (sameChannel(c, m_left[std::size_t(slot)])) c = m_before.Chnls[std::size_t(slot)];
    }
}

void FrmVerifyRRChan::Redraw() { ImportToBank::Redraw(m_main, m_prof, m_bank); }
