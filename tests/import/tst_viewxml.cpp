// The XML tree viewer, offscreen: the top-level nodes with their keys and
// images, one level ahead of what is expanded, the keys restarted by a new
// fill, texts that leave the tree as it was, nodes read as written (no
// entity expanded); and through the real program, "Vie&w XML File" on the
// last exchange with the fake service and the display type that empties it.

#include "core/Globals.h"
#include "import/FrmImportRR.h"
#include "import/FrmViewXml.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QTreeView>

using namespace TestSupport;

namespace {

const QString Document = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- made by hand -->\n"
    "<root b=\"2\" a=\"1\"><child x=\"y\"><grand>text</grand></child><!--inner-->tail</root>");

// The rows below `parent` as "key:text:image", joined by "|".
QString rows(const XmlTreeModel& tree, const QModelIndex& parent = {}) {
    QStringList out;
    for (int r = 0; r < tree.rowCount(parent); ++r) {
        const QModelIndex i = tree.index(r, 0, parent);
        out << i.data(XmlTreeModel::KeyRole).toString() + u':' + i.data().toString() + u':' +
                   i.data(XmlTreeModel::ImageRole).toString();
    }
    return out.join(u'|');
}

// The row keyed `key` anywhere in the tree.
QModelIndex find(const XmlTreeModel& tree, const QString& key, const QModelIndex& parent = {}) {
    for (int r = 0; r < tree.rowCount(parent); ++r) {
        const QModelIndex i = tree.index(r, 0, parent);
        if (i.data(XmlTreeModel::KeyRole).toString() == key) return i;
        if (const QModelIndex below = find(tree, key, i); below.isValid()) return below;
    }
    return {};
}

// Every text the tree shows.
QStringList texts(const XmlTreeModel& tree, const QModelIndex& parent = {}) {
    QStringList out;
    for (int r = 0; r < tree.rowCount(parent); ++r) {
        const QModelIndex i = tree.index(r, 0, parent);
        out << i.data().toString() << texts(tree, i);
    }
    return out;
}

struct Viewer {
    DataFolder folder;
    FrmViewXml window;
    Viewer() {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    const XmlTreeModel& tree() const { return window.Tree(); }
    QModelIndex at(const QString& key) const { return find(tree(), key); }
};

FrmViewXml* openViewer(FrmImportRR& w) {
    if (!triggerItem(w, QStringLiteral("Vie&w XML File"))) return nullptr;
    return openWindow<FrmViewXml>(w);
}

}  // namespace

