// Names and files through the real main window, offscreen, with restarts:
// no rename gives two banks or two search files one file, a "Save … As"
// onto a name of another case asks first, a rename is recorded at once (a
// crash keeps it, a failure to record undoes it), a failed "Save … As"
// keeps the names, and names near the system's limit save again.

#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>

using TestSupport::MainWindowRun;

namespace {

// The tests compare the whole message with this text, so a change of wording in the program has to
// be made here too.
const QString Refusal = QStringLiteral("Can NOT Rename File, Destination May Exist Already!!!");

// The widgets are found by object name, and callers use the result without a null check, so these
// names must match the ones the window gives its widgets.
QTabBar* tabs(const MainForm& f, const char* name) { return f.findChild<QTabBar*>(QLatin1String(name)); }
QLineEdit* box(const MainForm& f, const char* name) { return f.findChild<QLineEdit*>(QLatin1String(name)); }

// Tab 0 is the profile's name box; 1 to 10 a bank, 11 the search file.
bool rename(MainForm& form, int profile, int tab, const QString& name) {
    // The profile is picked before the bank tab and the name box are used, because both show the
    // current profile's names.
    TestSupport::pickTab(*tabs(form, "ProfileTab"), profile);
    // Without this check a profile switch that did not happen would rename something in another
    // profile; false makes the caller's QVERIFY fail instead.
    if (CurProf != profile) return false;
    // Turns the tab number into a zero-based index: 1 gives 0 and 11 gives 10. For the profile's
    // name box, tab 0 also gives 0, since max lifts it to 1 first.
    TestSupport::pickTab(*tabs(form, "BankTab"), std::max(tab, 1) - 1);
    // True does not mean that the new name was accepted: the tests expect true for refused and
    // undone renames as well, and look at the messages, names and files to tell the outcome.
    return TestSupport::typeIntoNameBox(form, *box(form, tab == 0 ? "ProfTxt" : "BankTxt"), name, false);
}

// What each bank and search file of profiles 0 to 2 holds, told apart.
QString bankMark(int p, int b) { return QStringLiteral("P%1B%2").arg(p).arg(b); }
// Marks never repeat between banks and searches: bank 4 of profile 2 gets P2B4, its search file
// P2S.
QString searchMark(int p) { return QStringLiteral("P%1S").arg(p); }
// Gives every bank and search set its own text in memory. The Changed flags make the save at the
// next restart write them, so that each text has to come back from its own file.
void markContents() {
    for (int p = 0; p <= 2; ++p) {
        for (int b = 1; b <= NumBanks; ++b) {
            ProfData[p].Banks[b].Chnls[1].Desc = bankMark(p, b);
            ProfData[p].Banks[b].Changed = true;
        }
        ProfData[p].Srchs[1].SrchDesc = searchMark(p);
        ProfData[p].Changed = true;
    }
}
// Run after a restart, when the data has been read from the files again. Had two banks shared a
// file, the one written last would show up in both and one mark would be wrong. A failing check
// here leaves only this helper; the test is marked as failed, but its caller runs on.
void verifyContents() {
    for (int p = 0; p <= 2; ++p) {
        for (int b = 1; b <= NumBanks; ++b)
            QVERIFY2(ProfData[p].Banks[b].Chnls[1].Desc == bankMark(p, b), qPrintable(bankMark(p, b)));
        QCOMPARE(ProfData[p].Srchs[1].SrchDesc, searchMark(p));
    }
}

// The text becomes the second comma-separated field of Channel01, so it must not contain a comma
// itself.
QByteArray bankFile(const char* desc) {
    return QByteArray("[BankInfo]\r\nRevision=1\r\n[ChnlInfo]\r\nChannel01=460.000000,") + desc + ",False,False,False\r\n";
}

// Every file of the folder and its sub-folders, hidden ones too.
QStringList allFiles(const QString& root) {
    QStringList out;
    // Names from Banks keep their "Banks/" prefix, those from the root have none. QDir::Hidden is
    // needed because entryList otherwise leaves out names that start with a dot, and leftover
    // temporary files may have such names.
    for (const QString& sub : {QString(), QStringLiteral("Banks/")})
        for (const QString& f : QDir(root + u'/' + sub).entryList(QDir::Files | QDir::Hidden)) out << sub + f;
    return out;
}

}  // namespace

