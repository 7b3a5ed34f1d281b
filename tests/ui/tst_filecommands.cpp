// The File menu and the name boxes through the real main window, offscreen,
// with scripted file dialogs: the dialogs' set-up and ends, loading, saving
// and saving-as of profiles, banks and search files, renaming and its
// refusals, and what the next start of the program shows.

#include "core/Globals.h"
#include "link/Pro83Comm.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeView>

using TestSupport::MainWindowRun;

namespace {

// The tab index is the profile number itself, 0 being the main profile. findChild gives null if no
// tab bar has this object name, and the callers dereference the result unchecked.
QTabBar* profileTab(const MainForm& f) { return f.findChild<QTabBar*>(QStringLiteral("ProfileTab")); }
// Indexes here are one below the bank number: index 0 is Banks[1], index 3 is Banks[4]. Index 10
// is the search file's tab, which the data tables give as tab 11.
QTabBar* bankTab(const MainForm& f) { return f.findChild<QTabBar*>(QStringLiteral("BankTab")); }
// "BankTxt" serves the banks and the search file alike, so what it shows and renames depends on
// the tab picked before; "ProfTxt" belongs to the current profile.
QLineEdit* box(const MainForm& f, const char* name) { return f.findChild<QLineEdit*>(QLatin1String(name)); }
// Reads what the list displays, through its model, rather than ProfData, so a test notices a list
// that was not refreshed after a load. Rows count from 0, channels and search ranges from 1: row 0
// is Chnls[1] or Srchs[1].
QString cell(const MainForm& f, const char* list, int row, int column) {
    return f.findChild<QTreeView*>(QLatin1String(list))->model()->index(row, column).data().toString();
}

// Called after the start and any tab changes and before the command under test, so that a mark
// found later by anyMark() was set by that command.
void clearMarks() { TestSupport::clearChangeMarks(); }
// Looks at each profile's own mark and at the marks of its banks, because a command can mark
// either one. It stops at the first mark and does not tell which record holds it, so a test that
// cares checks the record directly.
bool anyMark() {
    for (const ProfRec& p : ProfData) {
        if (p.Changed) return true;
        for (const BankRec& b : p.Banks)
            if (b.Changed) return true;
    }
    return false;
}

// Builds a bank file holding just channel 1. The argument is the whole value after "Channel01=":
// frequency, description and three True/False fields, parted by commas. With "162.550000,Weekend
// one,False,True,False" the channel list shows 162.550000 in column 1 and "Weekend one" in column
// 2.
QByteArray bankFile(const char* channel01) {
    return QByteArray("[BankInfo]\r\nRevision=1\r\n[ChnlInfo]\r\nChannel01=") + channel01 + "\r\n";
}
// The search counterpart of bankFile(): the argument holds two frequencies and a description. The
// description comes last on its line, which is why a test can look for ",Second" followed directly
// by the line end.
QByteArray searchFile(const char* search01) { return QByteArray("[SrchInfo]\r\nSearch01=") + search01 + "\r\n"; }

// For tests that need the profile and bank files on disk from the beginning, such as a rename that
// has to move one. After a plain start() in an empty folder those files are not there until the
// program closes.
MainForm* startWithFiles(MainWindowRun& run) { return run.startWithFiles(); }
// With `enter` true the name is committed by the Enter key, otherwise by leaving the box. The
// helper's result has to be verified, or a test could go on with a name that was never typed.
bool typeName(MainForm& form, QLineEdit& nameBox, const QString& text, bool enter) {
    return TestSupport::typeIntoNameBox(form, nameBox, text, enter);
}

// Goes through the tab bar as a user would and then compares the global CurProf, so a selection
// that moved the tab but not the program's current profile counts as failed.
bool selectProfile(MainForm& form, int profile) {
    TestSupport::pickTab(*profileTab(form), profile);
    return CurProf == profile;
}

}  // namespace