class TestViewXml : public QObject {
    Q_OBJECT

private slots:
    // The declaration, the comment and the root element on top, each
    // node's attributes in their order and children at once, a grandchild
    // only once its parent is expanded, and nothing more a second time.
    void oneLevelAhead() {
        Viewer v;
        QCOMPARE(v.window.windowTitle(), QStringLiteral("View XML Tree"));
        LastXml = Document;
        v.window.FillXML();
        QCOMPARE(rows(v.tree()), QStringLiteral("n1:xml:procinstr|c1: made by hand :comment|n2:root:node"));
        QCOMPARE(rows(v.tree(), v.at("n1")), QStringLiteral("a1:version:attribute|a2:encoding:attribute"));
        QCOMPARE(rows(v.tree(), v.at("a2")), QStringLiteral("t2:UTF-8:text"));
        QCOMPARE(rows(v.tree(), v.at("n2")),
                 QStringLiteral("a3:b:attribute|a4:a:attribute|n3:child:node|c2:inner:comment|t5:tail:text"));
        QCOMPARE(rows(v.tree(), v.at("a3")), QStringLiteral("t3:2:text"));
        QCOMPARE(v.tree().rowCount(v.at("n3")), 0);
        QCOMPARE(v.window.NodeNumber, 3);
        QCOMPARE(v.window.NodeName("n2"), QStringLiteral("root"));
        QCOMPARE(v.window.NodeName("a3"), QStringLiteral("root"));
        QVERIFY(v.window.NodeName("n4").isEmpty());

        v.window.TV1()->expand(v.at("n2"));
        QCOMPARE(rows(v.tree(), v.at("n3")), QStringLiteral("a5:x:attribute|n4:grand:node"));
        QCOMPARE(v.tree().rowCount(v.at("n4")), 0);
        QCOMPARE(v.at("n2").data(XmlTreeModel::TagRole).toString(), QStringLiteral("[-]"));
        QCOMPARE(v.window.NodeName("a5"), QStringLiteral("child"));
        v.window.TV1()->collapse(v.at("n2"));
        v.window.TV1()->expand(v.at("n2"));
        QCOMPARE(rows(v.tree(), v.at("n3")), QStringLiteral("a5:x:attribute|n4:grand:node"));
        QCOMPARE(v.window.NodeNumber, 4);
        v.window.TV1()->expand(v.at("n3"));
        QCOMPARE(rows(v.tree(), v.at("n4")), QStringLiteral("t7:text:text"));
        QCOMPARE((QList<int>{v.window.NodeNumber, v.window.TextNumber, v.window.AttributeNumber, v.window.CommentNumber}),
                 (QList<int>{4, 7, 5, 2}));

        // A second fill starts every key at 1 again.
        v.window.FillXML();
        QCOMPARE(rows(v.tree()), QStringLiteral("n1:xml:procinstr|c1: made by hand :comment|n2:root:node"));
        QCOMPARE((QList<int>{v.window.NodeNumber, v.window.TextNumber, v.window.AttributeNumber, v.window.CommentNumber}),
                 (QList<int>{3, 5, 4, 2}));
        QVERIFY(v.window.NodeName("n4").isEmpty());

        // The same steps one by one, by key.
        v.window.AddAttributes(QStringLiteral("n3"));
        QCOMPARE(rows(v.tree(), v.at("n3")), QStringLiteral("a5:x:attribute"));
        v.window.AddChildren(QStringLiteral("n3"));
        QCOMPARE(rows(v.tree(), v.at("n3")), QStringLiteral("a5:x:attribute|n4:grand:node"));
    }

    // Many nodes expanded at once, told of in any order: each shown node
    // still has its children's level.
    void expandedAtOnce() {
        Viewer v;
        // Five branches: whichever is told of before the root shows the fault.
        LastXml = QStringLiteral("<r>");
        for (int i = 1; i <= 5; ++i) LastXml += QStringLiteral("<a%1><b%1><c%1/></b%1></a%1>").arg(i);
        LastXml += QStringLiteral("</r>");
        v.window.FillXML();
        v.window.TV1()->expandToDepth(3);
        const XmlTreeModel& t = v.tree();
        const auto named = [&](const QModelIndex& parent, const QByteArray& name) {
            for (int r = 0; r < t.rowCount(parent); ++r)
                if (t.index(r, 0, parent).data().toString() == QLatin1String(name)) return t.index(r, 0, parent);
            return QModelIndex();
        };
        const QModelIndex root = named({}, "r");
        for (int i = 1; i <= 5; ++i) {
            const QByteArray a = "a" + QByteArray::number(i), b = "b" + QByteArray::number(i), c = "c" + QByteArray::number(i);
            QVERIFY(v.window.TV1()->isExpanded(named(root, a)));
            QVERIFY2(named(named(named(root, a), b), c).isValid(), b);
        }
    }

