// The answer tree as a widget, offscreen: its fixed-pitch font, node
// indices and keys, the model handed to the view in steps (checked by Qt's
// model tester), and which changes run NodeCheck and NodeClick: the user's
// mouse on a box and Space do, a state set from code does not.

#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"

#include <QAbstractItemModelTester>
#include <QFontInfo>
#include <QSignalSpy>

using TestSupport::clickBox;
using TestSupport::clickNode;

namespace {

// A tree with two top nodes, the first with two children and a grandchild.
struct Fixture {
    Fixture() {
        tree.resize(400, 300);
        tree.show();
        c1 = tree.Add(0, QStringLiteral("c1"), QStringLiteral("Sites: 2"));
        s1 = tree.Add(c1, QStringLiteral("c1s1"), QStringLiteral("Site #: 01"), 0);
        d1 = tree.Add(s1, QStringLiteral("c1s1d1"), QStringLiteral("LCN: 1"), 0);
        s2 = tree.Add(c1, QStringLiteral("c1s2"), QStringLiteral("Site #: 02"), 1);
        c2 = tree.Add(0, QStringLiteral("c2"), QStringLiteral("TalkGroups: 0"));
        tree.Show();
        tree.expandAll();
    }

    AnswerTree tree;
    QAbstractItemModelTester tester{tree.model(), QAbstractItemModelTester::FailureReportingMode::QtTest};
    int c1 = 0, s1 = 0, d1 = 0, s2 = 0, c2 = 0;
};

}  // namespace

class TestAnswerTree : public QObject {
    Q_OBJECT

private slots:
    // "Courier New", served by a font of fixed pitch.
    void fixedPitchFont() {
        AnswerTree tree;
        QCOMPARE(tree.font().family(), QStringLiteral("Courier New"));
        const QFontInfo shown(tree.font());
        QVERIFY2(shown.fixedPitch(), qPrintable(shown.family()));
        QCOMPARE(shown.family(), QStringLiteral("Liberation Mono"));
    }

