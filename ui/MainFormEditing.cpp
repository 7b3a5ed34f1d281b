// In-place editing of the channel and search lists: the double-click finds
// the cell, opens an editor over it or flips a flag; the editors commit
// into the records through the list models, with their change marks.
#include "ui/MainForm.h"

#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "ui/AllChannelsView.h"
#include "ui/ChannelTableModel.h"
#include "ui/ScanBanksView.h"
#include "ui/SearchTableModel.h"
#include "widgets/InPlaceEditor.h"
#include "widgets/ListUtils.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTreeView>

#include <cmath>

namespace {

// Tells which list an editor's text belongs to: 1 to 10 is a channel bank, and the handlers below
// treat any other value, such as 11 for the search tab, as the search list.
bool scanBank() { return CurBank >= 1 && CurBank <= NumBanks; }
bool validProfile() { return CurProf >= 0 && CurProf < MaxProfiles; }
// Indexes without a check, so callers test validProfile() first.
ProfRec& currentProfile() { return ProfData[std::size_t(CurProf)]; }
ErrInfo outOfRange() { return {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }

}  // namespace

// The filters go on the viewports because that is where an item view gets its mouse events.
// Tracking makes moves arrive with no button pressed, which keeps MouseX and MouseY current.
void MainForm::ConnectEditing() {
    for (QTreeView* list : {m_scanBanks->ChnlsLv, m_scanBanks->SearchLV, m_allChannels->ChanLV}) {
        list->viewport()->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
    for (QLabel* label : {m_scanBanks->Label[0], m_scanBanks->Label[1], m_profLabel}) label->installEventFilter(this);
    m_scanBanks->BankTab->installEventFilter(this);

    InPlaceEditor* freq = m_scanBanks->FreqTxt;
    InPlaceEditor* desc = m_scanBanks->DescTxt;
    connect(freq, &InPlaceEditor::Committed, this, &MainForm::FreqTxt_LostFocus);
    connect(desc, &InPlaceEditor::Committed, this, &MainForm::DescTxt_LostFocus);
    // Neither value can be emptied through the editors.
    freq->setRefill([this]() -> QString {
        if (!validProfile()) return {};
        // ProfData counts from 0, but Banks, Chnls and Srchs are indexed from 1, so CurBank,
        // CurRow and CurSrchRow go in unchanged. They are read when the refill runs, not when it
        // is set.
        if (scanBank()) return ModMain::FreqToString(currentProfile().Banks[std::size_t(CurBank)].Chnls[std::size_t(CurRow)].Freq);
        const SrchRec& r = currentProfile().Srchs[std::size_t(CurSrchRow)];
        if (CurSrchCol == 1) return ModMain::FreqToString(r.LowFreq);
        if (CurSrchCol == 2) return ModMain::FreqToString(r.HighFreq);
        return {};
    });
    desc->setRefill([this]() -> QString {
        if (!validProfile()) return {};
        if (scanBank()) return currentProfile().Banks[std::size_t(CurBank)].Chnls[std::size_t(CurRow)].Desc;
        return currentProfile().Srchs[std::size_t(CurSrchRow)].SrchDesc;
    });
    // Every change of the description box marks the profile, the filling
    // on opening included.
    connect(desc, &QLineEdit::textChanged, this, [] {
        if (validProfile()) currentProfile().Changed = true;
    });
}

// Has to run before CurProf, CurBank or the current row changes: the commit handlers write to
// whatever those name at that moment, not to the cell that was opened.
void MainForm::CommitEditors() {
    m_scanBanks->FreqTxt->Commit();
    m_scanBanks->DescTxt->Commit();
    CommitNameBoxes();
}

void MainForm::AttachEditors(QTreeView& list) {
    m_scanBanks->FreqTxt->Attach(list);
    m_scanBanks->DescTxt->Attach(list);
}

namespace {
// The point of the hit test: the last mouse position (twips) in pixels.
QPoint hitPoint(float x, float y) {
    // At 15 twips a pixel, 100 pixels arrive as 1500 and come back as 100. The integer division
    // drops part pixels: 100.5 gives 1507.5, rounded to 1508, and again 100.
    return {int(std::lround(x)) / TwipsPerPixel, int(std::lround(y)) / TwipsPerPixel};
}
}  // namespace

// Goes through MouseX and MouseY, so the stored position matches the click even without a move
// before it. The editors are attached on a miss too; callers must test for a negative row before
// using it.
int MainForm::HitCell(QTreeView& list, const QPoint& at, int& column) {
    MouseX = float(at.x() * TwipsPerPixel);
    MouseY = float(at.y() * TwipsPerPixel);
    int row = -1;
    ModMain::LV_SubItemHitTest(&list, hitPoint(MouseX, MouseY), row, column);
    AttachEditors(list);
    return row;
}

void MainForm::ChnlsLv_DblClick(const QPoint& at) {
    int column = -1;
    const int row = HitCell(*m_scanBanks->ChnlsLv, at, column);
    if (row < 0) return;
    // Checked before any indexing, since CurProf and CurBank are globals that are used directly as
    // array indexes below.
    if (!validProfile() || !scanBank())
        return ModMain::Report_Error(QStringLiteral("MainForm -> ChnlsLv_DblClick"), 3, outOfRange());
    // View rows count from 0 and slots from 1: the top row is slot 1. The commit relies on this
    // value, not on the selection.
    CurRow = row + 1;
    // The model has to show this bank before index() and setData() are used, as both work on the
    // banks it was last given.
    m_bankModel->ShowBanks(&currentProfile(), CurBank, 1);
    const ChnlRec& c = currentProfile().Banks[std::size_t(CurBank)].Chnls[std::size_t(CurRow)];
    switch (column) {
    case ChannelTableModel::ColFreq: m_scanBanks->FreqTxt->Open(row, column, ModMain::FreqToString(c.Freq)); break;
    case ChannelTableModel::ColDesc: m_scanBanks->DescTxt->Open(row, column, c.Desc); break;
    case ChannelTableModel::ColDelay:
    case ChannelTableModel::ColPriority:
    case ChannelTableModel::ColLockOut: {
        const QModelIndex cell = m_bankModel->index(row, column);
        // Flips the flag by its shown text: a cell that reads as true is set to false, and any
        // other text sets it to true.
        m_bankModel->setData(cell, cell.data().toString() != ModMain::BoolToString(true));
        break;
    }
    // The channel number column has no editor, so a double-click there only moves CurRow.
    default: break;
    }
}

void MainForm::SearchLV_DblClick(const QPoint& at) {
    int column = -1;
    const int row = HitCell(*m_scanBanks->SearchLV, at, column);
    if (row < 0) return;
    if (!validProfile()) return ModMain::Report_Error(QStringLiteral("MainForm -> SearchLV_DblClick"), 3, outOfRange());
    CurSrchRow = row + 1;
    const SrchRec& r = currentProfile().Srchs[std::size_t(CurSrchRow)];
    switch (column) {
    case SearchTableModel::ColLow:
    case SearchTableModel::ColHigh:
        // One box serves both limits, so the column is kept for the commit and the refill: 1 is
        // the low frequency, 2 the high.
        CurSrchCol = column;
        m_scanBanks->FreqTxt->Open(row, column, ModMain::FreqToString(column == 1 ? r.LowFreq : r.HighFreq));
        break;
    case SearchTableModel::ColDesc: m_scanBanks->DescTxt->Open(row, column, r.SrchDesc); break;
    default: break;
    }
}

// Writes to the cell noted at the double-click, through the model, which takes the text as typed.
// The bank is shown again first, in case the model was pointed elsewhere since.
void MainForm::FreqTxt_LostFocus(const QString& text) {
    if (!validProfile()) return ModMain::Report_Error(QStringLiteral("MainForm -> FreqTxt_LostFocus"), 3, outOfRange());
    if (scanBank()) {
        m_bankModel->ShowBanks(&currentProfile(), CurBank, 1);
        m_bankModel->setData(m_bankModel->index(CurRow - 1, ChannelTableModel::ColFreq), text);
    } else if (CurSrchCol == 1 || CurSrchCol == 2) {
        m_searchModel->setData(m_searchModel->index(CurSrchRow - 1, CurSrchCol), text);
    }
    // Set whatever setData returned, so the profile counts as changed after each commit that gets
    // this far.
    currentProfile().Changed = true;
}

// Follows the same path as the frequency but sets no mark itself: the textChanged connection in
// ConnectEditing has marked the profile while the box was filled or typed in.
void MainForm::DescTxt_LostFocus(const QString& text) {
    if (!validProfile()) return ModMain::Report_Error(QStringLiteral("MainForm -> DescTxt_LostFocus"), 2, outOfRange());
    if (scanBank()) {
        m_bankModel->ShowBanks(&currentProfile(), CurBank, 1);
        m_bankModel->setData(m_bankModel->index(CurRow - 1, ChannelTableModel::ColDesc), text);
    } else {
        m_searchModel->setData(m_searchModel->index(CurSrchRow - 1, SearchTableModel::ColDesc), text);
    }
}

// Returning true ends the event here; false lets the watched widget handle it as well. The bank
// tab is dealt with first, then the name labels, then the three lists.
bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_scanBanks->BankTab) {
        if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_V && (key->modifiers() & Qt::ControlModifier)) {
                // 22 is the control character of Ctrl+V: V is 86, less 64. The key press is used
                // up, so the tab bar does not see it.
                BankTab_KeyPress(22);
                return true;
            }
        }
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        const int label = watched == m_scanBanks->Label[0] ? 0 : watched == m_scanBanks->Label[1] ? 1
                                                             : watched == m_profLabel            ? 2
                                                                                                 : -1;
        if (label >= 0) {
            Label_DblClick(label);
            return true;
        }
    }
    struct ListOf {
        QTreeView* list;
        const char* tag;
    };
    for (const ListOf& l : {ListOf{m_scanBanks->ChnlsLv, "Chnls"}, ListOf{m_scanBanks->SearchLV, "Srch"},
                            ListOf{m_allChannels->ChanLV, "Chan"}}) {
        if (watched != l.list->viewport()) continue;
        // Lets the other viewport events, such as paints, pass. Only the four mouse types get
        // further, which is what makes the cast to QMouseEvent valid.
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseMove:
            // The all-channels list has no in-place editing, so its moves leave the stored
            // position alone.
            if (l.list != m_allChannels->ChanLV) {
                MouseX = float(mouse->position().x() * TwipsPerPixel);
                MouseY = float(mouse->position().y() * TwipsPerPixel);
            }
            break;
        case QEvent::MouseButtonPress:
            // The button as the classic events number it: 1 left, 2 right, 4 middle.
            l.list->setProperty("Tag", QString::number(mouse->button() == Qt::RightButton    ? 2
                                                       : mouse->button() == Qt::MiddleButton ? 4
                                                                                             : 1));
            break;
        case QEvent::MouseButtonRelease:
            // The menu needs the right button for both press and release, with the release over a
            // row; the press left "2" in the list's Tag. On empty space nothing opens.
            if (mouse->button() == Qt::RightButton && l.list->property("Tag").toString() == u"2" &&
                l.list->indexAt(mouse->position().toPoint()).isValid())
                ShowPopUp(*l.list, QLatin1String(l.tag), mouse->globalPosition().toPoint());
            break;
        case QEvent::MouseButtonDblClick:
            // Double-clicks with other buttons, and those on the all-channels list, go on to the
            // view itself.
            if (mouse->button() != Qt::LeftButton) break;
            if (l.list == m_scanBanks->ChnlsLv) ChnlsLv_DblClick(mouse->position().toPoint());
            else if (l.list == m_scanBanks->SearchLV) SearchLV_DblClick(mouse->position().toPoint());
            else break;
            // Used up here, so the view's own double-click handling does not run on top of the
            // editor just opened.
            return true;
        default: break;
        }
        // Moves, presses and releases still reach the view, which needs them for its selection.
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}