// Each test makes its own MainWindowRun, which holds the folder, the scripted file dialogs and the
// recorded message boxes. An answer is queued in run.files, the menu item is triggered, and the
// outcome is read from the window, from globals such as ProfData and from the files. restart()
// closes the program and starts it again in the same folder, so the form pointer must be replaced
// by its result, and any widget pointer fetched anew.
class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    // Each dialog as the command sets it up; a cancel changes nothing and
    // shows nothing.
    void dialogsAndTheirCancel_data() {
        // The names and types here must match the QFETCH lines of the test function, and each row
        // must give its values in this order. String literals can fill the QString columns because
        // QtTest converts them.
        QTest::addColumn<QString>("caption");
        // Counted from 1 as the banks are, so the test picks tab - 1; 11 stands for the search
        // file.
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("banksFolder");
        QTest::newRow("Load Profile") << "Load Profile" << 1 << false << "Load Profile" << "*.ini" << "ini" << false;
        // The proposed name is fixed and does not follow the current profile: the main profile is
        // current here, yet the box offers "Bandwright.ini" and not "Main.ini".
        QTest::newRow("Save Profile As") << "Save Profile As" << 1 << true << "Save Profile As" << "Bandwright.ini" << "ini" << false;
        QTest::newRow("Load Bank") << "Load Bank" << 2 << false << "Load Bank" << "*.B83" << "B83" << true;
        QTest::newRow("Save Bank As") << "Save Bank As" << 2 << true << "Save Bank As" << "Untitled.B83" << "B83" << true;
        // Caption and dialog title differ for the two search commands: "Load Search Limits" opens
        // a dialog titled "Load Search". That is why the table keeps them in separate columns.
        QTest::newRow("Load Search Limits") << "Load Search Limits" << 11 << false << "Load Search" << "*.S83" << "S83" << true;
        QTest::newRow("Save Search Limits As") << "Save Search Limits As" << 11 << true << "Save Search As" << "*.S83" << "S83" << true;
    }

    void dialogsAndTheirCancel() {
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(bool, save);
        QFETCH(QString, title);
        QFETCH(QString, preset);
        QFETCH(QString, extension);
        QFETCH(bool, banksFolder);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::pickTab(*bankTab(*form), tab - 1);
        clearMarks();
        const QString windowTitle = form->windowTitle();
        // Has to be queued before the command is triggered, because the command asks for its file
        // while triggerMenuItem() is still running.
        run.files.cancelNext();
        QVERIFY(TestSupport::triggerMenuItem(*form, caption));
        // Guards the calls[0] below, and also shows that a cancelled dialog is not opened a second
        // time.
        QCOMPARE(run.files.calls.size(), 1);
        const TestSupport::FileDialogCall& call = run.files.calls[0];
        QCOMPARE(call.save, save);
        QCOMPARE(call.request.title, title);
        QCOMPARE(call.request.fileName, preset);
        QCOMPARE(call.request.filter, QStringLiteral("*.") + extension);
        QCOMPARE(call.request.defaultExtension, extension);
        // The folder is expected with a slash at its end. Bank and search commands begin in
        // "Banks" below the program folder, profile commands in the program folder itself.
        QCOMPARE(call.request.folder, (banksFolder ? run.folder.file(QStringLiteral("Banks")) : run.folder.path()) + u'/');
        QVERIFY(run.messages.calls.isEmpty());
        QVERIFY(!anyMark());
        QCOMPARE(form->windowTitle(), windowTitle);
        // The number is padded to two digits: tab 2 must still read "Bank02", while tab 11 must
        // still read "SrchBank00", the search name of profile 0.
        QCOMPARE(bankTab(*form)->tabText(tab - 1), tab == 11 ? QStringLiteral("SrchBank00") : QStringLiteral("Bank%1").arg(tab, 2, 10, QLatin1Char('0')));
        // The folder began empty, so a Main.ini at this point would mean that the cancelled
        // command had saved something.
        QVERIFY(!QFile::exists(run.folder.file(QStringLiteral("Main.ini"))));
    }

    // An open dialog's failure is told; a save dialog's ends the command silently.
    void dialogFailures_data() {
        // `number` is the error number the scripted dialog fails with; `text` and `title` are what
        // the message box must then show.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");  // empty: nothing shown
        QTest::addColumn<QString>("title");
        // The test fails each dialog with the text "Disk not ready", yet this row expects another
        // one: for 32768 the program shows its own wording. For 71, in the next row, the dialog's
        // text is passed on under a different title.
        QTest::newRow("open, no memory") << "Load Bank" << 1 << 32768 << "Not Enough Memory!" << "Can't Do That!";
        QTest::newRow("open, another failure") << "Load Search Limits" << 11 << 71 << "Disk not ready" << "UnKnown Error!";
        QTest::newRow("save, no memory") << "Save Bank As" << 1 << 32768 << "" << "";
        QTest::newRow("save, another failure") << "Save Profile As" << 1 << 71 << "" << "";
    }

    void dialogFailures() {
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(QString, title);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::pickTab(*bankTab(*form), tab - 1);
        clearMarks();
        // The number alone varies between rows of the same command; the text stays the same, so a
        // difference in the box comes from how the command treats the number.
        run.files.failNext({number, QStringLiteral("Disk not ready")});
        QVERIFY(TestSupport::triggerMenuItem(*form, caption));
        QVERIFY(!anyMark());
        QCOMPARE(run.messages.calls.size(), text.isEmpty() ? 0 : 1);
        // The save rows are done here. Without the return, calls[0] would read from an empty list.
        if (text.isEmpty()) return;
        QCOMPARE(run.messages.calls[0].text, text);
        QCOMPARE(run.messages.calls[0].title, title);
        QCOMPARE(run.messages.calls[0].icon, MsgIcon::Critical);
    }

    // A chosen file is named by its title up to its last ".", cleaned.
    void saveBankAsNamesTheBank_data() {
        // `file` is the title as chosen in the dialog, `name` what the bank must be called
        // afterwards.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Patrol.B83" << "Patrol";
        // Separates the last point from the first: cut at the last one, "Fire.Dept.B83" gives
        // "Fire.Dept"; cut at the first, it would give "Fire", the name of a file the test has put
        // there.
        QTest::newRow("points in the name") << "Fire.Dept.B83" << "Fire.Dept";
        // The extension goes first, leaving " Harbour ", and then the blanks at both ends.
        // Trimming the whole title before the cut would leave "Harbour " with its blank.
        QTest::newRow("blanks at the ends") << " Harbour .B83" << "Harbour";
        QTest::newRow("a character no name holds") << "North|South.B83" << "North-South";
    }

    void saveBankAsNamesTheBank() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        MainWindowRun run;
        run.folder.makeBanksDir();
        // A neighbour that must come through unchanged. It is compared byte for byte at the end,
        // mainly for the "Fire.Dept" row, where a wrong cut would write over it.
        const QByteArray fire = bankFile("460.000000,Fire main,False,False,False");
        run.folder.write(QStringLiteral("Banks/Fire.B83"), fire);
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::pickTab(*bankTab(*form), 2);
        // Set directly in the data, with no mark, to give the bank a text that can be recognised
        // in the saved file and again after the restart. Tab index 2 is Banks[3].
        ProfData[0].Banks[3].Chnls[1].Desc = QStringLiteral("Saved as");
        run.files.chooseNext(run.folder.banksFile(file));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Bank As")));
        QVERIFY(run.messages.calls.isEmpty());
        // After this command the title names the bank, in the form "Bandwright - Patrol", in place
        // of the profile in square brackets.
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright - ") + name);
        QCOMPARE(bankTab(*form)->tabText(2), name);
        QCOMPARE(box(*form, "BankTxt")->text(), name);
        QCOMPARE(ProfData[0].Banks[3].BankName, name);
        // Saving under a new name leaves marks on the bank and on its profile. The profile's
        // settings have to name the new bank, or the next start would look for the old one.
        QVERIFY(ProfData[0].Banks[3].Changed);
        QVERIFY(ProfData[0].Changed);
        // The file keeps the title exactly as chosen, even where the bank's name was cleaned: the
        // row " Harbour .B83" writes that very file while the bank is called "Harbour".
        QVERIFY(run.folder.read(QStringLiteral("Banks/") + file).contains(",Saved as,"));
        // The title rule lasts until the next profile selection.
        QVERIFY(selectProfile(*form, 2));
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Profile02]"));

        form = run.restart();
        QVERIFY(form);
        // No profile is selected first, although profile 2 was current before the close: the
        // program starts on the main profile.
        QCOMPARE(bankTab(*form)->tabText(2), name);
        QCOMPARE(ProfData[0].Banks[3].Chnls[1].Desc, QStringLiteral("Saved as"));
        QCOMPARE(run.folder.read(QStringLiteral("Banks/Fire.B83")), fire);
    }

    // A title without a "." (or with nothing before it) names nothing: the
    // failure is reported and nothing is loaded or saved.
    void fileWithoutANameIsReported_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("location");
        // "Weekend" has no point to cut at. In the next row ".B83" has one, but the part before it
        // is empty. Both end in the same kind of report.
        QTest::newRow("load bank, no extension") << "Load Bank" << "Weekend" << "MainForm -> LoadBankMenuItem";
        QTest::newRow("save bank as, only an extension") << "Save Bank As" << ".B83" << "MainForm -> SaveBankAsMenuItem";
        QTest::newRow("load profile, no extension") << "Load Profile" << "Other" << "MainForm -> LoadProfileMenuItem";
    }

    void fileWithoutANameIsReported() {
        QFETCH(QString, caption);
        QFETCH(QString, file);
        // The place named in the error report, which tells the commands apart: each must report
        // under its own menu handler.
        QFETCH(QString, location);
        MainWindowRun run;
        run.folder.makeBanksDir();
        // The file exists and holds a readable bank, so the failure can come from its name alone.
        // "Loaded" is the text to look for if the content was taken over all the same.
        run.folder.write(QStringLiteral("Banks/") + file, bankFile("460.000000,Loaded,False,False,False"));
        MainForm* form = run.start();
        QVERIFY(form);
        clearMarks();
        run.files.chooseNext(run.folder.banksFile(file));
        QVERIFY(TestSupport::triggerMenuItem(*form, caption));
        QCOMPARE(run.messages.errorDialogs().size(), 1);
        QVERIFY(run.messages.errorDialogs()[0].text.contains(location));
        QVERIFY(!anyMark());
        QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Bank01"));
        // Checked besides the name because a command could read the channels first and fail on the
        // name afterwards, leaving the bank half replaced.
        QVERIFY(ProfData[0].Banks[1].Chnls[1].Desc != u"Loaded");
        QCOMPARE(ProfData[0].ProfileName, QStringLiteral("Main"));
    }

    // A loaded bank shows at once and is named in the profile's settings at
    // the close, also when "Save Bank" wrote it first.
    void loadBankSurvivesARestart_data() {
        // Profile 0 keeps its settings in Main.ini, the others in files of their own, so both
        // kinds are covered.
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("saveBank");
        QTest::newRow("main profile") << 0 << false;
        QTest::newRow("main profile, then Save Bank") << 0 << true;
        QTest::newRow("profile 6, then Save Bank") << 6 << true;
    }

    void loadBankSurvivesARestart() {
        QFETCH(int, profile);
        QFETCH(bool, saveBank);
        MainWindowRun run;
        MainForm* form = startWithFiles(run);
        QVERIFY(form);
        // Written after the start, so the program cannot have read it before the command does.
        run.folder.write(QStringLiteral("Banks/Weekend.B83"), bankFile("162.550000,Weekend one,False,True,False"));
        // Profile 0 is current after a start and needs no selection; the left side of the
        // condition skips it.
        QVERIFY(profile == 0 || selectProfile(*form, profile));
        TestSupport::pickTab(*bankTab(*form), 3);
        run.files.chooseNext(run.folder.banksFile(QStringLiteral("Weekend.B83")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Load Bank")));
        QCOMPARE(bankTab(*form)->tabText(3), QStringLiteral("Weekend"));
        QCOMPARE(box(*form, "BankTxt")->text(), QStringLiteral("Weekend"));
        QCOMPARE(cell(*form, "ChnlsLv", 0, 1), QStringLiteral("162.550000"));
        QCOMPARE(cell(*form, "ChnlsLv", 0, 2), QStringLiteral("Weekend one"));
        // Tab index 3 is Banks[4]. The bank's mark and the profile's mark are separate, and the
        // profile's stands for the changed bank name in its settings.
        QVERIFY(ProfData[profile].Banks[4].Changed);
        QVERIFY(ProfData[profile].Changed);
        if (saveBank) {
            // An edit made after the load, so that finding it in the file proves that "Save Bank"
            // wrote the data in memory and that the file is not just the one loaded.
            ProfData[profile].Banks[4].Chnls[2].Desc = QStringLiteral("Saved now");
            QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Bank")));
            QVERIFY(run.folder.read(QStringLiteral("Banks/Weekend.B83")).contains(",Saved now,"));
            // In the profile 6 row this is the main profile's mark and not that of the bank's
            // owner: after "Save Bank" the main profile must be marked there too.
            QVERIFY(ProfData[0].Changed);
        }
        QVERIFY(run.messages.calls.isEmpty());

        form = run.restart();
        QVERIFY(form);
        QVERIFY(profile == 0 || selectProfile(*form, profile));
        QCOMPARE(bankTab(*form)->tabText(3), QStringLiteral("Weekend"));
        QCOMPARE(ProfData[profile].Banks[4].Chnls[1].Desc, QStringLiteral("Weekend one"));
        // Names the file for profile 6 outright, so a new row with another profile needs this line
        // changed as well.
        const QString settings = profile == 0 ? QStringLiteral("Main.ini") : QStringLiteral("Profile06.ini");
        QVERIFY(run.folder.read(settings).contains("Bank04=Weekend\r\n"));
    }

    // Follows one set of search limits through load, save, save-as and restart. The steps build on
    // each other: the range read from Coast.S83 and the one edited later must both still be there
    // at the end.
    void searchFilesLoadAndSave() {
        MainWindowRun run;
        run.folder.makeBanksDir();
        run.folder.write(QStringLiteral("Banks/Coast.S83"), searchFile("156.000000,162.025000,Marine"));
        MainForm* form = run.start();
        QVERIFY(form);
        TestSupport::pickTab(*bankTab(*form), 10);
        run.files.chooseNext(run.folder.banksFile(QStringLiteral("Coast.S83")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Load Search Limits")));
        QCOMPARE(cell(*form, "SearchLV", 0, 1), QStringLiteral("156.000000"));
        QCOMPARE(cell(*form, "SearchLV", 0, 3), QStringLiteral("Marine"));
        QCOMPARE(box(*form, "BankTxt")->text(), QStringLiteral("Coast"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("Coast"));
        QVERIFY(ProfData[0].Changed);
        // Leaving the profile and coming back redraws the tab from ProfData. The loaded name must
        // belong to profile 0 alone: profile 2 shows its own "SrchBank02", and "Coast" returns
        // with profile 0.
        QVERIFY(selectProfile(*form, 2));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("SrchBank02"));
        QVERIFY(selectProfile(*form, 0));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("Coast"));

        // "Save Search Limits" writes the file of the search name at once.
        ProfData[0].Srchs[2].SrchDesc = QStringLiteral("Second");
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Search Limits")));
        QVERIFY(run.folder.read(QStringLiteral("Banks/Coast.S83")).contains(",Second\r\n"));

        run.files.chooseNext(run.folder.banksFile(QStringLiteral("Inland.S83")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Search Limits As")));
        QCOMPARE(box(*form, "BankTxt")->text(), QStringLiteral("Inland"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("Inland"));
        QCOMPARE(ProfData[0].SrchName, QStringLiteral("Inland"));
        // The new file must carry the whole set and not just the last edit, so the range that came
        // from Coast.S83 is looked for, written exactly as it was read.
        QVERIFY(run.folder.read(QStringLiteral("Banks/Inland.S83")).contains("Search01=156.000000,162.025000,Marine\r\n"));
        QVERIFY(run.messages.calls.isEmpty());

        form = run.restart();
        QVERIFY(form);
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("Inland"));
        // The second range was never in the file first loaded. It comes back because Inland.S83,
        // which the settings now name, was written with it.
        QCOMPARE(ProfData[0].Srchs[2].SrchDesc, QStringLiteral("Second"));
    }

    // On the main profile the chosen file's settings come in, but what it
    // lacks keeps its value, and the profile stays "Main".
    void loadProfileOnTheMainProfile() {
        // Sets up two settings files that overlap in part. Pro83Cable and Bank02 are in both and
        // must come from the chosen file; CommPort, the window positions and the proxy values are
        // in Main.ini alone and must stay.
        MainWindowRun run;
        run.folder.makeBanksDir();
        run.folder.write(QStringLiteral("Main.ini"),
                         "[Settings]\r\nMainWindowPos=300,450\r\nCOMSetWindowPos=600,700\r\nCommPort=4\r\nPro83Cable=2\r\n"
                         "[RadioRef]\r\nDBaseProxyUse=True\r\nDBaseProxyPrt=9090\r\nDBaseProxyAdr=10.0.0.8\r\n"
                         "[ScanBanks]\r\nBank02=Old\r\n");
        run.folder.write(QStringLiteral("Shared/Other.ini"),
                         "[Settings]\r\nPro83Cable=3\r\nSrchName=OtherSearch\r\n[RadioRef]\r\nDBaseVersion=9\r\n"
                         "[ScanBanks]\r\nBank02=Weekend\r\n");
        run.folder.write(QStringLiteral("Banks/Weekend.B83"), bankFile("162.550000,Weekend one,False,True,False"));
        // Kept for the comparison at the end: loading only reads the chosen file, and later saves
        // go to Main.ini.
        const QByteArray other = run.folder.read(QStringLiteral("Shared/Other.ini"));
        MainForm* form = run.start();
        QVERIFY(form);
        // Moves away from the first bank and switches the channel view, so that the checks of
        // CurBank, the tab index, ChnlsLv and ShowScanBanksMenu below can tell whether the load
        // put the window back to bank 1.
        TestSupport::pickTab(*bankTab(*form), 4);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show &All Channels")));
        clearMarks();
        run.files.chooseNext(run.folder.file(QStringLiteral("Shared/Other.ini")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Load Profile")));

        QCOMPARE(ProfData[0].ProfileName, QStringLiteral("Main"));
        QCOMPARE(ProfName, QStringLiteral("Main"));
        QCOMPARE(profileTab(*form)->tabText(0), QStringLiteral("Main"));
        QCOMPARE(box(*form, "ProfTxt")->text(), QStringLiteral("Main"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Main]"));
        QCOMPARE(Pro83Cable, 3);
        // The cast is needed because QCOMPARE wants the same type on both sides, and this global
        // is a 16-bit integer.
        QCOMPARE(DBaseVersion, std::int16_t(9));
        QCOMPARE(CommPort, 4);
        // A position is stored as top, then left: "300,450" gives Top 300, and "600,700" in
        // COMSetWindowPos gives Left 700.
        QCOMPARE(MainWindowPos.Top, 300);
        QCOMPARE(COMSetWindowPos.Left, 700);
        QVERIFY(DBaseProxyUse);
        QCOMPARE(DBaseProxyPrt, std::int16_t(9090));
        QCOMPARE(DBaseProxyAdr, QStringLiteral("10.0.0.8"));
        // The link holds a port number of its own, so it is checked apart from the global
        // CommPort: the two must still agree after the load.
        QCOMPARE(form->Link().CommPort(), 4);
        QCOMPARE(bankTab(*form)->tabText(1), QStringLiteral("Weekend"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("OtherSearch"));
        // The same bank in two countings: bank 1 in CurBank is index 0 in the tab bar.
        QCOMPARE(CurBank, 1);
        QCOMPARE(bankTab(*form)->currentIndex(), 0);
        QVERIFY(form->findChild<QTreeView*>(QStringLiteral("ChnlsLv"))->isVisible());
        QVERIFY(!form->findChild<QAction*>(QStringLiteral("ShowScanBanksMenu"))->isEnabled());
        // The combined settings exist in memory alone so far; the mark has the close write them to
        // Main.ini, where the restart below finds them.
        QVERIFY(ProfData[0].Changed);
        QVERIFY(run.messages.calls.isEmpty());

        form = run.restart();
        QVERIFY(form);
        QCOMPARE(bankTab(*form)->tabText(1), QStringLiteral("Weekend"));
        QCOMPARE(ProfData[0].Banks[2].Chnls[1].Desc, QStringLiteral("Weekend one"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("OtherSearch"));
        QCOMPARE(CommPort, 4);
        QCOMPARE(Pro83Cable, 3);
        QCOMPARE(DBaseProxyPrt, std::int16_t(9090));
        QCOMPARE(run.folder.read(QStringLiteral("Shared/Other.ini")), other);
    }

    // Profiles 1 to 10 take the file's name; it survives a restart, with or
    // without "Save Profile" before the close.
    void loadProfileNamesTheProfile_data() {
        // A path below the program folder. Whatever folder it names, the profile becomes "Fire"
        // and its settings file is then Fire.ini in the program folder.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("saveProfile");
        QTest::addColumn<bool>("staleFile");  // an old Fire.ini in the program folder
        QTest::newRow("in the program folder") << "Fire.ini" << false << false;
        QTest::newRow("in the program folder, then Save Profile") << "Fire.ini" << true << false;
        QTest::newRow("elsewhere") << "Shared/Fire.ini" << false << false;
        QTest::newRow("elsewhere, then Save Profile") << "Shared/Fire.ini" << true << false;
        QTest::newRow("elsewhere, over an old file of the name") << "Shared/Fire.ini" << false << true;
    }

    void loadProfileNamesTheProfile() {
        QFETCH(QString, file);
        QFETCH(bool, saveProfile);
        QFETCH(bool, staleFile);
        MainWindowRun run;
        MainForm* form = startWithFiles(run);
        QVERIFY(form);
        // The old file names a second bank, "Old2", which the chosen file lacks. If the two were
        // mixed, the second tab would show "Old2" instead of "Bank32".
        if (staleFile)
            run.folder.write(QStringLiteral("Fire.ini"), "[ScanBanks]\r\nBank01=Old\r\nBank02=Old2\r\n");
        run.folder.write(file, "[Settings]\r\nSrchName=FireSearch\r\n[ScanBanks]\r\nBank01=FireOne\r\n");
        run.folder.write(QStringLiteral("Banks/FireOne.B83"), bankFile("154.430000,Fire dispatch,False,False,False"));
        QVERIFY(selectProfile(*form, 3));
        run.files.chooseNext(run.folder.file(file));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Load Profile")));
        QCOMPARE(ProfData[3].ProfileName, QStringLiteral("Fire"));
        QCOMPARE(ProfName, QStringLiteral("Fire"));
        QCOMPARE(profileTab(*form)->tabText(3), QStringLiteral("Fire"));
        QCOMPARE(box(*form, "ProfTxt")->text(), QStringLiteral("Fire"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Fire]"));
        QCOMPARE(bankTab(*form)->tabText(0), QStringLiteral("FireOne"));
        // The chosen file says nothing of bank 2, so the profile's default name must appear.
        // Default names join the profile and bank numbers: profile 3, bank 2 gives "Bank32".
        QCOMPARE(bankTab(*form)->tabText(1), QStringLiteral("Bank32"));
        QCOMPARE(cell(*form, "ChnlsLv", 0, 2), QStringLiteral("Fire dispatch"));
        QVERIFY(ProfData[3].Changed);
        if (saveProfile) {
            QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Profile")));
            // Read from the program folder in all rows: a profile loaded from "Shared" is saved
            // here and not back to where it came from.
            QVERIFY(run.folder.read(QStringLiteral("Fire.ini")).contains("Bank01=FireOne\r\n"));
        }
        QVERIFY(run.messages.calls.isEmpty());

        form = run.restart();
        QVERIFY(form);
        QCOMPARE(profileTab(*form)->tabText(3), QStringLiteral("Fire"));
        QVERIFY(selectProfile(*form, 3));
        QCOMPARE(bankTab(*form)->tabText(0), QStringLiteral("FireOne"));
        // Checked again because the close writes Fire.ini and the restart reads it. In the row
        // with the old file, "Old2" must not have survived that write.
        QCOMPARE(bankTab(*form)->tabText(1), QStringLiteral("Bank32"));
        QCOMPARE(bankTab(*form)->tabText(10), QStringLiteral("FireSearch"));
        QCOMPARE(cell(*form, "ChnlsLv", 0, 2), QStringLiteral("Fire dispatch"));
        // Profiles.ini is the list that tells the next start which name, and so which settings
        // file, profile 3 has.
        QVERIFY(run.folder.read(QStringLiteral("Profiles.ini")).contains("Profile03=Fire\r\n"));
    }

    // Two profiles never share a settings file, nor take the program's own.
    void loadProfileRefusesATakenName_data() {
        // Several rows differ from the taken name in case only, such as "main.ini" against
        // "Main.ini": the comparison must ignore case, as the files would clash on a file system
        // that does.
        QTest::addColumn<QString>("file");
        QTest::newRow("the main profile's") << "main.ini";
        QTest::newRow("the profile list's") << "PROFILES.ini";
        QTest::newRow("the ports'") << "Ports.ini";
        QTest::newRow("another profile's") << "profile05.ini";
    }

    void loadProfileRefusesATakenName() {
        QFETCH(QString, file);
        MainWindowRun run;
        // The file lies in "Shared", so nothing on disk is in its way; the refusal must come from
        // the name it would give the profile.
        run.folder.write(QStringLiteral("Shared/") + file, "[ScanBanks]\r\nBank01=Elsewhere\r\n");
        MainForm* form = run.start();
        QVERIFY(form);
        QVERIFY(selectProfile(*form, 3));
        clearMarks();
        run.files.chooseNext(run.folder.file(QStringLiteral("Shared/") + file));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Load Profile")));
        QCOMPARE(run.messages.calls.size(), 1);
        QVERIFY(run.messages.calls[0].text.startsWith(QLatin1String("Can NOT Use The Name")));
        QCOMPARE(ProfData[3].ProfileName, QStringLiteral("Profile03"));
        QCOMPARE(profileTab(*form)->tabText(3), QStringLiteral("Profile03"));
        // Still the default name of profile 3, bank 1, and not "Elsewhere": the name is checked
        // before the file's settings are taken over.
        QCOMPARE(ProfData[3].Banks[1].BankName, QStringLiteral("Bank31"));
        QVERIFY(!anyMark());
    }

    // Differs from loading: the title, ProfName and ProfFile go over to the copy, while the
    // profile's stored name and its tab stay "Profile02".
    void saveProfileAs() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        QVERIFY(selectProfile(*form, 2));
        // Marks one bank so that the command has a bank file to write. Bank 5 of profile 2 is
        // "Bank25", hence the Banks/Bank25.B83 looked for at the end.
        ProfData[2].Banks[5].Changed = true;
        run.files.chooseNext(run.folder.file(QStringLiteral("Copy.ini")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Profile As")));
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Copy]"));
        QCOMPARE(ProfName, QStringLiteral("Copy"));
        QCOMPARE(ProfFile, run.folder.file(QStringLiteral("Copy.ini")));
        QCOMPARE(ProfData[2].ProfileName, QStringLiteral("Profile02"));
        QCOMPARE(profileTab(*form)->tabText(2), QStringLiteral("Profile02"));
        QVERIFY(ProfData[2].Changed);
        QVERIFY(run.folder.read(QStringLiteral("Copy.ini")).contains("Bank05=Bank25\r\n"));
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Banks/Bank25.B83"))));
    }

    // Renaming a profile in its box moves its settings file; the name
    // survives a restart, also after "Save Profile".
    void renameProfile_data() {
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("saveProfile");
        QTest::newRow("leaving the box") << false << false;
        QTest::newRow("Enter, then Save Profile") << true << true;
    }

    void renameProfile() {
        QFETCH(bool, enter);
        QFETCH(bool, saveProfile);
        MainWindowRun run;
        MainForm* form = startWithFiles(run);
        QVERIFY(form);
        QVERIFY(selectProfile(*form, 4));
        // A slash would part folders in a path, so it is replaced and "a/b" becomes "a-b". The
        // cleaned name must then be the same in the data, the tab, the box, the title and the file
        // name.
        QVERIFY(typeName(*form, *box(*form, "ProfTxt"), QStringLiteral("a/b"), enter));
        QVERIFY(run.messages.calls.isEmpty());
        QCOMPARE(ProfData[4].ProfileName, QStringLiteral("a-b"));
        QCOMPARE(ProfName, QStringLiteral("a-b"));
        QCOMPARE(ProfFile, run.folder.file(QStringLiteral("a-b.ini")));
        QCOMPARE(profileTab(*form)->tabText(4), QStringLiteral("a-b"));
        QCOMPARE(box(*form, "ProfTxt")->text(), QStringLiteral("a-b"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [a-b]"));
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("a-b.ini"))));
        QVERIFY(!QFile::exists(run.folder.file(QStringLiteral("Profile04.ini"))));
        QVERIFY(ProfData[4].Changed);
        // A rename marks the main profile too, not just the renamed one, so that the new name is
        // kept for the next start.
        QVERIFY(ProfData[0].Changed);
        if (saveProfile) QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Profile")));

        form = run.restart();
        QVERIFY(form);
        QCOMPARE(profileTab(*form)->tabText(4), QStringLiteral("a-b"));
        QCOMPARE(ProfData[4].Banks[1].BankName, QStringLiteral("Bank41"));
        QCOMPARE(ProfData[4].SrchName, QStringLiteral("SrchBank04"));
    }

    // Renaming a bank or the search file in the bank name box moves its
    // file; the name survives a restart, also after "Save Bank".
    void renameBankAndSearch_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("save");
        QTest::newRow("bank, leaving the box") << 2 << false << false;
        QTest::newRow("bank, Enter, then Save Bank") << 2 << true << true;
        QTest::newRow("search file, leaving the box") << 11 << false << false;
        QTest::newRow("search file, then Save Search Limits") << 11 << false << true;
    }

    void renameBankAndSearch() {
        QFETCH(int, tab);
        QFETCH(bool, enter);
        QFETCH(bool, save);
        MainWindowRun run;
        // A first run made just to get files on disk. Its form is not kept, because the restart
        // below replaces it; the close in between writes Bank02.B83 and SrchBank00.S83 with texts
        // that can be recognised later.
        run.start();
        ProfData[0].Changed = true;
        ProfData[0].Banks[2].Chnls[1].Desc = QStringLiteral("Kept");
        ProfData[0].Srchs[1].SrchDesc = QStringLiteral("Kept range");
        MainForm* form = run.restart();
        QVERIFY(form);
        QVERIFY(selectProfile(*form, 0));
        TestSupport::pickTab(*bankTab(*form), tab - 1);
        const bool search = tab == 11;
        // The comma parts fields in these files, so it becomes "-", while the blank inside the
        // name stays: "Fire, North" gives "Fire- North".
        QVERIFY(typeName(*form, *box(*form, "BankTxt"), QStringLiteral("Fire, North"), enter));
        QVERIFY(run.messages.calls.isEmpty());
        const QString name = QStringLiteral("Fire- North");
        QCOMPARE(bankTab(*form)->tabText(tab - 1), name);
        QCOMPARE(box(*form, "BankTxt")->text(), name);
        const QString newFile = QStringLiteral("Banks/Fire- North") + (search ? QStringLiteral(".S83") : QStringLiteral(".B83"));
        const QString oldFile = search ? QStringLiteral("Banks/SrchBank00.S83") : QStringLiteral("Banks/Bank02.B83");
        QVERIFY(QFile::exists(run.folder.file(newFile)));
        // With the check above, this tells a move from a copy: the old file must be gone, or the
        // folder would hold the bank twice.
        QVERIFY(!QFile::exists(run.folder.file(oldFile)));
        QVERIFY(ProfData[0].Changed);
        if (search) QCOMPARE(ProfData[0].SrchName, name);
        else QCOMPARE(ProfData[0].Banks[2].BankName, name);
        if (save)
            QVERIFY(TestSupport::triggerMenuItem(*form, search ? QStringLiteral("Save Search Limits") : QStringLiteral("Save Bank")));

        form = run.restart();
        QVERIFY(form);
        QCOMPARE(bankTab(*form)->tabText(tab - 1), name);
        if (search) QCOMPARE(ProfData[0].Srchs[1].SrchDesc, QStringLiteral("Kept range"));
        else QCOMPARE(ProfData[0].Banks[2].Chnls[1].Desc, QStringLiteral("Kept"));
    }

    // On a first run nothing is written until the close: a rename takes the
    // new name, and the close writes the file under it.
    void renameBeforeTheFirstClose_data() {
        // Passed as a string because the test picks the box by it, and at the end also decides by
        // it whether to look at the profile tab or the bank tab.
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("newFile");
        QTest::addColumn<QString>("oldFile");
        QTest::newRow("bank") << "BankTxt" << 0 << 2 << "Banks/Harbour.B83" << "Banks/Bank02.B83";
        QTest::newRow("search file") << "BankTxt" << 0 << 11 << "Banks/Harbour.S83" << "Banks/SrchBank00.S83";
        QTest::newRow("profile") << "ProfTxt" << 3 << 1 << "Harbour.ini" << "Profile03.ini";
    }

    void renameBeforeTheFirstClose() {
        QFETCH(QString, boxName);
        QFETCH(int, profile);
        QFETCH(int, tab);
        QFETCH(QString, newFile);
        QFETCH(QString, oldFile);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        // Makes sure of the precondition: there is no file to move, so the rename must succeed
        // without one and show no message.
        QVERIFY(!QFile::exists(run.folder.file(oldFile)));
        QVERIFY(selectProfile(*form, profile));
        TestSupport::pickTab(*bankTab(*form), tab - 1);
        QVERIFY(typeName(*form, *box(*form, qPrintable(boxName)), QStringLiteral("Harbour"), false));
        QVERIFY(run.messages.calls.isEmpty());
        QCOMPARE(box(*form, qPrintable(boxName))->text(), QStringLiteral("Harbour"));

        form = run.restart();
        QVERIFY(form);
        QVERIFY(QFile::exists(run.folder.file(newFile)));
        QVERIFY(!QFile::exists(run.folder.file(oldFile)));
        if (boxName == u"ProfTxt") QCOMPARE(profileTab(*form)->tabText(profile), QStringLiteral("Harbour"));
        else QCOMPARE(bankTab(*form)->tabText(tab - 1), QStringLiteral("Harbour"));
    }

    // A rename that would take a name in use changes no name.
    void renameRefusals_data() {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Shared by the rows where a file stands in the way. The rows refused because of the name
        // itself expect a different message, given by its beginning.
        const QString exists = QStringLiteral("Can NOT Rename File, Destination May Exist Already!!!");
        QTest::newRow("bank to another bank's file") << "BankTxt" << 0 << 1 << "Bank02" << exists;
        QTest::newRow("search file to another's") << "BankTxt" << 0 << 11 << "SrchBank01" << exists;
        // Taken.ini belongs to no profile, so this row is refused because of the file alone.
        // "PROFILE07" and "main" below are refused for the name, in whatever case it is typed.
        QTest::newRow("profile to a file there") << "ProfTxt" << 2 << 1 << "Taken" << exists;
        QTest::newRow("profile to another profile's name") << "ProfTxt" << 2 << 1 << "PROFILE07" << "Can NOT Use The Name";
        QTest::newRow("profile to a reserved name") << "ProfTxt" << 2 << 1 << "main" << "Can NOT Use The Name";
    }

    void renameRefusals() {
        QFETCH(QString, boxName);
        QFETCH(int, profile);
        QFETCH(int, tab);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MainWindowRun run;
        MainForm* form = startWithFiles(run);
        QVERIFY(form);
        // Written after the start, so that the program has to find the file when it tries the
        // rename.
        run.folder.write(QStringLiteral("Taken.ini"), "[Settings]\r\n");
        QVERIFY(selectProfile(*form, profile));
        TestSupport::pickTab(*bankTab(*form), tab - 1);
        const QString before = bankTab(*form)->tabText(tab - 1);
        QLineEdit* nameBox = box(*form, qPrintable(boxName));
        QVERIFY(typeName(*form, *nameBox, typed, false));
        QCOMPARE(run.messages.calls.size(), 1);
        // Compares the beginning only, as a message may go on after it; on a failure the full text
        // is printed.
        QVERIFY2(run.messages.calls[0].text.startsWith(message), qPrintable(run.messages.calls[0].text));
        QCOMPARE(nameBox->text(), typed);  // until the next redraw
        QCOMPARE(bankTab(*form)->tabText(tab - 1), before);
        // This and the next three checks use fixed names and run for each row, so a refusal that
        // altered a different record than the one being renamed is caught too.
        QCOMPARE(profileTab(*form)->tabText(2), QStringLiteral("Profile02"));
        QCOMPARE(ProfData[2].ProfileName, QStringLiteral("Profile02"));
        QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Bank01"));
        QCOMPARE(ProfData[0].SrchName, QStringLiteral("SrchBank00"));
        // clearMarks() is not called in this test, so it also relies on the start, the selection
        // and the typing leaving no marks.
        QVERIFY(!anyMark());
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Profile02.ini"))));
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Banks/Bank01.B83"))));
        // The mark is gone: leaving the box again tries nothing.
        QVERIFY(typeName(*form, *nameBox, {}, false));
        QCOMPARE(run.messages.calls.size(), 1);
    }

    // Which keys mark a box edited, and what an emptied box shows.
    void nameBoxKeys() {
        MainWindowRun run;
        MainForm* form = startWithFiles(run);
        QVERIFY(form);
        QLineEdit* bankTxt = box(*form, "BankTxt");

        // A typed key that leaves the name as it was renames nothing.
        QVERIFY(typeName(*form, *bankTxt, QStringLiteral("Bank01"), false));
        QVERIFY(run.messages.calls.isEmpty());
        QVERIFY(!anyMark());

        // Left, Right and Escape do not mark the box; Backspace does.
        bankTxt->setFocus();
        QTRY_VERIFY(bankTxt->hasFocus());
        // setText() sends no key and so does not mark the box: it shows "Moved" while the bank is
        // still "Bank01". The three keys that follow must not change that.
        bankTxt->setText(QStringLiteral("Moved"));
        bankTxt->setCursorPosition(0);
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape}) QTest::keyClick(bankTxt, key);
        bankTab(*form)->setFocus();
        QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Bank01"));
        bankTxt->setFocus();
        QTRY_VERIFY(bankTxt->hasFocus());
        // At position 0 Backspace has nothing to delete. The text stays "Moved" and the key alone
        // marks the box, so the rename on leaving shows that the mark depends on the key and not
        // on a changed text.
        bankTxt->setCursorPosition(0);
        QTest::keyClick(bankTxt, Qt::Key_Backspace);
        bankTab(*form)->setFocus();
        QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Moved"));
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Banks/Moved.B83"))));

        // An emptied box shows the stored name again.
        bankTxt->selectAll();
        // The key goes straight to the widget, so the box need not have the focus, which went to
        // the tab bar above. The stored name must be back at once, without leaving the box.
        QTest::keyClick(bankTxt, Qt::Key_Backspace);
        QCOMPARE(bankTxt->text(), QStringLiteral("Moved"));
        QVERIFY(selectProfile(*form, 1));
        QLineEdit* profTxt = box(*form, "ProfTxt");
        profTxt->selectAll();
        // The same rule in the profile box, this time with Delete, so both deleting keys are
        // covered.
        QTest::keyClick(profTxt, Qt::Key_Delete);
        QCOMPARE(profTxt->text(), QStringLiteral("Profile01"));
    }

    // A name typed and not yet committed is renamed before a tab change, so
    // that it never names another bank.
    void pendingRenameRunsBeforeATabChange() {
        MainWindowRun run;
        MainForm* form = startWithFiles(run);
        QVERIFY(form);
        QLineEdit* bankTxt = box(*form, "BankTxt");
        bankTxt->setFocus();
        QTRY_VERIFY(bankTxt->hasFocus());
        bankTxt->selectAll();
        // Neither Enter nor a change of focus follows, so the name is still pending when the tab
        // changes.
        QTest::keyClicks(bankTxt, QStringLiteral("Airport"));
        bankTab(*form)->setCurrentIndex(5);  // from code: the box keeps the focus
        // Index 5 is bank 6. The pending name must go to bank 1, which was current when it was
        // typed, before the box is filled with "Bank06".
        QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Airport"));
        QCOMPARE(ProfData[0].Banks[6].BankName, QStringLiteral("Bank06"));
        QCOMPARE(bankTxt->text(), QStringLiteral("Bank06"));
        // Leaving the box now must do nothing: if the edit mark had outlived the tab change, this
        // would start a second rename, this time on bank 6.
        bankTab(*form)->setFocus();
        QCOMPARE(ProfData[0].Banks[6].BankName, QStringLiteral("Bank06"));
    }
};

// The .moc include below has to stay: the test class with its Q_OBJECT is declared in this .cpp,
// so its generated code must be compiled here.
BW_TEST_MAIN_GUI(TestFileCommands)
#include "tst_filecommands.moc"