    void indicesKeysAndRecords() {
        Fixture f;
        QCOMPARE((QList<int>{f.c1, f.s1, f.d1, f.s2, f.c2}), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(f.tree.Count(), 5);
        QCOMPARE(f.tree.Find(QStringLiteral("c1s1d1")), 3);
        QCOMPARE(f.tree.Find(QStringLiteral("c3")), 0);
        QCOMPARE(f.tree.Node(f.s2).record, 1);
        QCOMPARE(f.tree.Node(f.s2).parent, f.c1);
        QCOMPARE(f.tree.Node(f.c1).children, (QList<int>{f.s1, f.s2}));
        QCOMPARE(f.tree.model()->rowCount(), 2);
        QCOMPARE(f.tree.model()->rowCount(f.tree.IndexOf(f.c1)), 2);
        // A box on every node.
        for (int i = 1; i <= f.tree.Count(); ++i) {
            QVERIFY(f.tree.model()->flags(f.tree.IndexOf(i)) & Qt::ItemIsUserCheckable);
            QCOMPARE(f.tree.IndexOf(i).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        }
        // Emptied: the next node is 1 again, the tag stays.
        f.tree.SetTag(QStringLiteral("CountyTrs"));
        const int generation = f.tree.Generation();
        f.tree.Clear();
        QCOMPARE(f.tree.Count(), 0);
        QCOMPARE(f.tree.model()->rowCount(), 0);
        QCOMPARE(f.tree.Generation(), generation + 1);
        QCOMPARE(f.tree.Add(0, QStringLiteral("c1"), QStringLiteral("again")), 1);
        QCOMPARE(f.tree.Find(QStringLiteral("c1s1")), 0);
        QCOMPARE(f.tree.Tag(), QStringLiteral("CountyTrs"));
    }

    // Nodes reach the view when Show runs: under a parent it already has,
    // under new nodes, and at the top, in one step.
    void shownInSteps() {
        Fixture f;
        const int s3 = f.tree.Add(f.c1, QStringLiteral("c1s3"), QStringLiteral("Site #: 03"), 2);
        const int d31 = f.tree.Add(s3, QStringLiteral("c1s3d1"), QStringLiteral("LCN: 9"), 0);
        const int g1 = f.tree.Add(f.c2, QStringLiteral("c2s1"), QStringLiteral("Police"), 0);
        const int c3 = f.tree.Add(0, QStringLiteral("c3"), QStringLiteral("more"));
        QCOMPARE(f.tree.model()->rowCount(f.tree.IndexOf(f.c1)), 2);
        QVERIFY(!f.tree.IndexOf(s3).isValid());
        f.tree.Show();
        QCOMPARE(f.tree.model()->rowCount(f.tree.IndexOf(f.c1)), 3);
        QCOMPARE(f.tree.model()->rowCount(f.tree.IndexOf(s3)), 1);
        QCOMPARE(f.tree.model()->rowCount(f.tree.IndexOf(f.c2)), 1);
        QCOMPARE(f.tree.model()->rowCount(), 3);
        for (int i : {s3, d31, g1, c3}) QCOMPARE(f.tree.NodeAt(f.tree.IndexOf(i)), i);
        QCOMPARE(f.tree.IndexOf(d31).parent(), f.tree.IndexOf(s3));
        f.tree.SetText(f.c2, QStringLiteral("TalkGroups: 1"));
        QCOMPARE(f.tree.IndexOf(f.c2).data().toString(), QStringLiteral("TalkGroups: 1"));
    }

    // From code: the box changes, no handler; also in a batch, drawn at its end.
    void stateFromCodeRunsNothing() {
        Fixture f;
        QSignalSpy checks(&f.tree, &AnswerTree::NodeCheck);
        QSignalSpy changed(f.tree.model(), &QAbstractItemModel::dataChanged);
        f.tree.SetChecked(f.s1, true);
        QVERIFY(f.tree.Checked(f.s1));
        QCOMPARE(f.tree.IndexOf(f.s1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(changed.size(), 1);
        {
            const AnswerTree::Batch batch(f.tree);
            f.tree.SetChecked(f.d1, true);
            f.tree.SetChecked(f.s2, true);
            f.tree.SetChecked(f.c2, true);
            QCOMPARE(changed.size(), 1);
        }
        QCOMPARE(changed.size(), 4);  // one per parent: s1, c1, the top
        QVERIFY(f.tree.Checked(f.d1) && f.tree.Checked(f.s2) && f.tree.Checked(f.c2));
        QCOMPARE(checks.size(), 0);
    }

    // The user's mouse on a box: NodeCheck with the new state in place,
    // and a click; on the text: a click only. Space ticks the current node.
    void userTicksAndClicks() {
        Fixture f;
        QSignalSpy clicks(&f.tree, &AnswerTree::NodeClick);
        QList<std::pair<int, bool>> checks;
        connect(&f.tree, &AnswerTree::NodeCheck, this, [&](int i) { checks.append({i, f.tree.Checked(i)}); });

        QVERIFY(clickBox(f.tree, QStringLiteral("c1s2")));
        QCOMPARE(checks, (QList<std::pair<int, bool>>{{f.s2, true}}));
        QVERIFY(clickBox(f.tree, QStringLiteral("c1s2")));
        QCOMPARE(checks.last(), (std::pair<int, bool>{f.s2, false}));

        checks.clear();
        clicks.clear();
        QVERIFY(clickNode(f.tree, QStringLiteral("c1s1d1")));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toInt(), f.d1);
        QVERIFY(checks.isEmpty());

        QTest::keyClick(&f.tree, Qt::Key_Space);
        QCOMPARE(checks, (QList<std::pair<int, bool>>{{f.d1, true}}));
    }
};

BW_TEST_MAIN_GUI(TestAnswerTree)
#include "tst_answertree.moc"
