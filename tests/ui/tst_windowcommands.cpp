// The main window's Options and Help commands and its two print commands,
// through the real window offscreen: the cable, debug and error windows
// opened and closed by their items and by their own close, the web pages,
// the About window and the print preview of the right list and title.

#include "core/AppInfo.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "link/Pro83Comm.h"
#include "link/ui/FrmDebug.h"
#include "link/ui/FrmErrs.h"
#include "link/ui/FrmSelCable.h"
#include "printing/ui/FrmPrntPrev.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"
#include "tests/support/printing/PdfTools.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "ui/FrmAbout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using TestSupport::MainWindowRun;

namespace {

// Gives null for a name that no action in the window carries. Callers use the result without a
// check, so the names they pass must be the actions' object names, not their captions; the menu
// items are triggered by caption instead.
QAction* item(const MainForm& f, const char* name) { return f.findChild<QAction*>(QLatin1String(name)); }

// The one loaded window of type Form beside the main window, or null.
template <typename Form>
Form* openWindow(const MainForm& f) {
    // A window just closed can still be a child of the main window until its deletion is carried
    // out, so being found is not enough: it must also be loaded and visible to count as open.
    Form* found = nullptr;
    for (Form* w : f.findChildren<Form*>())
        if (w->IsLoaded() && w->isVisible()) {
            // Two open windows of one type also give null, so a caller's QVERIFY on the result
            // fails for a duplicate as it does for a missing window.
            if (found) return nullptr;
            found = w;
        }
    return found;
}

}  // namespace

// Each test starts its own MainWindowRun, drives the real window by menu captions and then reads
// the actions, the link, the globals or the opened window. Windows beside the main one are picked
// up by openWindow once the trigger has returned. Modal ones block the trigger, so their handler
// has to be set with answerNextModal before it.
class TestWindowCommands : public QObject {
    Q_OBJECT

private slots:
    // Cable type: the item opens and closes the window beside the main
    // window; the window's own close clears the mark; Accept applies.
    void cableTypeWindow() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QAction* cable = item(*form, "CableTypeMenuItem");
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Cable &Type")));
        QVERIFY(cable->isChecked());
        // QPointer turns null when the window is destroyed, which is how the later checks tell a
        // window that was deleted from one merely hidden.
        QPointer<FrmSelCable> w = openWindow<FrmSelCable>(*form);
        QVERIFY(w);
        QVERIFY(!w->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Cable &Type")));
        // The mark is checked at once, but the deletion below gets QTRY_VERIFY, which runs the
        // event loop until the pointer is null. A plain QVERIFY there would demand that the window
        // be gone before any event was handled.
        QVERIFY(!cable->isChecked());
        QTRY_VERIFY(!w);

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Cable &Type")));
        w = openWindow<FrmSelCable>(*form);
        QVERIFY(w);
        w->CmdCancel()->click();
        QVERIFY(!cable->isChecked());
        QTRY_VERIFY(!w);
        // Opening the window twice, closing it by its item and by Cancel, must leave the profile
        // unchanged. This has to be read before the Accept round below, which does set the flag.
        QVERIFY(!ProfData[0].Changed);

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Cable &Type")));
        w = openWindow<FrmSelCable>(*form);
        QVERIFY(w);
        QVERIFY(w->CableOpt(0)->isChecked());  // the saved two-wire cable
        w->CableOpt(1)->click();
        w->CmdAccept()->click();
        QVERIFY(!cable->isChecked());
        // The option's index is not the cable's number: option 1 stands for cable type 3. The
        // choice must reach both the link, which uses it now, and the global Pro83Cable.
        QCOMPARE(form->Link().CableType(), 3);
        QCOMPARE(Pro83Cable, 3);
        QVERIFY(ProfData[0].Changed);
        QVERIFY(run.messages.calls.isEmpty());
    }

    // Debug comm: open while checked with the link's debug lines on, and
    // the lines of an upload in its lists; closed by the item or by itself.
    void debugCommWindow_data() {
        // Both rows run the same steps up to the close, so either way of closing has to clear the
        // mark, switch the link's debug lines off and delete the window.
        QTest::addColumn<bool>("byItem");
        QTest::newRow("closed by the item") << true;
        QTest::newRow("closed by its own close") << false;
    }

