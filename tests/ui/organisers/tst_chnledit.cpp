// The channel organiser through the real program, offscreen: reorders and
// moves by drops (from the model, and the source list's own drags from the
// mouse), the refused drops, drags from other programs refused unread, the
// sorts, the Yes, No and Cancel of a tab change, the menu command, and what
// the close writes and the next run reads.

#include "OrganiserTesting.h"
#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "ui/ChannelTableModel.h"
#include "ui/organisers/FrmChnlEdit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>

using namespace OrganiserTesting;
using TestSupport::MainWindowRun;

namespace {

// "Chan #003" ... as the factory names them: the channels by their number.
QStringList factory(const QList<int>& numbers) {
    // Number 0 stands for an emptied channel, which shows "Edit-Me"; 3 gives "Chan #003".
    QStringList out;
    for (int n : numbers) out.append(n == 0 ? QStringLiteral("Edit-Me") : QStringLiteral("Chan #%1").arg(n, 3, 10, QLatin1Char('0')));
    return out;
}

// Both ends are included, so range(1, 20) is one full bank. A first number above the last gives an
// empty list.
QList<int> range(int first, int last) {
    QList<int> out;
    for (int n = first; n <= last; ++n) out.append(n);
    return out;
}

// Reads the stored or working record directly, slots 1 to ChnlsPerBank, so it can be compared with
// the texts of a pane.
QStringList descs(const BankRec& bank) {
    QStringList out;
    for (int s = 1; s <= ChnlsPerBank; ++s) out.append(bank.Chnls[std::size_t(s)].Desc);
    return out;
}

// The channel organiser on the current profile, with both panes' lists and tabs looked up by
// object name. Tests compare what the panes show with ProfData, which changes only through Save or
// a Yes to the question. It must end before the main window is restarted.
struct Window {
    explicit Window(MainForm& form) : w(ProfData[std::size_t(CurProf)], form, &form) {
        w.show();
        src = w.findChild<QTreeView*>(QStringLiteral("SrcChannels"));
        dest = w.findChild<QTreeView*>(QStringLiteral("DestChannels"));
        srcTabs = w.findChild<QTabBar*>(QStringLiteral("SrcBankSelTab"));
        destTabs = w.findChild<QTabBar*>(QStringLiteral("DestBankSelTab"));
        save = button("SaveBtn");
    }
    // The name must be the object name of a button in the organiser, since callers use the result
    // without a null check.
    QPushButton* button(const char* name) const { return w.findChild<QPushButton*>(QLatin1String(name)); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Column 2 holds the descriptions; column 0 has the channel numbers and column 1 the
    // frequencies.
    QStringList srcShown() const { return columnTexts(*src, 2); }
    QStringList destShown() const { return columnTexts(*dest, 2); }

    FrmChnlEdit w;
    QTreeView* src = nullptr;
    QTreeView* dest = nullptr;
    QTabBar* srcTabs = nullptr;
    QTabBar* destTabs = nullptr;
    QPushButton* save = nullptr;
};

}  // namespace

// Qt Test calls init and cleanup around every test function and data row, so a row starts with a
// fresh program and factory channels, whatever the row before it did.
class TestChnlEdit : public QObject {
    Q_OBJECT

private:
    // Owned by the test object: created in init and deleted in cleanup.
    MainWindowRun* m_run = nullptr;
    // Belongs to the run. A restart makes it stale, so tests that restart assign it again.
    MainForm* m_form = nullptr;

    // Bank 2 in the destination, sorted by frequency: its first channel,
    // made the highest, goes to the end. Returns what the pane shows.
    QStringList sortBankTwoInTheDestination(Window& win) {
        // Tab indexes count from 0 and bank numbers from 1, so index 1 is bank 2. The sort leaves
        // the bank changed but unsaved.
        TestSupport::pickTab(*win.destTabs, 1);
        win.click("DestSortByFreqBtn");
        return win.destShown();
    }

