// In-place editing through the real main window, offscreen: which cell
// does what, the frequency and lock-out rules, the description rules, the
// key handling, the change marks, and what the close writes.

#include "core/Conversions.h"
#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "widgets/InPlaceEditor.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeView>

using TestSupport::MainWindowRun;

namespace {

QTreeView* list(const MainForm& f, const char* name) { return f.findChild<QTreeView*>(QLatin1String(name)); }
// Returns null when no InPlaceEditor has that name. The search matches the type as well as the
// name, so a plain line edit of the same name would not be found.
InPlaceEditor* editor(const MainForm& f, const char* name) { return f.findChild<InPlaceEditor*>(QLatin1String(name)); }
// Reads the text the model hands to the view, not the record behind it. The tests compare both, so
// that an edit which reaches just one of them fails.
QString cell(const QTreeView* l, int row, int column) { return l->model()->index(row, column).data().toString(); }
// Bank and slot count from 1 and index the arrays directly, while model rows and tab indexes count
// from 0: row 3 on bank tab 1 is chan(2, 4). The reference is into the live profile data, so a
// test can change a record without going through the window.
ChnlRec& chan(int bank, int slot) { return ProfData[0].Banks[std::size_t(bank)].Chnls[std::size_t(slot)]; }
QTabBar* bankTab(const MainForm& f) { return f.findChild<QTabBar*>(QStringLiteral("BankTab")); }

// Clears the marks of all profiles and all their banks, so that a mark found later must have been
// set after this call.
void clearMarks() {
    for (ProfRec& p : ProfData) {
        p.Changed = false;
        for (BankRec& b : p.Banks) b.Changed = false;
    }
}

// Sets channel 1 of bank 1 (row 0) of the main profile.
void setChannel(double mhz, bool lockOut, bool delay, bool priority = false) {
    // The record is changed behind the window's back and the list is not redrawn. That is enough
    // for the tests here, because the editor and the flag toggles start from the record.
    ChnlRec& c = chan(1, 1);
    // Records hold hertz while the cells show megahertz: 146.52 is stored as 146520000 and shown
    // as "146.520000".
    c.Freq = mhz * 1e6;
    c.LockOut = lockOut;
    c.Delay = delay;
    c.Priority = priority;
}

}  // namespace

// QtTest calls init and cleanup around each test function and each data row, so every case gets a
// program run of its own and no edit leaks into the next. The two plain pointers below refer to
// widgets of the current run's window and are not deleted here.
class TestInPlaceEdit : public QObject {
    Q_OBJECT

    MainWindowRun* m_run = nullptr;
    // Replaced after each restart, since the window of the earlier run is then out of use.
    MainForm* m_form = nullptr;
    // Set in init alone. A test that restarts the program must look its list up again instead of
    // using this pointer.
    QTreeView* m_chnls = nullptr;

private slots:
    void init() {
        m_run = new MainWindowRun;
        m_form = m_run->start();
        // A failed check leaves init at once, and QtTest then does not run the test body, which
        // uses m_form without checking it again.
        QVERIFY(m_form);
        m_chnls = list(*m_form, "ChnlsLv");
        clearMarks();
    }
    void cleanup() {
        // Ending the run disposes of the state the next init builds afresh. The pointer is cleared
        // so that it does not dangle between the two.
        delete m_run;
        m_run = nullptr;
    }