    void debugCommWindow() {
        QFETCH(bool, byItem);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        sim.setByteTime(std::chrono::nanoseconds(0));
        // The simulator is put on COM1 after the window has started, and the port map is then
        // replaced, so the upload below finds the simulator when it opens the port.
        run.ports.insert(1, sim.slavePath());
        TestSupport::MapOnlyPorts(run.ports);
        form->Link().setTimings(TestSupport::ShortTimings());

        QAction* debug = item(*form, "DebugCommMenuItem");
        QVERIFY(!TestSupport::triggerMenuItem(*form, QStringLiteral("&Debug Comm")));  // hidden
        // The double click on this label is what makes the debug item available: the same trigger
        // fails on the line before it and succeeds on the line after.
        QTest::mouseDClick(form->findChild<QLabel*>(QStringLiteral("Label_0")), Qt::LeftButton);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("&Debug Comm")));
        QVERIFY(debug->isChecked());
        QPointer<FrmDebug> w = openWindow<FrmDebug>(*form);
        QVERIFY(w);
        QVERIFY(!w->isModal());
        QVERIFY(form->Link().InDebug());

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload Sea&rch Bank")));
        // Twelve frames are the ten search entries and two more. Each frame sent adds one line to
        // list 0 and each answer one line to list 1, so both lists must also hold 12; item 11 is
        // the last answer.
        QCOMPARE(sim.frames().size(), 12);
        QCOMPARE(w->LogWnd(0)->count(), 12);
        QCOMPARE(w->LogWnd(1)->count(), 12);
        QVERIFY(w->LogWnd(0)->item(0)->text().startsWith(QLatin1String(">> ")));
        QVERIFY(w->LogWnd(1)->item(11)->text().startsWith(QLatin1String("<< ")));

        // From here the two ways of closing share their checks. The upload is over by now, as its
        // trigger returned after the last frame.
        if (byItem) QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("&Debug Comm")));
        else w->close();
        QVERIFY(!debug->isChecked());
        QVERIFY(!form->Link().InDebug());
        QTRY_VERIFY(!w);
        // Opened again: a fresh window.
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("&Debug Comm")));
        w = openWindow<FrmDebug>(*form);
        QVERIFY(w);
        // An empty list shows that the twelve lines of the earlier upload went with the old
        // window, while the link's debug lines are on again for the new one.
        QCOMPARE(w->LogWnd(0)->count(), 0);
        QVERIFY(form->Link().InDebug());
    }

    // The error codes: modal, checked while open, unchecked by its close.
    void possibleErrorsWindow() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QAction* errors = item(*form, "DisplayErrorsMenuItem");
        // These starting values fail the checks below if no modal window appears, since the
        // handler that sets them would then not have run.
        bool checkedWhileOpen = false;
        QString text;
        TestSupport::answerNextModal([&](QWidget& w) {
            checkedWhileOpen = errors->isChecked();
            // A window of another type leaves the text empty and so fails the comparison, but it
            // is closed all the same; otherwise the trigger would stay blocked in the modal loop.
            if (auto* e = qobject_cast<FrmErrs*>(&w)) text = e->Text1()->toPlainText();
            w.close();
        });
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show Possible Comm &Errors")));
        QVERIFY(checkedWhileOpen);
        // QPlainTextEdit hands its text back with plain line feeds, so the carriage returns are
        // taken out of the expected text before the two are compared.
        QCOMPARE(text, QString(FrmErrs::ErrorText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(!errors->isChecked());
        QVERIFY(!openWindow<FrmErrs>(*form));
    }

    void helpItemsOpenTheirPages() {
        MainWindowRun run;
        TestSupport::RecordingBrowser browser;
        MainForm* form = run.start();
        QVERIFY(form);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("@ &HomePage")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("@ &RadioReference.com")));
        // Comparing the whole list checks the order and also that each command opened exactly one
        // page.
        QCOMPARE(browser.opened, (QStringList{AppInfo::HomePage(), QStringLiteral("https://www.radioreference.com/")}));
        QVERIFY(AppInfo::HomePage().startsWith(QLatin1String("https://")));
        QVERIFY(run.messages.calls.isEmpty());
    }

    // About: beside the main window, one at a time, closed with it.
    void aboutWindow() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("&About")));
        QPointer<FrmAbout> about = openWindow<FrmAbout>(*form);
        QVERIFY(about);
        QVERIFY(!about->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Bandwright"));
        QCOMPARE(about->lblTitle()->text(), QStringLiteral("Bandwright"));
        // The font's family is the one asked for, not the one the system found to draw with, so
        // this holds on a machine without that typeface.
        QCOMPARE(about->lblTitle()->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(about->lblVersion()->text(), QStringLiteral("Version ") + ModMain::AppVersion());
        QVERIFY(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(about->lblVersion()->text()).hasMatch());
        QVERIFY(!about->picIcon()->pixmap().isNull());
        // The form's size is kept in twips and divided down to pixels. The height must match
        // exactly, while the width may be larger than the form's own.
        QCOMPARE(about->height(), FrmAbout::FrmHeight / TwipsPerPixel);
        QVERIFY(about->width() >= FrmAbout::FrmWidth / TwipsPerPixel);

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("&About")));
        // The count takes in hidden windows as well, so a second About that was created and not
        // shown would fail here too.
        QCOMPARE(form->findChildren<FrmAbout*>().size(), 1);
        QVERIFY(run.close());
        QTRY_VERIFY(!about);
    }

    // The preview gets a copy of the right list, its title and 50 rows a
    // page, and prints it through the printer dialog.
    void printCommandsPreviewTheRightList_data() {
        // The title and header are looked for on the first printed page and lastRowText on the
        // last, so each row checks both ends of the list.
        QTest::addColumn<int>("profileTab");
        QTest::addColumn<int>("bankTab");
        QTest::addColumn<bool>("allChannels");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("lastRowText");
        QTest::newRow("bank 3") << 0 << 2 << false << "Bank03" << 1 << "Description" << "Bank three last";
        QTest::newRow("search tab") << 0 << 10 << false << "SrchBank00" << 1 << "Lower Frequency" << "Search ten";
        // Ten banks of 20 channels make 200 rows, and at 50 rows a page that is 4 pages. A single
        // bank's 20 rows fit on one.
        QTest::newRow("all channels") << 0 << 0 << true << "All Channels For Main" << 4 << "L/Out" << "Channel two hundred";
        QTest::newRow("all channels, profile 2") << 2 << 0 << true << "All Channels For Profile02" << 4 << "L/Out"
                                                 << "Profile two last";
    }

    void printCommandsPreviewTheRightList() {
        QFETCH(int, profileTab);
        QFETCH(int, bankTab);
        QFETCH(bool, allChannels);
        QFETCH(QString, title);
        QFETCH(int, pages);
        QFETCH(QString, header);
        QFETCH(QString, lastRowText);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        // Every list gets a text of its own in its last row, and all four are set whatever row is
        // running. A preview of the wrong bank or profile therefore lacks the expected text, and
        // so does one cut short.
        ProfData[0].Banks[3].Chnls[20].Desc = QStringLiteral("Bank three last");
        ProfData[0].Srchs[10].SrchDesc = QStringLiteral("Search ten");
        ProfData[0].Banks[10].Chnls[20].Desc = QStringLiteral("Channel two hundred");
        ProfData[2].Banks[10].Chnls[20].Desc = QStringLiteral("Profile two last");
        TestSupport::pickTab(*form->findChild<QTabBar*>(QStringLiteral("ProfileTab")), profileTab);
        TestSupport::pickTab(*form->findChild<QTabBar*>(QStringLiteral("BankTab")), bankTab);
        run.printer.answerAll();

        QString description;
        int pageCount = 0, maxRows = 0;
        bool renderer = false;
        TestSupport::answerNextModal([&](QWidget& w) {
            auto* preview = qobject_cast<FrmPrntPrev*>(&w);
            // The comma with void() drops the bool that close() returns, so this early return
            // agrees with the lambda's other path, which returns nothing.
            if (!preview) return w.close(), void();
            description = preview->description();
            pageCount = preview->PageCount();
            maxRows = preview->MaxRows();
            renderer = preview->PrintLV() != nullptr;
            // Printing happens while the preview is still open; the close that follows ends the
            // modal loop and lets the trigger or click below return.
            preview->findChild<QPushButton*>(QStringLiteral("PrintPicBtn"))->click();
            preview->close();
        });
        if (allChannels) {
            QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &All Channels")));
            // All channels are printed from a button, not a menu item, after the menu command has
            // shown them. The lookup needs the object name exactly as spelled here.
            form->findChild<QPushButton*>(QStringLiteral("PtintChansBtn"))->click();
        } else {
            QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("&Print Current Bank")));
        }
        QCOMPARE(description, title);
        QCOMPARE(pageCount, pages);
        QCOMPARE(maxRows, 50);
        QVERIFY(renderer);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(ProfData[0].Changed);  // the preview's close stores its position

        // One call to the printer dialog, then the PDF itself is read, so the preview's page count
        // is confirmed by what was really printed.
        QCOMPARE(run.printer.calls.size(), 1);
        QCOMPARE(TestSupport::PdfPageCount(run.printedPdf), pages);
        const QString first = TestSupport::PdfPageText(run.printedPdf, 1);
        QVERIFY2(first.contains(title), qPrintable(first));
        QVERIFY(first.contains(header));
        // For the one-page rows this is the same page as the first; for all channels it is page 4,
        // where row 200 stands.
        const QString last = TestSupport::PdfPageText(run.printedPdf, pages);
        QVERIFY2(last.contains(lastRowText), qPrintable(last));
        QVERIFY(run.messages.calls.isEmpty());
    }
};

// The moc file included after this supplies the meta-object code for a Q_OBJECT class defined in a
// .cpp file; without it the test does not link.
BW_TEST_MAIN_GUI(TestWindowCommands)
#include "tst_windowcommands.moc"
