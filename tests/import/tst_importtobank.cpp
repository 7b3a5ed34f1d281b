// The Import buttons through the real import window offscreen, against
// the fake service's world: the question and its answers, what each
// source writes into the current bank (conventional and agency categories,
// a site's channels, talkgroups alone, the hits' copies the searches
// leave), the sources a tree on show does not have, the search tab, the
// full bank, descriptions and modes; the verification window it opens.

#include "core/AppInfo.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportRuns.h"
#include "tests/support/webservice/ServiceFixture.h"

#include <QTabBar>
#include <QTreeView>

using namespace TestSupport;
using namespace TestSupport::ImportRuns;
namespace World = TestSupport::ImportWorld;

namespace {

TypSearchFreq hit(double mhz, const QString& mode, bool selected = true) {
    TypSearchFreq h;
    h.out = mhz;
    h.alpha = QStringLiteral("HIT");
    h.descr = QStringLiteral("%1 MHz").arg(mhz);
    h.mode = mode;
    h.Selected = selected;
    return h;
}

// The copies a frequency search leaves in the window, with a tree of its
// hits on show (the hits' tick rules enable the button).
void showHits(FrmImportRR& w, const QList<TypSearchFreq>& hits, const QString& tag = QStringLiteral("SearchFreqs")) {
    w.SrchFreqs = hits;
    w.SrchFreqs.append(TypSearchFreq{});
    w.SrchFreqsCnt = std::int16_t(hits.size());
    if (tag == u"SearchTaqs") {
        w.TagFreqs.clear();
        for (const TypSearchFreq& h : hits) {
            TypFreq f;
            f.out = h.out;
            f.alpha = h.alpha;
            f.descr = h.descr;
            f.mode = h.mode;
            f.Selected = h.Selected;
            w.TagFreqs.append(f);
        }
        w.TagFreqs.append(TypFreq{});
        w.TagFreqsCnt = std::int16_t(hits.size());
        w.SrchFreqsCnt = 0;
    }
    w.TV1()->SetTag(tag);
    importButton(w, 1)->setEnabled(true);
}

void setModes(const QStringList& names) {
    RRModes.clear();
    for (int i = 0; i < names.size(); ++i) RRModes.append({i + 1, names[i]});
    RRModes.append(TypIdName{});
    RRModesCnt = std::int16_t(names.size());
}

int rows(const FrmVerifyRRChan& v) { return v.ChanLV()->model()->rowCount(); }

}  // namespace