    // Frequency editor: text, then the lock-out rule.
    void frequencyCommit_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<bool>("lockOut");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("lockOutAfter");
        QTest::addColumn<bool>("delayAfter");
        // A channel going from 0 to a real frequency is put into use: its lock-out is cleared and
        // its delay set.
        QTest::newRow("locked-out empty channel gets a frequency") << 0.0 << true << false << "146.52" << "146.520000" << false << true;
        // When the channel already had a frequency, a new valid one leaves both flags alone. This
        // row and the next differ just in the delay, to show that it is kept and not set.
        QTest::newRow("active channel keeps its flags") << 146.52 << false << false << "146.55" << "146.550000" << false << false;
        QTest::newRow("active channel with delay keeps it") << 146.52 << false << true << "146.55" << "146.550000" << false << true;
        // Text that gives no usable frequency is stored as 0 and not refused. The emptied channel
        // is then locked out and loses its delay, the reverse of the first row.
        QTest::newRow("below the range is 0") << 146.52 << false << true << "12" << "000.000000" << true << false;
        QTest::newRow("above the range is 0") << 146.52 << false << true << "957" << "000.000000" << true << false;
        QTest::newRow("no number is 0") << 146.52 << false << true << "abc" << "000.000000" << true << false;
        // 956 is still accepted, whereas 957 two rows earlier becomes 0, so the upper limit itself
        // belongs to the range.
        QTest::newRow("the range's edges") << 0.0 << true << false << "956" << "956.000000" << false << true;
    }

    void frequencyCommit() {
        QFETCH(double, mhz);
        QFETCH(bool, lockOut);
        QFETCH(bool, delay);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, lockOutAfter);
        QFETCH(bool, delayAfter);
        setChannel(mhz, lockOut, delay);
        TestSupport::doubleClickCell(*m_chnls, 0, 1);
        // openEditor gives the editor now open, or null when there is none. Comparing it with
        // FreqTxt checks that column 1 opens the frequency box and not the description box.
        QCOMPARE(TestSupport::openEditor(*m_form), editor(*m_form, "FreqTxt"));
        // setChannel did not redraw the list, so this text can match only if the editor was filled
        // from the record.
        QCOMPARE(editor(*m_form, "FreqTxt")->text(), ModMain::FreqToString(mhz * 1e6));
        // With true as the last argument the edit is committed as well as typed; with false it
        // stays open, and the test brings about the commit in some other way.
        QVERIFY(TestSupport::typeIntoEditor(*m_form, typed, true));
        QVERIFY(!TestSupport::openEditor(*m_form));
        QCOMPARE(cell(m_chnls, 0, 1), shown);
        // Column 5 shows the lock-out and column 3 the delay. Both must be redrawn along with the
        // frequency, because the commit can change them too.
        QCOMPARE(cell(m_chnls, 0, 5), ModMain::BoolToString(lockOutAfter));
        QCOMPARE(cell(m_chnls, 0, 3), ModMain::BoolToString(delayAfter));
        QCOMPARE(chan(1, 1).LockOut, lockOutAfter);
        QCOMPARE(chan(1, 1).Delay, delayAfter);
        // A channel edit marks its bank and also the profile that holds the bank.
        QVERIFY(ProfData[0].Banks[1].Changed);
        QVERIFY(ProfData[0].Changed);
    }

    void flagToggles_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<bool>("lockOut");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("priority");
        QTest::addColumn<bool>("lockOutAfter");
        QTest::addColumn<bool>("delayAfter");
        QTest::addColumn<bool>("priorityAfter");
        QTest::newRow("delay") << 3 << 146.52 << false << true << false << false << false << false;
        QTest::newRow("priority") << 4 << 146.52 << false << false << false << false << false << true;
        // With a frequency the delay follows the lock-out in reverse: locking out clears it and
        // unlocking sets it. For an empty channel, in the last two rows, the delay stays as it was
        // in both directions.
        QTest::newRow("lock-out with a frequency clears the delay") << 5 << 146.52 << false << true << false << true << false << false;
        QTest::newRow("unlock with a frequency sets the delay") << 5 << 146.52 << true << false << false << false << true << false;
        QTest::newRow("lock-out without a frequency keeps the delay") << 5 << 0.0 << false << true << false << true << true << false;
        // Priority starts out true here and must come through a lock-out toggle unchanged.
        QTest::newRow("unlock without a frequency keeps the delay") << 5 << 0.0 << true << false << true << false << false << true;
    }

    void flagToggles() {
        QFETCH(int, column);
        QFETCH(double, mhz);
        QFETCH(bool, lockOut);
        QFETCH(bool, delay);
        QFETCH(bool, priority);
        QFETCH(bool, lockOutAfter);
        QFETCH(bool, delayAfter);
        QFETCH(bool, priorityAfter);
        setChannel(mhz, lockOut, delay, priority);
        TestSupport::doubleClickCell(*m_chnls, 0, column);
        // A flag cell changes on the double click itself, so no editor may be open afterwards.
        QVERIFY(!TestSupport::openEditor(*m_form));
        QCOMPARE(chan(1, 1).LockOut, lockOutAfter);
        QCOMPARE(chan(1, 1).Delay, delayAfter);
        QCOMPARE(chan(1, 1).Priority, priorityAfter);
        // All three flag cells are compared, whichever was clicked, because a click on the
        // lock-out can also change the delay cell.
        QCOMPARE(cell(m_chnls, 0, 3), ModMain::BoolToString(delayAfter));
        QCOMPARE(cell(m_chnls, 0, 4), ModMain::BoolToString(priorityAfter));
        QCOMPARE(cell(m_chnls, 0, 5), ModMain::BoolToString(lockOutAfter));
        QVERIFY(ProfData[0].Banks[1].Changed);
        QVERIFY(ProfData[0].Changed);
    }

    // Each kind of edit marks what the table says, and the close writes it:
    // the next run shows the edit.
    void editsMarkAndSurviveTheClose_data() {
        // Tab 1 is bank 2, since tabs count from 0. A bank other than the first shows that the
        // mark goes to the bank on display and not to a fixed one.
        QTest::addColumn<int>("tab");     // bank tab index; 10 the search tab
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");  // empty: a flag toggle
        QTest::addColumn<bool>("bankMarked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("flag toggle") << 1 << 4 << "" << true << "True";
        QTest::newRow("channel description") << 1 << 2 << "Fire, North" << true << "Fire- North";
        QTest::newRow("channel frequency") << 1 << 1 << "146.52" << true << "146.520000";
        // Search ranges lie outside the scan banks, so the three search rows expect a mark on the
        // profile and none on a bank.
        QTest::newRow("search description") << 10 << 3 << "Air band" << false << "Air band";
        QTest::newRow("search lower frequency") << 10 << 1 << "150" << false << "150.000000";
        QTest::newRow("search upper frequency") << 10 << 2 << "151.5" << false << "151.500000";
    }

    void editsMarkAndSurviveTheClose() {
        QFETCH(int, tab);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, bankMarked);
        QFETCH(QString, stored);
        TestSupport::pickTab(*bankTab(*m_form), tab);
        // Cleared again after the tab change, so that the marks checked below come from the edit
        // alone.
        clearMarks();
        QTreeView* l = list(*m_form, tab == 10 ? "SearchLV" : "ChnlsLv");
        TestSupport::doubleClickCell(*l, 6, column);
        // An empty text stands for a flag cell, where the double click has already done the whole
        // edit.
        if (!typed.isEmpty()) QVERIFY(TestSupport::typeIntoEditor(*m_form, typed, true));
        QCOMPARE(cell(l, 6, column), stored);
        QCOMPARE(ProfData[0].Banks[2].Changed, bankMarked);
        QVERIFY(ProfData[0].Changed);
        // Banks are numbered 1 to NumBanks inclusive, hence the <=. A mark on any bank but 2 would
        // mean that the edit was booked to the wrong one.
        for (int b = 1; b <= NumBanks; ++b)
            if (b != 2) QVERIFY(!ProfData[0].Banks[std::size_t(b)].Changed);
        for (int p = 1; p < MaxProfiles; ++p) QVERIFY(!ProfData[std::size_t(p)].Changed);

        // The edit must come back from the files written at the close. The new window replaces
        // m_form, and it needs the tab picked again before its list can be compared.
        m_form = m_run->restart();
        QVERIFY(m_form);
        TestSupport::pickTab(*bankTab(*m_form), tab);
        // The list is looked up anew because l belongs to the window of the earlier run.
        QCOMPARE(cell(list(*m_form, tab == 10 ? "SearchLV" : "ChnlsLv"), 6, column), stored);
    }

    void searchRangeMayEndBelowItsStart() {
        TestSupport::pickTab(*bankTab(*m_form), 10);
        QTreeView* l = list(*m_form, "SearchLV");
        // The upper limit is set to 100 first, then the lower one to 200. The commit neither swaps
        // the two nor adjusts one to the other, so the range is kept as typed, from 200 MHz down
        // to 100 MHz.
        TestSupport::doubleClickCell(*l, 0, 2);
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("100"), true));
        TestSupport::doubleClickCell(*l, 0, 1);
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("200"), true));
        QCOMPARE(ProfData[0].Srchs[1].LowFreq, 200e6);
        QCOMPARE(ProfData[0].Srchs[1].HighFreq, 100e6);
        QVERIFY(!ProfData[0].Banks[1].Changed);
    }

    // The number column and the space below the last row open nothing.
    void cellsThatDoNothing_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("belowRows");
        QTest::newRow("CH") << 0 << false;
        QTest::newRow("#") << 10 << false;
        QTest::newRow("below the last row") << 10 << true;
    }

    void cellsThatDoNothing() {
        QFETCH(int, tab);
        QFETCH(bool, belowRows);
        TestSupport::pickTab(*bankTab(*m_form), tab);
        clearMarks();
        // A full copy by value, so it keeps the old contents whatever the double click does to the
        // live record.
        const ProfRec before = ProfData[0];
        QTreeView* l = list(*m_form, tab == 10 ? "SearchLV" : "ChnlsLv");
        if (belowRows) {
            // Row 9 is the last of the ten search rows. Three row heights below its centre there
            // is no cell, so the click falls on the empty part of the viewport.
            const QRect last = l->visualRect(l->model()->index(9, 1));
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 3 * last.height()));
        } else {
            TestSupport::doubleClickCell(*l, 2, 0);
        }
        QVERIFY(!TestSupport::openEditor(*m_form));
        QVERIFY(!ProfData[0].Changed);
        // Row 2 is slot 3, which is why these two records are the ones compared.
        QCOMPARE(ProfData[0].Srchs[3].SrchDesc, before.Srchs[3].SrchDesc);
        QCOMPARE(ProfData[0].Banks[1].Chnls[3].Freq, before.Banks[1].Chnls[3].Freq);
    }

    void emptiedBoxesRefillWithTheStoredValue() {
        setChannel(146.52, false, true);
        TestSupport::doubleClickCell(*m_chnls, 0, 1);
        // Emptying the box does not leave it empty: the stored value comes back, here "146.520000"
        // and further down "Kept".
        QVERIFY(TestSupport::clearEditor(*m_form));
        QCOMPARE(editor(*m_form, "FreqTxt")->text(), QStringLiteral("146.520000"));
        // No text is typed before this commit, so the refilled value is what gets stored. Had the
        // empty box been committed, the frequency would be 0 and the delay gone.
        QVERIFY(TestSupport::typeIntoEditor(*m_form, {}, true, false));
        QCOMPARE(chan(1, 1).Freq, 146.52e6);
        QVERIFY(chan(1, 1).Delay);

        // Set in the record without a redraw; the refill finds it there. Slot 2 is row 1.
        chan(1, 2).Desc = QStringLiteral("Kept");
        TestSupport::doubleClickCell(*m_chnls, 1, 2);
        QVERIFY(TestSupport::clearEditor(*m_form));
        QCOMPARE(editor(*m_form, "DescTxt")->text(), QStringLiteral("Kept"));
    }

    // Opening the description editor marks the profile (a change of its
    // text), not the bank.
    void openingTheDescriptionMarksTheProfile() {
        // Nothing is typed, so the mark comes from opening the editor. The bank mark comes with
        // the commit.
        TestSupport::doubleClickCell(*m_chnls, 4, 2);
        QVERIFY(TestSupport::openEditor(*m_form));
        QVERIFY(ProfData[0].Changed);
        QVERIFY(!ProfData[0].Banks[1].Changed);
    }

    void enterCommitThenFocusLossCommitsTheNextEdit() {
        TestSupport::doubleClickCell(*m_chnls, 0, 1);
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("146.52"), true));
        // The second edit reopens the same box after a commit by Enter. If the editor still
        // counted itself as committed, the loss of focus would be ignored and the channel would
        // stay at 146.52.
        TestSupport::doubleClickCell(*m_chnls, 0, 1);
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("147.00"), false));
        TestSupport::clickCell(*m_chnls, 5, 2);  // elsewhere
        QVERIFY(!TestSupport::openEditor(*m_form));
        QCOMPARE(chan(1, 1).Freq, 147e6);
    }

    // Keys the editors do not take do nothing; Escape abandons nothing;
    // Tab moves the focus and commits.
    void keyHandling() {
        TestSupport::doubleClickCell(*m_chnls, 0, 2);
        InPlaceEditor* desc = editor(*m_form, "DescTxt");
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("abc"), false));
        // Home and Up must not move the caret. If Home did, the next characters would land in
        // front and give "d;é" followed by "abc".
        QTest::keyClick(desc, Qt::Key_Home);
        QTest::keyClick(desc, Qt::Key_Up);
        QTest::keyClick(desc, Qt::Key_Z, Qt::ControlModifier);  // no undo
        QTest::keyClicks(desc, QStringLiteral("d;"));
        // The key press is built by hand so that it carries the letter itself as its text, which
        // is what the editor has to insert.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
        QCoreApplication::sendEvent(desc, &accented);
        QCOMPARE(desc->text(), QStringLiteral("abcd;é"));
        // Left puts the caret between ";" and "é". Backspace then removes the ";" and Delete the
        // "é", which leaves "abcd" and shows that these three keys do work.
        QTest::keyClick(desc, Qt::Key_Left);
        QTest::keyClick(desc, Qt::Key_Backspace);
        QTest::keyClick(desc, Qt::Key_Delete);
        QCOMPARE(desc->text(), QStringLiteral("abcd"));
        QTest::keyClick(desc, Qt::Key_Escape);
        QVERIFY(desc->IsOpen());
        QCOMPARE(desc->text(), QStringLiteral("abcd"));
        // Tab moves the focus away, and that loss of focus stores the text; no Enter is sent.
        QTest::keyClick(desc, Qt::Key_Tab);
        QVERIFY(!desc->IsOpen());
        QCOMPARE(chan(1, 1).Desc, QStringLiteral("abcd"));
        QVERIFY(m_form->isVisible());  // Escape reached no window
    }

    // A menu shortcut the editor does not take still runs, after the commit.
    void aShortcutCommitsTheEditFirst() {
        TestSupport::doubleClickCell(*m_chnls, 0, 1);
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("146.52"), false));
        // In an ordinary line edit Ctrl+A selects the text. Here it must reach the menu, and the
        // disabled Show All Channels item shows that the command ran.
        QTest::keyClick(editor(*m_form, "FreqTxt"), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!m_form->findChild<QAction*>(QStringLiteral("ShowAllChanMenuItem"))->isEnabled());
        QCOMPARE(chan(1, 1).Freq, 146.52e6);
        // The all-channels list holds the new frequency, so the commit came before the view was
        // drawn from the records.
        QCOMPARE(cell(list(*m_form, "ChanLV"), 0, 1), QStringLiteral("146.520000"));
    }

    // Commas become "-" and control characters blanks, typed or pasted.
    void descriptionsAreCleanedAtCommit_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed comma") << "" << "Fire, North" << "Fire- North";
        QTest::newRow("pasted comma and tab") << "A,B\tC" << "" << "A-B C";
        // The carriage return and the line feed are replaced one by one, which gives two blanks
        // and not one.
        QTest::newRow("pasted line ends") << "Line1\r\nLine2" << "" << "Line1  Line2";
        // The character is joined on separately because in "\x07B" the B would be read as a
        // further hex digit.
        QTest::newRow("pasted control character") << QStringLiteral("A") + QChar(7) + u'B' << "" << "A B";
    }

    void descriptionsAreCleanedAtCommit() {
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // Channel and search descriptions share the DescTxt box, so both lists are tried with the
        // same rules. The description is column 2 in the bank list and column 3 in the search
        // list.
        for (int tab : {0, 10}) {
            TestSupport::pickTab(*bankTab(*m_form), tab);
            QTreeView* l = list(*m_form, tab == 10 ? "SearchLV" : "ChnlsLv");
            TestSupport::doubleClickCell(*l, 1, tab == 10 ? 3 : 2);
            InPlaceEditor* desc = editor(*m_form, "DescTxt");
            QVERIFY(desc->IsOpen());
            // With the old text selected, the paste or the first typed character replaces it.
            desc->selectAll();
            if (!pasted.isEmpty()) {
                QGuiApplication::clipboard()->setText(pasted);
                QTest::keyClick(desc, Qt::Key_V, Qt::ControlModifier);
            }
            // An empty string types nothing, so each data row tests either typing or pasting.
            QTest::keyClicks(desc, typed);
            QTest::keyClick(desc, Qt::Key_Return);
            QCOMPARE(tab == 10 ? ProfData[0].Srchs[2].SrchDesc : chan(1, 2).Desc, stored);
            QCOMPARE(cell(l, 1, tab == 10 ? 3 : 2), stored);
        }
    }

    // The edit lands where it was opened, whatever comes next.
    void openEditCommitsBeforeOtherWork_data() {
        QTest::addColumn<QString>("next");
        QTest::newRow("bank tab") << "bank tab";
        QTest::newRow("profile tab") << "profile tab";
        QTest::newRow("Ctrl+V on the bank tabs") << "ctrl+v";
        QTest::newRow("menu command") << "menu";
        QTest::newRow("close") << "close";
    }

    void openEditCommitsBeforeOtherWork() {
        QFETCH(QString, next);
        TestSupport::pickTab(*bankTab(*m_form), 1);
        clearMarks();
        // Row 3 on tab 1 is channel 4 of bank 2. The checks at the end look for the edit there,
        // whatever is on display by then.
        TestSupport::doubleClickCell(*m_chnls, 3, 1);
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("abc"), false));  // not a frequency: 0
        QTabBar* profiles = m_form->findChild<QTabBar*>(QStringLiteral("ProfileTab"));
        if (next == u"bank tab") {
            TestSupport::pickTab(*bankTab(*m_form), 4);
        } else if (next == u"profile tab") {
            TestSupport::pickTab(*profiles, 3);
        } else if (next == u"ctrl+v") {
            // The key goes straight to the tab bar while the editor is still open, so the step to
            // the next bank has to commit the edit first.
            QTest::keyClick(bankTab(*m_form), Qt::Key_V, Qt::ControlModifier);
        } else if (next == u"menu") {
            QVERIFY(TestSupport::triggerMenuItem(*m_form, QStringLiteral("Show Service &Freqs")));
        } else {
            QVERIFY(m_run->close());
        }
        QVERIFY(!TestSupport::openEditor(*m_form));
        if (next == u"close") {  // the next run finds the edit
            m_form = m_run->restart();
            QVERIFY(m_form);
        }
        // "abc" is stored as 0 and locks the channel out. Finding both shows that the full commit
        // rule ran and not just a copy of the text.
        QCOMPARE(chan(2, 4).Freq, 0.0);
        QVERIFY(chan(2, 4).LockOut);
        // After the restart the marks belong to a new run and say nothing about this edit.
        if (next == u"close") return;
        QVERIFY(ProfData[0].Banks[2].Changed);
        // A commit made after the switch would land in profile 3 or bank 4 and mark that one
        // instead.
        for (int p = 1; p < MaxProfiles; ++p) QVERIFY(!ProfData[std::size_t(p)].Changed);
        for (int b = 1; b <= NumBanks; ++b)
            if (b != 2) QVERIFY(!ProfData[0].Banks[std::size_t(b)].Changed);
    }

    // A scroll would leave the editor over another cell: it commits.
    void scrollingTheListCommits() {
        TestSupport::doubleClickCell(*m_chnls, 0, 1);
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("146.52"), false));
        // Setting a scroll bar to the value it already has signals nothing, so this needs a list
        // too long for its viewport.
        m_chnls->verticalScrollBar()->setValue(m_chnls->verticalScrollBar()->maximum());
        QVERIFY(!TestSupport::openEditor(*m_form));
        QCOMPARE(chan(1, 1).Freq, 146.52e6);
    }

    // The editor's own context menu takes the focus without a commit.
    void theEditorsContextMenuKeepsTheEditOpen() {
        const QString before = chan(1, 1).Desc;
        TestSupport::doubleClickCell(*m_chnls, 0, 2);
        InPlaceEditor* desc = editor(*m_form, "DescTxt");
        QVERIFY(TestSupport::typeIntoEditor(*m_form, QStringLiteral("Half"), false));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, desc->rect().center(), desc->mapToGlobal(desc->rect().center()));
        QCoreApplication::sendEvent(desc, &menuEvent);
        QMenu* menu = nullptr;
        // The pop-up may take a moment to appear, so the check is repeated until the active pop-up
        // is a menu. The assignment inside it keeps the pointer for the close below.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QVERIFY(desc->IsOpen());
        menu->close();
        // Closing the menu must not count as the end of the edit either. The record still holds
        // the old text until Enter is pressed.
        QVERIFY(desc->IsOpen());
        QCOMPARE(chan(1, 1).Desc, before);
        QTest::keyClick(desc, Qt::Key_Return);
        QCOMPARE(chan(1, 1).Desc, QStringLiteral("Half"));
    }

    void theAllChannelsListIsNotEditable() {
        QVERIFY(TestSupport::triggerMenuItem(*m_form, QStringLiteral("Show &All Channels")));
        // The marks are cleared after the view is opened, so just the double clicks could set one.
        clearMarks();
        QTreeView* all = list(*m_form, "ChanLV");
        // Columns 1 to 5 are all tried, flags included, since a flag would toggle without opening
        // an editor. The check on the profile's mark catches that case.
        for (int c = 1; c <= 5; ++c) TestSupport::doubleClickCell(*all, 0, c);
        QVERIFY(!TestSupport::openEditor(*m_form));
        QVERIFY(!ProfData[0].Changed);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
BW_TEST_MAIN_GUI(TestInPlaceEdit)
#include "tst_inplaceedit.moc"