    // An empty text or one that is not well-formed leaves the tree as it was.
    void textsThatLeaveTheTree_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("not well-formed") << "<a><b></a>";
        QTest::newRow("no element") << "<!-- only a comment -->";
        QTest::newRow("two roots") << "<a/><b/>";
        QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff<\x00>", 6);
    }

    void textsThatLeaveTheTree() {
        QFETCH(QString, text);
        Viewer v;
        LastXml = Document;
        v.window.FillXML();
        v.window.TV1()->expand(v.at("n2"));
        const QString before = rows(v.tree()) + rows(v.tree(), v.at("n3"));
        LastXml = text;
        v.window.FillXML();
        QCOMPARE(rows(v.tree()) + rows(v.tree(), v.at("n3")), before);
        QCOMPARE(v.window.NodeNumber, 4);
    }

    // Every kind of node, read as written: a document type with an
    // external entity that is neither fetched nor expanded, a processing
    // instruction on top (no attributes) and inside, CDATA.
    void nodesAsWritten() {
        Viewer v;
        LastXml = QStringLiteral(
            "<?xml-stylesheet href=\"s.xsl\" type=\"text/xsl\"?>"
            "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
            "<r a=\"&amp;&lt;\"><![CDATA[<raw>]]>&e;<?target data?></r>");
        v.window.FillXML();
        QCOMPARE(rows(v.tree()), QStringLiteral("n1:xml-stylesheet:procinstr|n2:r:node|n3:r:node"));
        QCOMPARE(v.tree().rowCount(v.at("n1")), 0);
        QCOMPARE(rows(v.tree(), v.at("n3")), QStringLiteral("a1:a:attribute|n4:#cdata-section:node|t2:&e;:text|n5:target:node"));
        QCOMPARE(rows(v.tree(), v.at("a1")), QStringLiteral("t1:&<:text"));
        for (const QString& t : texts(v.tree())) QVERIFY2(!t.contains(QLatin1String("root:")), qPrintable(t));
    }

    // "Vie&w XML File" shows the last exchange and bears its mark; the tree
    // stays when later exchanges replace it; every close clears the mark,
    // the import window's close included.
    void viewTheLastExchange() {
        WebImportRun run;
        FrmImportRR* w = run.openLoggedIn();
        QVERIFY(w);
        QAction* item = w->ViewMenuItem();
        QVERIFY(item->isCheckable() && !item->isChecked());
        QPointer<FrmViewXml> viewer = openViewer(*w);
        QVERIFY(viewer);
        QVERIFY(item->isChecked());
        QVERIFY(!viewer->isModal());
        QCOMPARE(rows(viewer->Tree()), QStringLiteral("n1:xml:procinstr|n2:SOAP-ENV:Envelope:node"));
        viewer->TV1()->expand(find(viewer->Tree(), "n2"));
        QVERIFY(rows(viewer->Tree(), find(viewer->Tree(), "n3")).contains(QLatin1String("ns1:getCountryListResponse:node")));
        const QString shown = rows(viewer->Tree());
        QVERIFY(pick(*w->findChild<QComboBox*>(QStringLiteral("CboCountry")), QStringLiteral("United States")));
        QCOMPARE(rows(viewer->Tree()), shown);

        QVERIFY(triggerItem(*w, QStringLiteral("Vie&w XML File")));
        QVERIFY(!viewer || !viewer->IsLoaded());
        QVERIFY(!item->isChecked());
        viewer = openViewer(*w);
        QVERIFY(viewer);
        viewer->close();
        QVERIFY(!item->isChecked());
        viewer = openViewer(*w);
        QVERIFY(viewer);
        QVERIFY(triggerItem(*w, QStringLiteral("E&xit")));
        QVERIFY(!viewer || !viewer->IsLoaded());
    }

    // Before any exchange the viewer opens empty.
    void nothingExchangedYet() {
        WebImportRun run;
        QVERIFY(run.start());
        FrmImportRR* w = run.openImport();
        QVERIFY(w);
        QVERIFY(LastXml.isEmpty());
        FrmViewXml* viewer = openViewer(*w);
        QVERIFY(viewer);
        QCOMPARE(viewer->Tree().rowCount(), 0);
    }

    // A display type chosen for a county empties the viewer's tree; one
    // chosen for a state leaves it.
    void displayTypeOfACountyEmptiesIt() {
        WebImportRun run;
        FrmImportRR* w = run.openLoggedIn();
        QVERIFY(w);
        FrmViewXml* viewer = openViewer(*w);
        QVERIFY(viewer);
        QVERIFY(viewer->Tree().rowCount() > 0);
        QVERIFY(pick(*w->findChild<QComboBox*>(QStringLiteral("CboCountry")), QStringLiteral("United States")));
        QVERIFY(pick(*w->CboState(), QStringLiteral("Ohio")));
        QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("TypeOpt_2"))->isChecked());
        QVERIFY(viewer->Tree().rowCount() > 0);
        QVERIFY(pick(*w->CboCounty(), QStringLiteral("Franklin")));
        QCOMPARE(viewer->Tree().rowCount(), 0);
    }
};

BW_TEST_MAIN_GUI(TestViewXml)
#include "tst_viewxml.moc"
