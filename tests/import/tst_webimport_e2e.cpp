// The web import end to end, each scenario on a data folder that a first
// run saved: from "&Web Import" through the log-in, the cascade or a
// search, the ticks, Import and the verification window to the files the
// main window's close writes, read back by a restart. A county's
// conventional frequencies, a trunked site, the hits of both searches
// with their conversions, Abort, old hits behind a county's tree, another
// bank shown during the verification, and the main window closed under an
// open verification window.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportRuns.h"
#include "tests/support/import/ImportScenarios.h"
#include "tests/support/import/ImportWorldSearches.h"
#include "tests/support/import/ImportWorldTrees.h"
#include "tests/support/webservice/AnswerXml.h"

#include <QComboBox>
#include <QLabel>
#include <QDirIterator>
#include <QTabBar>
#include <QTreeView>

using namespace TestSupport;
using namespace TestSupport::ImportRuns;
using namespace TestSupport::Scenarios;
namespace World = TestSupport::ImportWorld;

namespace {

const QString Cleared = QStringLiteral("000.000000,Edit-Me,False,False,True");

// Every file of the data folder with its bytes.
QMap<QString, QByteArray> snapshot(const DataFolder& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder.path()).relativeFilePath(path), folder.read(QDir(folder.path()).relativeFilePath(path)));
    }
    return out;
}

// The files whose bytes differ from `before`, or that are new or gone.
QStringList changedFiles(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& now) {
    QStringList out;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (before.value(it.key(), QByteArrayLiteral("(none)")) != it.value()) out << it.key();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!now.contains(it.key())) out << it.key();
    out.sort();
    return out;
}

// The channels' frequencies, modes and AmFm codes of slots 1 to n.
QList<double> freqs(const BankRec& b, int n) {
    QList<double> out;
    for (int s = 1; s <= n; ++s) out << b.Chnls[std::size_t(s)].Freq;
    return out;
}
QList<int> modes(const BankRec& b, int n) {
    QList<int> out;
    for (int s = 1; s <= n; ++s) out << b.Chnls[std::size_t(s)].Mode * 10 + b.Chnls[std::size_t(s)].AmFm;
    return out;
}

FrmVerifyRRChan* verification(FrmImportRR& w) { return openWindow<FrmVerifyRRChan>(w); }

// Franklin's "EMS" with a comma in one description and 61 characters in
// the channel of the other ("Franklin County-EMS-" + 41).
const QString SixtyOne = QStringLiteral("Franklin County-EMS-Medical Dispatch and Hospital Links North");

void commaAndLongEms(FakeService& service) {
    World::SetSubcatFreqs(service, World::EmsSubcat,
                          {{"155.3400", "1", "M", "D023", "KZZ9", QStringLiteral("EMS, Medic 1")},
                           {"155.4000", "2", "M", "CSQ", "KZZ9", SixtyOne.mid(20)}});
}

// Hits for every conversion: the mode table reads AM, P25, NFM, am; the
// hits' modes count into it, "" and "9" have no entry; 1300 MHz is beyond
// the scanner's range.
void conversionHits(FakeService& service) {
    using namespace AnswerXml;
    service.setUtf8Answer(QStringLiteral("getMode"),
                          ListResponse(QStringLiteral("getMode"), "Mode",
                                       {{Int("mode", 1), Str("modeName", "AM")}, {Int("mode", 2), Str("modeName", "P25")},
                                        {Int("mode", 3), Str("modeName", "NFM")}, {Int("mode", 4), Str("modeName", "am")}}));
    const QList<World::Hit> hits = {
        {"146.52", "1", "B", "CSQ", "K1", "TWO M", QStringLiteral("Calling, simplex"), {}},
        {"536.8675", "2", "B", "CSQ", "K2", "UHF", QStringLiteral("Trunk"), {}},
        {"1300", "3", "B", "CSQ", "K3", "MICRO", QStringLiteral("Beyond"), {}},
        {"155.0", "1", "B", "CSQ", "K4", "LEFT", QStringLiteral("Not ticked"), {}},
        {"156.0", "4", "B", "CSQ", "K5", "SMALL", QStringLiteral("Lower case am"), {}},
        {"157.0", "", "B", "CSQ", "K6", "NONE", QStringLiteral("No mode"), {}},
        {"158.0", "9", "B", "CSQ", "K7", "NINE", QStringLiteral("Beyond the modes"), {}}};
    World::SetFreqHits(service, "searchStateFreq", "stid", World::Ohio, hits);
    World::SetTagHits(service, "getCountyFreqsByTag", "tag", QString::number(World::EmsTag), hits);
}

}  // namespace