    // Moves channels 3 and 4 of bank 1 onto channel 22 of bank 2.
    void moveThreeAndFourOntoTwentyTwo(Window& win) {
        TestSupport::pickTab(*win.destTabs, 1);
        // Row 1 of bank 2 is channel 22. Channel numbers run through all banks and are not padded
        // in the payload, unlike the bank organiser's.
        QVERIFY(dropOnRow(*win.dest, QStringLiteral("ZNR,3,4"), 1));
    }

private slots:
    void init() {
        m_run = new MainWindowRun;
        m_form = m_run->start();
        QVERIFY(m_form);
        // Channel 21 the highest, so that a sort by frequency moves it.
        ProfData[0].Banks[2].Chnls[1].Freq = 900e6;
    }
    void cleanup() {
        // The main window goes with the run, so both pointers are cleared together.
        delete m_run;
        m_run = nullptr;
        m_form = nullptr;
    }

    void opensOnBankOneInBothPanes() {
        // The name is set before the organiser opens, so the tab text checked below must come from
        // the profile in memory.
        ProfData[0].Banks[4].BankName = QStringLiteral("Marine");
        Window win(*m_form);
        QCOMPARE(win.w.windowTitle(), QStringLiteral("Organize Channels"));
        QCOMPARE(win.srcTabs->count(), 10);
        QCOMPARE(win.destTabs->tabText(3), QStringLiteral("Marine"));
        QCOMPARE(win.srcTabs->currentIndex(), 0);
        QCOMPARE(win.destTabs->currentIndex(), 0);
        QStringList numbers;
        for (int n : range(1, 20)) numbers.append(QString::number(n));
        QCOMPARE(columnTexts(*win.src, 0), numbers);
        QCOMPARE(columnTexts(*win.src, 1).constFirst(), QStringLiteral("40.500000"));
        QCOMPARE(win.srcShown(), factory(range(1, 20)));
        QCOMPARE(win.w.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("To Move Channels from one Bank to another,  Click Selected Channels in Source Bank, "
                                "Hold && Drag to Source/Destination Bank"));
        QVERIFY(!win.save->isEnabled());
        // Both panes show bank 1, and then only the source pane offers its sorts.
        QVERIFY(!win.button("DestSortByFreqBtn")->isEnabled());
        QVERIFY(!win.button("DestSortByDescBtn")->isEnabled());
        QVERIFY(win.button("SrcSortByFreqBtn")->isEnabled());
        TestSupport::pickTab(*win.destTabs, 4);
        QVERIFY(win.button("DestSortByFreqBtn")->isEnabled());
        QCOMPARE(win.dest->header()->sectionSize(1), 1185 / TwipsPerPixel);  // the design widths
        // Tab 4 is bank 5, whose first channel is (5 - 1) * 20 + 1 = 81.
        QCOMPARE(columnTexts(*win.dest, 0).constFirst(), QStringLiteral("81"));
    }

    void reorderInsideBankThree() {
        Window win(*m_form);
        TestSupport::pickTab(*win.srcTabs, 2);
        QCOMPARE(columnTexts(*win.src, 0).constFirst(), QStringLiteral("41"));
        // Bank 3 holds channels 41 to 60, so row 1 is channel 42. Channels 45 and 47 are not
        // neighbours but land as one block before it.
        QVERIFY(dropOnRow(*win.src, QStringLiteral("ZNR,45,47"), 1));
        const QStringList expected = factory(QList<int>{41, 45, 47, 42, 43, 44, 46} + range(48, 60));
        QCOMPARE(win.srcShown(), expected);
        QCOMPARE(columnTexts(*win.src, 0).constFirst(), QStringLiteral("41"));  // the rows keep their numbers
        QVERIFY(win.w.SrcChanged());
        QVERIFY(win.save->isEnabled());
        // The drop changed the organiser's working copy; the profile still has the old order.
        QCOMPARE(descs(ProfData[0].Banks[3]), factory(range(41, 60)));  // stored only by Save

        win.click("SaveBtn");
        QCOMPARE(descs(ProfData[0].Banks[3]), expected);
        QVERIFY(ProfData[0].Banks[3].Changed);
        QVERIFY(ProfData[0].Changed);
        QVERIFY(!win.w.SrcChanged());
        QVERIFY(!win.save->isEnabled());
    }