// Qt Test runs each slot once per row of the _data slot of the same name, or once if there is
// none. Each run makes a MainWindowRun of its own, but the profiles are checked and edited through
// the global ProfData, so a test must start its window before it touches them.
class TestNameSafety : public QObject {
    Q_OBJECT

private slots:
    // On a first run no file exists yet, so only the names in memory can
    // tell that a name is taken; compared without case.
    void renameNeverSharesAFile_data() {
        QTest::addColumn<QString>("first");  // bank 1 of profile 0 renamed first, or nothing
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("typed");
        QTest::newRow("two banks renamed alike") << "Fire" << 0 << 2 << "Fire";
        QTest::newRow("two banks renamed alike, in another case") << "Fire" << 0 << 2 << "FIRE";
        QTest::newRow("to another bank's name") << "" << 0 << 1 << "Bank02";
        // The default names carry the profile and then the bank, as in Bank22 for bank 2 of
        // profile 2. So bank11 is the name of bank 1 in profile 1, typed in another case.
        QTest::newRow("to another profile's bank") << "" << 0 << 1 << "bank11";
        // The reverse direction: the bank being renamed is in profile 2 and the name's holder,
        // Bank01, in profile 0. A check of the current profile's banks alone would let this
        // through.
        QTest::newRow("to a bank of a later profile") << "" << 2 << 4 << "BANK01";
        QTest::newRow("search to another profile's") << "" << 0 << 11 << "SrchBank01";
        QTest::newRow("search to a renamed one") << "" << 2 << 11 << "srchbank00";
    }
    void renameNeverSharesAFile() {
        QFETCH(QString, first);
        QFETCH(int, profile);
        QFETCH(int, tab);
        QFETCH(QString, typed);
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        markContents();
        if (!first.isEmpty()) {
            QVERIFY(rename(*form, 0, 1, first));
            QCOMPARE(ProfData[0].Banks[1].BankName, first);
        }
        // Taken before the typing, because a refused name must leave the tab with exactly this
        // text. The search file's name is not in Banks, hence the separate case for tab 11.
        const QString before = tab == 11 ? ProfData[profile].SrchName : ProfData[profile].Banks[tab].BankName;
        QVERIFY(rename(*form, profile, tab, typed));
        QCOMPARE(run.messages.calls.size(), 1);
        QCOMPARE(run.messages.calls[0].text, Refusal);
        QCOMPARE(tabs(*form, "BankTab")->tabText(tab - 1), before);

        QVERIFY(run.restart());
        verifyContents();
        // The rows that rename in profile 2 also expect the restarted window to show profile 0
        // here, with bank 1 under its first or default name.
        QCOMPARE(tabs(*run.form(), "BankTab")->tabText(0), first.isEmpty() ? QStringLiteral("Bank01") : first);
    }

