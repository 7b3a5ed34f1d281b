// What the user's ticks in the cascade's trees do, through the real import
// window offscreen: marks, counters, boxes, labels and Import buttons after
// every step, checked against each other (counters = marked records,
// counts of marked children, mark = box but for a refusal pending); the one
// site at a time with its refusal and its 300 ms clearing; talkgroup and
// category rules; the band plan a site's click shows.

#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

const QStringList Columbus = {"country:United States", "state:Ohio", "county:Franklin", "option:0", "system:Columbus TRS"};
const QStringList Franklin = {"country:United States", "state:Ohio", "county:Franklin"};

// The keys of the ticked nodes, in the tree's order.
QStringList ticked(const AnswerTree& tree) {
    QStringList out;
    for (int i = 1; i <= tree.Count(); ++i)
        if (tree.Checked(i)) out << tree.Node(i).key;
    return out;
}

QString text(const FrmImportRR& w, const char* label) { return w.findChild<QLabel*>(QLatin1String(label))->text(); }
bool importEnabled(const FrmImportRR& w, int i) {
    return w.findChild<QPushButton*>(QStringLiteral("ImportBtn_%1").arg(i))->isEnabled();
}

// What must hold after every step; the faults found, "" when none.
// `refused`: nodes whose refusal is still pending (ticked, nothing marked).
QString invariant(const FrmImportRR& w, const QStringList& refused = {}) {
    const AnswerTree& tree = *w.TV1();
    QStringList faults;
    const auto expect = [&](bool ok, const QString& what) {
        if (!ok) faults << what;
    };
    static const QRegularExpression keyForm(QStringLiteral("^c(\\d+)(?:s(\\d+)(?:d(\\d+))?)?$"));

    int siteMarks = 0, groupMarks = 0, shownGroupMarks = 0;
    for (int i = 0; i < RRSitesCnt; ++i)
        for (int j = 0; j < RRSites[i].freqsCnt; ++j) siteMarks += RRSites[i].freqs[j].Selected;
    for (int k = 0; k < RRTgCatsCnt; ++k) {
        int n = 0;
        for (int t = 0; t < RRTgCats[k].tgsCnt; ++t) n += RRTgCats[k].tgs[t].Selected;
        expect(n == RRTgCats[k].SelCount, QStringLiteral("SelCount of talkgroup category %1").arg(k));
        groupMarks += n;
    }
    expect(siteMarks == SiteChanCount, QStringLiteral("SiteChanCount %1, marked %2").arg(SiteChanCount).arg(siteMarks));
    expect(groupMarks == GroupCount, QStringLiteral("GroupCount %1, marked %2").arg(GroupCount).arg(groupMarks));

    const bool trunked = w.Tv1Tag() == u"CountyTrs";
    QList<TypCat>& cats = w.Tv1Tag() == u"CountyAgency" ? RRAgencyInfo.cats : RRCountyInfo.cats;
    const int catsCnt = w.Tv1Tag() == u"CountyAgency" ? RRAgencyInfo.catsCnt : RRCountyInfo.catsCnt;
    int freqMarks = 0;
    for (int i = 0; !trunked && i < catsCnt; ++i) {
        int withMarks = 0;
        for (int j = 0; j < cats[i].subcatsCnt; ++j) {
            const TypSubcat& sub = cats[i].subcats[j];
            int n = 0;
            for (int k = 0; k < sub.freqsCnt; ++k) n += sub.freqs[k].Selected;
            expect(n == sub.SelCount, QStringLiteral("SelCount of subcategory %1 %2").arg(i).arg(j));
            freqMarks += n;
            withMarks += n > 0;
        }
        expect(withMarks == cats[i].SelCount, QStringLiteral("SelCount of category %1").arg(i));
    }
    if (!trunked) expect(freqMarks == ConvChanCount, QStringLiteral("ConvChanCount %1, marked %2").arg(ConvChanCount).arg(freqMarks));

    for (int i = 1; i <= tree.Count(); ++i) {
        const AnswerNode& node = tree.Node(i);
        const QRegularExpressionMatch m = keyForm.match(node.key);
        const int c = m.captured(1).toInt(), s = m.captured(2).toInt(), d = m.captured(3).toInt();
        const bool box = node.checked;
        std::optional<bool> mark;  // the box's record, where it has one
        if (trunked && c == 1) {
            if (s == 0) mark = false;
            else if (d == 0) mark = RRSites[s - 1].Selected;
            else mark = RRSites[s - 1].freqs[d - 1].Selected;
        } else if (trunked && c == 2) {
            if (s == 0) mark = GroupCount > 0;
            else if (d == 0) mark = RRTgCats[s - 1].SelCount > 0;
            else {
                mark = RRTgCats[s - 1].tgs[node.record].Selected;
                shownGroupMarks += *mark;
            }
        } else if (!trunked) {
            const TypCat& cat = cats[c - 1];
            if (s == 0) mark = cat.SelCount > 0;
            else if (d == 0 && cat.subcats[s - 1].freqsCnt > 0) mark = cat.subcats[s - 1].SelCount > 0;
            else if (d > 0) mark = cat.subcats[s - 1].freqs[d - 1].Selected;
        }
        if (mark && refused.contains(node.key)) expect(box && !*mark, node.key + QStringLiteral(": refused, not ticked"));
        else if (mark) expect(box == *mark, node.key + QStringLiteral(": box %1, mark %2").arg(box).arg(*mark));
    }
    expect(shownGroupMarks == groupMarks, QStringLiteral("talkgroups marked that are not shown"));

    expect(text(w, "SiteChnLbl") == QString::number(SiteChanCount), QStringLiteral("SiteChnLbl"));
    expect(text(w, "GrpIdLbl") == QString::number(GroupCount), QStringLiteral("GrpIdLbl"));
    expect(text(w, "FrqChanLbl") == QString::number(ConvChanCount), QStringLiteral("FrqChanLbl"));
    expect(importEnabled(w, 0) == (SiteChanCount > 0 || GroupCount > 0), QStringLiteral("ImportBtn(0)"));
    expect(importEnabled(w, 1) == (ConvChanCount > 0), QStringLiteral("ImportBtn(1)"));
    return faults.join(QStringLiteral("; "));
}