    // The moved channels leave the source; what the move pushes out of the
    // destination leaves the bank; nothing stands twice.
    void moveBetweenBanks() {
        // Two channels come in at row 1, so 22 to 38 shift down by two and 39 and 40 fall off the
        // end: 1 + 2 + 17 = 20.
        const QStringList dest = factory(QList<int>{21, 3, 4} + range(22, 38));
        // The gap left by 3 and 4 closes, and two emptied channels fill the bank up at its end.
        const QStringList src = factory(QList<int>{1, 2} + range(5, 20) + QList<int>{0, 0});
        {
            Window win(*m_form);
            moveThreeAndFourOntoTwentyTwo(win);
            QCOMPARE(win.destShown(), dest);
            QCOMPARE(win.srcShown(), src);
            // An emptied channel has no frequency and is locked out, so it is more than a renamed
            // record.
            QCOMPARE(win.w.SrcBank().Chnls[20].Freq, 0.0);
            QVERIFY(win.w.SrcBank().Chnls[20].LockOut);
            // One move changes both working copies, so both panes count as changed.
            QVERIFY(win.w.SrcChanged() && win.w.DestChanged());

            win.click("SaveBtn");
            QCOMPARE(descs(ProfData[0].Banks[1]), src);
            QCOMPARE(descs(ProfData[0].Banks[2]), dest);
            QCOMPARE(ProfData[0].Banks[2].Chnls[2].Freq, 121500000.0);  // channel 3's own frequency moved with it
            QVERIFY(ProfData[0].Banks[1].Changed && ProfData[0].Banks[2].Changed && ProfData[0].Changed);
            QVERIFY(!win.save->isEnabled());
        }
        // The organiser's block has ended, and the restart checks that both banks were written and
        // are read back alike.
        m_form = m_run->restart();
        QVERIFY(m_form);
        QCOMPARE(descs(ProfData[0].Banks[1]), src);
        QCOMPARE(descs(ProfData[0].Banks[2]), dest);
        QVERIFY(m_run->messages.errorDialogs().isEmpty());
    }

    void blockThatDoesNotFitIsRefused() {
        Window win(*m_form);
        TestSupport::pickTab(*win.destTabs, 1);
        // Row 18 is slot 19, so three channels would need slots 19 to 21 of a bank that has 20.
        // The whole block is refused, not cut short.
        QVERIFY(!dropOnRow(*win.dest, QStringLiteral("ZNR,1,2,3"), 18));
        // The same block dragged with the mouse must be refused too, and the drag's source must
        // hear IgnoreAction.
        selectRows(*win.src, {0, 1, 2});
        const OwnDrag drag = dragFromRow(*win.src, 0, win.dest, 18);
        QCOMPARE(drag.payload, QStringLiteral("ZNR,1,2,3"));
        QCOMPARE(drag.result, Qt::IgnoreAction);
        QCOMPARE(win.destShown(), factory(range(21, 40)));
        QVERIFY(!win.w.DestChanged() && !win.w.SrcChanged());
        // One row higher, the block takes slots 18 to 20 and fits exactly, pushing out channels 38
        // to 40.
        QVERIFY(dropOnRow(*win.dest, QStringLiteral("ZNR,1,2,3"), 17));
        QCOMPARE(win.destShown(), factory(range(21, 37) + QList<int>{1, 2, 3}));
    }

