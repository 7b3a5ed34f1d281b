// The clear and default commands through the real main window, offscreen:
// the Edit menu's question with Yes and No, what each command writes and
// marks, the pop-up commands on selected rows of each list, and a restart.

#include "core/Defaults.h"
#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "ui/ChannelTableModel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTreeView>

using TestSupport::MainWindowRun;

namespace {

QTreeView* list(const MainForm& f, const char* name) { return f.findChild<QTreeView*>(QLatin1String(name)); }
QTabBar* bankTab(const MainForm& f) { return f.findChild<QTabBar*>(QStringLiteral("BankTab")); }
QString cell(const QTreeView* l, int row, int column) { return l->model()->index(row, column).data().toString(); }

// Every channel and range of the main profile set to a value of the user's
// own, and no change marks.
void fillProfile() {
    // Writes straight into the global profile data: no command runs and no model is told. Banks,
    // channels and ranges count from 1, and the number in texts such as "Mine 25" ties each value
    // to its own entry.
    ProfRec& p = ProfData[0];
    for (int b = 1; b <= NumBanks; ++b)
        for (int s = 1; s <= ChnlsPerBank; ++s)
            p.Banks[std::size_t(b)].Chnls[std::size_t(s)] = {151.82e6, QStringLiteral("Mine %1").arg(ChannelNumber(b, s)), true,
                                                             false, true};
    for (int r = 1; r <= NumSrchs; ++r) p.Srchs[std::size_t(r)] = {30e6, 40e6, QStringLiteral("My range %1").arg(r)};
    // The marks are cleared in every profile, and after the values are written, so a mark found
    // later was set after this call.
    for (ProfRec& q : ProfData) {
        q.Changed = false;
        for (BankRec& b : q.Banks) b.Changed = false;
    }
}

bool isMine(const ChnlRec& c) { return c.Desc.startsWith(QLatin1String("Mine ")) && c.Freq == 151.82e6; }

// What a channel reads after a clear (line 0) or a reset to its factory line.
ChnlRec expectedChannel(int channel, bool factory) {
    ChnlRec c;
    ModPro83::ParseChannelLine(c, DefChans[std::size_t(factory ? channel : 0)], channel);
    return c;
}
SrchRec expectedRange(int range, bool factory) {
    SrchRec r;
    ModPro83::ParseSearchLine(r, DefSrchs[std::size_t(factory ? range : 0)], range);
    return r;
}

bool sameChannel(const ChnlRec& a, const ChnlRec& b) {
    return a.Freq == b.Freq && a.Desc == b.Desc && a.Delay == b.Delay && a.LockOut == b.LockOut &&
           a.Priority == b.Priority;
}
bool sameRange(const SrchRec& a, const SrchRec& b) {
    return a.LowFreq == b.LowFreq && a.HighFreq == b.HighFreq && a.SrchDesc == b.SrchDesc;
}

// Right-clicks row `row` of the list (already selected, so the selection
// stays) and picks `caption` from the pop-up menu.
void popUpCommand(MainForm& form, QTreeView& l, int row, const QString& caption) {
    TestSupport::clickCell(l, row, 1, Qt::RightButton);
    QMenu* popUp = form.findChild<QMenu*>(QStringLiteral("PopUpMenu1"));
    // The menu may open only once events have been handled, so this waits and retries. A check
    // that fails in this helper records the failure but returns from the helper alone, and the
    // calling test carries on.
    QTRY_VERIFY(popUp->isVisible());
    QVERIFY(TestSupport::triggerMenuItem(form, caption));
    popUp->close();
}

void selectRows(QTreeView& l, const QList<int>& rows) {
    l.selectionModel()->clearSelection();
    // Rows count from 0. Select adds to what is already selected, so the rows build up one by one,
    // and the old selection has to be cleared first.
    for (int r : rows)
        l.selectionModel()->select(l.model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace

// Each test starts its own window, puts in the user's values with fillProfile, runs commands
// through the menus and then checks the global profile data, the text in the lists, or both. The
// order matters: the values go in after the start, so that the commands meet known entries and no
// change marks.
class TestClearCommands : public QObject {
    Q_OBJECT

private slots:
    void editMenuCommands_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");  // 1 to 10 a bank, 11 the search tab
        QTest::addColumn<int>("firstBank");  // 0: the search ranges
        QTest::addColumn<int>("lastBank");
        QTest::addColumn<bool>("factory");
        QTest::addColumn<bool>("yes");
        for (bool yes : {true, false}) {
            const char* answer = yes ? "Yes" : "No";
            QTest::addRow("Clear Current Bank on bank 3, %s", answer) << "Clear Current Bank" << 3 << 3 << 3 << false << yes;
            QTest::addRow("Set Default Bank on bank 1, %s", answer) << "Set Default Bank" << 1 << 1 << 1 << true << yes;
            // The tab is 5 but banks 1 to 10 are expected to change, so a command that handled
            // just the current bank would fail here.
            QTest::addRow("Clear ALL Banks, %s", answer) << "Clear ALL Banks" << 5 << 1 << 10 << false << yes;
            QTest::addRow("Set Factory Defaults, %s", answer) << "Set Factory Defaults" << 10 << 1 << 10 << true << yes;
            QTest::addRow("Clear Search Limits, %s", answer) << "Clear Search Limits" << 11 << 0 << 0 << false << yes;
            QTest::addRow("Set Default Limits, %s", answer) << "Set Default Limits" << 11 << 0 << 0 << true << yes;
        }
    }

    void editMenuCommands() {
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(int, firstBank);
        QFETCH(int, lastBank);
        QFETCH(bool, factory);
        QFETCH(bool, yes);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        // The tab bar counts from 0 and CurBank from 1: tab 11, the search tab, is index 10 and
        // leaves CurBank at 11.
        TestSupport::pickTab(*bankTab(*form), tab - 1);
        QCOMPARE(CurBank, tab);
        fillProfile();
        // A text outside the main profile, read again below to see that the command did not write
        // there.
        ProfData[3].Banks[3].Chnls[1].Desc = QStringLiteral("Other profile");
        run.messages.answerNext(yes ? MsgResult::Yes : MsgResult::No);
        QVERIFY(TestSupport::triggerMenuItem(*form, caption));

        QCOMPARE(run.messages.calls.size(), 1);
        const TestSupport::MessageCall& asked = run.messages.calls[0];
        QCOMPARE(asked.text, QStringLiteral("This will ERASE Your Current Settings!\r\nAre You SURE You Want To Proceed???"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.icon, MsgIcon::Exclamation);
        QCOMPARE(asked.title, QStringLiteral("Bandwright"));

        const ProfRec& p = ProfData[0];
        for (int b = 1; b <= NumBanks; ++b) {
            // For "Clear Current Bank" on bank 3 with Yes, this is true for b = 3 alone. With No,
            // or for the search commands with their bank range of 0 to 0, it is false for every
            // bank, and the user's channels must then still be in place.
            const bool written = yes && b >= firstBank && b <= lastBank && firstBank > 0;
            QCOMPARE(p.Banks[std::size_t(b)].Changed, written);
            for (int s = 1; s <= ChnlsPerBank; ++s) {
                const ChnlRec& c = p.Banks[std::size_t(b)].Chnls[std::size_t(s)];
                if (written) QVERIFY2(sameChannel(c, expectedChannel(ChannelNumber(b, s), factory)), qPrintable(c.Desc));
                else QVERIFY(isMine(c));
            }
        }
        for (int r = 1; r <= NumSrchs; ++r) {
            const SrchRec& range = p.Srchs[std::size_t(r)];
            if (yes && firstBank == 0) QVERIFY(sameRange(range, expectedRange(r, factory)));
            else QCOMPARE(range.SrchDesc, QStringLiteral("My range %1").arg(r));
        }
        // The profile's own mark follows the answer for all six commands, including the two for
        // search ranges, which leave every bank mark unset.
        QCOMPARE(p.Changed, yes);
        QCOMPARE(ProfData[3].Banks[3].Chnls[1].Desc, QStringLiteral("Other profile"));
        QVERIFY(!ProfData[3].Changed);
        for (int b = 1; b <= NumBanks; ++b) QCOMPARE(p.Banks[std::size_t(b)].BankName, QStringLiteral("Bank%1").arg(b, 2, 10, QLatin1Char('0')));
        QCOMPARE(p.SrchName, QStringLiteral("SrchBank00"));

        // The list on show has its rows redrawn.
        if (!yes) return;
        if (firstBank == 0) {
            const QTreeView* search = list(*form, "SearchLV");
            const QString low = factory ? QStringLiteral("25.000000") : QStringLiteral("000.000000");
            QCOMPARE(cell(search, 0, 0), QStringLiteral("01"));
            QCOMPARE(cell(search, 0, 1), low);
            QCOMPARE(cell(search, 0, 3), factory ? QStringLiteral("Search #1") : QStringLiteral("Edit-Me"));
            return;
        }
        const QTreeView* chnls = list(*form, "ChnlsLv");
        for (int row = 0; row < ChnlsPerBank; ++row) {
            // "Clear ALL Banks" runs on tab 5, whose rows show channels 81 to 100, so its first
            // row must read "081".
            const int n = ChannelNumber(tab, row + 1);
            QCOMPARE(cell(chnls, row, 0), QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
            if (factory) {
                QCOMPARE(cell(chnls, row, 2), QStringLiteral("Chan #%1").arg(n, 3, 10, QLatin1Char('0')));
            } else {
                QCOMPARE(cell(chnls, row, 1), QStringLiteral("000.000000"));
                QCOMPARE(cell(chnls, row, 2), QStringLiteral("Edit-Me"));
                QCOMPARE(cell(chnls, row, 5), QStringLiteral("True"));
            }
        }
    }

    // "Set Default Bank" on bank 1 gives the factory channels 1 to 20.
    void defaultBankOneIsTheFactoryTable() {
        // No tab is picked, so this relies on the window starting on bank 1. The expected texts
        // are literals that do not pass through the table or the parser, so a change in either can
        // show up here.
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        fillProfile();
        run.messages.answerNext(MsgResult::Yes);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Set Default Bank")));
        const QTreeView* chnls = list(*form, "ChnlsLv");
        QCOMPARE(cell(chnls, 0, 1), QStringLiteral("40.500000"));  // the factory table's first channel
        QCOMPARE(cell(chnls, 0, 2), QStringLiteral("Chan #001"));
        QCOMPARE(cell(chnls, 0, 5), QStringLiteral("False"));
        QCOMPARE(cell(chnls, 19, 2), QStringLiteral("Chan #020"));
    }

    void clearedBanksSurviveARestart() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        fillProfile();
        // fillProfile leaves the marks off, so they are set by hand for the first restart. The
        // isMine check after it shows that the user's values are in place before the clear.
        ProfData[0].Changed = true;
        for (int b = 1; b <= NumBanks; ++b) ProfData[0].Banks[std::size_t(b)].Changed = true;
        form = run.restart();
        QVERIFY(form);
        QVERIFY(isMine(ProfData[0].Banks[7].Chnls[7]));
        run.messages.answerNext(MsgResult::Yes);
        // Nothing is marked by hand this time; whether the cleared values last through the next
        // restart depends on what the command itself writes and marks.
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Clear ALL Banks")));
        form = run.restart();
        QVERIFY(form);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &All Channels")));
        const QTreeView* all = list(*form, "ChanLV");
        for (int row = 0; row < NumChannels; ++row) {
            QCOMPARE(cell(all, row, 1), QStringLiteral("000.000000"));
            QCOMPARE(cell(all, row, 2), QStringLiteral("Edit-Me"));
            QCOMPARE(cell(all, row, 5), QStringLiteral("True"));
        }
    }

    void popUpCommands_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("tab");  // the bank tab current while the command runs
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("factory");
        QTest::addColumn<QList<int>>("entries");  // channel numbers, or range numbers for the search list
        for (bool factory : {false, true}) {
            const char* what = factory ? "default" : "clear";
            // Rows count from 0 within the list, so rows 0 and 4 of bank 2 are channels 20 + 1 =
            // 21 and 20 + 5 = 25.
            QTest::addRow("bank 2, rows 1 and 5, %s", what) << "ChnlsLv" << 2 << QList<int>{0, 4} << factory << QList<int>{21, 25};
            // Channels 20 and 200 are the last ones of banks 1 and 10, so one command has to mark
            // two banks, only one of which is the current tab.
            QTest::addRow("all channels, rows 020 and 200, %s", what)
                << "ChanLV" << 1 << QList<int>{19, 199} << factory << QList<int>{20, 200};
            // Channels 62 and 65 belong to bank 4, the current tab, so the bank's own list has to
            // follow a command given in the list of all channels.
            QTest::addRow("all channels on another bank tab, %s", what)
                << "ChanLV" << 4 << QList<int>{61, 64} << factory << QList<int>{62, 65};
            QTest::addRow("search ranges 2 and 10, %s", what) << "SearchLV" << 11 << QList<int>{1, 9} << factory << QList<int>{2, 10};
        }
    }

    void popUpCommands() {
        QFETCH(QString, listName);
        QFETCH(int, tab);
        QFETCH(QList<int>, rows);
        QFETCH(bool, factory);
        QFETCH(QList<int>, entries);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::pickTab(*bankTab(*form), tab - 1);
        if (listName == u"ChanLV") QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &All Channels")));
        fillProfile();
        QTreeView* l = form->findChild<QTreeView*>(listName);
        QSignalSpy bankRedraws(&form->BankModel(), &QAbstractItemModel::dataChanged);
        selectRows(*l, rows);
        popUpCommand(*form, *l, rows.last(),
                     factory ? QStringLiteral("Set Selected Entries to Default") : QStringLiteral("Clear Selected Entries"));
        QVERIFY(run.messages.calls.isEmpty());  // no question

        const ProfRec& p = ProfData[0];
        QVERIFY(p.Changed);
        if (listName == u"SearchLV") {
            for (int r = 1; r <= NumSrchs; ++r) {
                if (entries.contains(r)) QVERIFY(sameRange(p.Srchs[std::size_t(r)], expectedRange(r, factory)));
                else QCOMPARE(p.Srchs[std::size_t(r)].SrchDesc, QStringLiteral("My range %1").arg(r));
            }
            for (const BankRec& b : p.Banks) QVERIFY(!b.Changed);
            QCOMPARE(cell(l, rows[0], 0), QStringLiteral("%1").arg(entries[0], 2, 10, QLatin1Char('0')));
            QCOMPARE(cell(l, rows[0], 3), factory ? QStringLiteral("Search #2") : QStringLiteral("Edit-Me"));
            return;
        }
        for (int n = 1; n <= NumChannels; ++n) {
            // Taking 1 off before dividing keeps a bank's last channel in its bank: 20 gives 19 /
            // 20 + 1 = 1 and slot 20, 21 gives bank 2 and slot 1, and 200 gives bank 10 and slot
            // 200 - 180 = 20.
            const int bank = (n - 1) / ChnlsPerBank + 1;
            const ChnlRec& c = p.Banks[std::size_t(bank)].Chnls[std::size_t(n - (bank - 1) * ChnlsPerBank)];
            if (entries.contains(n)) QVERIFY2(sameChannel(c, expectedChannel(n, factory)), qPrintable(c.Desc));
            else QVERIFY(isMine(c));
        }
        for (int b = 1; b <= NumBanks; ++b) {
            // A bank should be marked when at least one of the entries lies in it: channels 20 and
            // 200 mark banks 1 and 10 and leave the eight between them unmarked.
            bool touched = false;
            for (int n : entries) touched = touched || (n - 1) / ChnlsPerBank + 1 == b;
            QCOMPARE(p.Banks[std::size_t(b)].Changed, touched);
        }
        const QString desc = factory ? QStringLiteral("Chan #%1").arg(entries[0], 3, 10, QLatin1Char('0')) : QStringLiteral("Edit-Me");
        QCOMPARE(cell(l, rows[0], 2), desc);
        // The channel list of the current bank is redrawn too, whichever list
        // the command came from.
        QVERIFY(!bankRedraws.isEmpty());
        const QTreeView* chnls = list(*form, "ChnlsLv");
        // Rows outside the selection are checked too: on tab 1 with channels 20 and 200, row 19
        // alone changes, and the rows above it still read "Mine 1" to "Mine 19".
        for (int row = 0; row < ChnlsPerBank; ++row) {
            const int n = ChannelNumber(tab, row + 1);
            QCOMPARE(cell(chnls, row, 2), entries.contains(n) ? (factory ? QStringLiteral("Chan #%1").arg(n, 3, 10, QLatin1Char('0')) : QStringLiteral("Edit-Me"))
                                                              : QStringLiteral("Mine %1").arg(n));
        }
    }

    void popUpWithoutSelectionChangesNothing_data() {
        QTest::addColumn<QString>("listName");
        QTest::newRow("channels") << "ChnlsLv";
        QTest::newRow("all channels") << "ChanLV";
        QTest::newRow("search") << "SearchLV";
    }

    void popUpWithoutSelectionChangesNothing() {
        QFETCH(QString, listName);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        if (listName == u"SearchLV") TestSupport::pickTab(*bankTab(*form), 10);
        if (listName == u"ChanLV") QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &All Channels")));
        fillProfile();
        QTreeView* l = form->findChild<QTreeView*>(listName);
        TestSupport::clickCell(*l, 2, 1, Qt::RightButton);
        QMenu* popUp = form->findChild<QMenu*>(QStringLiteral("PopUpMenu1"));
        QTRY_VERIFY(popUp->isVisible());
        // The right-click can itself select the row under it, so the selection is taken away only
        // once the menu is open, just before the commands run.
        l->selectionModel()->clearSelection();
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Clear Selected Entries")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Set Selected Entries to Default")));
        popUp->close();
        QVERIFY(!ProfData[0].Changed);
        for (const BankRec& b : ProfData[0].Banks) QVERIFY(!b.Changed);
        // Channel 3 and range 3 are what row 2, the one clicked, stands for, so a command that
        // fell back on the clicked row would fail here.
        QVERIFY(isMine(ProfData[0].Banks[1].Chnls[3]));
        QCOMPARE(ProfData[0].Srchs[3].SrchDesc, QStringLiteral("My range 3"));
    }
};

BW_TEST_MAIN_GUI(TestClearCommands)
#include "tst_clearcommands.moc"
