// What the user's ticks in the search trees do, through the real import
// window offscreen: the hits' marks, their counter, the root's box, the
// count beside "Channels:" and the conventional frame's Import button,
// checked against each other after every tick; the trees for reading,
// where a tick changes nothing; and a new search, which starts the count
// again.

#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/FrmSearchRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportWorldSearches.h"
#include "tests/support/import/SearchWindowRun.h"
#include "tests/support/import/WebImportRun.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

const QStringList Franklin = {"country:United States", "state:Ohio", "county:Franklin"};

QString label(const FrmImportRR& w) { return w.findChild<QLabel*>(QStringLiteral("FrqChanLbl"))->text(); }
bool importEnabled(const FrmImportRR& w) { return w.findChild<QPushButton*>(QStringLiteral("ImportBtn_1"))->isEnabled(); }
QStringList bandPlan(const FrmImportRR& w) {
    QStringList out;
    for (int i = 0; i < w.Lv1()->topLevelItemCount(); ++i) out << w.Lv1()->topLevelItem(i)->text(0);
    return out;
}

// The frequency search of Ohio or the tag search of Franklin, shown.
bool hitsShown(FrmImportRR& w, bool tags) {
    if (!steps(w, Franklin)) return false;
    FrmSearchRR* s = openSearch(w);
    if (!s) return false;
    if (tags) return pick(*s->CboTags(), World::EmsTagName) && click(*s->StartSearchBtn(1));
    return click(*s->SrchFrqOpt(0)) && click(*s->StartSearchBtn(0));
}

// The marks of the hits shown, and what must hold after every tick; the
// faults found, "" when none.
QList<bool> marks(const FrmImportRR& w, bool tags) {
    QList<bool> out;
    const int n = tags ? w.TagFreqsCnt : w.SrchFreqsCnt;
    for (int i = 0; i < n; ++i) out << (tags ? w.TagFreqs[i].Selected : w.SrchFreqs[i].Selected);
    return out;
}

QString invariant(const FrmImportRR& w, bool tags) {
    const AnswerTree& tree = *w.TV1();
    const QList<bool> m = marks(w, tags);
    const int counter = tags ? TagFreqCount : SrchFreqCount;
    QStringList faults;
    if (m.count(true) != counter) faults << QStringLiteral("counter %1, marked %2").arg(counter).arg(m.count(true));
    for (int i = 0; i < m.size(); ++i)
        if (tree.Checked(i + 2) != m[i]) faults << QStringLiteral("hit %1: box %2, mark %3").arg(i).arg(tree.Checked(i + 2)).arg(m[i]);
    if (tree.Checked(1) != (counter > 0)) faults << QStringLiteral("root");
    if (label(w) != QString::number(counter)) faults << QStringLiteral("FrqChanLbl ") + label(w);
    if (importEnabled(w) != (counter > 0)) faults << QStringLiteral("ImportBtn(1)");
    return faults.join(QStringLiteral("; "));
}

#define TICK(key)                                                                    \
    do {                                                                             \
        const QString at = QLatin1String(key);                                       \
        QVERIFY2(tick(*w->TV1(), at), qPrintable(at));                              \
        const QString fault = invariant(*w, tags);                                   \
        QVERIFY2(fault.isEmpty(), qPrintable(at + QStringLiteral(": ") + fault));    \
    } while (false)

}  // namespace

class TestHitRules : public QObject {
    Q_OBJECT

private slots:
    void hits_data() {
        QTest::addColumn<bool>("tags");
        QTest::newRow("frequency hits") << false;
        QTest::newRow("tag hits") << true;
    }