    void refusedDropsChangeNothing_data() {
        QTest::addColumn<bool>("onDest");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        // Row 3 shows channel 4, which is part of the dragged block.
        QTest::newRow("onto a dragged channel") << false << "ZNR,3,4" << 3;
        QTest::newRow("below the last row") << false << "ZNR,3" << -1;
        // Channel 21 belongs to bank 2, while the source pane shows bank 1.
        QTest::newRow("channel of another bank") << false << "ZNR,21" << 0;
        QTest::newRow("text of another program") << false << "146.520" << 0;
        QTest::newRow("nothing selected") << true << "ZNR" << 0;
        // With different banks in the panes, the destination takes channels of the source's bank
        // but not its own.
        QTest::newRow("destination's own channel") << true << "ZNR,22" << 0;
        QTest::newRow("channel twice") << true << "ZNR,3,3" << 0;
        QTest::newRow("below the destination's rows") << true << "ZNR,3" << -1;
    }
    void refusedDropsChangeNothing() {
        QFETCH(bool, onDest);
        QFETCH(QString, text);
        QFETCH(int, row);
        Window win(*m_form);
        // The panes show different banks here, so a drop on the destination would be a move and
        // not a reorder.
        TestSupport::pickTab(*win.destTabs, 1);
        QTreeView& list = onDest ? *win.dest : *win.src;
        QVERIFY(!dropOnRow(list, text, row));
        QCOMPARE(win.srcShown(), factory(range(1, 20)));
        QCOMPARE(win.destShown(), factory(range(21, 40)));
        QVERIFY(!win.save->isEnabled());
        QVERIFY(m_run->messages.calls.isEmpty());
    }

    // Both panes on one bank: a drop on the destination reorders it.
    void sameBankDropOnTheDestination() {
        Window win(*m_form);
        // Both panes open on bank 1, so no tab is picked first. Channel 5 goes before channel 1
        // and nothing is pushed out.
        QVERIFY(dropOnRow(*win.dest, QStringLiteral("ZNR,5"), 0));
        const QStringList expected = factory(QList<int>{5, 1, 2, 3, 4} + range(6, 20));
        QCOMPARE(win.srcShown(), expected);
        QCOMPARE(win.destShown(), expected);
        win.click("SaveBtn");
        QCOMPARE(descs(ProfData[0].Banks[1]), expected);
        QVERIFY(!win.w.SrcChanged() && !win.w.DestChanged());
        TestSupport::pickTab(*win.destTabs, 5);
        // Save cleared both changed marks, so the tab change asks no question.
        QVERIFY(m_run->messages.calls.isEmpty());
        // Tab 5 is bank 6: DestIdx counts from 1.
        QCOMPARE(win.w.DestIdx(), 6);
    }