    // A chosen name that only a file of another case has is that file:
    // the replace question comes first. No keeps everything; Yes writes
    // that file and takes its name.
    void saveAsTakesTheFileOfAnotherCase_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("yes");
        // Each of the three menu items runs with both answers, which makes six rows.
        for (bool yes : {false, true}) {
            const char* answer = yes ? ", Yes" : ", No";
            QTest::addRow("Save Bank As%s", answer) << "Save Bank As" << 1 << "Banks/bank02.B83" << "Banks/Bank02.B83" << yes;
            QTest::addRow("Save Search Limits As%s", answer)
                << "Save Search Limits As" << 11 << "Banks/srchbank01.S83" << "Banks/SrchBank01.S83" << yes;
            QTest::addRow("Save Profile As%s", answer) << "Save Profile As" << 1 << "profile03.ini" << "Profile03.ini" << yes;
        }
    }
    void saveAsTakesTheFileOfAnotherCase() {
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(QString, chosen);
        QFETCH(QString, existing);
        QFETCH(bool, yes);
        MainWindowRun run;
        MainForm* form = run.startWithFiles();
        QVERIFY(form);
        TestSupport::pickTab(*tabs(*form, "BankTab"), tab - 1);
        // Bank and search set both get the text, so that one set-up serves every row; finding it
        // in the existing file later proves that the save wrote there.
        ProfData[0].Banks[1].Chnls[1].Desc = QStringLiteral("Saved as");
        ProfData[0].Srchs[1].SrchDesc = QStringLiteral("Saved as");
        const QByteArray before = run.folder.read(existing);
        const QString title = form->windowTitle();
        // Both answers are queued before the menu item is triggered, since the file dialog and the
        // question come up while that call runs.
        run.messages.answerNext(yes ? MsgResult::Yes : MsgResult::No);
        run.files.chooseNext(run.folder.file(chosen));
        QVERIFY(TestSupport::triggerMenuItem(*form, caption));

        QCOMPARE(run.messages.calls.size(), 1);
        const TestSupport::MessageCall& question = run.messages.calls[0];
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        // The question has to name the file as it is spelled on disk: for the chosen bank02.B83 it
        // starts with "Bank02.B83 already exists."
        QVERIFY2(question.text.startsWith(QFileInfo(existing).fileName() + QStringLiteral(" already exists.")),
                 qPrintable(question.text));
        QCOMPARE(question.title, run.files.calls[0].request.title);
        // Holds only on a file system that tells case apart. There it shows that no second file
        // was made under the chosen spelling.
        QVERIFY(!QFile::exists(run.folder.file(chosen)));
        const QString name = QFileInfo(existing).completeBaseName();
        if (!yes) {
            QCOMPARE(run.folder.read(existing), before);
            QCOMPARE(form->windowTitle(), title);
            QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Bank01"));
            QCOMPARE(ProfData[0].SrchName, QStringLiteral("SrchBank00"));
        } else if (tab == 1 && caption == u"Save Bank As") {
            // The description stands in the middle of a channel's line, so it has a comma on both
            // sides. In the search file below it is the last field, and the line end follows it.
            QVERIFY(run.folder.read(existing).contains(",Saved as,"));
            QCOMPARE(ProfData[0].Banks[1].BankName, name);
            QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright - ") + name);
        } else if (tab == 11) {
            QVERIFY(run.folder.read(existing).contains(",Saved as\r\n"));
            QCOMPARE(ProfData[0].SrchName, name);
        } else {
            // Save Profile As shares tab 1 with Save Bank As, so the caption tells them apart.
            // This key shows that the settings were written to the existing file.
            QVERIFY(run.folder.read(existing).contains("MainWindowPos="));
            QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [") + name + u']');
        }

        form = run.restart();
        QVERIFY(form);
        // Only a confirmed Save Bank As gives bank 1 another name. Saving the search limits or the
        // profile must leave it at Bank01 after the restart.
        QCOMPARE(ProfData[0].Banks[1].BankName, yes && caption == u"Save Bank As" ? name : QStringLiteral("Bank01"));
        QCOMPARE(ProfData[0].SrchName, yes && tab == 11 ? name : QStringLiteral("SrchBank00"));
        QVERIFY(!QFile::exists(run.folder.file(chosen)));
    }

    // The new name is recorded as soon as the file has moved: a crash
    // before the close keeps it. When it cannot be recorded, the file goes
    // back and the user is told.
    void renameIsRecordedAtOnce_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("oldFile");
        QTest::addColumn<QString>("newFile");
        QTest::addColumn<QString>("record");  // where the name is recorded
        QTest::addColumn<bool>("recordable");
        for (bool recordable : {true, false}) {
            const char* how = recordable ? "" : ", not recordable";
            // The three rows cover three places of record: a bank of profile 0 in Main.ini, the
            // search file of profile 2 in Profile02.ini, and a profile's own name in Profiles.ini.
            QTest::addRow("bank%s", how) << 0 << 2 << "Banks/Two.B83" << "Banks/Renamed2.B83" << "Main.ini" << recordable;
            QTest::addRow("search file%s", how)
                << 2 << 11 << "Banks/Coast.S83" << "Banks/Renamed2.S83" << "Profile02.ini" << recordable;
            QTest::addRow("profile%s", how) << 3 << 0 << "Profile03.ini" << "Renamed2.ini" << "Profiles.ini" << recordable;
        }
    }
    void renameIsRecordedAtOnce() {
        QFETCH(int, profile);
        QFETCH(int, tab);
        QFETCH(QString, oldFile);
        QFETCH(QString, newFile);
        QFETCH(QString, record);
        QFETCH(bool, recordable);
        MainWindowRun run;
        // The files are written before the start, so the window loads them. Their names are not
        // the default ones and their contents say Custom, so a record that no longer leads to its
        // file shows up after the restart.
        run.folder.write(QStringLiteral("Profiles.ini"), "[Profiles]\r\nProfile03=Profile03\r\n");
        run.folder.write(QStringLiteral("Main.ini"), "[ScanBanks]\r\nBank02=Two\r\n");
        run.folder.write(QStringLiteral("Banks/Two.B83"), bankFile("Custom"));
        run.folder.write(QStringLiteral("Profile02.ini"), "[Settings]\r\nSrchName=Coast\r\n");
        run.folder.write(QStringLiteral("Banks/Coast.S83"), "[SrchInfo]\r\nSearch01=30.000000,31.000000,Custom\r\n");
        run.folder.write(QStringLiteral("Profile03.ini"), "[ScanBanks]\r\nBank01=Special\r\n");
        run.folder.write(QStringLiteral("Banks/Special.B83"), bankFile("Custom"));
        MainForm* form = run.start();
        QVERIFY(form);
        // Read after the start, so that anything the start itself writes to this file counts as
        // the state to keep.
        const QByteArray recorded = run.folder.read(record);
        // Locked only now, so that the start is not disturbed and the rename is the first step to
        // meet the read-only file.
        if (!recordable) QVERIFY(QFile::setPermissions(run.folder.file(record), QFileDevice::ReadOwner));
        QVERIFY(rename(*form, profile, tab, QStringLiteral("Renamed2")));
        // Exactly one of the two files may exist: the new one if the name was recorded, the old
        // one if the move was undone.
        QCOMPARE(QFile::exists(run.folder.file(newFile)), recordable);
        QCOMPARE(QFile::exists(run.folder.file(oldFile)), !recordable);
        if (recordable) {
            QVERIFY(run.messages.calls.isEmpty());
        } else {
            // The search file is renamed in the same box as the banks, so its error names
            // BankTxt_LostFocus too; only tab 0 names the profile's box.
            const auto errors = run.messages.errorDialogs();
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].text.contains(tab == 0 ? QLatin1String("MainForm -> ProfTxt_LostFocus")
                                                      : QLatin1String("MainForm -> BankTxt_LostFocus")),
                     qPrintable(errors[0].text));
            QVERIFY(errors[0].text.contains(QLatin1String("read-only")));
            QCOMPARE(run.folder.read(record), recorded);
            // Write access is given back before the restart, so that the next run does not meet
            // the read-only file.
            QVERIFY(QFile::setPermissions(run.folder.file(record), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }

        // A crash skips the save of a normal close, so a new name found now can only come from the
        // rename itself.
        form = run.restartAfterCrash();
        QVERIFY(form);
        const QString name = recordable ? QStringLiteral("Renamed2") : QFileInfo(oldFile).completeBaseName();
        if (tab == 0) {
            QCOMPARE(ProfData[3].ProfileName, name);
            QCOMPARE(tabs(*form, "ProfileTab")->tabText(3), name);
            // The renamed settings file must still hold its own entries: bank 1 has to lead to
            // Special and to that file's contents.
            QCOMPARE(ProfData[3].Banks[1].BankName, QStringLiteral("Special"));
            QCOMPARE(ProfData[3].Banks[1].Chnls[1].Desc, QStringLiteral("Custom"));
        } else if (tab == 11) {
            QCOMPARE(ProfData[2].SrchName, name);
            QCOMPARE(ProfData[2].Srchs[1].SrchDesc, QStringLiteral("Custom"));
        } else {
            QCOMPARE(tabs(*form, "BankTab")->tabText(1), name);
            QCOMPARE(ProfData[0].Banks[2].Chnls[1].Desc, QStringLiteral("Custom"));
        }
    }

    // A new name that differs from the old only in case renames the file
    // itself; no other file has the name.
    void caseOfANameChanges() {
        MainWindowRun run;
        MainForm* form = run.startWithFiles();
        QVERIFY(form);
        ProfData[0].Banks[2].Chnls[1].Desc = QStringLiteral("Custom");
        // With both flags set, the restart below writes the edit to the bank's file, so the text
        // is already on disk before the rename and the crash.
        ProfData[0].Banks[2].Changed = ProfData[0].Changed = true;
        form = run.restart();
        QVERIFY(form);
        QVERIFY(rename(*form, 0, 2, QStringLiteral("BANK02")));
        QVERIFY2(run.messages.calls.isEmpty(), qPrintable(run.messages.calls.value(0).text));
        // Name filters ignore case unless QDir::CaseSensitive is given, so this one finds the file
        // in either spelling. The list must hold just BANK02.B83; a Bank02.B83 left behind would
        // be a second entry.
        QCOMPARE(QDir(run.folder.file(QStringLiteral("Banks"))).entryList({QStringLiteral("bank02.b83")}, QDir::Files),
                 QStringList{QStringLiteral("BANK02.B83")});
        form = run.restartAfterCrash();
        QVERIFY(form);
        QCOMPARE(tabs(*form, "BankTab")->tabText(1), QStringLiteral("BANK02"));
        QCOMPARE(ProfData[0].Banks[2].Chnls[1].Desc, QStringLiteral("Custom"));
    }

    // A "Save … As" that fails (here: a full disk, by the file size limit)
    // is told, and the names and the title stay as they were.
    void failedSaveAsKeepsTheNames_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Save Bank As") << "Save Bank As" << 2 << "Banks/Patrol.B83";
        QTest::newRow("Save Search Limits As") << "Save Search Limits As" << 11 << "Banks/Patrol.S83";
        QTest::newRow("Save Profile As") << "Save Profile As" << 1 << "Patrol.ini";
    }
    void failedSaveAsKeepsTheNames() {
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(QString, chosen);
        MainWindowRun run;
        MainForm* form = run.startWithFiles();
        QVERIFY(form);
        // Profile 2 is picked so that the names to keep are its own: Bank22, SrchBank02 and
        // Profile02.
        TestSupport::pickTab(*tabs(*form, "ProfileTab"), 2);
        TestSupport::pickTab(*tabs(*form, "BankTab"), tab - 1);
        ProfData[2].Banks[2].Changed = true;  // Save Profile As writes it too
        const QString title = form->windowTitle();
        const QString tabText = tabs(*form, "BankTab")->tabText(tab - 1);
        const QString boxText = box(*form, "BankTxt")->text();
        run.files.chooseNext(run.folder.file(chosen));
        {
            // The limit lasts only for this block. It must be lifted before the restart, whose
            // save has to write whole files again.
            const TestSupport::FileSizeLimit full(64);
            QVERIFY(TestSupport::triggerMenuItem(*form, caption));
        }
        QVERIFY(!run.messages.errorDialogs().isEmpty());
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(tabs(*form, "BankTab")->tabText(tab - 1), tabText);
        QCOMPARE(box(*form, "BankTxt")->text(), boxText);
        QCOMPARE(ProfData[2].Banks[2].BankName, QStringLiteral("Bank22"));
        QCOMPARE(ProfData[2].SrchName, QStringLiteral("SrchBank02"));
        QCOMPARE(ProfName, QStringLiteral("Profile02"));
        QVERIFY(!QFile::exists(run.folder.file(chosen)));

        // The restart shows that the names on disk stayed as well, not only those in memory.
        form = run.restart();
        QVERIFY(form);
        QCOMPARE(ProfData[2].Banks[2].BankName, QStringLiteral("Bank22"));
        QCOMPARE(ProfData[2].SrchName, QStringLiteral("SrchBank02"));
        QVERIFY(!QFile::exists(run.folder.file(chosen)));
    }

    // A bank whose file name is near the system's 255 bytes saves as often
    // as any other, and leaves no temporary file behind.
    void longNameSavesAgain_data() {
        QTest::addColumn<int>("bytes");
        // The suffix .B83 adds 4 bytes, so the file names are 249, 252 and 255 bytes long. The
        // last fills the limit exactly: a temporary name made by adding even one character to it
        // could not be created.
        for (int bytes : {245, 248, 251}) QTest::addRow("%d bytes", bytes) << bytes;
    }
    void longNameSavesAgain() {
        QFETCH(int, bytes);
        MainWindowRun run;
        MainForm* form = run.startWithFiles();
        QVERIFY(form);
        // Long is 4 characters and each n is one byte, so the name has exactly the wanted number
        // of bytes.
        const QString name = QStringLiteral("Long") + QString(bytes - 4, u'n');
        TestSupport::pickTab(*tabs(*form, "BankTab"), 2);
        run.files.chooseNext(run.folder.banksFile(name + QStringLiteral(".B83")));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Bank As")));
        // Every round saves over a file that already exists, which is where a temporary file
        // beside it would need a name of its own.
        for (const char* desc : {"First", "Second", "Third"}) {
            ProfData[0].Banks[3].Chnls[1].Desc = QLatin1String(desc);
            QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Bank")));
            QVERIFY(run.folder.read(QStringLiteral("Banks/") + name + QStringLiteral(".B83")).contains(desc));
        }
        // value(0) gives an empty entry when there are no messages, where an index would be out of
        // range.
        QVERIFY2(run.messages.calls.isEmpty(), qPrintable(run.messages.calls.value(0).text));
        form = run.restart();
        QVERIFY(form);
        QVERIFY2(run.messages.calls.isEmpty(), qPrintable(run.messages.calls.value(0).text));
        QCOMPARE(ProfData[0].Banks[3].BankName, name);
        QCOMPARE(ProfData[0].Banks[3].Chnls[1].Desc, QStringLiteral("Third"));
        for (const QString& f : allFiles(run.folder.path())) {
            const QString file = QFileInfo(f).fileName();
            // Apart from the lock file, a leading dot or anything after the .B83 suffix, as in
            // Bank03.B83.tmp, counts as a leftover temporary file.
            QVERIFY2(file == u".Bandwright.lock" || (!file.startsWith(u'.') && !file.contains(u".B83.")), qPrintable(f));
        }
    }
};

BW_TEST_MAIN_GUI(TestNameSafety)
#include "tst_namesafety.moc"
