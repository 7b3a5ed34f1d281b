/*
 * Runs the profile, bank and settings code against a data folder created anew for each test and
 * checks both the loaded globals and the bytes on disk. A typical test puts files in the folder,
 * calls startUp to fill ProfData and the other globals, edits them, sets Changed marks and calls
 * Save_Profiles or Save_Settings. The marks steer the saves, so a test that edits a bank or
 * profile must set them itself. Where a test needs a second program start, it clears the globals
 * first, so that the values it then sees must come from the files.
 */
#include "core/AppInfo.h"
#include "core/Conversions.h"
#include "core/Defaults.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Utilities.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

using namespace ModMain;

namespace {

// Every file under a folder with what tells a rewrite apart.
QMap<QString, QString> snapshot(const QString& root) {
    // Keys are paths relative to the root, such as Banks/Bank11.B83, so they can be compared
    // directly with lists of expected names. QMap keeps them sorted and lets two snapshots be
    // compared with ==.
    QMap<QString, QString> out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        // The inode number changes when a file is replaced by a new one, and the nanoseconds and
        // size change when it is written in place. An identical entry therefore means the file was
        // left alone, even where a rewrite would have produced the same bytes.
        out.insert(QDir(root).relativeFilePath(path),
                   QStringLiteral("%1/%2/%3").arg(st.st_ino).arg(st.st_mtim.tv_nsec).arg(st.st_size));
    }
    return out;
}