    void tabChangeAsksFirst_data() {
        QTest::addColumn<bool>("destPane");
        QTest::addColumn<int>("answer");
        // Two panes with three answers make six rows, named for example "source, Cancel".
        for (bool dest : {false, true}) {
            const char* pane = dest ? "destination" : "source";
            QTest::addRow("%s, Yes", pane) << dest << int(MsgResult::Yes);
            QTest::addRow("%s, No", pane) << dest << int(MsgResult::No);
            QTest::addRow("%s, Cancel", pane) << dest << int(MsgResult::Cancel);
        }
    }
    void tabChangeAsksFirst() {
        QFETCH(bool, destPane);
        QFETCH(int, answer);
        Window win(*m_form);
        // The bank whose changes are at stake: the destination is moved to bank 2, the source
        // stays on bank 1.
        const int bank = destPane ? 2 : 1;
        QTreeView& list = destPane ? *win.dest : *win.src;
        QTabBar& tabs = destPane ? *win.destTabs : *win.srcTabs;
        if (destPane) {
            sortBankTwoInTheDestination(win);
        } else {
            // The destination goes to bank 2 first, so the reorder in the source touches one pane
            // only.
            TestSupport::pickTab(*win.destTabs, 1);
            QVERIFY(dropOnRow(*win.src, QStringLiteral("ZNR,1"), 5));
        }
        const QStringList stored = descs(ProfData[0].Banks[std::size_t(bank)]);
        const QStringList working = columnTexts(list, 2);
        // Without a real difference between the working copy and the stored bank, the checks for
        // Yes and No could not be told apart.
        QVERIFY(working != stored);

        // The answer has to be waiting before the tab is picked, because the pick itself brings up
        // the question.
        m_run->messages.answerNext(MsgResult(answer));
        TestSupport::pickTab(tabs, 6);
        QCOMPARE(m_run->messages.calls.size(), 1);
        const TestSupport::MessageCall& q = m_run->messages.calls.constFirst();
        QCOMPARE(q.text, QStringLiteral("Do You Want to Save the Current Bank First?"));
        QCOMPARE(q.title, QStringLiteral("Bank NOT Saved!"));
        QCOMPARE(q.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(q.icon, MsgIcon::Critical);
        // Read again after the answer, to compare with the texts taken before it.
        const QStringList now = descs(ProfData[0].Banks[std::size_t(bank)]);
        switch (MsgResult(answer)) {
        case MsgResult::Yes:
            QCOMPARE(tabs.currentIndex(), 6);
            QCOMPARE(now, working);
            QVERIFY(ProfData[0].Banks[std::size_t(bank)].Changed && ProfData[0].Changed);
            break;
        // No discards the working copy and still changes the tab, and the profile is not marked
        // changed.
        case MsgResult::No:
            QCOMPARE(tabs.currentIndex(), 6);
            QCOMPARE(now, stored);
            QVERIFY(!ProfData[0].Changed);
            break;
        default:
            // The previous tab stays, with its changes.
            QCOMPARE(tabs.currentIndex(), bank - 1);
            // The tab bar and the organiser's own bank number must agree after Cancel, or a later
            // Save could go to the wrong bank.
            QCOMPARE(destPane ? win.w.DestIdx() : win.w.SrcIdx(), bank);
            QCOMPARE(columnTexts(list, 2), working);
            QVERIFY(destPane ? win.w.DestChanged() : win.w.SrcChanged());
            QVERIFY(win.save->isEnabled());
            QCOMPARE(now, stored);
            break;
        }
        // The rows must match the tab that ended up chosen: 121 for bank 7 after Yes or No, and
        // after Cancel 1 in the source or 21 in the destination.
        QCOMPARE(columnTexts(list, 0).constFirst(), QString::number(ChannelNumber(tabs.currentIndex() + 1, 1)));
    }

    // A move ties the two working copies: No drops both, Yes stores both.
    void moveTiesBothPanes_data() {
        QTest::addColumn<bool>("fromDest");
        QTest::addColumn<bool>("yes");
        QTest::newRow("source tab, No") << false << false;
        QTest::newRow("destination tab, No") << true << false;
        QTest::newRow("source tab, Yes") << false << true;
        QTest::newRow("destination tab, Yes") << true << true;
    }
    void moveTiesBothPanes() {
        QFETCH(bool, fromDest);
        QFETCH(bool, yes);
        Window win(*m_form);
        moveThreeAndFourOntoTwentyTwo(win);
        // What the panes show after the move is kept, since the tab change below replaces one
        // pane's rows.
        const QStringList movedSrc = win.srcShown();
        const QStringList movedDest = win.destShown();
        m_run->messages.answerNext(yes ? MsgResult::Yes : MsgResult::No);
        TestSupport::pickTab(fromDest ? *win.destTabs : *win.srcTabs, 7);
        // One question covers both banks, whichever pane's tab was picked.
        QCOMPARE(m_run->messages.calls.size(), 1);
        QVERIFY(!win.w.SrcChanged() && !win.w.DestChanged());
        QVERIFY(!win.save->isEnabled());
        // Storing or dropping just one bank would lose channels 3 and 4 or leave them in both, so
        // both banks are checked for either answer.
        QCOMPARE(descs(ProfData[0].Banks[1]), yes ? movedSrc : factory(range(1, 20)));
        QCOMPARE(descs(ProfData[0].Banks[2]), yes ? movedDest : factory(range(21, 40)));
        QCOMPARE(ProfData[0].Changed, yes);
        // The pane that stayed shows its bank as stored.
        QTreeView& stayed = fromDest ? *win.src : *win.dest;
        // After No, the pane whose tab was not touched must go back to the stored bank as well.
        QCOMPARE(columnTexts(stayed, 2), descs(ProfData[0].Banks[fromDest ? 1 : 2]));
        // No channel stands twice across the two banks.
        QStringList all = descs(ProfData[0].Banks[1]) + descs(ProfData[0].Banks[2]);
        // After Yes, bank 1 ends with two emptied channels of the same name, which would count as
        // duplicates.
        all.removeAll(QStringLiteral("Edit-Me"));
        // removeDuplicates returns how many entries it took out, so 0 means all names differ.
        QCOMPARE(all.removeDuplicates(), 0);
    }

    void sorts_data() {
        QTest::addColumn<bool>("destPane");
        QTest::addColumn<bool>("byFrequency");
        QTest::addColumn<QStringList>("expected");
        // The three channels at 0 come first in their old order, then A at 150, same and same2 at
        // 155 in their old order, and a at 460 MHz.
        const QStringList byFreq{"empty", "b", "", "A", "same", "same2", "a"};
        // The empty name comes first. "A" comes before "a" although it stands later in the bank.
        const QStringList byDesc{"", "A", "a", "b", "empty", "same", "same2"};
        for (bool dest : {false, true}) {
            const char* pane = dest ? "destination" : "source";
            QTest::addRow("%s by frequency", pane) << dest << true << byFreq;
            QTest::addRow("%s by description", pane) << dest << false << byDesc;
        }
    }
    void sorts() {
        QFETCH(bool, destPane);
        QFETCH(bool, byFrequency);
        QFETCH(QStringList, expected);
        // Bank 2: seven channels to sort, the rest after them by frequency.
        BankRec& bank = ProfData[0].Banks[2];
        // The list mixes equal frequencies, zero frequencies, an empty name and names that differ
        // only in case. Just one channel has the priority flag, so the flag shows whether the
        // record moved whole.
        const struct { double mhz; const char* desc; bool priority; } given[] = {
            {460.0, "a", false}, {0, "empty", false}, {155.0, "same", true}, {155.0, "same2", false},
            {0, "b", false},     {150.0, "A", false}, {0, "", false},
        };
        for (int s = 1; s <= ChnlsPerBank; ++s) {
            ChnlRec& c = bank.Chnls[std::size_t(s)];
            if (s <= 7) {
                c.Freq = given[s - 1].mhz * 1e6;
                c.Desc = QLatin1String(given[s - 1].desc);
                c.Priority = given[s - 1].priority;
            } else {
                // Slots 8 to 20 get frequencies above 900 MHz and names z08 to z20, so either sort
                // leaves them behind the first seven.
                c.Freq = 900e6 + s;
                c.Desc = QStringLiteral("z%1").arg(s, 2, 10, QLatin1Char('0'));
            }
        }
        // The organiser opens after the bank is filled, so its working copy holds these values.
        Window win(*m_form);
        // The other pane stays on bank 1, which also keeps the destination's sort buttons enabled.
        TestSupport::pickTab(destPane ? *win.destTabs : *win.srcTabs, 1);
        win.click(destPane ? (byFrequency ? "DestSortByFreqBtn" : "DestSortByDescBtn")
                           : (byFrequency ? "SrcSortByFreqBtn" : "SrcSortByDescBtn"));
        const QStringList shown = destPane ? win.destShown() : win.srcShown();
        QCOMPARE(shown.mid(0, 7), expected);
        QCOMPARE(shown.at(7), QStringLiteral("z08"));
        const BankRec& sorted = destPane ? win.w.DestBank() : win.w.SrcBank();
        // Whole records move, flags included.
        QVERIFY(sorted.Chnls[std::size_t(shown.indexOf(QStringLiteral("same")) + 1)].Priority);
        QVERIFY(destPane ? win.w.DestChanged() : win.w.SrcChanged());
        QVERIFY(win.save->isEnabled());
        win.click("SaveBtn");
        QCOMPARE(descs(ProfData[0].Banks[2]), shown);
    }

    void destinationSortsOffWhileBothPanesShowOneBank() {
        Window win(*m_form);
        TestSupport::pickTab(*win.destTabs, 3);
        QVERIFY(win.button("DestSortByDescBtn")->isEnabled());
        // The source moves onto the destination's bank, and the destination's buttons must react
        // although its own tab was not touched.
        TestSupport::pickTab(*win.srcTabs, 3);
        QVERIFY(!win.button("DestSortByDescBtn")->isEnabled());
        QVERIFY(!win.button("DestSortByFreqBtn")->isEnabled());
        // The source is on bank 4 by now, so bank 1 in the destination makes the panes differ
        // again.
        TestSupport::pickTab(*win.destTabs, 0);
        QVERIFY(win.button("DestSortByFreqBtn")->isEnabled());
    }

    // Choosing a source tab leaves a changed destination savable.
    void saveStaysOfferedForTheDestination() {
        Window win(*m_form);
        const QStringList sorted = sortBankTwoInTheDestination(win);
        TestSupport::pickTab(*win.srcTabs, 3);
        // The source had no changes of its own, so leaving its bank raises no question about the
        // destination's.
        QVERIFY(m_run->messages.calls.isEmpty());
        QVERIFY(win.save->isEnabled());
        win.click("SaveBtn");
        QCOMPARE(descs(ProfData[0].Banks[2]), sorted);
        QVERIFY(!win.save->isEnabled());
    }

    // A bank shown in both panes has one working copy: the source picks up
    // the destination's unsaved sort, and Save stores it.
    void oneBankInBothPanesSharesItsChanges() {
        Window win(*m_form);
        const QStringList sorted = sortBankTwoInTheDestination(win);
        // Bank 2 is already in the destination with an unsaved sort; reading it from the profile
        // would show the old order.
        TestSupport::pickTab(*win.srcTabs, 1);
        QVERIFY(m_run->messages.calls.isEmpty());
        QCOMPARE(win.srcShown(), sorted);
        QVERIFY(win.w.SrcChanged());
        // Payload numbers name places, not the channels' factory names. Number 40 is the last row,
        // where the sort put "Chan #021", so that channel comes to the top.
        QVERIFY(dropOnRow(*win.src, QStringLiteral("ZNR,40"), 0));
        QCOMPARE(win.destShown(), win.srcShown());
        win.click("SaveBtn");
        QCOMPARE(descs(ProfData[0].Banks[2]), win.srcShown());
        QCOMPARE(descs(ProfData[0].Banks[2]).constFirst(), QStringLiteral("Chan #021"));
        QVERIFY(!win.w.SrcChanged() && !win.w.DestChanged());
    }

    // The user's own gesture: channels picked with the mouse, dragged from
    // the source, dropped on the destination.
    void dragAndDropThroughTheViews() {
        Window win(*m_form);
        TestSupport::pickTab(*win.destTabs, 1);
        // Rows 2 and 3 of bank 1 are channels 3 and 4.
        selectRows(*win.src, {2, 3});
        const OwnDrag drag = dragFromRow(*win.src, 2, win.dest, 1);
        QCOMPARE(drag.payload, QStringLiteral("ZNR,3,4"));
        // The drop answers with a copy even though the channels leave the source: the organiser
        // empties their places itself.
        QCOMPARE(drag.result, Qt::CopyAction);
        QCOMPARE(win.destShown(), factory(QList<int>{21, 3, 4} + range(22, 38)));
        // Within the source: a reorder.
        selectRows(*win.src, {4});
        // After the move the source shows 1, 2, 5, 6, 7, so row 4 is "Chan #007", which goes to
        // the top.
        QCOMPARE(dragFromRow(*win.src, 4, win.src, 0).result, Qt::CopyAction);
        QCOMPARE(win.srcShown().mid(0, 3), factory({7, 1, 2}));
        // The destination list starts no drag.
        selectRows(*win.dest, {0});
        // No target is needed: the check is that the drag loop was never run.
        QVERIFY(!dragFromRow(*win.dest, 0).started);
    }

    // A drag from another program, even one that carries what a drag of
    // the source list would, is refused on both lists before its data is
    // looked at: nothing changes and its source is told nothing was taken.
    void dragsFromElsewhereAreRefusedUnread_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a payload like the list's own") << QByteArray("ZNR,3");
        // About 20 MB behind a valid beginning, so the size alone would make any reading of the
        // text expensive.
        QTest::newRow("20 MB of text") << QByteArray("ZNR,3," + QByteArray(20 << 20, '4'));
    }
    void dragsFromElsewhereAreRefusedUnread() {
        QFETCH(QByteArray, text);
        Window win(*m_form);
        TestSupport::pickTab(*win.destTabs, 1);
        for (QTreeView* list : {win.src, win.dest}) {
            ForeignData data;
            data.setData(QStringLiteral("text/plain"), text);
            // The count is reset after filling, so it holds the list's looks alone.
            data.looks = 0;
            const ForeignDrop drop = foreignDrop(*list, data, 0);
            QVERIFY(!drop.entered && !drop.moved && !drop.dropped);
            QCOMPARE(drop.action, Qt::IgnoreAction);
            QCOMPARE(data.looks, 0);
        }
        QCOMPARE(win.srcShown(), factory(range(1, 20)));
        QCOMPARE(win.destShown(), factory(range(21, 40)));
        QVERIFY(!win.w.SrcChanged() && !win.w.DestChanged());
        QVERIFY(!win.save->isEnabled());
    }