class TestImportToBank : public QObject {
    Q_OBJECT

private slots:
    // Three conventional frequencies into a full bank: [No] keeps the
    // slots after them, [Yes] clears them, Cancel changes nothing.
    void conventional_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::newRow("No") << MsgResult::No;
        QTest::newRow("Yes") << MsgResult::Yes;
        QTest::newRow("Cancel") << MsgResult::Cancel;
    }

    void conventional() {
        QFETCH(MsgResult, answer);
        WebImportRun run;
        FrmImportRR* w = walkTo(run, Franklin);
        QVERIFY(w);
        QCOMPARE(w->Tv1Tag(), QStringLiteral("StateConv"));
        const BankRec before = bank();
        QVERIFY(before.Chnls[20].Freq > 0);  // the factory bank: all 20 in use
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1"}, 1, answer);

        QCOMPARE(run.messages.calls.size(), 1);
        const MessageCall& q = run.messages.calls[0];
        QCOMPARE(q.text, Question);
        QCOMPARE(q.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(q.icon, MsgIcon::Question);
        QCOMPARE(q.title, AppInfo::Title());
        if (answer == MsgResult::Cancel) {
            QVERIFY(!v);
            QCOMPARE(changedSlots(bank(), before), QList<int>());
            QCOMPARE(bank().ImportName, before.ImportName);
            QCOMPARE(bank().ChnlCount, before.ChnlCount);
            return;
        }
        QVERIFY(v);
        const BankRec& b = bank();
        QCOMPARE(b.ImportName, QStringLiteral("Franklin-Conventional"));
        QCOMPARE(b.ChnlCount, 3);
        QCOMPARE(b.Chnls[1].Desc, QStringLiteral("Columbus-Fire-Fire Dispatch"));
        QCOMPARE(b.Chnls[2].Desc, QStringLiteral("Columbus-Fire-Fireground <b>2</b>"));
        QCOMPARE((QList<double>{b.Chnls[1].Freq, b.Chnls[2].Freq, b.Chnls[3].Freq}),
                 (QList<double>{154'430'000.0, 453'250'000.0, 0.0}));
        // Modes "1", "2" and "0": FM, AM and the first mode, FM.
        QCOMPARE((QList<int>{b.Chnls[1].Mode, b.Chnls[2].Mode, b.Chnls[3].Mode}), (QList<int>{5, 2, 5}));
        QCOMPARE((QList<int>{b.Chnls[1].AmFm, b.Chnls[2].AmFm, b.Chnls[3].AmFm}), (QList<int>{2, 1, 2}));
        QVERIFY(b.Chnls[1].Imported && b.Chnls[3].Imported);
        QCOMPARE(b.Chnls[2].Priority, before.Chnls[2].Priority);
        // Marked changed only by the verification's Finish.
        QVERIFY(!b.Changed);
        if (answer == MsgResult::No) {
            QCOMPARE(changedSlots(b, before, 4), QList<int>());
        } else {
            QCOMPARE(changedSlots(b, before, 4), range(4, 20));
            for (int s = 4; s <= 20; ++s) {
                QCOMPARE(b.Chnls[std::size_t(s)].Desc, QStringLiteral("Edit-Me"));
                QCOMPARE(b.Chnls[std::size_t(s)].Freq, 0.0);
                QVERIFY(b.Chnls[std::size_t(s)].LockOut);
            }
        }
        QCOMPARE(v->windowTitle(), QStringLiteral("Verify Channel Info"));
        QCOMPARE(rows(*v), 3);
        QCOMPARE(v->ChanLV()->model()->index(1, 4).data().toString(), b.Chnls[2].Desc);
        QCOMPARE(v->ChanLV()->model()->index(1, 1).data().toString(), QStringLiteral("453.250000"));
        QCOMPARE((QList<int>{v->TargetProfile(), v->TargetBank()}), (QList<int>{0, 1}));
    }

    // 25 ticked: the first 20 stored, each further one reported.
    void twentyFive() {
        WebImportRun run;
        FrmImportRR* w = walkTo(run, OntarioFire);
        QVERIFY(w);
        QCOMPARE(w->Tv1Tag(), QStringLiteral("CountyAgency"));
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1"}, 1, MsgResult::Yes);
        QVERIFY(v);
        QCOMPARE(run.messages.calls[0].text, Question);
        QCOMPARE(ReportedLocations(run.messages), QStringList(5, QStringLiteral("ModRRSoap -> RR_AddChannel")));
        QCOMPARE(bank().ChnlCount, 20);
        QCOMPARE(bank().ImportName, World::OntarioFireName);
        QCOMPARE(bank().Chnls[20].Desc, World::ChannelsPrefix + QStringLiteral("Channel 20"));
        QCOMPARE(bank().Chnls[20].Freq, 151'300'000.0);
        QCOMPARE(rows(*v), 20);
    }

    // A site's channel is named by its LCN and its use.
    void siteChannels_data() {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<double>("freq");
        QTest::newRow("use d") << "c1s1" << "LCN-7 Control" << 851'100'000.0;
        QTest::newRow("use a") << "c1s2" << "LCN-7 Alternate" << 851'200'000.0;
        QTest::newRow("use D") << "c1s3" << "LCN-7" << 851'300'000.0;
    }

    void siteChannels() {
        QFETCH(QString, site);
        QFETCH(QString, desc);
        QFETCH(double, freq);
        WebImportRun run;
        FrmImportRR* w = walkTo(run, OntarioTrs);
        QVERIFY(w);
        const BankRec before = bank();
        FrmVerifyRRChan* v = importTicked(run, *w, {site}, 0, MsgResult::No);
        QVERIFY(v);
        QCOMPARE(run.messages.calls.size(), 1);
        QCOMPARE(bank().ImportName, World::OntarioSystemName);
        QCOMPARE(bank().ChnlCount, 1);
        QCOMPARE(bank().Chnls[1].Desc, desc);
        QCOMPARE(bank().Chnls[1].Freq, freq);
        QVERIFY(bank().Chnls[1].Imported);
        QCOMPARE(changedSlots(bank(), before, 2), QList<int>());
        QCOMPARE(rows(*v), 1);
    }

    // Talkgroups are not imported: [Yes] changes the bank's name only.
    void talkgroupsOnly() {
        WebImportRun run;
        FrmImportRR* w = walkTo(run, Columbus);
        QVERIFY(w);
        const BankRec before = bank();
        FrmVerifyRRChan* v = importTicked(run, *w, {"c2s1"}, 0, MsgResult::Yes);
        QVERIFY(GroupCount > 0);
        QCOMPARE(run.messages.calls.size(), 1);
        QCOMPARE(run.messages.calls[0].text, Question);
        QVERIFY(!v);
        QCOMPARE(bank().ImportName, QStringLiteral("Columbus TRS"));
        QCOMPARE(bank().ChnlCount, before.ChnlCount);
        QCOMPARE(changedSlots(bank(), before), QList<int>());
        QVERIFY(!bank().Changed);
    }

    // The hits a search left, as their tree shows them: megahertz in whole
    // hertz, modes by the mode table (the first for an empty or unknown
    // one), the bank marked at once; a hit not ticked stays out.
    void hits_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("importName");
        QTest::newRow("frequency search") << "SearchFreqs" << "SearchFreqs";
        QTest::newRow("tag search") << "SearchTaqs" << "TagFreqs";
    }

    void hits() {
        QFETCH(QString, tag);
        QFETCH(QString, importName);
        WebImportRun run;
        FrmImportRR* w = walkTo(run, {});
        QVERIFY(w);
        setModes({"AM", "P25", "NFM", "am"});
        showHits(*w,
                 {hit(146.52, "1"), hit(536.8675, "2"), hit(1300, "3"), hit(155.0, "1", false), hit(156.0, "4"),
                  hit(157.0, ""), hit(158.0, "9")},
                 tag);
        run.messages.answerNext(MsgResult::No);
        QVERIFY(click(*importButton(*w, 1)));
        FrmVerifyRRChan* v = openWindow<FrmVerifyRRChan>(*w);
        QVERIFY(v);
        const BankRec& b = bank();
        QCOMPARE(b.ImportName, importName);
        QVERIFY(b.Changed);
        QCOMPARE(b.ChnlCount, 6);
        QList<double> freqs;
        QList<int> modes, amFm;
        for (int s = 1; s <= 6; ++s) {
            freqs << b.Chnls[std::size_t(s)].Freq;
            modes << b.Chnls[std::size_t(s)].Mode;
            amFm << b.Chnls[std::size_t(s)].AmFm;
        }
        QCOMPARE(freqs, (QList<double>{146'520'000.0, 536'867'500.0, 0.0, 156'000'000.0, 157'000'000.0, 158'000'000.0}));
        // AM, P25, NFM, am, then the first mode (AM) for "" and "9".
        QCOMPARE(modes, (QList<int>{2, 0, 5, 5, 2, 2}));
        QCOMPARE(amFm, (QList<int>{1, 2, 2, 2, 1, 1}));
        QCOMPARE(b.Chnls[1].Desc, QStringLiteral("HIT-146.52 MHz"));
        QCOMPARE(rows(*v), 6);
        QCOMPARE(v->ChanLV()->model()->index(1, 1).data().toString(), QStringLiteral("536.867500"));
    }

    // Old hits do not stand in for the county the user ticked since.
    void countyAfterHits() {
        WebImportRun run;
        FrmImportRR* w = walkTo(run, {});
        QVERIFY(w);
        showHits(*w, {hit(146.52, "1"), hit(147.0, "1")});
        QVERIFY(steps(*w, Franklin));
        QVERIFY(importTicked(run, *w, {"c1s1d1"}, 1, MsgResult::No));
        QCOMPARE(bank().ImportName, QStringLiteral("Franklin-Conventional"));
        QCOMPARE(bank().ChnlCount, 1);
        QCOMPARE(bank().Chnls[1].Desc, QStringLiteral("Columbus-Fire-Fire Dispatch"));
        QVERIFY(!bank().Changed);
    }

    // No source on show, nothing ticked in it, or the search tab: nothing
    // is asked and nothing changes.
    void nothingAsked_data() {
        QTest::addColumn<QString>("case_");
        QTest::newRow("hits, none ticked") << "hits";
        QTest::newRow("a call-sign tree") << "callsigns";
        QTest::newRow("a tree being replaced") << "star";
        QTest::newRow("the search tab") << "search tab";
    }

    void nothingAsked() {
        QFETCH(QString, case_);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        if (case_ == u"hits") {
            showHits(*w, {hit(146.52, "1", false), hit(147.0, "1", false)});
        } else {
            QVERIFY(steps(*w, Franklin));
            QVERIFY(tick(*w->TV1(), QStringLiteral("c1s1")));
            if (case_ == u"callsigns") w->TV1()->SetTag(QStringLiteral("CallSigns"));
            if (case_ == u"star") w->TV1()->SetTag(QStringLiteral("*"));
            if (case_ == u"search tab") pickTab(*run.form()->findChild<QTabBar*>(QStringLiteral("BankTab")), 10);
        }
        QCOMPARE(CurBank, case_ == u"search tab" ? 11 : 1);
        const std::array<BankRec, NumBanks + 1> before = ProfData[0].Banks;
        const SrchRec range1 = ProfData[0].Srchs[1];
        QVERIFY(click(*importButton(*w, 1)));
        if (case_ == u"search tab") {
            QCOMPARE(run.messages.calls.size(), 1);
            QCOMPARE(run.messages.calls[0].text,
                     QStringLiteral("The main window shows the search limits.\r\n"
                                    "Choose the bank to import into on its bank tab, then import again."));
            QCOMPARE(run.messages.calls[0].buttons, MsgButtons::Ok);
            QCOMPARE(run.messages.calls[0].icon, MsgIcon::Exclamation);
        } else {
            QCOMPARE(run.messages.calls.size(), 0);
        }
        QVERIFY(!openWindow<FrmVerifyRRChan>(*w));
        for (int b = 1; b <= NumBanks; ++b) {
            QCOMPARE(changedSlots(ProfData[0].Banks[std::size_t(b)], before[std::size_t(b)]), QList<int>());
            QCOMPARE(ProfData[0].Banks[std::size_t(b)].ImportName, before[std::size_t(b)].ImportName);
            QCOMPARE(ProfData[0].Banks[std::size_t(b)].Changed, before[std::size_t(b)].Changed);
        }
        QCOMPARE(ProfData[0].Srchs[1].SrchDesc, range1.SrchDesc);
    }

    // Commas, line breaks and tabs of the service's descriptions never
    // reach the bank; a mode beyond the table is the first; a description
    // over 60 characters holds "Finish" back.
    void descriptions() {
        WebImportRun run;
        FrmImportRR* w = walkTo(run, OntarioFire);
        QVERIFY(w);
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s2"}, 1, MsgResult::No);
        QVERIFY(v);
        const BankRec& b = bank();
        QCOMPARE(b.ChnlCount, 3);
        QCOMPARE(b.Chnls[1].Desc, World::OddPrefix + QStringLiteral("Fire- Main  B C"));
        QCOMPARE((QList<int>{b.Chnls[1].Mode, b.Chnls[1].AmFm}), (QList<int>{2, 1}));
        QCOMPARE(b.Chnls[2].Desc, World::OddPrefix + QString(300, u'L'));
        QCOMPARE(b.Chnls[3].Desc, World::OddPrefix + QStringLiteral("Beyond the modes"));
        QCOMPARE((QList<int>{b.Chnls[3].Mode, b.Chnls[3].AmFm}), (QList<int>{5, 2}));
        QVERIFY(!v->FinishBtn()->isEnabled());
    }
};

BW_TEST_MAIN_GUI(TestImportToBank)
#include "tst_importtobank.moc"
