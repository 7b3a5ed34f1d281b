/*
 * Checks the factory tables and the one-line text form in which channels and search ranges are
 * kept. Lines are parsed straight into records, or stored through Set_Channel and Set_Search,
 * which write to the profile CurProf selects. A line with the wrong number of items is replaced by
 * the factory line of the same slot, so the tables have to be filled before parsing is tested.
 * ChannelLine and SearchLine go the other way, and their frequencies are compared as text, to the
 * hertz.
 */
#include "core/Conversions.h"
#include "core/Defaults.h"
#include "core/Globals.h"
#include "tests/support/TestSupport.h"

using namespace ModPro83;

class TestDefaults : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ResetGlobals();
        SetDefChans();
        SetDefSearch();
    }

    void factoryChannelLines_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("line");
        QTest::newRow("cleared entry") << 0 << "0000.000,Edit-Me,False,False,True";
        QTest::newRow("first") << 1 << "0040.5000,Chan #001,False,False,False";
        // Channels are numbered through all banks, 20 to a bank, so bank 2 starts at (2 - 1) * 20
        // + 1 = 21 and bank 10 ends at 200. Entry 0 belongs to no channel.
        QTest::newRow("bank 2 first") << 21 << "0151.6250,Chan #021,False,False,False";
        QTest::newRow("eighth-step") << 117 << "0462.5625,Chan #117,False,False,False";
        QTest::newRow("last with a frequency") << 150 << "0469.5500,Chan #150,False,False,False";
        QTest::newRow("first empty") << 151 << "0000.000,Chan #151,False,False,True";
        QTest::newRow("last") << 200 << "0000.000,Chan #200,False,False,True";
    }
    void factoryChannelLines() {
        QFETCH(int, row);
        QFETCH(QString, line);
        QCOMPARE(DefChans[row], line);
    }

    void factoryChannelsLoad() {
        for (int n = 1; n <= NumChannels; ++n) {
            ChnlRec rec;
            ParseChannelLine(rec, DefChans[n], n);
            QCOMPARE(rec.Desc, QStringLiteral("Chan #%1").arg(n, 3, 10, QLatin1Char('0')));
            // A frequency outside the accepted range would load as 0, so this also shows that the
            // first 150 factory frequencies are all within it. The other 50 are empty and locked
            // out.
            QCOMPARE(rec.Freq != 0, n <= 150);
            QCOMPARE(rec.LockOut, n > 150);
            QVERIFY(!rec.Priority && !rec.Delay);
            // What a bank file would hold loads back the same.
            ChnlRec again;
            ParseChannelLine(again, ChannelLine(rec), n);
            // The line holds six decimals, so the comparison is made on that text and not on the
            // floating-point values.
            QCOMPARE(ModMain::FreqToString(again.Freq), ModMain::FreqToString(rec.Freq));
            QCOMPARE(again.Desc, rec.Desc);
            QCOMPARE(again.LockOut, rec.LockOut);
        }
        ChnlRec bank3first;
        ParseChannelLine(bank3first, DefChans[41], 41);
        QCOMPARE(ModMain::FreqToString(bank3first.Freq), QStringLiteral("154.370000"));
    }

    void factorySearchRanges_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("desc");
        QTest::newRow("cleared entry") << 0 << "000.000000" << "000.000000" << "Edit-Me";
        QTest::newRow("1") << 1 << "25.000000" << "27.995000" << "Search #1";
        QTest::newRow("7 eighth step") << 7 << "406.000000" << "419.993750" << "Search #7";
        QTest::newRow("10") << 10 << "806.000000" << "956.000000" << "Search #10";
    }
    void factorySearchRanges() {
        QFETCH(int, range);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, desc);
        SrchRec rec;
        ParseSearchLine(rec, DefSrchs[range], range);
        QCOMPARE(ModMain::FreqToString(rec.LowFreq), low);
        QCOMPARE(ModMain::FreqToString(rec.HighFreq), high);
        QCOMPARE(rec.SrchDesc, desc);
        // The text comparison rounds to a whole hertz; this one also catches an error of a
        // fraction of a hertz in the eighth-step limit.
        if (range == 7) QVERIFY(qAbs(rec.HighFreq - 419'993'750.0) < 1e-3);
    }

    void channelLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<bool>("priority");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("lockout");
        QTest::newRow("cleared entry") << DefChans[0] << "000.000000" << "Edit-Me" << false << false << true;
        QTest::newRow("flag forms") << "123.45,Tower,T,1,no" << "123.450000" << "Tower" << true << true << false;
        // There is no quoting in these lines: the comma in the description makes six items instead
        // of five, and the whole line is given up, including its good frequency.
        QTest::newRow("comma in description: factory line")
            << "40.5,Fire, North,False,False,False" << "40.500000" << "Chan #001" << false << false << false;
        QTest::newRow("too few items: factory line") << "146.52,Calling" << "40.500000" << "Chan #001" << false << false << false;
        // The blank stays in the description, and " True" with a blank is not a form of true, so
        // priority loads as false.
        QTest::newRow("items not trimmed") << "146.52, Calling, True,True,True" << "146.520000" << " Calling" << false << true << true;
        // A bad frequency does not damage the line: it loads as 0 while the description and flags
        // are kept.
        QTest::newRow("out of range loads 0") << "1000,Far,False,False,False" << "000.000000" << "Far" << false << false << false;
        QTest::newRow("empty description") << "155.16,,True,False,False" << "155.160000" << "" << true << false << false;
    }
    void channelLines() {
        QFETCH(QString, line);
        QFETCH(QString, freq);
        QFETCH(QString, desc);
        QFETCH(bool, priority);
        QFETCH(bool, delay);
        QFETCH(bool, lockout);
        CurProf = 4;
        ChnlRec& rec = ProfData[4].Banks[1].Chnls[1];
        // These fields get values other than their defaults first, so that a setter replacing the
        // whole record would be noticed.
        rec.Imported = true;
        rec.Mode = 2;
        rec.AmFm = 1;
        Set_Channel(1, 1, line);
        QCOMPARE(ModMain::FreqToString(rec.Freq), freq);
        QCOMPARE(rec.Desc, desc);
        QCOMPARE(rec.Priority, priority);
        QCOMPARE(rec.Delay, delay);
        QCOMPARE(rec.LockOut, lockout);
        // The web import's fields and the change flags are not the setter's.
        QVERIFY(rec.Imported);
        QCOMPARE(int(rec.Mode), 2);
        QCOMPARE(int(rec.AmFm), 1);
        // Loading is not an edit: if the setter raised these flags, a profile just read would
        // count as needing a save.
        QVERIFY(!ProfData[4].Banks[1].Changed && !ProfData[4].Changed);
        QCOMPARE(ProfData[0].Banks[1].Chnls[1].Desc, QString());  // other profiles untouched
    }

    void damagedLineTakesItsOwnSlotsFactoryLine() {
        CurProf = 2;
        // The fallback is found from bank and channel: (10 - 1) * 20 + 20 = 200, and for bank 2,
        // channel 1 it is 21. A fixed fallback would give both slots the same name.
        Set_Channel(10, 20, QStringLiteral("garbage"));
        QCOMPARE(ProfData[2].Banks[10].Chnls[20].Desc, QStringLiteral("Chan #200"));
        QVERIFY(ProfData[2].Banks[10].Chnls[20].LockOut);
        Set_Channel(2, 1, QStringLiteral("a,b"));
        QCOMPARE(ProfData[2].Banks[2].Chnls[1].Desc, QStringLiteral("Chan #021"));
        // A search line has three items, low, high and description, so four are as wrong as too
        // few.
        Set_Search(9, QStringLiteral("1,2,3,4"));
        QCOMPARE(ProfData[2].Srchs[9].SrchDesc, QStringLiteral("Search #9"));
        Set_Search(3, QStringLiteral("144,148,Two metres"));
        QCOMPARE(ModMain::FreqToString(ProfData[2].Srchs[3].HighFreq), QStringLiteral("148.000000"));
        QCOMPARE(ProfData[2].Srchs[3].SrchDesc, QStringLiteral("Two metres"));
    }

    void lineTexts() {
        ChnlRec rec;
        rec.Freq = 462'562'500;
        rec.Desc = QStringLiteral("FRS 1");
        rec.Priority = true;
        rec.LockOut = true;
        // Flags are written as "True" and "False", in the order priority, delay, lockout, and the
        // frequency with six decimals, which is what the parser reads back.
        QCOMPARE(ChannelLine(rec), QStringLiteral("462.562500,FRS 1,True,False,True"));
        SrchRec s{25'000'000, 27'995'000, QStringLiteral("Search #1")};
        QCOMPARE(SearchLine(s), QStringLiteral("25.000000,27.995000,Search #1"));
    }
};

BW_TEST_MAIN_CORE(TestDefaults)
#include "tst_defaults.moc"