    // From the menu, modally; the close writes what Save stored, and the
    // main window shows it at once.
    void organizeChannelsCommandSurvivesARestart() {
        bool answered = false;
        // Set up before the menu item is triggered, because the modal window holds the call until
        // it closes.
        TestSupport::answerNextModal([&](QWidget& modal) {
            auto* w = qobject_cast<FrmChnlEdit*>(&modal);
            // An unexpected window is closed so that the test fails on "answered" and does not
            // hang.
            if (!w) {
                modal.close();
                return;
            }
            auto* destTabs = w->findChild<QTabBar*>(QStringLiteral("DestBankSelTab"));
            TestSupport::pickTab(*destTabs, 1);
            // Channel 1 goes onto channel 21, the first row of bank 2.
            answered = dropOnRow(*w->findChild<QTreeView*>(QStringLiteral("DestChannels")), QStringLiteral("ZNR,1"), 0);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("SaveBtn")), Qt::LeftButton);
            w->close();
        });
        QVERIFY(TestSupport::triggerMenuItem(*m_form, QStringLiteral("Organize Channels")));
        QVERIFY(answered);
        // Bank 1 closes up and ends with one emptied channel; bank 2 takes channel 1 at the top
        // and loses channel 40.
        const QStringList bank1 = factory(range(2, 20) + QList<int>{0});
        const QStringList bank2 = factory(QList<int>{1} + range(21, 39));
        QCOMPARE(m_form->BankModel().index(0, ChannelTableModel::ColDesc).data().toString(), bank1.constFirst());
        // Index 20 in the list of all channels is channel 21, the first of bank 2.
        QCOMPARE(m_form->AllChannelsModel().index(20, ChannelTableModel::ColDesc).data().toString(), bank2.constFirst());

        m_form = m_run->restart();
        QVERIFY(m_form);
        QCOMPARE(descs(ProfData[0].Banks[1]), bank1);
        QCOMPARE(descs(ProfData[0].Banks[2]), bank2);
        // Channel 40, pushed out of bank 2, must not spill over into bank 3.
        QCOMPARE(descs(ProfData[0].Banks[3]), factory(range(41, 60)));
    }

    void closingAsksNothingAndDropsTheCopies() {
        {
            Window win(*m_form);
            moveThreeAndFourOntoTwentyTwo(win);
            // Unlike a tab change, closing the window with changes in both panes asks nothing and
            // drops them.
            win.w.close();
        }
        QVERIFY(m_run->messages.calls.isEmpty());
        QCOMPARE(descs(ProfData[0].Banks[1]), factory(range(1, 20)));
        QVERIFY(!ProfData[0].Changed);
    }
};

// The moc include has to follow, because the Q_OBJECT class is defined in this .cpp.
BW_TEST_MAIN_GUI(TestChnlEdit)
#include "tst_chnledit.moc"