// The user's tick by Space, then the invariant.
#define TICK(key, ...)                                                               \
    do {                                                                             \
        const QString at = QLatin1String(key);                                       \
        QVERIFY2(tick(*w->TV1(), at), qPrintable(at));                              \
        const QString fault = invariant(*w, ##__VA_ARGS__);                          \
        QVERIFY2(fault.isEmpty(), qPrintable(at + QStringLiteral(": ") + fault));    \
    } while (false)

const QString Refusal = QStringLiteral("You can only Import One Site at a time");

}  // namespace

class TestTickRules : public QObject {
    Q_OBJECT

private slots:
    // Site 2 is held; site 3 is refused, its box cleared 300 ms later with
    // nothing else changed; site 2 cleared releases the hold.
    void oneSiteAtATime() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Columbus));
        QCOMPARE(w->Timer1()->interval(), 300);
        TICK("c1s2");
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c1s2", "c1s2d1", "c1s2d2"}));
        QCOMPARE(SiteChanCount, 2);
        QCOMPARE(text(*w, "SiteChnLbl"), QStringLiteral("2"));
        QVERIFY(importEnabled(*w, 0));
        QCOMPARE((QList<int>{w->SiteHeld, w->HeldSite}), (QList<int>{1, 2}));

        // The real mouse on the box.
        QVERIFY(clickBox(*w->TV1(), QStringLiteral("c1s3")));
        QCOMPARE(run.messages.calls.size(), 1);
        QCOMPARE(run.messages.calls[0].text, Refusal);
        QCOMPARE(run.messages.calls[0].icon, MsgIcon::Exclamation);
        QCOMPARE(run.messages.calls[0].buttons, MsgButtons::Ok);
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c1s2", "c1s2d1", "c1s2d2", "c1s3"}));
        QVERIFY2(invariant(*w, {"c1s3"}).isEmpty(), qPrintable(invariant(*w, {"c1s3"})));
        QVERIFY(w->Timer1()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(ticked(*w->TV1()), (QStringList{"c1s2", "c1s2d1", "c1s2d2"}), 5000);
        QVERIFY2(invariant(*w).isEmpty(), qPrintable(invariant(*w)));
        QCOMPARE(SiteChanCount, 2);
        QCOMPARE(w->HeldSite, 2);

        TICK("c1s2");
        QCOMPARE((QList<int>{w->SiteHeld, w->HeldSite, SiteChanCount}), (QList<int>{0, 0, 0}));
        TICK("c1s3");
        QCOMPARE((QList<int>{w->SiteHeld, w->HeldSite, SiteChanCount}), (QList<int>{1, 3, 2}));
        QCOMPARE(run.messages.calls.size(), 1);
    }

    // "c1" is always refused; cleared by the user first, nothing but the
    // label changes.
    void allSitesRefused() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Columbus));
        TICK("c1", {"c1"});
        QCOMPARE(run.messages.calls.size(), 1);
        TICK("c1");
        QVERIFY(ticked(*w->TV1()).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1()->isActive(), 5000);
        QVERIFY(ticked(*w->TV1()).isEmpty());
        QCOMPARE((QList<int>{w->SiteHeld, SiteChanCount}), (QList<int>{0, 0}));
    }

    // Frequencies one by one: of another site while one is held, and the
    // held site's all cleared (its node with them, the hold kept).
    void frequenciesOneByOne() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Columbus));
        TICK("c1s2");
        TICK("c1s3d1");
        QCOMPARE(SiteChanCount, 3);
        QVERIFY(!RRSites[2].Selected);
        TICK("c1s3d1");
        TICK("c1s2d1");
        QVERIFY(w->TV1()->Checked(w->TV1()->Find(QStringLiteral("c1s2"))));
        TICK("c1s2d2");
        QCOMPARE(SiteChanCount, 0);
        QCOMPARE(ticked(*w->TV1()), QStringList());
        QCOMPARE((QList<int>{w->SiteHeld, w->HeldSite}), (QList<int>{1, 2}));

        // Site 3 ticked by its frequency at the count of 1.
        TICK("c1s3d1");
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c1s3", "c1s3d1"}));
        QCOMPARE(SiteChanCount, 1);
        QCOMPARE(text(*w, "SiteChnLbl"), QStringLiteral("1"));
        // Still held: another site is refused.
        TICK("c1s4", {"c1s4"});
        QCOMPARE(run.messages.calls.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1()->isActive(), 5000);
        QVERIFY2(invariant(*w).isEmpty(), qPrintable(invariant(*w)));
        // Site 3's node cleared gives up its frequency.
        TICK("c1s3");
        QCOMPARE(SiteChanCount, 0);
        // The held site ticked and cleared again releases it.
        TICK("c1s2");
        TICK("c1s2");
        TICK("c1s4");
        QCOMPARE((QList<int>{w->SiteHeld, w->HeldSite, SiteChanCount}), (QList<int>{1, 4, 1}));
        QCOMPARE(run.messages.calls.size(), 1);
    }

    // "c2", a category, a talkgroup: all, its talkgroups, its category and
    // "c2" follow.
    void talkgroups() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Columbus));
        TICK("c2");
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c2", "c2s1", "c2s1d1", "c2s1d2", "c2s1d3", "c2s2", "c2s2d1", "c2s2d2",
                                                 "c2s3", "c2s3d1"}));
        QCOMPARE(GroupCount, 6);
        QCOMPARE(text(*w, "GrpIdLbl"), QStringLiteral("6"));
        QVERIFY(importEnabled(*w, 0));
        TICK("c2s2");
        QCOMPARE(GroupCount, 4);
        QVERIFY(w->TV1()->Checked(w->TV1()->Find(QStringLiteral("c2"))));
        for (const char* key : {"c2s1d1", "c2s1d2"}) TICK(key);
        QVERIFY(w->TV1()->Checked(w->TV1()->Find(QStringLiteral("c2s1"))));
        TICK("c2s1d3");
        QVERIFY(!w->TV1()->Checked(w->TV1()->Find(QStringLiteral("c2s1"))));
        TICK("c2s3d1");
        QCOMPARE(ticked(*w->TV1()), QStringList());
        QVERIFY(!importEnabled(*w, 0));
        // From nothing, one talkgroup ticks its category and "c2".
        TICK("c2s2d2");
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c2", "c2s2", "c2s2d2"}));
        QCOMPARE(GroupCount, 1);
    }

    // A category listing a talkgroup of another: only its own nodes and
    // records change.
    void categoryWithASkippedTalkgroup() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Columbus));
        TICK("c2s1");
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c2", "c2s1", "c2s1d1", "c2s1d2", "c2s1d3"}));
        QList<bool> marks;
        for (const TypTalkgroup& tg : RRTgCats[0].tgs.mid(0, RRTgCats[0].tgsCnt)) marks << tg.Selected;
        QCOMPARE(marks, (QList<bool>{true, true, false, true}));
        QVERIFY(!RRTgCats[1].tgs[0].Selected && !RRTgCats[1].tgs[1].Selected);
        QCOMPARE(GroupCount, 3);
        TICK("c2s1");
        QCOMPARE(GroupCount, 0);
        QVERIFY(ticked(*w->TV1()).isEmpty());
    }

    // Categories, subcategories and frequencies of the county's tree; a
    // category follows its own frequencies, not the whole tree's.
    void conventional() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Franklin));
        QVERIFY(!importEnabled(*w, 1));
        TICK("c1s1d1");
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c1", "c1s1", "c1s1d1"}));
        QCOMPARE(text(*w, "FrqChanLbl"), QStringLiteral("1"));
        QVERIFY(importEnabled(*w, 1));
        TICK("c2s1d1");
        TICK("c1s1d1");
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c2", "c2s1", "c2s1d1"}));
        QCOMPARE(ConvChanCount, 1);
        TICK("c1");
        QCOMPARE(ConvChanCount, 6);
        QCOMPARE(ticked(*w->TV1()).mid(0, 8), (QStringList{"c1", "c1s1", "c1s1d1", "c1s1d2", "c1s1d3", "c1s2", "c1s2d1", "c1s2d2"}));
        TICK("c1s2");
        QCOMPARE(ConvChanCount, 4);
        QVERIFY(w->TV1()->Checked(w->TV1()->Find(QStringLiteral("c1"))));
        TICK("c1s1");
        QVERIFY(!w->TV1()->Checked(w->TV1()->Find(QStringLiteral("c1"))));
        // A subcategory without frequencies: its box only.
        TICK("c2s2");
        QCOMPARE(ConvChanCount, 1);
        TICK("c2");
        QCOMPARE(ConvChanCount, 0);
        QVERIFY(ticked(*w->TV1()).isEmpty());
        QVERIFY(!importEnabled(*w, 1));
    }

    void agency() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Franklin + QStringList{"option:2", "system:" + World::FranklinPoliceName}));
        TICK("c1s2d1");
        TICK("c1s1");
        QCOMPARE(ConvChanCount, 3);
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c1", "c1s1", "c1s1d1", "c1s1d2", "c1s2", "c1s2d1"}));
        QVERIFY(RRAgencyInfo.cats[0].subcats[0].freqs[1].Selected);
    }

    // A refusal pending while another system is chosen clears no node of
    // the new tree: here "c1" refused, then a system whose first node is
    // its talkgroups' "c2", ticked before the refusal's time is up.
    void refusalThenAnotherSystem() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Columbus));
        // Long enough for the choice and the tick below, however busy the machine.
        w->Timer1()->setInterval(3000);
        TICK("c1", {"c1"});
        QVERIFY(steps(*w, {"county:" + World::KnoxName, "system:Knox Type I"}));
        QVERIFY2(w->Timer1()->isActive(), "the choice took longer than the refusal's time");
        TICK("c2");
        QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1()->isActive(), 10000);
        QCOMPARE(ticked(*w->TV1()), (QStringList{"c2", "c2s1", "c2s1d1", "c2s1d2"}));
        QVERIFY2(invariant(*w).isEmpty(), qPrintable(invariant(*w)));
    }

    // Another display type takes the trunked counts and the hold with the marks.
    void countsGoWithTheMarks() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Columbus));
        TICK("c1s2");
        TICK("c2s3");
        QVERIFY(steps(*w, {"option:1"}));
        QCOMPARE((QList<int>{SiteChanCount, GroupCount, w->SiteHeld, w->HeldSite}), (QList<int>{0, 0, 0, 0}));
        QVERIFY2(invariant(*w).isEmpty(), qPrintable(invariant(*w)));
        QVERIFY(steps(*w, {"option:0"}));
        QCOMPARE(text(*w, "SiteChnLbl"), QStringLiteral("0"));
        QVERIFY(!importEnabled(*w, 0));
    }

    void bandPlanClicks_data() {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rows");
        const QStringList dc = {"country:United States", "state:District of Columbia", "option:0",
                                "system:" + World::ColumbiaSystemName};
        const QStringList marcs = {"country:United States", "state:Ohio", "option:0", "system:MARCS-IP"};
        QTest::newRow("site plan") << Columbus << "c1s1" << QStringList{"851.0000|-45|12.5"};
        QTest::newRow("a site frequency: its site's plan") << Columbus << "c1s1d2" << QStringList{"851.0000|-45|12.5"};
        QTest::newRow("empty site plan: the system's") << Columbus << "c1s2" << QStringList{"851.0125|-45|25"};
        QTest::newRow("no site plans: the system's") << dc << "c1s2" << QStringList{"866.0000|-45|25", "935.0000|-39|12.5"};
        QTest::newRow("no plan at all: emptied") << marcs << "c1s1" << QStringList{};
        QTest::newRow("not a site: unchanged") << Columbus << "c2s1" << QStringList{"Click|Site#|To Fill"};
        QTest::newRow("the sites' root: unchanged") << Columbus << "c1" << QStringList{"Click|Site#|To Fill"};
    }

    void bandPlanClicks() {
        QFETCH(QStringList, system);
        QFETCH(QString, key);
        QFETCH(QStringList, rows);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, system));
        QVERIFY(clickNode(*w->TV1(), key));
        QStringList shown;
        for (int i = 0; i < w->Lv1()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = w->Lv1()->topLevelItem(i);
            shown << row->text(0) + u'|' + row->text(1) + u'|' + row->text(2);
        }
        QCOMPARE(shown, rows);
        QVERIFY(ticked(*w->TV1()).isEmpty());
    }
};

BW_TEST_MAIN_GUI(TestTickRules)
#include "tst_tickrules.moc"
