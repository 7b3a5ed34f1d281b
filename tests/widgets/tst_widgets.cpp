// The window support of widgets/: key filters, the window base, the wait
// state, the desktop's file dialogs (answered through the real dialog),
// option buttons, plain tool tips and the hourglass.

#include "core/Globals.h"
#include "core/Utilities.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ModalAnswers.h"
#include "widgets/FormBase.h"
#include "widgets/Hourglass.h"
#include "widgets/KeyFilter.h"
#include "widgets/OptionButton.h"
#include "widgets/PlainText.h"
#include "widgets/QtFileDialogs.h"
#include "widgets/WaitState.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Hands its height, width, extra height and position store to FormBase and then places itself, as
// a finished window does. It counts the calls of Form_Unload, so a second run of the close
// handling would show.
class CountingForm : public FormBase {
public:
    explicit CountingForm(FormPos* pos) : FormBase({3000, 4500}, 300, pos) { Place(); }
    int unloads = 0;

protected:
    void Form_Unload() override { ++unloads; }
};

}  // namespace

// Needed for FormPos to be a column of a test table. It has to stand outside the unnamed namespace
// and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(FormPos)

class TestUiBase : public QObject {
    Q_OBJECT

private slots:
    // Typed characters: dropped, changed or passed, per box.
    void keyFilterTypedCharacters_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("every character passes") << "all" << "a1,b" << "a1,b";
        QTest::newRow("digits dropped") << "no digits" << "a1b2" << "ab";
        QTest::newRow("changed to capitals") << "capitals" << "ab1" << "AB1";
    }

    void keyFilterTypedCharacters() {
        QFETCH(QString, rule);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit box;
        KeyFilter::Rules rules;
        // The typed rule maps the text of a key press to what the box receives: an empty result
        // drops it, another text replaces it. The row all sets no rule, and the box must then take
        // everything.
        if (rule == u"no digits")
            rules.typed = [](const QString& t) { return t.front().isDigit() ? QString() : t; };
        else if (rule == u"capitals")
            rules.typed = [](const QString& t) { return t.toUpper(); };
        KeyFilter::Install(box, rules);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shown);
    }

    // Keys that do not pass have no effect; Enter runs the box's own action.
    void keyFilterKeysOnKeyDown() {
        QLineEdit box;
        int enters = 0;
        // Only Backspace passes among the editing keys, there is no rule for typed characters, and
        // Enter is given an action.
        KeyFilter::Install(box, {KeyFilter::Backspace, {}, [&] { ++enters; }});
        QSignalSpy returns(&box, &QLineEdit::returnPressed);
        QTest::keyClicks(&box, QStringLiteral("abc"));
        // Left, Home and Delete must all be swallowed. If they worked, the cursor would go to the
        // front, Delete would remove the a, and typing d would give dbc instead of abcd.
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, QStringLiteral("d"));
        QCOMPARE(box.text(), QStringLiteral("abcd"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("abc"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(enters, 1);
        // The action takes the place of the line edit's own handling of Enter, so returnPressed is
        // not emitted as well and nothing runs twice.
        QCOMPARE(returns.count(), 0);
    }

    // A key the box does not take leaves the window's shortcut to run.
    void keyFilterLeavesShortcutsFree_data() {
        QTest::addColumn<bool>("boxTakesSelectAll");
        QTest::newRow("box does not take it") << false;
        QTest::newRow("box takes it") << true;
    }

    void keyFilterLeavesShortcutsFree() {
        QFETCH(bool, boxTakesSelectAll);
        QMainWindow window;
        auto* box = new QLineEdit(&window);
        window.setCentralWidget(box);
        QAction* action = window.addAction(QStringLiteral("All"));
        action->setShortcut(QKeySequence::SelectAll);
        QSignalSpy triggered(action, &QAction::triggered);
        // Keys(0) lets no editing key through, yet letters can still be typed, as the selection
        // check below needs.
        KeyFilter::Install(*box, {boxTakesSelectAll ? KeyFilter::SelectAll : KeyFilter::Keys(0), {}, {}});
        window.show();
        // Qt runs a window's shortcuts only while the window is active, so the key must not be
        // sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("xy"));
        // A line edit normally claims this key for itself before the shortcut gets a chance. With
        // the filter exactly one side may act: either the action runs once and nothing is
        // selected, or the box selects xy and the action stays quiet.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(triggered.count(), boxTakesSelectAll ? 0 : 1);
        QCOMPARE(box->selectedText(), boxTakesSelectAll ? QStringLiteral("xy") : QString());
    }

    // However the window closes, its close handling runs once and its
    // position is kept.
    void formBaseClosesOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close";
        QTest::newRow("Unload") << "unload";
        QTest::newRow("accept") << "accept";
    }

    void formBaseClosesOnce() {
        QFETCH(QString, how);
        TestSupport::DataFolder folder;
        TestSupport::FixedScreen screen;
        // The position is in twips with Top first, 15 twips to a pixel. Top 1500 and Left 3000
        // make the window open at x = 200, y = 100.
        FormPos pos{1500, 3000};
        CountingForm form(&pos);
        QCOMPARE(form.FrmHeight(), 3000);
        QCOMPARE(form.FrmWidth(), 4500);
        QVERIFY(form.width() >= 4500 / TwipsPerPixel);
        QCOMPARE(form.pos(), QPoint(200, 100));
        QSignalSpy unloaded(&form, &FormBase::Unloaded);
        form.show();
        QVERIFY(form.IsLoaded());
        // Moved while still open, so that the position stored on closing differs from the one it
        // started with.
        form.move(150, 90);
        if (how == u"close") form.close();
        else if (how == u"unload") form.Unload();
        else form.accept();
        QVERIFY(!form.isVisible());
        QVERIFY(!form.IsLoaded());
        // The window is already closed by one of the three ways. Neither of these further calls
        // may run the close handling or send Unloaded again.
        form.Unload();
        form.close();
        QCOMPARE(form.unloads, 1);
        QCOMPARE(unloaded.count(), 1);
        // The pixels go back to twips: 90 * 15 = 1350 for Top and 150 * 15 = 2250 for Left.
        QCOMPARE(pos.Top, 90 * TwipsPerPixel);
        QCOMPARE(pos.Left, 150 * TwipsPerPixel);
    }

    // A window left where it opened keeps its saved position to the twip and
    // changes nothing; a moved one marks the settings, to be written.
    void formBaseStoresAMove_data() {
        QTest::addColumn<QPoint>("moveTo");  // (-1, -1): not moved
        QTest::addColumn<FormPos>("stored");
        QTest::addColumn<bool>("marked");
        // 200 twips are 13.3 pixels, and the window opens at 13. Converting that back would give
        // 195, so an unmoved window must not write its position at all, or the saved one would
        // drift with each opening.
        QTest::newRow("left where it opened") << QPoint(-1, -1) << FormPos{200, 200} << false;
        QTest::newRow("moved") << QPoint(40, 60) << FormPos{60 * TwipsPerPixel, 40 * TwipsPerPixel} << true;
    }

    void formBaseStoresAMove() {
        QFETCH(QPoint, moveTo);
        QFETCH(FormPos, stored);
        QFETCH(bool, marked);
        TestSupport::DataFolder folder;
        TestSupport::FixedScreen screen;
        FormPos pos{200, 200};  // 13.3 pixels: the window opens at 13
        CountingForm form(&pos);
        form.show();
        // A negative x is the mark for a window that is not to be moved; it is never used as a
        // position.
        if (moveTo.x() >= 0) form.move(moveTo);
        form.close();
        QCOMPARE(pos.Top, stored.Top);
        QCOMPARE(pos.Left, stored.Left);
        QCOMPARE(ProfData[0].Changed, marked);
    }

    void formBaseAddsHeightOnXpOrVista() {
        TestSupport::DataFolder folder;
        // The flag has to be set before the form is built, since each form fixes its height in its
        // constructor. The null argument means there is no saved position.
        IsXPorVista = true;
        CountingForm tall(nullptr);
        IsXPorVista = false;
        CountingForm plain(nullptr);
        // 300 twips of extra height are 20 pixels at 15 twips each.
        QCOMPARE(tall.height() - plain.height(), 300 / TwipsPerPixel);
    }

    void waitStateSeesWaits() {
        QVERIFY(!WaitState::Running());
        {
            // The mark lasts exactly as long as this object, so the inner block decides when the
            // wait ends.
            WaitState::Scope marked;
            QVERIFY(WaitState::Running());
        }
        QVERIFY(!WaitState::Running());
        bool duringPause = false;
        // Fires inside the pause of 50 ms below, provided that Delay keeps handling events. If it
        // merely slept, the flag would stay false and the test would fail.
        QTimer::singleShot(5, [&] { duringPause = WaitState::Running(); });
        ModMain::Delay(std::chrono::milliseconds(50));
        QVERIFY(duringPause);
        bool probed = true;
        WaitState::setProbe([&] { return probed; });
        QVERIFY(WaitState::Running());
        // The probe is not set again. Running has to ask it each time and must not remember the
        // earlier answer.
        probed = false;
        QVERIFY(!WaitState::Running());
        // The probe refers to a local variable of this test, so it has to be gone before the
        // function returns.
        WaitState::setProbe(nullptr);
        // Tells the wait state that one running loop is normal, so only a loop nested inside it
        // counts as waiting.
        WaitState::setOuterLoopLevel(1);
        QEventLoop programLoop;  // stands in for QApplication::exec
        // Starts as true, so it becomes false only if the timer really ran inside the loop.
        bool duringProgramLoop = true;
        QTimer::singleShot(5, [&] {
            duringProgramLoop = WaitState::Running();
            programLoop.quit();
        });
        programLoop.exec();
        QVERIFY(!duringProgramLoop);  // one loop deep is the program's own loop
        // The level is shared by the whole program and goes back to 0 for the slots that follow.
        WaitState::setOuterLoopLevel(0);
    }

    void fileTitleName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("extension") << "/data/Main.ini" << "Main";
        QTest::newRow("only the last dot") << "/data/Banks/Fire.Dept.B83" << "Fire.Dept";
        QTest::newRow("no extension") << "/data/Banks/Fire" << "Fire";
        // The dot belongs to the folder. Cutting the whole path at its last dot would leave /da,
        // so the folder has to come off first.
        QTest::newRow("dotted folder") << "/da.ta/Fire" << "Fire";
    }

    void fileTitleName() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(FileDialogText::FileTitleName(path), name);
    }

    // The real dialog, answered as the user does.
    void qtFileDialogs_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");   // empty: Cancel
        QTest::addColumn<QString>("chosen");  // relative to the folder
        QTest::newRow("open a file") << false << "Fire.B83" << "Fire.B83";
        QTest::newRow("open cancelled") << false << "" << "";
        QTest::newRow("save gets the default extension") << true << "Untitled" << "Untitled.B83";
        QTest::newRow("save cancelled") << true << "" << "";
    }

    void qtFileDialogs() {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        TestSupport::DataFolder folder;
        // The file has to exist for the row that opens it, because the open dialog accepts only
        // files that are there.
        folder.write(QStringLiteral("Banks/Fire.B83"), "[BankInfo]\r\n");
        QtFileDialogs dialogs;
        const FileDialogRequest request{QStringLiteral("Load Bank"), QStringLiteral("*.B83"), QStringLiteral("*.B83"),
                                        QStringLiteral("B83"), folder.file(QStringLiteral("Banks"))};
        QString title;
        QStringList filters;
        // Starts with the value that would fail, so the check below also shows that the dialog was
        // seen.
        bool readOnlyOffered = true;
        // The answer has to be arranged before the dialog opens, since Open and Save do not return
        // until it is closed. The variables it refers to live long enough for that.
        TestSupport::answerNextModal([&](QWidget& w) {
            auto* dialog = qobject_cast<QFileDialog*>(&w);
            // Any other window is closed, so the test goes on instead of hanging; the title then
            // stays empty and the check below fails.
            if (!dialog) {
                w.close();
                return;
            }
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            readOnlyOffered = dialog->testOption(QFileDialog::ReadOnly);
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            TestSupport::typeAndAccept(*dialog, typed);
        });
        const FileDialogAnswer answer = save ? dialogs.Save(request) : dialogs.Open(request);
        QCOMPARE(title, QStringLiteral("Load Bank"));
        QVERIFY(filters.contains(QStringLiteral("*.B83")));
        QVERIFY(!readOnlyOffered);
        if (chosen.isEmpty()) {
            QCOMPARE(answer.outcome, FileDialogAnswer::Outcome::Cancelled);
            QVERIFY(answer.path.isEmpty());
        } else {
            QCOMPARE(answer.outcome, FileDialogAnswer::Outcome::Chosen);
            // For saving, the path has to carry the extension although only Untitled was typed.
            QCOMPARE(answer.path, folder.file(QStringLiteral("Banks/") + chosen));
        }
    }
    // Option buttons of a set the window keeps: a click switches one on
    // (and says so), never off; the code sets them silently; all may be off.
    void optionButtons() {
        QWidget window;
        OptionButton a(QStringLiteral("A"), &window), b(QStringLiteral("B"), &window);
        // Both buttons start in the window's top left corner, so one is moved out of the other's
        // way.
        b.move(0, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy onA(&a, &OptionButton::switchedOn), toggledA(&a, &QAbstractButton::toggled);
        QTest::mouseClick(&a, Qt::LeftButton);
        QVERIFY(a.isChecked());
        QCOMPARE(onA.size(), 1);
        QTest::mouseClick(&a, Qt::LeftButton);  // on already: stays on, no news
        QVERIFY(a.isChecked());
        QCOMPARE(onA.size(), 1);
        // The keyboard has to switch a button on just as the mouse does.
        QTest::keyClick(&b, Qt::Key_Space);
        QVERIFY(b.isChecked());
        QVERIFY(a.isChecked());  // the set keeps no exclusivity: its window does
        // Clicking may already have emitted toggled, so the count is taken here and must not grow
        // with the quiet changes below.
        const int toggles = int(toggledA.size());
        a.SetQuietly(false);
        b.SetQuietly(false);
        QVERIFY(!a.isChecked() && !b.isChecked());
        a.SetQuietly(true);
        QCOMPARE(onA.size(), 1);
        QCOMPARE(toggledA.size(), toggles);
    }

    // Texts from the service in tool tips: shown as they are.
    void plainToolTips_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold tags") << "Knox <b>Bold</b>";
        QTest::newRow("an image tag first") << "<img src=x> Turnpike";
        QTest::newRow("an entity") << "Adams &amp; Co";
        QTest::newRow("an escaped tag") << "&lt;b&gt;";
        QTest::newRow("blanks kept") << ">>>  Select  <<<";
        QTest::newRow("empty: none") << "";
    }

    // Qt shows a tool tip as rich text when its text looks like markup. The check therefore
    // compares what the user reads, as ShownToolTip reports it, and does not ask the stored tool
    // tip to equal the text.
    void plainToolTips() {
        QFETCH(QString, text);
        QWidget w;
        PlainText::SetToolTip(w, text);
        QCOMPARE(PlainText::ShownToolTip(w), text);
        // An empty text must leave the stored tool tip empty too; otherwise a blank tip would pop
        // up.
        QCOMPARE(w.toolTip().isEmpty(), text.isEmpty());
    }

    // The hourglass stacks and comes off on every way out.
    void hourglass() {
        // The checks below look for an empty cursor stack, which means something only if it is
        // empty at the start.
        QVERIFY(!QApplication::overrideCursor());
        // With early set, the return leaves with one hourglass on the stack, otherwise with two.
        // Qt needs one restore for each cursor set, so each object has to take off its own.
        const auto leaveEarly = [](bool early) {
            const Hourglass outer;
            if (early) return;
            const Hourglass inner;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        };
        leaveEarly(true);
        leaveEarly(false);
        QVERIFY(!QApplication::overrideCursor());
        try {
            const Hourglass wait;
            // Leaving the block through the exception destroys wait before the handler runs, and
            // its cursor has to go with it.
            throw 1;
        } catch (int) {
        }
        QVERIFY(!QApplication::overrideCursor());
    }
};

BW_TEST_MAIN_GUI(TestUiBase)
#include "tst_widgets.moc"
