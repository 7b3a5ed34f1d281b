// The main window through the real program, offscreen: start, menus,
// profile and bank tabs, Ctrl+V, the views, the pop-up menu, the labels,
// the link's settings at start and the close (with its deferral).

#include "core/Globals.h"
#include "core/Utilities.h"
#include "link/Pro83Comm.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/link/ScannerSim.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "widgets/FormBase.h"
#include "widgets/InPlaceEditor.h"
#include "widgets/WaitState.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>

using TestSupport::MainWindowRun;

namespace {

// Searches all levels below the parent and gives null when no object has both this name and this
// type. The checks mostly use the result directly, so a renamed widget would stop the test with a
// null access.
template <typename T>
T* child(const QObject& parent, const char* name) {
    return parent.findChild<T*>(QLatin1String(name));
}

QTabBar* profileTab(const MainForm& f) { return child<QTabBar>(f, "ProfileTab"); }
QTabBar* bankTab(const MainForm& f) { return child<QTabBar>(f, "BankTab"); }
QTreeView* list(const MainForm& f, const char* name) { return child<QTreeView>(f, name); }
QAction* item(const MainForm& f, const char* name) { return child<QAction>(f, name); }

QString cell(const QTreeView* l, int row, int column) { return l->model()->index(row, column).data().toString(); }

QStringList tabCaptions(const QTabBar* tabs) {
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i) out << tabs->tabText(i);
    return out;
}

// A bank file with one channel.
QByteArray bankFile(int slot, const char* line) {
    // The slot is padded to two digits, so slot 5 gives the key "Channel05". The line is passed on
    // as it stands and has to hold the comma-separated fields in the file's order.
    return "[BankInfo]\r\nRevision=0\r\n[ChnlInfo]\r\nChannel" + QByteArray::number(slot).rightJustified(2, '0') + '=' +
           line + "\r\n";
}

// A window of another library that marks profile 0 when it closes, as the
// import window and the print preview do.
class MarkingWindow : public FormBase {
public:
    // PPWindowPos is the variable this window's position is kept in. The close test reads it back
    // from Main.ini under the same name.
    explicit MarkingWindow(QWidget* parent) : FormBase({3000, 4000}, 0, &PPWindowPos, parent) { Place(); }
    int unloads = 0;

protected:
    // The mark is set during the unload itself, so it can be saved only if the main window writes
    // its files after the other windows have gone. The counter shows that the unload ran exactly
    // once.
    void Form_Unload() override {
        ++unloads;
        ProfData[0].Changed = true;
    }
};

}  // namespace

