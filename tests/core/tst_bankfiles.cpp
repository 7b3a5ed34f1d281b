/*
 * Checks that channel banks and search ranges survive the way to their text files and back, and
 * that missing or damaged entries fall back to factory values. Each test writes or saves a file in
 * its own data folder, calls the loader or saver, and compares the global ProfData records or the
 * raw bytes with literal expectations. The factory tables must be filled before any load, since
 * the fallbacks come from them. Refused writes are checked through recorded message boxes and the
 * error log.
 */
#include "core/BankFiles.h"
#include "core/Conversions.h"
#include "core/Defaults.h"
#include "core/Globals.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRandomGenerator>

using namespace ModMain;

namespace {

// Ends inside the channel section, so the argument must be whole lines with their own line ends;
// an empty argument gives a file with no channels.
QByteArray bankFile(const QByteArray& channelLines) { return "[BankInfo]\r\nRevision=1\r\n[ChnlInfo]\r\n" + channelLines; }

}  // namespace

class TestBankFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::DataFolder> folder;

private slots:
    // Qt Test calls this before every test function and every data row, so no row sees the files
    // of another.
    void init() {
        folder = std::make_unique<TestSupport::DataFolder>();
        folder->makeBanksDir();
        ModPro83::SetDefChans();
        ModPro83::SetDefSearch();
    }
    // Drops the old folder before the next init() makes one; otherwise the new folder would be
    // built while the old one still existed.
    void cleanup() { folder.reset(); }

    void missingBankFileGivesFactoryChannels() {
        Load_BankInfo(5, 3, QStringLiteral("Nowhere"), folder->banksFile(QStringLiteral("Nowhere.B83")));
        const BankRec& bank = ProfData[5].Banks[3];
        for (int slot = 1; slot <= 20; ++slot)
            QCOMPARE(bank.Chnls[slot].Desc, QStringLiteral("Chan #%1").arg(40 + slot, 3, 10, QLatin1Char('0')));
        QCOMPARE(FreqToString(bank.Chnls[1].Freq), QStringLiteral("154.370000"));
        QCOMPARE(int(bank.Revision), 0);
        // Loading must not create the file it failed to find.
        QVERIFY(!QFile::exists(folder->banksFile(QStringLiteral("Nowhere.B83"))));
    }

    void savedBankFileLayout() {
        BankRec& bank = ProfData[0].Banks[1];
        for (int slot = 1; slot <= 20; ++slot) ModPro83::ParseChannelLine(bank.Chnls[slot], DefChans[slot], slot);
        // An empty record has to be written as a full line with a zero frequency, not left out.
        bank.Chnls[1] = ChnlRec{};
        bank.Chnls[1].Desc = QStringLiteral("Spare");
        // Set on one slot only, to show that priority is the first of the three flags in a line.
        bank.Chnls[2].Priority = true;
        bank.Changed = true;
        QVERIFY(Save_BankInfo(0, 1, folder->banksFile(QStringLiteral("Bank01.B83"))));
        QVERIFY(!bank.Changed);
        const QByteArray bytes = folder->read(QStringLiteral("Banks/Bank01.B83"));
        QVERIFY(bytes.startsWith(bankFile("Channel01=000.000000,Spare,False,False,False\r\n"
                                          "Channel02=52.525000,Chan #002,True,False,False\r\n"
                                          "Channel03=121.500000,Chan #003,False,False,False\r\n")));
        QVERIFY(bytes.endsWith("Channel20=148.150000,Chan #020,False,False,False\r\n"));
        // Three lines for the two section heads and the revision, plus 20 channel lines.
        QCOMPARE(bytes.count("\r\n"), 23);
    }

    void saveThenLoadGivesTheSameRecords() {
        BankRec& bank = ProfData[3].Banks[7];
        for (int slot = 1; slot <= 20; ++slot) {
            ChnlRec& c = bank.Chnls[slot];
            // Runs from 37345678 in slot 1 to 271913560 in slot 20, so digits down to the last
            // decimal place are in use. The check below compares the formatted text, which is the
            // precision the file keeps.
            c.Freq = 25'000'000 + slot * 12'345'678.0;
            // Outer spaces and quotation marks are what a reader of key=value lines could strip,
            // so both have to come back unchanged.
            c.Desc = slot == 4 ? QStringLiteral("  padded  ") : QStringLiteral("\"quoted\" %1").arg(slot);
            // The three periods differ so that swapped flags show up: slot 1 has priority only,
            // slot 3 adds delay, slot 5 has priority and lockout, and slot 15 has all three.
            c.Priority = slot % 2;
            c.Delay = slot % 3 == 0;
            c.LockOut = slot % 5 == 0;
        }
        const QString path = folder->banksFile(QStringLiteral("Mixed.B83"));
        QVERIFY(Save_BankInfo(3, 7, path));
        const BankRec saved = bank;
        // Emptied so that the values compared below can only come from the file.
        bank = BankRec{};
        Load_BankInfo(3, 7, QStringLiteral("Mixed"), path);
        QCOMPARE(int(bank.Revision), 1);
        for (int slot = 1; slot <= 20; ++slot) {
            QCOMPARE(FreqToString(bank.Chnls[slot].Freq), FreqToString(saved.Chnls[slot].Freq));
            QCOMPARE(bank.Chnls[slot].Desc, saved.Chnls[slot].Desc);
            QCOMPARE(bank.Chnls[slot].Priority, saved.Chnls[slot].Priority);
            QCOMPARE(bank.Chnls[slot].Delay, saved.Chnls[slot].Delay);
            QCOMPARE(bank.Chnls[slot].LockOut, saved.Chnls[slot].LockOut);
        }
    }

    void loaderWritesTheProfileItIsGiven() {
        // The current profile is set to a different one than the loader is given; a loader that
        // used CurProf would fill profile 1 and fail both checks.
        CurProf = 1;
        folder->write(QStringLiteral("Banks/P.B83"), bankFile("Channel01=146.52,Calling,False,False,False\r\n"));
        Load_BankInfo(9, 2, QStringLiteral("P"), folder->banksFile(QStringLiteral("P.B83")));
        QCOMPARE(ProfData[9].Banks[2].Chnls[1].Desc, QStringLiteral("Calling"));
        QCOMPARE(ProfData[1].Banks[2].Chnls[1].Desc, QString());
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("freq");
        // The comma in "Fire, North" splits channel 5 into six items instead of five. One text
        // serves three rows: the bad line, its intact neighbour 6, and the absent key 7.
        const QByteArray five = "Channel05=146.52,Fire, North,False,False,False\r\nChannel06=146.76,Ok,False,False,False\r\n";
        QTest::newRow("six items: factory line") << bankFile(five) << 5 << "Chan #005" << "122.200000";
        QTest::newRow("neighbour of a bad line") << bankFile(five) << 6 << "Ok" << "146.760000";
        QTest::newRow("missing key: factory line") << bankFile(five) << 7 << "Chan #007" << "122.750000";
        // Only the frequency is rejected, to zero; the line has five items, so its description
        // stays.
        QTest::newRow("frequency out of range") << bankFile("Channel01=24,Low,False,False,False\r\n") << 1 << "Low" << "000.000000";
        QTest::newRow("four items") << bankFile("Channel02=146.52,x,False,False\r\n") << 2 << "Chan #002" << "52.525000";
        // In Windows-1252 the byte E9 is é and 96 is an en dash. A hex escape takes in every hex
        // digit that follows it, so the space after each one is needed to end it.
        QTest::newRow("windows-1252 description")
            << bankFile("Channel03=155.16,Caf\xE9 \x96 Nord,False,False,False\r\n") << 3 << QString::fromUtf8("Café – Nord") << "155.160000";
        // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue it. Both bytes must then be
        // read as single characters, Ã and an opening bracket.
        QTest::newRow("invalid utf-8 is not lost")
            << bankFile("Channel04=155.16,\xC3\x28 bad,False,False,False\r\n") << 4 << QString::fromUtf8("Ã( bad") << "155.160000";
        QTest::newRow("very long description")
            << bankFile("Channel08=155.16," + QByteArray(100'000, 'D') + ",False,False,False\r\n") << 8
            << QString(100'000, u'D') << "155.160000";
        // Has no [BankInfo] section either, so the channels must load without one.
        QTest::newRow("unix line ends") << QByteArray("[ChnlInfo]\nChannel09=460.5,LF,True,True,True\n") << 9 << "LF" << "460.500000";
    }
    void damagedFiles() {
        QFETCH(QByteArray, content);
        QFETCH(int, slot);
        QFETCH(QString, desc);
        QFETCH(QString, freq);
        folder->write(QStringLiteral("Banks/D.B83"), content);
        Load_BankInfo(0, 1, QStringLiteral("D"), folder->banksFile(QStringLiteral("D.B83")));
        QCOMPARE(ProfData[0].Banks[1].Chnls[slot].Desc, desc);
        QCOMPARE(FreqToString(ProfData[0].Banks[1].Chnls[slot].Freq), freq);
    }

    void binaryGarbageLoadsFactoryChannels() {
        QByteArray garbage(64 * 1024, '\0');
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator rng(83);
        for (char& c : garbage) c = char(rng.bounded(256));
        folder->write(QStringLiteral("Banks/G.B83"), garbage);
        TestSupport::RecordingMessages messages;
        Load_BankInfo(0, 4, QStringLiteral("G"), folder->banksFile(QStringLiteral("G.B83")));
        for (int slot = 1; slot <= 20; ++slot)
            QCOMPARE(ProfData[0].Banks[4].Chnls[slot].Desc, QStringLiteral("Chan #%1").arg(60 + slot, 3, 10, QLatin1Char('0')));
        // Unreadable content is treated like a missing file: factory channels 061 to 080 for bank
        // 4, and no message to the user.
        QVERIFY(messages.calls.isEmpty());
    }

    void revisionRules() {
        folder->write(QStringLiteral("Banks/R.B83"), "[ChnlInfo]\r\n");
        Load_BankInfo(0, 1, QStringLiteral("R"), folder->banksFile(QStringLiteral("R.B83")));
        QCOMPARE(int(ProfData[0].Banks[1].Revision), 0);
        QVERIFY(Save_BankInfo(0, 1, folder->banksFile(QStringLiteral("R.B83"))));
        // Saving into an existing file keeps its order: the channel section stays in front and the
        // missing [BankInfo] section is added.
        QVERIFY(folder->read(QStringLiteral("Banks/R.B83")).startsWith("[ChnlInfo]\r\nChannel01="));
        QVERIFY(folder->read(QStringLiteral("Banks/R.B83")).contains("[BankInfo]\r\nRevision=1\r\n"));
        folder->write(QStringLiteral("Banks/R.B83"), "[BankInfo]\r\nRevision=300\r\n");
        Load_BankInfo(0, 1, QStringLiteral("R"), folder->banksFile(QStringLiteral("R.B83")));
        // A revision too large for the field stops at 255; a plain cast to a byte would give 300 -
        // 256 = 44.
        QCOMPARE(int(ProfData[0].Banks[1].Revision), 255);
    }

    void searchFiles() {
        const QString path = folder->banksFile(QStringLiteral("SrchBank02.S83"));
        Load_SearchInfo(2, path);
        QCOMPARE(ProfData[2].Srchs[10].SrchDesc, QStringLiteral("Search #10"));
        QCOMPARE(FreqToString(ProfData[2].Srchs[7].HighFreq), QStringLiteral("419.993750"));
        // The trailing spaces make the saver put the whole value in quotes, as the bytes below
        // show; Search02 has none and stays unquoted.
        ProfData[2].Srchs[1].SrchDesc = QStringLiteral("Ten metres  ");
        QVERIFY(Save_SearchInfo(2, path));
        const QByteArray bytes = folder->read(QStringLiteral("Banks/SrchBank02.S83"));
        QVERIFY(bytes.startsWith("[SrchInfo]\r\nSearch01=\"25.000000,27.995000,Ten metres  \"\r\n"
                                 "Search02=28.000000,29.695000,Search #2\r\n"));
        QVERIFY(bytes.contains("Search07=406.000000,419.993750,Search #7\r\n"));
        ProfData[2] = ProfRec{};
        // A stray line and a second, empty [SrchInfo] section follow the good data; the entries of
        // the first section must still be found.
        folder->write(QStringLiteral("Banks/SrchBank02.S83"),
                      bytes + "garbage\r\n" + "[SrchInfo]\r\n");
        Load_SearchInfo(2, path);
        QCOMPARE(ProfData[2].Srchs[1].SrchDesc, QStringLiteral("Ten metres  "));
        // Two items are too few for a search entry, so slot 3 goes back to its factory text.
        folder->write(QStringLiteral("Banks/SrchBank02.S83"), "[SrchInfo]\r\nSearch03=1,2\r\n");
        Load_SearchInfo(2, path);
        QCOMPARE(ProfData[2].Srchs[3].SrchDesc, QStringLiteral("Search #3"));
    }

    // A refused write is reported once, at the saving procedure, the file
    // stays as it was and the bank stays marked for the next save.
    void refusedSaveIsReportedOnceAndKeepsChanged_data() {
        QTest::addColumn<bool>("search");
        QTest::newRow("bank") << false;
        QTest::newRow("search") << true;
    }
    void refusedSaveIsReportedOnceAndKeepsChanged() {
        QFETCH(bool, search);
        TestSupport::RecordingMessages messages;
        const QString name = search ? QStringLiteral("Banks/S.S83") : QStringLiteral("Banks/B.B83");
        const QByteArray before = search ? "[SrchInfo]\r\n" : bankFile("");
        folder->write(name, before);
        // Taking away write permission makes the save fail while the test can still read the file
        // back.
        QVERIFY(QFile::setPermissions(folder->file(name), QFileDevice::ReadOwner));
        ProfData[0].Banks[1].Changed = true;
        const bool ok = search ? Save_SearchInfo(0, folder->file(name)) : Save_BankInfo(0, 1, folder->file(name));
        QVERIFY(!ok);
        QCOMPARE(folder->read(name), before);
        QVERIFY(ProfData[0].Banks[1].Changed);
        const auto dialogs = messages.errorDialogs();
        QCOMPARE(dialogs.size(), 1);
        // Compares only up to "@ Line:", because the number after it is not part of what is
        // promised.
        QVERIFY(dialogs[0].text.startsWith(search ? QStringLiteral("An Error Occured In ModMain -> Save_SearchInfo @ Line:")
                                                  : QStringLiteral("An Error Occured In ModMain -> Save_BankInfo @ Line:")));
        QVERIFY(folder->read(QStringLiteral("Error.log")).contains(search ? "ModMain -> Save_SearchInfo" : "ModMain -> Save_BankInfo"));
    }
};

// Supplies main() for the test program. The .moc include below is needed because the Q_OBJECT
// class is declared in this source and not in a header.
BW_TEST_MAIN_CORE(TestBankFiles)
#include "tst_bankfiles.moc"
