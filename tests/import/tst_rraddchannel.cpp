// The import into a bank on the records: mode codes, the hits' hertz, the
// mode a hit's or frequency's mode text names, the add operations with
// their full bank, and what an import writes into the slots it appends,
// after them, and in the bank's name, count and change mark.

#include "core/Defaults.h"
#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/ImportToBank.h"
#include "import/RRAddChannel.h"
#include "tests/support/TestSupport.h"
#include "tests/support/webservice/ServiceFixture.h"

using namespace TestSupport;

namespace {

// A bank of 20 channels as a user keeps them, flags set here and there.
BankRec fullBank() {
    // ChnlCount 7 and the name "Earlier" differ from what the imports below write, so a value left
    // untouched shows up. Slots are counted from 1, which leaves index 0 out of the loop.
    BankRec b;
    b.ImportName = QStringLiteral("Earlier");
    b.ChnlCount = 7;
    for (int s = 1; s <= ChnlsPerBank; ++s) {
        ChnlRec& c = b.Chnls[std::size_t(s)];
        // Slot 1 gets 460,012,500 Hz and slot 20 gets 460,250,000 Hz. No two slots share a
        // frequency or description, so a shifted or overwritten slot fails a comparison.
        c.Freq = 460'000'000.0 + s * 12'500.0;
        c.Desc = QStringLiteral("Kept %1").arg(s);
        c.Priority = s % 3 == 0;
        c.Delay = s % 2 == 0;
        c.LockOut = s == 5;
    }
    return b;
}

// Builds a search hit with its frequency in megahertz, as the hits carry it; the conversion to
// hertz happens during the import. The hit is ticked unless the caller passes false.
TypSearchFreq hit(double mhz, const QString& mode, bool selected = true) {
    TypSearchFreq h;
    h.out = mhz;
    h.in = mhz + 5;
    h.alpha = QStringLiteral("ALPHA");
    h.descr = QStringLiteral("Hit");
    h.mode = mode;
    h.Selected = selected;
    return h;
}

// Fills the global mode table with ids counted from 1, then adds one blank entry that RRModesCnt
// leaves out. An empty list therefore gives a table holding just the blank entry and a count of 0.
void setModes(const QStringList& names) {
    RRModes.clear();
    for (int i = 0; i < names.size(); ++i) RRModes.append({i + 1, names[i]});
    RRModes.append(TypIdName{});
    RRModesCnt = std::int16_t(names.size());
}

}  // namespace