// Each test builds its own MainWindowRun on the stack. Files the program is meant to load have to
// be in run.folder before start() is called, because the window reads them while starting. Current
// profile, bank and names are globals, which the tests compare with what the widgets show.
class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void opensOnMainProfileAndBankOne() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Main]"));
        QCOMPARE(CurProf, 0);
        // Banks count from 1 and tabs from 0, so CurBank 1 goes with tab index 0.
        QCOMPARE(CurBank, 1);
        QStringList profiles{"Main"};
        // The number is padded to two digits, which gives Profile01 to Profile10 after Main:
        // eleven tabs in all.
        for (int p = 1; p <= 10; ++p) profiles << QStringLiteral("Profile%1").arg(p, 2, 10, QLatin1Char('0'));
        QCOMPARE(tabCaptions(profileTab(*form)), profiles);
        QStringList banks;
        for (int b = 1; b <= 10; ++b) banks << QStringLiteral("Bank%1").arg(b, 2, 10, QLatin1Char('0'));
        // The search tab is the eleventh, after the ten scan banks, and carries the number of the
        // profile, 00 for Main.
        QCOMPARE(tabCaptions(bankTab(*form)), banks << QStringLiteral("SrchBank00"));
        QCOMPARE(bankTab(*form)->currentIndex(), 0);
        // The tab bars must be able to take the focus, because the Ctrl+V stepping is a key press
        // handled on the bank tabs.
        QVERIFY(bankTab(*form)->focusPolicy() & Qt::TabFocus);
        QVERIFY(profileTab(*form)->focusPolicy() & Qt::TabFocus);

        QVERIFY(list(*form, "ChnlsLv")->isVisible());
        QVERIFY(!list(*form, "SearchLV")->isVisible());
        QCOMPARE(child<QLineEdit>(*form, "BankTxt")->text(), QStringLiteral("Bank01"));
        QCOMPARE(child<QLineEdit>(*form, "ProfTxt")->text(), QStringLiteral("Main"));
        QVERIFY(!child<QLineEdit>(*form, "ProfTxt")->isEnabled());
        for (const char* hidden : {"FreqTxt", "DescTxt", "SndBankTxt"}) QVERIFY(!child<QLineEdit>(*form, hidden)->isVisible());
        QVERIFY(!child<QLabel>(*form, "Label_1")->isVisible());
        QVERIFY(!item(*form, "DebugCommMenuItem")->isVisible());
        // The menu item of the view on display is disabled and the other two are enabled. The
        // program starts on the scan banks.
        QVERIFY(!item(*form, "ShowScanBanksMenu")->isEnabled());
        QVERIFY(item(*form, "ShowServiceMenuItem")->isEnabled());
        QVERIFY(item(*form, "ShowAllChanMenuItem")->isEnabled());
        QVERIFY(child<QGroupBox>(*form, "TabFrame_0")->isVisible());
        // No menu item may start out checked. The message names the offending action, which the
        // loop would not show otherwise.
        for (QAction* a : form->findChildren<QAction*>()) QVERIFY2(!a->isChecked(), qPrintable(a->objectName()));
    }

    void listsNumberTheirRows() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        const QTreeView* all = list(*form, "ChanLV");
        // Ten banks of 20 channels give 200 rows, numbered through the whole profile with three
        // digits. The search list has ten rows and uses two digits.
        QCOMPARE(all->model()->rowCount(), 200);
        for (int r = 0; r < 200; ++r) QCOMPARE(cell(all, r, 0), QStringLiteral("%1").arg(r + 1, 3, 10, QLatin1Char('0')));
        QCOMPARE(all->model()->columnCount(), 6);
        const QTreeView* bank = list(*form, "ChnlsLv");
        QCOMPARE(bank->model()->rowCount(), 20);
        QCOMPARE(cell(bank, 0, 0), QStringLiteral("001"));
        QCOMPARE(cell(bank, 19, 0), QStringLiteral("020"));
        const QTreeView* search = list(*form, "SearchLV");
        QCOMPARE(search->model()->rowCount(), 10);
        QCOMPARE(cell(search, 0, 0), QStringLiteral("01"));
        QCOMPARE(cell(search, 9, 0), QStringLiteral("10"));

        QStringList headers;
        for (int c = 0; c < 6; ++c) headers << all->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"CH", "Frequency", "Description", "Delay", "Priority", "L/Out"}));
        // The role also carries a vertical part, so the mask leaves just the horizontal one to
        // compare.
        QCOMPARE(all->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(all->model()->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        // Column widths in twips: 450, 1185, 4335 (4215 in the bank list), 800.
        QCOMPARE(all->columnWidth(2), 4335 / TwipsPerPixel);
        QCOMPARE(bank->columnWidth(2), 4215 / TwipsPerPixel);
        QCOMPARE(search->columnWidth(1), 1665 / TwipsPerPixel);
    }

    void menusCarryTheirCaptionsAndShortcuts() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        // Each row holds object name, caption and shortcut. The "&" belongs to the caption, and
        // the last two entries have no shortcut, which reads as an empty string.
        const char* const rows[][3] = {
            {"LoadProfileMenuItem", "Load Profile", "Shift+F1"},
            {"SaveProfileMenuItem", "Save Profile", "Shift+F2"},
            {"SaveProfileAsMenuItem", "Save Profile As", "Shift+F3"},
            {"LoadBankMenuItem", "Load Bank", "Shift+F4"},
            {"SaveBankMenuItem", "Save Bank", "Shift+F5"},
            {"SaveBankAsMenuItem", "Save Bank As", "Shift+F6"},
            {"LoadSrchMenuItem", "Load Search Limits", "Shift+F7"},
            {"SaveSrchMenuItem", "Save Search Limits", "Shift+F8"},
            {"SaveSrchAsMenuItem", "Save Search Limits As", "Shift+F9"},
            {"CsvImportMenuItem", "CS&V Import", "Shift+F11"},
            {"WebImportMenuItem", "&Web Import", "Shift+F12"},
            {"ExitMenuItem", "E&xit", "Ctrl+X"},
            {"ClearBanksMenuItem", "Clear ALL Banks", "Ctrl+F1"},
            {"ClearBankMenuItem", "Clear Current Bank", "Ctrl+F2"},
            {"ClearSrchMenuItem", "Clear Search Limits", "Ctrl+F3"},
            {"SetFactoryMenuItem", "Set Factory Defaults", "Ctrl+F4"},
            {"SetDefBankMenuItem", "Set Default Bank", "Ctrl+F5"},
            {"SetDefLimitsMenuItem", "Set Default Limits", "Ctrl+F6"},
            {"OrganizeBanksMenuItem", "Organize Banks", "Ctrl+F7"},
            {"OrganizeChansMenuItem", "Organize Channels", "Ctrl+F8"},
            {"ShowScanBanksMenu", "Show &Scan Banks", "Ctrl+S"},
            {"ShowServiceMenuItem", "Show Service &Freqs", "Ctrl+F"},
            {"ShowAllChanMenuItem", "Show &All Channels", "Ctrl+A"},
            {"CableTypeMenuItem", "Cable &Type", "Ctrl+T"},
            {"ComPortMenuItem", "CO&M Port", "Ctrl+M"},
            {"DebugCommMenuItem", "&Debug Comm", "Ctrl+D"},
            {"PrintBankMenuItem", "&Print Current Bank", "Ctrl+P"},
            {"UploadAllBanksMenuItem", "&Upload All Banks", "F7"},
            {"UploadCurrBankMenuItem", "Upload &Current Bank", "F8"},
            {"UploadSrchBankMenuItem", "Upload Sea&rch Bank", "F9"},
            {"HomePageMenuiTem", "@ &HomePage", "F1"},
            {"RadioRefMenuItem", "@ &RadioReference.com", "F2"},
            {"DisplayErrorsMenuItem", "Show Possible Comm &Errors", "F3"},
            {"AboutMenuItem", "&About", "F12"},
            {"ClearSelectedMenuItem", "Clear Selected Entries", ""},
            {"UseDefaultsMenuItem", "Set Selected Entries to Default", ""},
        };
        for (const auto& [name, caption, shortcut] : rows) {
            QAction* a = item(*form, name);
            // Checked before use, with the name as the message, so that a missing action is
            // reported by name and not by a crash.
            QVERIFY2(a, name);
            QCOMPARE(a->text(), QString::fromUtf8(caption));
            QCOMPARE(a->shortcut().toString(), QString::fromUtf8(shortcut));
            // The action is also looked up by its caption and must be the same object. Other tests
            // pick menu commands by caption, so these have to lead to the right action.
            QCOMPARE(TestSupport::menuItem(*form, QString::fromUtf8(caption)), a);
        }
    }

    void menuBarOrderAndThePopUp() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QStringList bar;
        for (QAction* a : form->menuBar()->actions()) bar << a->text();
        QCOMPARE(bar, (QStringList{"&File", "&Edit", "&View", "&Options", "&Scanner", "&Help"}));
        QStringList file;
        // Separators have no useful text and are listed as "-", so the comparison covers the
        // grouping as well as the order.
        for (QAction* a : child<QMenu>(*form, "FileMenu")->actions()) file << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(file, (QStringList{"Load Profile", "Save Profile", "Save Profile As", "-", "Load Bank", "Save Bank",
                                    "Save Bank As", "-", "Load Search Limits", "Save Search Limits",
                                    "Save Search Limits As", "-", "CS&V Import", "&Web Import", "-", "E&xit"}));
        QMenu* popUp = child<QMenu>(*form, "PopUpMenu1");
        QVERIFY(popUp);
        // The pop-up menu belongs to the window but must not hang in the menu bar, since a right
        // click on a list is what brings it up.
        QVERIFY(!form->menuBar()->actions().contains(popUp->menuAction()));
    }

    // Profile 2, bank 3, channel 5 is channel 45; the tabs bring its rows.
    void switchingProfilesAndBanksShowsTheirRows() {
        MainWindowRun run;
        // The file number is the profile times ten plus the bank: profile 2, bank 3 is Bank23, and
        // the main profile's bank 3 is Bank03. The same slot is filled in both with different
        // text, so that a switch which shows the wrong profile is noticed.
        run.folder.write(QStringLiteral("Banks/Bank23.B83"), bankFile(5, "146.520000,Simplex,False,True,False"));
        run.folder.write(QStringLiteral("Banks/Bank03.B83"), bankFile(5, "155.340000,Hospital,False,True,False"));
        MainForm* form = run.start();
        QVERIFY(form);
        const QTreeView* bank = list(*form, "ChnlsLv");

        TestSupport::pickTab(*bankTab(*form), 2);
        QCOMPARE(CurBank, 3);
        // Channels are numbered through the ten banks: (3 - 1) * 20 + 5 = 45, shown in row 4 of
        // the bank list.
        QCOMPARE(cell(bank, 4, 0), QStringLiteral("045"));
        QCOMPARE(cell(bank, 4, 1), QStringLiteral("155.340000"));
        QCOMPARE(child<QLineEdit>(*form, "BankTxt")->text(), QStringLiteral("Bank03"));

        TestSupport::pickTab(*profileTab(*form), 2);
        QCOMPARE(CurProf, 2);
        QCOMPARE(CurBank, 3);  // the same bank tab stays current
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Profile02]"));
        QCOMPARE(ProfName, QStringLiteral("Profile02"));
        // Just the end is compared, because the folder in front of it differs from run to run.
        QVERIFY(ProfFile.endsWith(QLatin1String("/Profile02.ini")));
        QCOMPARE(child<QLineEdit>(*form, "ProfTxt")->text(), QStringLiteral("Profile02"));
        // The profile name box can be edited for the numbered profiles and is locked for Main, as
        // the return to tab 0 checks again below.
        QVERIFY(child<QLineEdit>(*form, "ProfTxt")->isEnabled());
        // The bank tabs are renamed with the profile: the first bank of profile 2 is 2 * 10 + 1 =
        // 21.
        QCOMPARE(bankTab(*form)->tabText(0), QStringLiteral("Bank21"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("SrchBank02"));
        QCOMPARE(cell(bank, 4, 0), QStringLiteral("045"));
        QCOMPARE(cell(bank, 4, 1), QStringLiteral("146.520000"));
        QCOMPARE(cell(bank, 4, 2), QStringLiteral("Simplex"));
        QCOMPARE(child<QLineEdit>(*form, "BankTxt")->text(), QStringLiteral("Bank23"));
        // The all-channels list is refilled on a profile switch even though it is not on display.
        // Channel 45 is its row 44.
        QCOMPARE(cell(list(*form, "ChanLV"), 44, 1), QStringLiteral("146.520000"));

        TestSupport::pickTab(*profileTab(*form), 0);
        // The main profile's own text returns, so the switch did not overwrite one profile's
        // records with the other's.
        QCOMPARE(cell(bank, 4, 1), QStringLiteral("155.340000"));
        QCOMPARE(bank->columnWidth(2), 4215 / TwipsPerPixel);  // the columns stay as laid out
        QVERIFY(!child<QLineEdit>(*form, "ProfTxt")->isEnabled());
        QCOMPARE(run.messages.errorDialogs().size(), 0);
    }

    void searchTabStaysCurrentAcrossProfiles() {
        MainWindowRun run;
        // The number in the file name is the profile, here 1. Search03 is the third range and
        // appears in row 2.
        run.folder.write(QStringLiteral("Banks/SrchBank01.S83"),
                         "[SrchInfo]\r\nSearch03=150.000000,151.000000,Rail\r\n");
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::pickTab(*bankTab(*form), 10);
        // The search tab counts as bank 11, one past the scan banks, and code that indexes the
        // banks with CurBank has to allow for it.
        QCOMPARE(CurBank, 11);
        QVERIFY(list(*form, "SearchLV")->isVisible());
        QVERIFY(!list(*form, "ChnlsLv")->isVisible());
        QCOMPARE(child<QLineEdit>(*form, "BankTxt")->text(), QStringLiteral("SrchBank00"));
        // The commands for bank files and those for search files exclude each other, depending on
        // the tab.
        QVERIFY(!item(*form, "LoadBankMenuItem")->isEnabled());
        QVERIFY(item(*form, "LoadSrchMenuItem")->isEnabled());

        TestSupport::pickTab(*profileTab(*form), 1);
        // A profile switch keeps the tab, here the search tab, and brings in the new profile's
        // ranges instead of going back to bank 1.
        QCOMPARE(CurBank, 11);
        QVERIFY(list(*form, "SearchLV")->isVisible());
        QCOMPARE(SrchName, QStringLiteral("SrchBank01"));
        QCOMPARE(child<QLineEdit>(*form, "BankTxt")->text(), QStringLiteral("SrchBank01"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("SrchBank01"));
        const QTreeView* search = list(*form, "SearchLV");
        QCOMPARE(cell(search, 2, 1), QStringLiteral("150.000000"));
        QCOMPARE(cell(search, 2, 2), QStringLiteral("151.000000"));
        QCOMPARE(cell(search, 2, 3), QStringLiteral("Rail"));
    }

    void setMenusFollowsTheBankTab_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("bank 1") << 0;
        QTest::newRow("bank 10") << 9;
        QTest::newRow("search") << 10;
    }

    void setMenusFollowsTheBankTab() {
        QFETCH(int, tab);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::pickTab(*bankTab(*form), tab);
        // Tabs 0 to 9 are scan banks and 10 is the search tab, so the data rows take both ends of
        // the bank range and the one tab beyond it.
        const bool bank = tab < 10;
        // These are disabled on the search tab, including the commands that concern all banks and
        // the web import.
        for (const char* n : {"ClearBankMenuItem", "ClearBanksMenuItem", "LoadBankMenuItem", "SaveBankMenuItem",
                              "SaveBankAsMenuItem", "SetDefBankMenuItem", "SetFactoryMenuItem", "WebImportMenuItem"})
            QVERIFY2(item(*form, n)->isEnabled() == bank, n);
        // The opposite group, enabled on the search tab alone.
        for (const char* n : {"ClearSrchMenuItem", "LoadSrchMenuItem", "SaveSrchMenuItem", "SaveSrchAsMenuItem",
                              "SetDefLimitsMenuItem"})
            QVERIFY2(item(*form, n)->isEnabled() == !bank, n);
        // These stay enabled on every tab tried, even the upload of the current bank while the
        // search tab is current.
        for (const char* n : {"LoadProfileMenuItem", "OrganizeBanksMenuItem", "UploadCurrBankMenuItem"})
            QVERIFY2(item(*form, n)->isEnabled(), n);
    }

    void ctrlVStepsThroughTheBankTabs_data() {
        // Both columns hold bank numbers from 1 to 11, not tab indexes. The last row checks the
        // wrap from 11 back to 1.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("bank 3 to 4") << 3 << 4;
        QTest::newRow("bank 10 to the search tab") << 10 << 11;
        QTest::newRow("search tab to bank 1") << 11 << 1;
    }

    void ctrlVStepsThroughTheBankTabs() {
        QFETCH(int, from);
        QFETCH(int, to);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QTabBar* tabs = bankTab(*form);
        TestSupport::pickTab(*tabs, from - 1);
        QCOMPARE(CurBank, from);
        // The focus may arrive a little later than the click, so the check waits for it before the
        // key is sent.
        QTRY_VERIFY(tabs->hasFocus());
        QTest::keyClick(tabs, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CurBank, to);
        QCOMPARE(tabs->currentIndex(), to - 1);
        // The step has to change the visible list as well as the number: the search list shows for
        // 11 and is hidden for every other target.
        QCOMPARE(list(*form, "SearchLV")->isVisible(), to == 11);
        // Another character does nothing.
        QTest::keyClick(tabs, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(CurBank, to);
    }

    void viewsBringTheirFrameToTheFront() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &All Channels")));
        // The three views are frames in the same window. Each command shows its own frame and
        // disables its own menu item, which in turn enables the item of the view left behind.
        QVERIFY(child<QGroupBox>(*form, "TabFrame_2")->isVisible());
        QVERIFY(!child<QGroupBox>(*form, "TabFrame_0")->isVisible());
        QVERIFY(!item(*form, "ShowAllChanMenuItem")->isEnabled());
        QVERIFY(item(*form, "ShowScanBanksMenu")->isEnabled());
        QVERIFY(item(*form, "ShowServiceMenuItem")->isEnabled());

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show Service &Freqs")));
        QVERIFY(child<QGroupBox>(*form, "TabFrame_1")->isVisible());
        QVERIFY(!item(*form, "ShowServiceMenuItem")->isEnabled());
        QVERIFY(item(*form, "ShowAllChanMenuItem")->isEnabled());
        const QListWidget* air = child<QListWidget>(*form, "List4_0");
        const QListWidget* police = child<QListWidget>(*form, "List4_1");
        QCOMPARE(air->count(), 15);
        QCOMPARE(police->count(), 25);
        QCOMPARE(air->item(1)->text(), QStringLiteral("  118.0000 - 136.9875   12.5"));
        // Row 24 is the last of the 25, so the list is checked at its end and not just by its
        // length.
        QCOMPARE(police->item(24)->text(), QStringLiteral("  935.0125 - 939.9875"));
        QCOMPARE(air->font().family(), QStringLiteral("Times New Roman"));

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &Scan Banks")));
        QVERIFY(child<QGroupBox>(*form, "TabFrame_0")->isVisible());
        QVERIFY(!item(*form, "ShowScanBanksMenu")->isEnabled());
        QVERIFY(item(*form, "ShowAllChanMenuItem")->isEnabled());
    }

    // The view redraws the 200 rows from the records it shows.
    void allChannelsViewRedrawsFromTheRecords() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        // The last channel of the last bank is (10 - 1) * 20 + 20 = 200, which is row 199. The
        // record is written directly, so the text can appear only if opening the view draws the
        // rows again.
        ProfData[0].Banks[10].Chnls[20].Desc = QStringLiteral("Last");
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &All Channels")));
        QCOMPARE(cell(list(*form, "ChanLV"), 199, 0), QStringLiteral("200"));
        QCOMPARE(cell(list(*form, "ChanLV"), 199, 2), QStringLiteral("Last"));
    }

    void labelsShowAndHideDebugComm() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QAction* debug = item(*form, "DebugCommMenuItem");
        // A double click on Label_0 shows the hidden menu item and one on Label_2 hides it. The
        // third click checks that hiding it was not final.
        QTest::mouseDClick(child<QLabel>(*form, "Label_0"), Qt::LeftButton);
        QVERIFY(debug->isVisible());
        QTest::mouseDClick(child<QLabel>(*form, "Label_2"), Qt::LeftButton);
        QVERIFY(!debug->isVisible());
        QTest::mouseDClick(child<QLabel>(*form, "Label_0"), Qt::LeftButton);
        QVERIFY(debug->isVisible());
    }

    void rightClickShowsThePopUpWithTheListsTag_data() {
        QTest::addColumn<QString>("listName");
        // Empty for the list on display at the start, "search tab" for a bank tab change, and
        // otherwise the caption of the menu command that opens the view.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("tag");
        QTest::newRow("channels") << "ChnlsLv" << "" << "Chnls";
        QTest::newRow("search") << "SearchLV" << "search tab" << "Srch";
        QTest::newRow("all channels") << "ChanLV" << "Show &All Channels" << "Chan";
    }

    void rightClickShowsThePopUpWithTheListsTag() {
        QFETCH(QString, listName);
        QFETCH(QString, view);
        QFETCH(QString, tag);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        if (view == u"search tab") TestSupport::pickTab(*bankTab(*form), 10);
        else if (!view.isEmpty()) QVERIFY(TestSupport::triggerMenuItem(*form, view));
        QTreeView* l = form->findChild<QTreeView*>(listName);
        QMenu* popUp = child<QMenu>(*form, "PopUpMenu1");
        // A left click on the same cell comes first, to show that it is the right button and not
        // any click that opens the menu.
        TestSupport::clickCell(*l, 3, 1, Qt::LeftButton);
        QVERIFY(!popUp->isVisible());
        TestSupport::clickCell(*l, 3, 1, Qt::RightButton);
        QTRY_VERIFY(popUp->isVisible());
        // The one pop-up menu serves all three lists, and its Tag tells which of them was clicked.
        QCOMPARE(popUp->property("Tag").toString(), tag);
        QCOMPARE(l->property("Tag").toString(), QStringLiteral("2"));
        // An open pop-up takes the mouse and key input, so it is closed before the run ends.
        popUp->close();
    }

    void savedCableAndPortReachTheLink_data() {
        QTest::addColumn<bool>("portThere");
        QTest::newRow("no such port") << false;
        QTest::newRow("a scanner on COM4") << true;
    }

    void savedCableAndPortReachTheLink() {
        QFETCH(bool, portThere);
        MainWindowRun run;
        TestSupport::ScannerSim sim;
        // The simulated scanner has to be open and entered as port 4 before start(), because the
        // link opens its port while the window starts.
        if (portThere) {
            QVERIFY(sim.open());
            run.ports.insert(4, sim.slavePath());
        }
        // The link starts at cable 3 and COM2: the saved values must reach it.
        run.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nPro83Cable=2\r\nCommPort=4\r\n");
        MainForm* form = run.start();
        QVERIFY(form);
        Pro83Comm* link = form->findChild<Pro83Comm*>(QStringLiteral("Pro83Comm"));
        QVERIFY(link);
        // Link() must hand out the very object found in the window, so the values checked below
        // are those of the link the program uses.
        QCOMPARE(&form->Link(), link);
        QCOMPARE(link->CableType(), 2);
        QCOMPARE(link->CommPort(), 4);
        QVERIFY(!link->InDebug());
        if (portThere) {
            QVERIFY(run.startMessages.isEmpty());
            QCOMPARE(link->CommStatus(), 1);
        } else {
            // The missing port is reported once and does not stop the start. The saved cable and
            // port numbers stay set even so.
            QCOMPARE(run.startMessages.size(), 1);
            QVERIFY(run.startMessages[0].text.startsWith(QLatin1String("COM4: In Use!")));
        }
    }

    // A bank number beyond the scan banks is reported; nothing is redrawn.
    void refreshBankRefusesTheSearchBank() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        // Changed in the record alone, so the cell shows this text only after a real redraw of
        // bank 1.
        ProfData[0].Banks[1].Chnls[1].Desc = QStringLiteral("Redrawn");
        // 11 is the number CurBank has on the search tab, but scan banks end at 10. The call must
        // end in one error message that names the method, and leave the bank name box as it was.
        form->RefreshBank(11);
        QCOMPARE(run.messages.errorDialogs().size(), 1);
        QVERIFY(run.messages.errorDialogs()[0].text.contains(QLatin1String("MainForm -> RefreshBank")));
        QCOMPARE(child<QLineEdit>(*form, "BankTxt")->text(), QStringLiteral("Bank01"));
        form->RefreshBank(1);
        QCOMPARE(cell(list(*form, "ChnlsLv"), 0, 2), QStringLiteral("Redrawn"));
        // Set_BankInfo names tabs 1 to 10 only.
        ProfData[0].Banks[10].BankName = QStringLiteral("Ten");
        // SrchName is changed as a decoy: the caption of the search tab must stay "SrchBank00"
        // after the call, while tab 9 takes the new name of bank 10.
        SrchName = QStringLiteral("Other");
        form->Set_BankInfo();
        QCOMPARE(bankTab(*form)->tabText(9), QStringLiteral("Ten"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("SrchBank00"));
        QCOMPARE(child<QLineEdit>(*form, "BankTxt")->text(), QStringLiteral("Bank01"));
    }

    // Step 2 before step 3: what the other windows' closes mark is saved.
    void closeUnloadsTheOtherWindowsThenSaves() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QVERIFY(run.close());
        // With nothing changed the close writes no settings file. That makes the file found after
        // the second close proof of a save in that run.
        QVERIFY(!QFile::exists(run.folder.file(QStringLiteral("Main.ini"))));

        form = run.restart();
        QVERIFY(form);
        // The pointer turns null if the window is deleted. The checks after the close still read
        // from it, so the window must be unloaded but not yet destroyed by then.
        QPointer<MarkingWindow> window = new MarkingWindow(form);
        // Puts the window among those the main window unloads when it closes.
        form->KeepWindow(window);
        window->show();
        window->move(150, 90);
        // Profile 7, bank 4 is 7 * 10 + 4 = 74, hence Bank74.B83 below. Marks are set on the bank
        // and on the profile, just as an edit in the list does.
        ProfData[7].Banks[4].Chnls[9].Desc = QStringLiteral("Kept");
        ProfData[7].Banks[4].Changed = true;
        ProfData[7].Changed = true;
        QVERIFY(run.close());
        QCOMPARE(window->unloads, 1);
        QVERIFY(!window->IsLoaded());
        QVERIFY(run.messages.calls.isEmpty());  // the close asks nothing
        // Saved in twips with the top before the left: 90 * 15 = 1350, then 150 * 15 = 2250. The
        // test itself does not mark profile 0; that happens in the window's unload.
        QVERIFY(run.folder.read(QStringLiteral("Main.ini")).contains("PPWindowPos=1350,2250\r\n"));
        QVERIFY(run.folder.read(QStringLiteral("Banks/Bank74.B83")).contains(",Kept,"));
    }

    // The close asked for while a handler waits runs once it has returned.
    void closeWaitsForAWaitingHandler_data() {
        QTest::addColumn<bool>("scope");
        QTest::newRow("a pause with events running") << false;
        QTest::newRow("a marked wait") << true;
    }

    void closeWaitsForAWaitingHandler() {
        QFETCH(bool, scope);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        // Marks the profile so that the close has something to write. Main.ini then serves as the
        // sign that the close has done its work.
        ProfData[0].Changed = true;
        // The first two flags start with the value that would fail, so a handler that never
        // reached its end could not pass.
        bool visibleDuringWait = false;
        bool savedDuringWait = true;
        bool handlerDone = false;
        // The outer timer makes the wait run inside a handler called from the event loop, as a
        // menu command would be. The inner one asks for the exit 20 ms later, while the handler is
        // still in its 200 ms loop.
        QTimer::singleShot(0, form, [&] {
            QTimer::singleShot(20, form, [&] { QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("E&xit"))); });
            std::optional<WaitState::Scope> marked;
            // The optional lets just one data row hold the mark. It lasts until the handler
            // returns, so the whole loop counts as a wait.
            if (scope) marked.emplace();
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 200) {
                // Plain event processing does not tell the program that a handler is waiting, so
                // this row depends on the scope above. The other row uses the program's own Delay
                // without a scope of its own.
                if (scope) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                else ModMain::Delay(std::chrono::milliseconds(10));
            }
            // Read at the end of the wait, long after the exit was asked for: the window must
            // still be visible and the file not yet written.
            visibleDuringWait = form->isVisible();
            savedDuringWait = QFile::exists(run.folder.file(QStringLiteral("Main.ini")));
            handlerDone = true;
        });
        QTRY_VERIFY(handlerDone);
        QVERIFY(visibleDuringWait);
        QVERIFY(!savedDuringWait);
        // The deferred close runs once control is back in the event loop, so it is waited for and
        // not expected at once.
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Main.ini"))));
    }
};

BW_TEST_MAIN_GUI(TestMainForm)
#include "tst_mainform.moc"