// Does what a program start does to the data: the channel and search defaults go in first and the
// load comes last, so that stored values win. In the other order the defaults would be laid over
// what was just read.
void startUp() {
    ModPro83::SetDefChans();
    ModPro83::SetDefSearch();
    Load_Profiles();
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::DataFolder> folder;
    // Collects the messages the code under test raises, so that a test can count them and compare
    // their text.
    std::unique_ptr<TestSupport::RecordingMessages> messages;

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files written by another one.
    void init() {
        folder = std::make_unique<TestSupport::DataFolder>();
        folder->makeBanksDir();
        messages = std::make_unique<TestSupport::RecordingMessages>();
    }
    // Qt Test calls this after each function or row, also when a check has failed. The two objects
    // go in the reverse order of their creation.
    void cleanup() {
        messages.reset();
        folder.reset();
    }

    // With no file in the folder, profile 0 is Main and starts unmarked, while a numbered profile
    // starts marked and so gets written by the first save. No message may appear, since a missing
    // file is a normal first start.
    void firstRunLoadsDefaults() {
        startUp();
        QCOMPARE(ProfData[0].ProfileName, QStringLiteral("Main"));
        QVERIFY(!ProfData[0].Changed);
        QCOMPARE(ProfData[0].SrchName, QStringLiteral("SrchBank00"));
        QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Bank01"));
        QCOMPARE(ProfData[3].ProfileName, QStringLiteral("Profile03"));
        QVERIFY(ProfData[3].Changed);
        // Default bank names carry the number profile * 10 + bank: profile 10, bank 10 gives
        // Bank110, and profile 0, bank 1 gives Bank01 with its padding zero.
        QCOMPARE(ProfData[10].Banks[10].BankName, QStringLiteral("Bank110"));
        QVERIFY(ProfData[10].Banks[10].Changed);
        QCOMPARE(ProfData[10].Banks[1].Chnls[1].Desc, QStringLiteral("Chan #001"));
        QCOMPARE(CommPort, 1);
        QCOMPARE(Pro83Cable, 2);
        QCOMPARE(int(DBaseVersion), 8);
        QCOMPARE(DBaseUrl, QStringLiteral("https://api.radioreference.com/soap2/"));
        QCOMPARE(DBaseEndUsr, QStringLiteral("https://api.radioreference.com/soap2/"));
        QCOMPARE(DBaseLocUsr, QStringLiteral("http://127.0.0.1:9000/soap2/"));
        QCOMPARE(DBaseProxyAdr, QStringLiteral("127.0.0.1"));
        QCOMPARE(int(DBaseProxyPrt), 8080);
        QCOMPARE(MainWindowPos.Top, 200);
        QCOMPARE(MainWindowPos.Left, 200);
        QVERIFY(messages->calls.isEmpty());
    }

    // Saves a first run, compares the complete file list, then starts again and checks that a
    // second save leaves every file alone.
    void firstRunWritesExactlyItsFilesAndSecondRunNone() {
        startUp();
        QVERIFY(Save_Profiles());
        // The list comes to 121 files: Profiles.ini, and for each of ten profiles one settings
        // file, one search file and ten bank files. Main.ini is not among them because profile 0
        // is not marked on a first run.
        QStringList expected{QStringLiteral("Profiles.ini")};
        for (int p = 1; p <= 10; ++p) {
            expected << QStringLiteral("Profile%1.ini").arg(p, 2, 10, QLatin1Char('0'))
                     << QStringLiteral("Banks/SrchBank%1.S83").arg(p, 2, 10, QLatin1Char('0'));
            // Profile 1 gives Bank11 to Bank20 and profile 10 gives Bank101 to Bank110, so no two
            // profiles share a default bank file.
            for (int b = 1; b <= 10; ++b) expected << QStringLiteral("Banks/Bank%1.B83").arg(p * 10 + b);
        }
        QStringList written = snapshot(folder->path()).keys();
        expected.sort();
        written.sort();
        QCOMPARE(written, expected);
        const QByteArray list = folder->read(QStringLiteral("Profiles.ini"));
        QVERIFY(list.startsWith("[Profiles]\r\nProfile01=Profile01\r\n"));
        // One equals sign for each key, so the list holds the ten numbered profiles and no entry
        // for Main.
        QCOMPARE(list.count('='), 10);
        QCOMPARE(folder->read(QStringLiteral("Profile07.ini")),
                 QByteArray("[Settings]\r\nSrchName=SrchBank07\r\n[ScanBanks]\r\nBank01=Bank71\r\nBank02=Bank72\r\n"
                            "Bank03=Bank73\r\nBank04=Bank74\r\nBank05=Bank75\r\nBank06=Bank76\r\nBank07=Bank77\r\n"
                            "Bank08=Bank78\r\nBank09=Bank79\r\nBank10=Bank80\r\n"));

        const auto before = snapshot(folder->path());
        // Emptied before the second start, so that the names checked below cannot be left over
        // from the first one.
        ProfData = {};
        startUp();
        for (int p = 0; p <= 10; ++p) {
            QVERIFY(!ProfData[p].Changed);
            // Main's banks keep their default names, and with them the mark
            // that writes them once Main itself is saved.
            for (int b = 1; b <= 10; ++b) QCOMPARE(ProfData[p].Banks[b].Changed, p == 0);
        }
        QCOMPARE(ProfData[7].Banks[3].BankName, QStringLiteral("Bank73"));
        // No profile is marked now, so the save must succeed without touching a file. Main's
        // marked banks do not trigger a write by themselves.
        QVERIFY(Save_Profiles());
        QCOMPARE(snapshot(folder->path()), before);
    }

    // Sets each program setting to a value other than its default, so that a setting which is not
    // stored or not read back shows up as the default after the reset.
    void programSettingsRoundTripThroughMainIni() {
        startUp();
        CommPort = 20;
        Pro83Cable = 3;
        DBaseVersion = 18;
        DBaseIndex = 1;
        DBaseLocUsr = QStringLiteral("http://127.0.0.1:9000/soap18/");
        DBaseProxyUse = true;
        DBaseProxyAdr = QStringLiteral("proxy.lan");
        DBaseProxyPrt = 3128;
        // The first number is Top and the second is Left, in the struct and in the file alike:
        // 1500,2400 comes back as Top 1500, and the 20 of 10,20 as CSVWindowPos.Left.
        MainWindowPos = {1500, 2400};
        CSVWindowPos = {10, 20};
        // The program settings are stored in Main.ini together with profile 0, so they reach the
        // disk only when that profile is marked.
        ProfData[0].Changed = true;
        QVERIFY(Save_Profiles());
        const QByteArray main = folder->read(QStringLiteral("Main.ini"));
        QVERIFY(main.startsWith("[Settings]\r\nVersion=1.0.0\r\nMainWindowPos=1500,2400\r\nCOMSetWindowPos=200,200\r\n"));
        QVERIFY(main.contains("CSVWindowPos=10,20\r\nPro83Cable=3\r\nCommPort=20\r\nSrchName=SrchBank00\r\n"
                              "[RadioRef]\r\nDBaseVersion=18\r\nDBaseIndex=1\r\n"));
        QVERIFY(main.contains("DBaseProxyUse=True\r\nDBaseProxyAdr=proxy.lan\r\nDBaseProxyPrt=3128\r\n"));

        ResetGlobals();
        startUp();
        QCOMPARE(CommPort, 20);
        QCOMPARE(Pro83Cable, 3);
        QCOMPARE(int(DBaseVersion), 18);
        // The address in use is worked out at load: version 18 with index 1 selects the stored
        // DBaseLocUsr.
        QCOMPARE(DBaseUrl, QStringLiteral("http://127.0.0.1:9000/soap18/"));
        QVERIFY(DBaseProxyUse);
        QCOMPARE(DBaseProxyAdr, QStringLiteral("proxy.lan"));
        QCOMPARE(int(DBaseProxyPrt), 3128);
        QCOMPARE(MainWindowPos.Top, 1500);
        QCOMPARE(CSVWindowPos.Left, 20);
    }

    // Each row stores a single key and names the global it ends up in. The rows fix the ranges at
    // 1 to 255 for CommPort, at most 3 for Pro83Cable, 80 to 32767 for DBaseProxyPrt, at most 999
    // for DBaseVersion and at most 1 for DBaseIndex.
    void settingBounds_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("global");
        QTest::addColumn<int>("expected");
        QTest::newRow("CommPort 0") << QByteArray("[Settings]\r\nCommPort=0") << "CommPort" << 1;
        QTest::newRow("CommPort 20 stays") << QByteArray("[Settings]\r\nCommPort=20") << "CommPort" << 20;
        QTest::newRow("CommPort 300") << QByteArray("[Settings]\r\nCommPort=300") << "CommPort" << 255;
        QTest::newRow("cable 7") << QByteArray("[Settings]\r\nPro83Cable=7") << "Pro83Cable" << 3;
        // Zero does not go to the nearest bound here but to 2, the value a first run has.
        QTest::newRow("cable 0") << QByteArray("[Settings]\r\nPro83Cable=0") << "Pro83Cable" << 2;
        QTest::newRow("proxy port 79") << QByteArray("[RadioRef]\r\nDBaseProxyPrt=79") << "DBaseProxyPrt" << 80;
        // Text that is no number ends at the lower bound 80 and not at the first-run value 8080.
        QTest::newRow("proxy port garbage") << QByteArray("[RadioRef]\r\nDBaseProxyPrt=x") << "DBaseProxyPrt" << 80;
        QTest::newRow("version 5000") << QByteArray("[RadioRef]\r\nDBaseVersion=5000") << "DBaseVersion" << 999;
        QTest::newRow("index 4") << QByteArray("[RadioRef]\r\nDBaseIndex=4") << "DBaseIndex" << 1;
        // Too large for a 64-bit float: reported, and still held to the nearer bound.
        QTest::newRow("CommPort 1E400") << QByteArray("[Settings]\r\nCommPort=1E400") << "CommPort" << 255;
        QTest::newRow("CommPort -1E400") << QByteArray("[Settings]\r\nCommPort=-1E400") << "CommPort" << 1;
        QTest::newRow("cable 1E400") << QByteArray("[Settings]\r\nPro83Cable=1E400") << "Pro83Cable" << 3;
        QTest::newRow("proxy port 1E400") << QByteArray("[RadioRef]\r\nDBaseProxyPrt=1E400") << "DBaseProxyPrt" << 32767;
    }
    void settingBounds() {
        QFETCH(QByteArray, line);
        QFETCH(QString, global);
        QFETCH(int, expected);
        folder->write(QStringLiteral("Main.ini"), line + "\r\n");
        startUp();
        // Built after startUp because it copies the globals as they are at this point. A name
        // missing from the map would give 0, which no row expects, so a mistyped row fails.
        const QMap<QString, int> values{{QStringLiteral("CommPort"), CommPort},
                                        {QStringLiteral("Pro83Cable"), Pro83Cable},
                                        {QStringLiteral("DBaseProxyPrt"), DBaseProxyPrt},
                                        {QStringLiteral("DBaseVersion"), DBaseVersion},
                                        {QStringLiteral("DBaseIndex"), DBaseIndex}};
        QCOMPARE(values.value(global), expected);
    }

    // The rows trace the choice of address. Version 1 uses the fixed soap/ path, 2 and 8 the fixed
    // soap2/ path, and from 9 on the stored addresses apply. Index 0 picks the service or
    // DBaseEndUsr, index 1 the local machine or DBaseLocUsr.
    void serviceAddress_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("endUsr");
        QTest::addColumn<QString>("url");
        const QString own = QStringLiteral("https://own.example/rr/");
        QTest::newRow("v1 service") << 1 << 0 << own << "https://api.radioreference.com/soap/";
        QTest::newRow("v1 local") << 1 << 1 << own << "http://127.0.0.1:9000/soap/";
        QTest::newRow("v8 service") << 8 << 0 << own << "https://api.radioreference.com/soap2/";
        QTest::newRow("v2 local") << 2 << 1 << own << "http://127.0.0.1:9000/soap2/";
        QTest::newRow("v9 user endpoint") << 9 << 0 << own << own;
        QTest::newRow("v999 local endpoint") << 999 << 1 << own << "http://127.0.0.1:9999/mine/";
        QTest::newRow("stored http of the service host")
            << 18 << 0 << "http://api.radioreference.com/soap2/" << "https://api.radioreference.com/soap2/";
        // The host is recognised whatever its case. The scheme becomes https and port 80 is
        // dropped, as it belongs to plain http, while the path and query stay as stored.
        QTest::newRow("any case, port 80") << 18 << 0 << "http://API.RadioReference.com:80/soap2/?wsdl"
                                           << "https://api.radioreference.com/soap2/?wsdl";
        QTest::newRow("other hosts keep http") << 18 << 0 << "http://192.0.2.1/soap/" << "http://192.0.2.1/soap/";
    }
    void serviceAddress() {
        QFETCH(int, version);
        QFETCH(int, index);
        QFETCH(QString, endUsr);
        QFETCH(QString, url);
        // The stored local address uses port 9999 and the fixed one port 9000, so the expected
        // address shows which of the two was taken.
        folder->write(QStringLiteral("Main.ini"), QStringLiteral("[RadioRef]\r\nDBaseVersion=%1\r\nDBaseIndex=%2\r\n"
                                                                 "DBaseEndUsr=%3\r\nDBaseLocUsr=http://127.0.0.1:9999/mine/\r\n")
                                                      .arg(version)
                                                      .arg(index)
                                                      .arg(endUsr)
                                                      .toUtf8());
        startUp();
        QCOMPARE(DBaseUrl, url);
    }

    // A slash in a stored bank or search name becomes a hyphen, so a name cannot lead to another
    // folder: ../outside turns into ..-outside.
    void bankNamesAreCleanedAndStayInsideBanks() {
        folder->write(QStringLiteral("Banks/Fire/EMS.B83"), "[ChnlInfo]\r\nChannel01=154.43,Engine 5,False,False,False\r\n");
        // From inside Banks the uncleaned name ../outside would reach this file. Its description
        // Escaped differs from the Cleaned of the next file, so the check on bank 2 tells which
        // one was read.
        folder->write(QStringLiteral("outside.B83"), "[ChnlInfo]\r\nChannel01=155.16,Escaped,False,False,False\r\n");
        folder->write(QStringLiteral("Banks/..-outside.B83"), "[ChnlInfo]\r\nChannel01=155.16,Cleaned,False,False,False\r\n");
        folder->write(QStringLiteral("Profile02.ini"), "[ScanBanks]\r\nBank01=Fire/EMS\r\nBank02=../outside\r\n"
                                                      "Bank03=/etc/passwd\r\n[Settings]\r\nSrchName=../../x\r\n");
        folder->write(QStringLiteral("Profiles.ini"), "[Profiles]\r\nProfile02=Profile02\r\n");
        startUp();
        const ProfRec& p = ProfData[2];
        QCOMPARE(p.Banks[1].BankName, QStringLiteral("Fire-EMS"));
        QCOMPARE(p.Banks[1].Chnls[1].Desc, QStringLiteral("Engine 5"));  // the file of the name as written
        QCOMPARE(p.Banks[2].BankName, QStringLiteral("..-outside"));
        QCOMPARE(p.Banks[2].Chnls[1].Desc, QStringLiteral("Cleaned"));
        QCOMPARE(p.Banks[3].BankName, QStringLiteral("-etc-passwd"));
        QCOMPARE(p.SrchName, QStringLiteral("..-..-x"));

        // A changed bank is saved under its cleaned name, inside Banks.
        ProfData[2].Banks[1].Changed = true;
        ProfData[2].Changed = true;
        QVERIFY(Save_Profiles());
        QVERIFY(QFile::exists(folder->banksFile(QStringLiteral("Fire-EMS.B83"))));
        QVERIFY(QFile::exists(folder->banksFile(QStringLiteral("..-..-x.S83"))));
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("x.S83"))));
        // Only the key of the changed bank is rewritten. Bank 2 was not marked, so its key keeps
        // the text it had, although the name in memory is the cleaned one.
        QVERIFY(folder->read(QStringLiteral("Profile02.ini")).contains("Bank01=Fire-EMS\r\nBank02=../outside\r\n"));
    }

    // A listed name that would lead to a file already in use is replaced by the profile's default
    // name. Main and Profiles clash with the program's own files, and FIRE clashes with Fire
    // because case does not count.
    void profileNamesNeverShareAFile() {
        folder->write(QStringLiteral("Profiles.ini"), "[Profiles]\r\nProfile01=Main\r\nProfile02=Fire\r\nProfile03=FIRE\r\n"
                                                      "Profile04=Profiles\r\nProfile05=Air/Band\r\nProfile06=Profile07\r\n");
        folder->write(QStringLiteral("Fire.ini"), "[Settings]\r\nSrchName=FireSearch\r\n");
        startUp();
        QCOMPARE(ProfData[1].ProfileName, QStringLiteral("Profile01"));
        // A replaced name sets the mark, so the next save writes the profile under its new name.
        // Fire was accepted as it stood and stays unmarked.
        QVERIFY(ProfData[1].Changed);
        QCOMPARE(ProfData[2].ProfileName, QStringLiteral("Fire"));
        QVERIFY(!ProfData[2].Changed);
        QCOMPARE(ProfData[2].SrchName, QStringLiteral("FireSearch"));
        QCOMPARE(ProfData[3].ProfileName, QStringLiteral("Profile03"));
        QVERIFY(ProfData[3].Changed);
        QCOMPARE(ProfData[4].ProfileName, QStringLiteral("Profile04"));
        QCOMPARE(ProfData[5].ProfileName, QStringLiteral("Air-Band"));
        QCOMPARE(ProfData[6].ProfileName, QStringLiteral("Profile07"));
        // Profile 6 has claimed Profile07, which is also the default name of profile 7, so profile
        // 7 gets a suffix instead.
        QCOMPARE(ProfData[7].ProfileName, QStringLiteral("Profile07-2"));
        QSet<QString> files;
        // Paths are compared in lower case so that two names differing only in case count as one
        // file. The set reaches NumProfiles entries only if all paths, Main's included, are
        // distinct.
        for (int p = 0; p < NumProfiles; ++p) files.insert(SettingsPath(p).toLower());
        QCOMPARE(files.size(), NumProfiles);
        QVERIFY(Save_Profiles());
        // Main is unmarked, so a Main.ini here could only come from profile 1 having been saved
        // under the name it was listed with.
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Main.ini"))));
        QVERIFY(folder->read(QStringLiteral("Profiles.ini")).contains("Profile01=Profile01\r\n"));
    }

    void savingOneChangedBankTouchesOnlyItsFiles() {
        startUp();
        QVERIFY(Save_Profiles());
        // A line the program did not write, added to check that saving updates the keys in place
        // and keeps the rest of the file.
        folder->write(QStringLiteral("Profile02.ini"), folder->read(QStringLiteral("Profile02.ini")) + "; kept\r\n");
        const auto before = snapshot(folder->path());
        ProfData[2].Banks[4].Chnls[1].Desc = QStringLiteral("Edited");
        ProfData[2].Banks[4].Changed = true;
        ProfData[2].Changed = true;
        QVERIFY(Save_Profiles());
        const auto after = snapshot(folder->path());
        QStringList rewritten;
        // A path absent from the first snapshot yields an empty string there, so new files are
        // counted along with rewritten ones.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value()) rewritten << it.key();
        rewritten.sort();
        // Saving a marked profile writes its settings file, its search file and the profile list,
        // but of its banks only the marked one: profile 2, bank 4 is Bank24.
        QCOMPARE(rewritten, (QStringList{QStringLiteral("Banks/Bank24.B83"), QStringLiteral("Banks/SrchBank02.S83"),
                                         QStringLiteral("Profile02.ini"), QStringLiteral("Profiles.ini")}));
        QVERIFY(folder->read(QStringLiteral("Profile02.ini")).endsWith("Bank10=Bank30\r\n; kept\r\n"));
        QVERIFY(folder->read(QStringLiteral("Banks/Bank24.B83")).contains("Channel01=155.385000,Edited,"));
    }

    // A profile saved into a new file keeps the names of its unchanged banks.
    void newFileGetsEveryBankName() {
        startUp();
        QVERIFY(Save_Profiles());
        ProfData[3].Banks[2].BankName = QStringLiteral("Marine");
        ProfData[3].Banks[2].Changed = true;
        // The target is not the profile's own file and does not exist yet, so there are no older
        // keys in it to rely on for the nine unchanged banks.
        QVERIFY(Save_Settings(3, folder->file(QStringLiteral("Copy.ini"))));
        const QByteArray copy = folder->read(QStringLiteral("Copy.ini"));
        QVERIFY(copy.contains("Bank01=Bank31\r\nBank02=Marine\r\nBank03=Bank33\r\n"));
        // The line break in the pattern restricts the count to keys at the start of a line. Values
        // such as Bank31 follow an equals sign and are not counted.
        QCOMPARE(copy.count("\r\nBank"), 10);
        QVERIFY(!ProfData[3].Changed);
    }

    // A FIFO named like a data file reads as missing, blocks nothing and is
    // never written through.
    void specialFilesReadAsMissing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("profile list") << "Profiles.ini";
        QTest::newRow("main settings") << "Main.ini";
        QTest::newRow("a profile's settings") << "Profile03.ini";
        QTest::newRow("bank file") << "Banks/Bank35.B83";
        QTest::newRow("search file") << "Banks/SrchBank00.S83";
    }
    void specialFilesReadAsMissing() {
        QFETCH(QString, name);
        QVERIFY(TestSupport::MakeFifo(folder->file(name)));
        // Opening a FIFO can block until another process opens its other end, so the guard is set
        // up before the load and stays in force for the save as well.
        const TestSupport::HangGuard guard(30);
        startUp();
        QCOMPARE(ProfData[3].ProfileName, QStringLiteral("Profile03"));
        // Default channel numbers run on from bank to bank. Bank 1 starts at #001 and bank 5 at
        // #081, which is 20 channels for each bank.
        QCOMPARE(ProfData[3].Banks[5].Chnls[1].Desc, QStringLiteral("Chan #081"));
        QCOMPARE(ProfData[0].Srchs[1].SrchDesc, QStringLiteral("Search #1"));
        QCOMPARE(CommPort, 1);
        QVERIFY(messages->calls.isEmpty());

        // Main and profile 3 (whose files these are) saved, with the list.
        for (int p = 0; p < NumProfiles; ++p) ProfData[p].Changed = p == 0 || p == 3;
        QVERIFY(!Save_Profiles());
        QCOMPARE(messages->errorDialogs().size(), 1);
        QVERIFY(messages->errorDialogs()[0].text.contains(QLatin1String("is not a regular file")));
        struct stat st {};
        // The entry must still be a FIFO after the save, so it was not replaced by a regular file
        // either. lstat looks at the entry itself and does not follow a link.
        QVERIFY(::lstat(QFile::encodeName(folder->file(name)).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        // One refused file must not stop the others from being written. The row whose FIFO has
        // this name is left out, as there is no regular file to read.
        if (name != u"Profile03.ini") QVERIFY(folder->read(QStringLiteral("Profile03.ini")).contains("Bank10=Bank40"));
        if (name != u"Main.ini") QVERIFY(folder->read(QStringLiteral("Main.ini")).contains("Bank10=Bank10"));
    }

    // A bank's key names its new file only once that file is written, and
    // what was not recorded stays marked for the next save.
    void keyNamesABankFileOnlyOnceWritten_data() {
        QTest::addColumn<bool>("settingsRefused");
        QTest::newRow("settings file refused, bank file written") << true;
        QTest::newRow("bank file refused, settings file written") << false;
    }
    // Renames a bank and lets one of its two writes fail. In both rows the key on disk must keep
    // naming Bank21, whose file holds the older but complete data, and both marks must stay set.
    void keyNamesABankFileOnlyOnceWritten() {
        QFETCH(bool, settingsRefused);
        startUp();
        ProfData[2].Banks[1].Chnls[1].Desc = QStringLiteral("Engine 5");
        // Puts a good state on disk first: the key Bank21 and a bank file with Engine 5. The check
        // after the restart looks for exactly this state.
        QVERIFY(Save_Settings(2, SettingsPath(2)));
        ProfData[2].Banks[1].BankName = QStringLiteral("Fire");
        ProfData[2].Banks[1].Chnls[1].Desc = QStringLiteral("Engine 7");
        ProfData[2].Banks[1].Changed = true;
        ProfData[2].Changed = true;
        const QString settings = folder->file(QStringLiteral("Profile02.ini"));
        const QString fire = folder->banksFile(QStringLiteral("Fire.B83"));
        // A read-only settings file makes the key fail while the bank file can be written. In the
        // other row a folder occupies the path of Fire.B83, so the bank file fails instead.
        if (settingsRefused)
            QVERIFY(QFile::setPermissions(settings, QFileDevice::ReadOwner));
        else
            QVERIFY(QDir().mkpath(fire));

        QVERIFY(!Save_Settings(2, settings));
        QCOMPARE(messages->errorDialogs().size(), 1);
        QVERIFY(ProfData[2].Banks[1].Changed);
        QVERIFY(ProfData[2].Changed);
        QVERIFY(folder->read(QStringLiteral("Profile02.ini")).contains("Bank01=Bank21\r\n"));
        // With the settings refused, Fire.B83 was written although no key names it yet. In the
        // other row the path is still the folder.
        QCOMPARE(QFileInfo(fire).isFile(), settingsRefused);
        // A start now still finds the bank where its key says.
        {
            // The restart replaces the edits in memory with the older data, so they are made again
            // afterwards for the final save.
            ResetGlobals();
            startUp();
            QCOMPARE(ProfData[2].Banks[1].BankName, QStringLiteral("Bank21"));
            QCOMPARE(ProfData[2].Banks[1].Chnls[1].Desc, QStringLiteral("Engine 5"));
            ProfData[2].Banks[1].BankName = QStringLiteral("Fire");
            ProfData[2].Banks[1].Chnls[1].Desc = QStringLiteral("Engine 7");
            ProfData[2].Banks[1].Changed = true;
        }

        // Once the files can be written, the next save records the name.
        if (settingsRefused)
            QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else
            QVERIFY(QDir(fire).removeRecursively());
        QVERIFY(Save_Settings(2, settings));
        QVERIFY(!ProfData[2].Banks[1].Changed);
        QVERIFY(folder->read(QStringLiteral("Profile02.ini")).contains("Bank01=Fire\r\n"));
        QVERIFY(folder->read(QStringLiteral("Banks/Fire.B83")).contains("Channel01=40.500000,Engine 7,"));
    }

    // The list names a profile only once its settings file is there.
    void profileListWaitsForTheSettingsFile() {
        startUp();
        // Clears the marks of a first run, so that profile 4 is the only one this save has to
        // write.
        for (int p = 0; p < NumProfiles; ++p) ProfData[p].Changed = false;
        ProfData[4].ProfileName = QStringLiteral("Air");
        ProfData[4].Changed = true;
        // A folder with the name of the settings file makes that write fail.
        QVERIFY(QDir().mkpath(folder->file(QStringLiteral("Air.ini"))));
        QVERIFY(!Save_Profiles());
        QVERIFY(!folder->read(QStringLiteral("Profiles.ini")).contains("Profile04="));
        QVERIFY(ProfData[4].Changed);
        QVERIFY(QDir(folder->file(QStringLiteral("Air.ini"))).removeRecursively());
        QVERIFY(Save_Profiles());
        QVERIFY(folder->read(QStringLiteral("Profiles.ini")).contains("Profile04=Air\r\n"));
    }

    // A data folder copied from Windows, every name in another case: read,
    // and saved back into the same files.
    void folderCopiedFromWindows() {
        folder->write(QStringLiteral("PROFILES.INI"), "[Profiles]\r\nProfile02=Fire\r\n");
        folder->write(QStringLiteral("MAIN.INI"), "[Settings]\r\nCommPort=4\r\n");
        folder->write(QStringLiteral("FIRE.INI"), "[Settings]\r\nSrchName=FireSearch\r\n[ScanBanks]\r\nBank01=Engines\r\n");
        // Renames the folder that init made, so that BANKS is the only one present when
        // Make_BanksDir runs. That call must accept it and not add a second folder named Banks.
        QVERIFY(QDir(folder->path()).rename(QStringLiteral("Banks"), QStringLiteral("BANKS")));
        folder->write(QStringLiteral("BANKS/ENGINES.b83"), "[ChnlInfo]\r\nChannel01=154.43,Engine 5,False,False,False\r\n");
        folder->write(QStringLiteral("BANKS/firesearch.s83"), "[SrchInfo]\r\nSearch01=150,160,Fire range\r\n");
        Make_BanksDir();
        startUp();
        QCOMPARE(CommPort, 4);
        QCOMPARE(ProfData[2].ProfileName, QStringLiteral("Fire"));
        QCOMPARE(ProfData[2].Banks[1].Chnls[1].Desc, QStringLiteral("Engine 5"));
        QCOMPARE(ProfData[2].Srchs[1].SrchDesc, QStringLiteral("Fire range"));
        ProfData[2].Banks[1].Chnls[1].Desc = QStringLiteral("Engine 7");
        ProfData[2].Banks[1].Changed = true;
        ProfData[2].Changed = true;
        // Main is marked too, so that the save has a reason to write MAIN.INI.
        ProfData[0].Changed = true;
        QVERIFY(Save_Profiles());
        QVERIFY(folder->read(QStringLiteral("BANKS/ENGINES.b83")).contains(",Engine 7,"));
        QVERIFY(folder->read(QStringLiteral("FIRE.INI")).contains("Bank01=Engines\r\n"));
        QVERIFY(folder->read(QStringLiteral("MAIN.INI")).contains("CommPort=4\r\n"));
        QVERIFY(folder->read(QStringLiteral("PROFILES.INI")).contains("Profile02=Fire\r\n"));
        // Takes the names as the folder lists them and compares them with case, so a second file
        // such as Main.ini next to MAIN.INI would be found.
        const QStringList top = QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const char* exact : {"Banks", "Main.ini", "Profiles.ini", "Fire.ini"}) QVERIFY2(!top.contains(QLatin1String(exact)), exact);
    }

    void refusedWritesAreReportedAndStayMarked() {
        startUp();
        // Both files are placed after startUp, so the load still saw a first run and profiles 1 to
        // 10 are all marked for saving.
        folder->write(QStringLiteral("Profiles.ini"), "[Profiles]\r\n");
        QFile::setPermissions(folder->file(QStringLiteral("Profiles.ini")), QFileDevice::ReadOwner);
        folder->write(QStringLiteral("Profile05.ini"), "");
        QFile::setPermissions(folder->file(QStringLiteral("Profile05.ini")), QFileDevice::ReadOwner);
        QVERIFY(!Save_Profiles());
        QStringList places;
        // Keeps only the part before the first separator, which names the place of the error, and
        // drops the rest of the text.
        for (const auto& d : messages->errorDialogs()) places << d.text.section(QStringLiteral(" @ "), 0, 0);
        // Also fixes the order: the settings files are written before the list that names them.
        // The spelling is that of the messages themselves and has to match exactly.
        QCOMPARE(places, (QStringList{QStringLiteral("An Error Occured In ModMain -> Save_Settings"),
                                      QStringLiteral("An Error Occured In ModMain -> Save_Profiles")}));
        // Nine of the ten settings files could be written, yet all ten profiles stay marked,
        // because the list naming them was refused.
        for (int p = 1; p <= 10; ++p) QVERIFY2(ProfData[p].Changed, qPrintable(QString::number(p)));
        // Its bank files were written, but their names did not reach its
        // settings file: saved again next time.
        QVERIFY(ProfData[5].Banks[1].Changed);
        QVERIFY(QFile::exists(folder->banksFile(QStringLiteral("Bank51.B83"))));
        QCOMPARE(folder->read(QStringLiteral("Profiles.ini")), QByteArray("[Profiles]\r\n"));

        // Once the files can be written again, the next save completes.
        QFile::setPermissions(folder->file(QStringLiteral("Profiles.ini")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(folder->file(QStringLiteral("Profile05.ini")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(Save_Profiles());
        for (int p = 1; p <= 10; ++p) QVERIFY(!ProfData[p].Changed);
        QCOMPARE(folder->read(QStringLiteral("Profiles.ini")).count('='), 10);
    }
};

BW_TEST_MAIN_CORE(TestSettings)
#include "tst_settings.moc"