class TestRRAddChannel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a mode table
    // set by one row does not reach the next. The default channels are set after the resets, which
    // could otherwise undo them.
    void init() {
        ResetGlobals();
        ResetServiceGlobals();
        ModPro83::SetDefChans();
    }

    // The match is exact and case-sensitive: "AM" gives 2 and "P25" gives 0, while other text,
    // "am" and the empty string included, falls to 5.
    void modeCodes_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("code");
        QTest::newRow("AM") << "AM" << 2;
        QTest::newRow("P25") << "P25" << 0;
        QTest::newRow("NFM") << "NFM" << 5;
        QTest::newRow("FM") << "FM" << 5;
        QTest::newRow("am: case counts") << "am" << 5;
        QTest::newRow("empty") << "" << 5;
        QTest::newRow("anything else") << "DMR" << 5;
    }

    void modeCodes() {
        QFETCH(QString, mode);
        QFETCH(int, code);
        QCOMPARE(ModRRSoap::CvrtRRMode(mode), code);
    }

    // The accepted range is 25 to 956 MHz with both ends included, and a value outside it becomes
    // 0. The range has to be tested before rounding: 24.9999999 MHz is 24,999,999.9 Hz, which
    // would round up to the lowest valid frequency.
    void hitHertz_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("hz");
        QTest::newRow("146.52") << 146.52 << 146'520'000.0;
        QTest::newRow("536.8675: whole hertz") << 536.8675 << 536'867'500.0;
        QTest::newRow("1300: beyond the range") << 1300.0 << 0.0;
        QTest::newRow("lowest") << 25.0 << 25'000'000.0;
        QTest::newRow("highest") << 956.0 << 956'000'000.0;
        QTest::newRow("just below") << 24.9999999 << 0.0;
        QTest::newRow("negative") << -146.52 << 0.0;
        QTest::newRow("none") << 0.0 << 0.0;
    }

    void hitHertz() {
        QFETCH(double, mhz);
        QFETCH(double, hz);
        // QCOMPARE allows doubles a tiny relative difference, so products of decimal megahertz
        // need not match to the last bit. Where 0 is expected the result must be exactly 0.
        QCOMPARE(ModRRSoap::HitFreqToHz(mhz), hz);
        // What the hit's line shows is what the channel gets.
        TypSearchFreq h = hit(mhz, QStringLiteral("1"));
        BankRec b = fullBank();
        // The list holds a blank element after the hit, and the count of 1 keeps it out of the
        // import.
        ImportToBank::Apply(b, ImportToBank::SearchHits({h, {}}, 1), false);
        QCOMPARE(b.Chnls[1].Freq, hz);
    }

    // The mode a hit names by its number in the mode table, and its codes:
    // an empty, unknown or oversized number is the first mode, as in the
    // trees; an empty table names none.
    void hitModes_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("amFm");
        // "am" stands in the table beside "AM" to show that the name is passed on as written and
        // that its lower case then gets code 5 rather than 2.
        const QStringList modes = {"AM", "P25", "NFM", "am"};
        QTest::newRow("1: AM") << modes << "1" << "AM" << 2 << 1;
        QTest::newRow("2: P25") << modes << "2" << "P25" << 0 << 2;
        QTest::newRow("3: NFM") << modes << "3" << "NFM" << 5 << 2;
        QTest::newRow("4: am") << modes << "4" << "am" << 5 << 2;
        QTest::newRow("2.4 rounds to 2") << modes << "2.4" << "P25" << 0 << 2;
        QTest::newRow("empty: the first") << modes << "" << "AM" << 2 << 1;
        QTest::newRow("beyond the table: the first") << modes << "9" << "AM" << 2 << 1;
        QTest::newRow("0: the first") << modes << "0" << "AM" << 2 << 1;
        QTest::newRow("not a number: the first") << modes << "x" << "AM" << 2 << 1;
        // 99999 does not fit a signed 16-bit number, whose highest value is 32767. It must fall
        // back to the first mode without an overflow report.
        QTest::newRow("beyond 16 bits: the first") << modes << "99999" << "AM" << 2 << 1;
        QTest::newRow("no table") << QStringList() << "1" << "" << 5 << 2;
    }

    void hitModes() {
        QFETCH(QStringList, table);
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(int, amFm);
        setModes(table);
        QCOMPARE(ModRRSoap::ImportModeName(mode), name);
        // Must exist before the imports run, since the check after the loop relies on it having
        // caught whatever they report.
        RecordingMessages messages;
        // Search hits and tag hits are different types with their own builders, so each mode text
        // goes through both. A fresh bank is made for each pass because Apply overwrites slot 1.
        for (bool tagHit : {false, true}) {
            BankRec b = fullBank();
            TypFreq tag;
            tag.out = 146.52;
            tag.mode = mode;
            tag.Selected = true;
            const ImportToBank::Import import =
                tagHit ? ImportToBank::TagHits({tag, {}}, 1) : ImportToBank::SearchHits({hit(146.52, mode), {}}, 1);
            ImportToBank::Apply(b, import, false);
            // The import starts at slot 1 and replaces the bank's count of 7 instead of adding to
            // it.
            QCOMPARE(b.ChnlCount, 1);
            QCOMPARE(int(b.Chnls[1].Mode), code);
            QCOMPARE(int(b.Chnls[1].AmFm), amFm);
        }
        QVERIFY(messages.calls.isEmpty());
    }

    // Hits: only the ticked ones of the filled slots, "alpha-descr", under
    // their name, the bank marked at once; the slots after them kept.
    void hitImport() {
        setModes({"FM"});
        QList<TypSearchFreq> hits = {hit(146.52, "1"), hit(147.0, "1", false), hit(148.0, "1"), hit(149.0, "1")};
        // Alpha and description are trimmed and joined with a hyphen. Inside the text the comma
        // becomes a hyphen, and carriage return, line feed and tab become one space each, so
        // "Main\r\nB\tC" ends as "Main  B C" with two spaces after "Main".
        hits[2].alpha = QStringLiteral("  FD 2 ");
        hits[2].descr = QStringLiteral(" Fire, Main\r\nB\tC ");
        BankRec b = fullBank();
        const BankRec before = b;
        // Of the three hits counted, the second is not ticked, so 146.52 lands in slot 1 and 148.0
        // in slot 2 with no gap between them.
        const ImportToBank::Import import = ImportToBank::SearchHits(hits, 3);  // the fourth is no hit of the count
        QCOMPARE(import.importName, QStringLiteral("SearchFreqs"));
        ImportToBank::Apply(b, import, false);
        QCOMPARE(b.ImportName, QStringLiteral("SearchFreqs"));
        // Hits set the change mark, whereas the category and site imports tested below leave it
        // off.
        QVERIFY(b.Changed);
        QCOMPARE(b.ChnlCount, 2);
        QCOMPARE(b.Chnls[1].Desc, QStringLiteral("ALPHA-Hit"));
        QCOMPARE(b.Chnls[2].Desc, QStringLiteral("FD 2-Fire- Main  B C"));
        QCOMPARE(b.Chnls[2].Freq, 148'000'000.0);
        for (int s = 1; s <= 2; ++s) {
            QVERIFY(b.Chnls[std::size_t(s)].Imported);
            // The flags are the slot's own.
            QCOMPARE(b.Chnls[std::size_t(s)].Delay, before.Chnls[std::size_t(s)].Delay);
            QCOMPARE(b.Chnls[std::size_t(s)].Priority, before.Chnls[std::size_t(s)].Priority);
        }
        for (int s = 3; s <= ChnlsPerBank; ++s) QCOMPARE(b.Chnls[std::size_t(s)].Desc, before.Chnls[std::size_t(s)].Desc);
        // The name comes from the kind of import, so it is there even without a hit.
        QCOMPARE(ImportToBank::TagHits({}, 0).importName, QStringLiteral("TagFreqs"));
    }

    // 25 frequencies into 20 slots: 20 stored, each further one reported;
    // with "clear the rest" nothing is left after them to clear.
    void fullBankReports() {
        setModes({"FM", "AM"});
        TypCat cat;
        cat.cName = QStringLiteral("Cat");
        cat.subcatsCnt = 1;
        TypSubcat sub;
        sub.scName = QStringLiteral("Sub");
        for (int n = 1; n <= 25; ++n) {
            TypFreq f;
            // Category frequencies are already in hertz, unlike the hits. Number 20 is 151,000,000
            // + 20 * 15,000 = 151,300,000, which is the value expected in the last slot.
            f.out = 151'000'000.0 + n * 15'000.0;
            f.descr = QStringLiteral("F%1").arg(n);
            f.mode = QStringLiteral("2");
            f.Selected = true;
            sub.freqs.append(f);
        }
        sub.freqsCnt = 25;
        cat.subcats = {sub};
        RecordingMessages messages;
        BankRec b = fullBank();
        const ImportToBank::Import import = ImportToBank::Categories({cat}, 1, QStringLiteral("Franklin-Conventional"));
        ImportToBank::Apply(b, import, true);
        QCOMPARE(b.ChnlCount, 20);
        QCOMPARE(b.Chnls[20].Desc, QStringLiteral("Cat-Sub-F20"));
        QCOMPARE(b.Chnls[20].Freq, 151'300'000.0);
        QCOMPARE(int(b.Chnls[20].Mode), 2);
        // Frequencies 21 to 25 find no free slot, which makes five identical reports and not one
        // for the whole import.
        QCOMPARE(ReportedLocations(messages), QStringList(5, QStringLiteral("ModRRSoap -> RR_AddChannel")));
        QVERIFY(!b.Changed);
        // The bank is still full here, so adding a site channel directly returns false, reports
        // under its own name and leaves the count at 20.
        QVERIFY(!ModRRSoap::RR_AddSiteChannel(b, 7, 851'000'000.0, QStringLiteral("d")));
        QCOMPARE(ReportedLocations(messages).last(), QStringLiteral("ModRRSoap -> RR_AddSiteChannel"));
        QCOMPARE(b.ChnlCount, 20);
    }

    // [Yes] clears the slots after the imported ones, [No] keeps them.
    void slotsAfter_data() {
        QTest::addColumn<bool>("clearRest");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void slotsAfter() {
        QFETCH(bool, clearRest);
        TypSite site;
        site.freqsCnt = 3;
        // The values are channel number, hertz, use and tick. Lower-case "d" adds " Control" to
        // the description, while upper-case "D" adds nothing. The unticked channel 8 is skipped,
        // so channel 9 goes to slot 2.
        site.freqs = {{7, 851'100'000.0, QStringLiteral("d"), true},
                      {8, 851'200'000.0, QStringLiteral("a"), false},
                      {9, 851'300'000.0, QStringLiteral("D"), true},
                      {}};
        BankRec b = fullBank();
        const BankRec before = b;
        // The blank site in front adds no channel, and the count of 2 must include it for the
        // second site to be reached.
        ImportToBank::Apply(b, ImportToBank::Sites({TypSite{}, site}, 2, QStringLiteral("Ontario TRS")), clearRest);
        QCOMPARE(b.ChnlCount, 2);
        QCOMPARE(b.Chnls[1].Desc, QStringLiteral("LCN-7 Control"));
        QCOMPARE(b.Chnls[2].Desc, QStringLiteral("LCN-9"));
        QCOMPARE(b.Chnls[2].Freq, 851'300'000.0);
        QVERIFY(!b.Changed);
        const ChnlRec cleared = ImportToBank::ClearedChannel();
        QCOMPARE(cleared.Desc, QStringLiteral("Edit-Me"));
        for (int s = 3; s <= ChnlsPerBank; ++s) {
            const ChnlRec& c = b.Chnls[std::size_t(s)];
            // Both choices are const objects that outlive the loop, so the reference binds to one
            // of them without a copy.
            const ChnlRec& expected = clearRest ? cleared : before.Chnls[std::size_t(s)];
            QCOMPARE(c.Freq, expected.Freq);
            QCOMPARE(c.Desc, expected.Desc);
            // The extra parentheses are needed because the preprocessor would otherwise split the
            // braced lists at their commas into further macro arguments.
            QCOMPARE((QList<bool>{c.Delay, c.Priority, c.LockOut}),
                     (QList<bool>{expected.Delay, expected.Priority, expected.LockOut}));
        }
    }

    // Nothing to append: only the name, whatever the answer.
    void nameOnly() {
        BankRec b = fullBank();
        const BankRec before = b;
        const ImportToBank::Import import = ImportToBank::Sites({}, 0, QStringLiteral("Columbus TRS"));
        QVERIFY(!import.HasChannels());
        // Even with the clearing answer given, an import without channels must leave the count at
        // 7 and the 20 descriptions as they were.
        ImportToBank::Apply(b, import, true);
        QCOMPARE(b.ImportName, QStringLiteral("Columbus TRS"));
        QCOMPARE(b.ChnlCount, before.ChnlCount);
        for (int s = 1; s <= ChnlsPerBank; ++s) QCOMPARE(b.Chnls[std::size_t(s)].Desc, before.Chnls[std::size_t(s)].Desc);
    }
};

BW_TEST_MAIN_CORE(TestRRAddChannel)
#include "tst_rraddchannel.moc"