class TestWebImportE2e : public QObject {
    Q_OBJECT

private slots:
    // A known zip takes the cascade to its state, and its city label to its
    // county, whose conventional tree shows; a category ticked goes in from slot 1 with "-" for a comma; a
    // 61-character description is shortened before Finish. [No] keeps the
    // later slots, [Yes] clears them. Only the bank's file changes; a
    // restart shows the channels.
    void conventionalIntoTheBank_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::newRow("No") << MsgResult::No;
        QTest::newRow("Yes") << MsgResult::Yes;
    }

    void conventionalIntoTheBank() {
        QFETCH(MsgResult, answer);
        WebImportRun run;
        commaAndLongEms(run.service);
        FrmImportRR* w = savedAndLoggedIn(run, World::KnownZip);
        QVERIFY(w);
        // The log-in took the zip code's state; its city takes its county.
        QCOMPARE(w->CboState()->currentText(), QStringLiteral("Ohio"));
        QVERIFY(clickLabel(*w->Label2(15)));
        QCOMPARE(w->CboCounty()->currentText(), QStringLiteral("Franklin"));
        QCOMPARE(w->Tv1Tag(), QStringLiteral("StateConv"));
        const QStringList before = bankLines(run);
        const QMap<QString, QByteArray> files = snapshot(run.folder);

        FrmVerifyRRChan* v = importTicked(run, *w, {"c2"}, 1, answer);
        QVERIFY(v);
        QCOMPARE(v->ChanLV()->model()->rowCount(), 2);
        QVERIFY(!v->FinishBtn()->isEnabled());
        QCOMPARE(bank().Chnls[2].Desc, SixtyOne);
        QVERIFY(updateDescription(*v, 2, SixtyOne.left(60)));
        QVERIFY(v->FinishBtn()->isEnabled());
        QVERIFY(click(*v->FinishBtn()));
        QVERIFY(!verification(*w));
        QVERIFY(run.close());

        QStringList expected = before;
        expected[0] = QStringLiteral("155.340000,Franklin County-EMS-EMS- Medic 1,") + flagsOf(before[0]);
        expected[1] = QStringLiteral("155.400000,") + SixtyOne.left(60) + u',' + flagsOf(before[1]);
        if (answer == MsgResult::Yes)
            for (int s = 3; s <= ChnlsPerBank; ++s) expected[s - 1] = Cleared;
        QCOMPARE(bankLines(run), expected);
        // The main settings, the search file and the profile list are
        // written again as they were; no other bank's file is touched.
        QCOMPARE(changedFiles(files, snapshot(run.folder)), QStringList{"Banks/Bank01.B83"});

        QVERIFY(run.restart());
        const QStringList shown = shownChannels(*run.form());
        QCOMPARE(shown.value(0), QStringLiteral("155.340000,Franklin County-EMS-EMS- Medic 1"));
        QCOMPARE(shown.value(1), QStringLiteral("155.400000,") + SixtyOne.left(60));
        QCOMPARE(shown.value(2), answer == MsgResult::Yes ? QStringLiteral("000.000000,Edit-Me") : before[2].section(u',', 0, 1));
        QCOMPARE(bank().Chnls[1].Freq, 155'340'000.0);
    }

    // One site ticked of a trunked system: its channels from slot 1 in
    // its order, named by LCN and use, their frequencies in hertz.
    void trunkedSiteIntoTheBank() {
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, OntarioTrs));
        const QStringList before = bankLines(run);
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s4"}, 0, MsgResult::No);
        QVERIFY(v);
        QCOMPARE(v->ChanLV()->model()->rowCount(), 4);
        QVERIFY(click(*v->FinishBtn()));
        QVERIFY(run.close());

        QStringList expected = before;
        const char* const channels[] = {"852.012500,LCN-3 Control", "852.512500,LCN-4", "853.012500,LCN-5 Alternate",
                                        "853.512500,LCN-6"};
        for (int s = 0; s < 4; ++s) expected[s] = QLatin1String(channels[s]) + u',' + flagsOf(before[s]);
        QCOMPARE(bankLines(run), expected);
        QVERIFY(run.restart());
        QCOMPARE(freqs(bank(), 4), (QList<double>{852'012'500.0, 852'512'500.0, 853'012'500.0, 853'512'500.0}));
        QCOMPARE(shownChannels(*run.form()).mid(0, 4), (QStringList{channels[0], channels[1], channels[2], channels[3]}));
    }

    // The hits of a real search, root ticked and one hit cleared: megahertz
    // in whole hertz (0 beyond the range), modes by the mode table (the
    // first where the hit's has no entry), the bank marked at once; the
    // file and a restart hold them. With nothing ticked, Import stays off.
    void hitsIntoTheBank_data() {
        QTest::addColumn<bool>("tags");
        QTest::addColumn<bool>("noneTicked");
        QTest::newRow("frequency search") << false << false;
        QTest::newRow("tag search") << true << false;
        QTest::newRow("frequency search, nothing ticked") << false << true;
        QTest::newRow("tag search, nothing ticked") << true << true;
    }

    void hitsIntoTheBank() {
        QFETCH(bool, tags);
        QFETCH(bool, noneTicked);
        WebImportRun run;
        conversionHits(run.service);
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, {"country:United States", "state:Ohio", "county:Franklin"}));
        QVERIFY(tags ? searchCountyTag(*w, World::EmsTagName) : searchStateFrequencies(*w, QStringLiteral("146.52")));
        QCOMPARE(w->Tv1Tag(), tags ? QStringLiteral("SearchTaqs") : QStringLiteral("SearchFreqs"));
        QCOMPARE(w->TV1()->Count(), 8);
        // The copy keeps one empty slot after the last hit.
        QCOMPARE(tags ? w->TagFreqs.size() : w->SrchFreqs.size(), 8);
        const QStringList before = bankLines(run);
        const std::array<BankRec, NumBanks + 1> banks = ProfData[0].Banks;

        QVERIFY(tick(*w->TV1(), QStringLiteral("c1")));
        if (noneTicked) {
            QVERIFY(tick(*w->TV1(), QStringLiteral("c1")));
            QVERIFY(!importButton(*w, 1)->isEnabled());
            QVERIFY(!click(*importButton(*w, 1)));
            QVERIFY(run.messages.calls.isEmpty());
            QVERIFY(run.close());
            QCOMPARE(bankLines(run), before);
            for (int b = 1; b <= NumBanks; ++b)
                QCOMPARE(changedSlots(ProfData[0].Banks[std::size_t(b)], banks[std::size_t(b)]), QList<int>());
            return;
        }
        QVERIFY(tick(*w->TV1(), QStringLiteral("c1s4")));
        FrmVerifyRRChan* v = importTicked(run, *w, {}, 1, MsgResult::No);
        QVERIFY(v);
        QCOMPARE(bank().ImportName, tags ? QStringLiteral("TagFreqs") : QStringLiteral("SearchFreqs"));
        QVERIFY(bank().Changed);
        QCOMPARE(bank().ChnlCount, 6);
        // Mode and AmFm: AM 2/1, P25 0/2, NFM 5/2, "am" 5/2, then AM for
        // the hits without an entry.
        QCOMPARE(modes(bank(), 6), (QList<int>{21, 2, 52, 52, 21, 21}));
        QCOMPARE(v->ChanLV()->model()->rowCount(), 6);
        QVERIFY(click(*v->FinishBtn()));
        QVERIFY(run.close());

        const QStringList channels = {"146.520000,TWO M-Calling- simplex", "536.867500,UHF-Trunk", "000.000000,MICRO-Beyond",
                                      "156.000000,SMALL-Lower case am", "157.000000,NONE-No mode",
                                      "158.000000,NINE-Beyond the modes"};
        QStringList expected = before;
        for (int s = 0; s < 6; ++s) expected[s] = channels[s] + u',' + flagsOf(before[s]);
        QCOMPARE(bankLines(run), expected);
        QVERIFY(run.restart());
        QCOMPARE(freqs(bank(), 6),
                 (QList<double>{146'520'000.0, 536'867'500.0, 0.0, 156'000'000.0, 157'000'000.0, 158'000'000.0}));
        QCOMPARE(shownChannels(*run.form()).mid(0, 6), channels);
    }

    // Abort after an import of search hits: the main window shows the old
    // channels again and the close leaves the bank file as it was, byte
    // for byte, though the hits marked the bank.
    void abortedHits() {
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, {"country:United States", "state:Ohio"}));
        const QByteArray file = run.folder.read(QStringLiteral("Banks/Bank01.B83"));
        const QStringList shownBefore = shownChannels(*run.form());
        QVERIFY(searchStateFrequencies(*w, QStringLiteral("154.43")));
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1"}, 1, MsgResult::Yes);
        QVERIFY(v);
        QCOMPARE(bank().ChnlCount, 3);
        QVERIFY(bank().Changed);
        QCOMPARE(shownChannels(*run.form()).value(1), QStringLiteral("154.430000,FIRE DISP-Fire Dispatch"));
        QCOMPARE(shownChannels(*run.form()).value(3), QStringLiteral("000.000000,Edit-Me"));
        QVERIFY(click(*v->AbortBtn()));
        QVERIFY(!verification(*w));
        QCOMPARE(shownChannels(*run.form()), shownBefore);
        QVERIFY(run.close());
        QCOMPARE(run.folder.read(QStringLiteral("Banks/Bank01.B83")), file);
        QVERIFY(run.restart());
        QCOMPARE(shownChannels(*run.form()), shownBefore);
    }

    // Hits of a tag search, then the county's tree shown again and one of
    // its frequencies ticked: Import takes the county's, not the hits.
    void countyAfterTagHits() {
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, {"country:United States", "state:Ohio", "county:Franklin"}));
        const QStringList before = bankLines(run);
        QVERIFY(searchCountyTag(*w, World::EmsTagName));
        QVERIFY(tick(*w->TV1(), QStringLiteral("c1")));
        QCOMPARE(TagFreqCount, 3);
        QVERIFY(step(*w, QStringLiteral("county:Franklin")));
        QCOMPARE(w->Tv1Tag(), QStringLiteral("StateConv"));
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1d1"}, 1, MsgResult::No);
        QVERIFY(v);
        QCOMPARE(bank().ImportName, QStringLiteral("Franklin-Conventional"));
        QCOMPARE(bank().ChnlCount, 1);
        QVERIFY(click(*v->FinishBtn()));
        QVERIFY(run.close());
        QStringList expected = before;
        expected[0] = QStringLiteral("154.430000,Columbus-Fire-Fire Dispatch,") + flagsOf(before[0]);
        QCOMPARE(bankLines(run), expected);
        QVERIFY(run.restart());
        QCOMPARE(shownChannels(*run.form()).value(0), QStringLiteral("154.430000,Columbus-Fire-Fire Dispatch"));
    }

    // Another bank chosen in the main window while the verification is
    // open: "Update" and Finish act on the imported bank, which is saved;
    // the bank shown stays shown and its file untouched.
    void anotherBankShownMeanwhile() {
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, Franklin));
        const QStringList before = bankLines(run);
        const QByteArray third = run.folder.read(QStringLiteral("Banks/Bank03.B83"));
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1"}, 1, MsgResult::No);
        QVERIFY(v);
        QTabBar* tabs = run.form()->findChild<QTabBar*>(QStringLiteral("BankTab"));
        pickTab(*tabs, 2);
        QCOMPARE(CurBank, 3);
        const QStringList thirdShown = shownChannels(*run.form());
        QVERIFY(updateDescription(*v, 1, QStringLiteral("Fire dispatch main")));
        QVERIFY(click(*v->FinishBtn()));
        QCOMPARE(CurBank, 3);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(shownChannels(*run.form()), thirdShown);
        QVERIFY(ProfData[0].Banks[1].Changed);
        QVERIFY(!ProfData[0].Banks[3].Changed);
        QVERIFY(run.close());

        QStringList expected = before;
        const char* const channels[] = {"154.430000,Fire dispatch main", "453.250000,Columbus-Fire-Fireground <b>2</b>",
                                        "000.000000,Columbus-Fire-Old"};
        for (int s = 0; s < 3; ++s) expected[s] = QLatin1String(channels[s]) + u',' + flagsOf(before[s]);
        QCOMPARE(bankLines(run), expected);
        QCOMPARE(run.folder.read(QStringLiteral("Banks/Bank03.B83")), third);
        QVERIFY(run.restart());
        QCOMPARE(shownChannels(*run.form()).mid(0, 3), (QStringList{channels[0], channels[1], channels[2]}));
    }

    // The main window closed while the verification window is open: the
    // bank goes back as it was before the import, and so does its file.
    void mainWindowClosedDuringTheVerification_data() {
        QTest::addColumn<bool>("hits");
        QTest::newRow("conventional") << false;
        QTest::newRow("search hits, which mark the bank") << true;
    }

    void mainWindowClosedDuringTheVerification() {
        QFETCH(bool, hits);
        WebImportRun run;
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, hits ? QStringList{"country:United States", "state:Ohio"} : Franklin));
        const QByteArray file = run.folder.read(QStringLiteral("Banks/Bank01.B83"));
        const BankRec before = bank();
        if (hits) QVERIFY(searchStateFrequencies(*w, QStringLiteral("154.43")));
        QPointer<FrmVerifyRRChan> v = importTicked(run, *w, {"c1"}, 1, MsgResult::Yes);
        QVERIFY(v);
        QVERIFY(!changedSlots(bank(), before).isEmpty());
        QVERIFY(run.close());
        QVERIFY(!v || !v->IsLoaded());
        QCOMPARE(changedSlots(bank(), before), QList<int>());
        QCOMPARE(run.folder.read(QStringLiteral("Banks/Bank01.B83")), file);
        QVERIFY(run.restart());
        QCOMPARE(changedSlots(bank(), before), QList<int>());
    }
};

BW_TEST_MAIN_GUI(TestWebImportE2e)
#include "tst_webimport_e2e.moc"