    // Three hits: the root ticks them all; clearing one keeps the root;
    // clearing the others clears it and disables Import. The first hit
    // ticked ticks the root. The other kind's counter stays.
    void hits() {
        QFETCH(bool, tags);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && hitsShown(*w, tags));
        QCOMPARE(w->TV1()->Count(), 4);
        QVERIFY2(invariant(*w, tags).isEmpty(), qPrintable(invariant(*w, tags)));
        TICK("c1");
        QCOMPARE(tickedKeys(*w->TV1()), (QStringList{"c1", "c1s1", "c1s2", "c1s3"}));
        QCOMPARE(label(*w), QStringLiteral("3"));
        TICK("c1s2");
        QCOMPARE(marks(*w, tags), (QList<bool>{true, false, true}));
        QVERIFY(w->TV1()->Checked(1));
        TICK("c1s1");
        TICK("c1s3");
        QCOMPARE(tickedKeys(*w->TV1()), QStringList());
        QVERIFY(!importEnabled(*w));

        TICK("c1s3");
        QCOMPARE(tickedKeys(*w->TV1()), (QStringList{"c1", "c1s3"}));
        TICK("c1s1");
        TICK("c1");
        QCOMPARE(marks(*w, tags), (QList<bool>{false, false, false}));
        QCOMPARE(tags ? SrchFreqCount : TagFreqCount, 0);
        // The real mouse on the root's box.
        QVERIFY(clickBox(*w->TV1(), QStringLiteral("c1")));
        QVERIFY2(invariant(*w, tags).isEmpty(), qPrintable(invariant(*w, tags)));
        QCOMPARE(marks(*w, tags), (QList<bool>{true, true, true}));
        QVERIFY(run.messages.calls.isEmpty());

        // The next search of the kind starts with none ticked.
        FrmSearchRR* s = openSearch(*w);
        QVERIFY(s);
        QVERIFY(click(*s->StartSearchBtn(tags ? 1 : 0)));
        QVERIFY2(invariant(*w, tags).isEmpty(), qPrintable(invariant(*w, tags)));
        QCOMPARE(label(*w), QStringLiteral("0"));
    }

    void readOnly_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("call signs") << 2 << "LatTxt" << "40" << QStringList{"c1", "c1s2"};
        QTest::newRow("a licence") << 3 << "CallSignTxt" << World::FullLicence << QStringList{"c1", "c1s1", "c1s1d2", "c1s2d1"};
        QTest::newRow("system ids") << 4 << "SysIdTxt" << World::KnownSysid << QStringList{"c1", "c1s1d1", "c1s2d6"};
    }

    // Ticks in the trees for reading change no mark, counter, label or
    // button, whatever the display type; in the trunked type a click on
    // their nodes shows no band plan.
    void readOnly() {
        QFETCH(int, button);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, Franklin + QStringList{"option:1"}));
        QVERIFY(tick(*w->TV1(), QStringLiteral("c1s1d1")));
        QCOMPARE(ConvChanCount, 1);
        for (const bool trunked : {false, true}) {
            if (trunked) QVERIFY(steps(*w, {"option:0", "system:Columbus TRS"}));
            const QStringList plan = bandPlan(*w);
            FrmSearchRR* s = openSearch(*w);
            QVERIFY(s);
            typeInto(*s->findChild<QLineEdit*>(box), text);
            QVERIFY(click(*s->StartSearchBtn(button)));
            QVERIFY(w->TV1()->Count() > 1);
            const QString shown = label(*w);
            const bool enabled = importEnabled(*w);
            const QList<int> counters = {SrchFreqCount, TagFreqCount, ConvChanCount, SiteChanCount, GroupCount};
            for (const QString& key : keys) {
                QVERIFY(tick(*w->TV1(), key));
                QVERIFY(clickNode(*w->TV1(), key));
            }
            QCOMPARE((QList<int>{SrchFreqCount, TagFreqCount, ConvChanCount, SiteChanCount, GroupCount}), counters);
            QCOMPARE(label(*w), shown);
            QCOMPARE(importEnabled(*w), enabled);
            QCOMPARE(bandPlan(*w), plan);
            QVERIFY(run.messages.calls.isEmpty());
        }
    }
};

BW_TEST_MAIN_GUI(TestHitRules)
#include "tst_hitrules.moc"
