// The audio feeds window through the real program, offscreen, against the
// fake service's account with two feeds: one row per feed in the answer's
// order, passwords only as a mask, the place it was closed at kept for the
// run; and no feed password in the feeds window, the XML viewer or a saved
// file after the feeds were read.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/FrmFeeds.h"
#include "import/FrmImportRR.h"
#include "import/FrmViewXml.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"
#include "webservice/Readers.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

FrmFeeds* openFeeds(FrmImportRR& w) {
    if (!triggerItem(w, QStringLiteral("&Show My Audio Feeds"))) return nullptr;
    FrmFeeds* feeds = openWindow<FrmFeeds>(w);
    return feeds && QTest::qWaitForWindowExposed(feeds) ? feeds : nullptr;
}

QList<QStringList> cells(const QTreeWidget& list) {
    QList<QStringList> out;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < list.columnCount(); ++c) row << list.topLevelItem(r)->text(c);
        out << row;
    }
    return out;
}

// Every text of the viewer's tree, each node expanded first.
QStringList expandedTexts(QTreeView& view, const QModelIndex& parent = {}) {
    QStringList out;
    for (int r = 0; r < view.model()->rowCount(parent); ++r) {
        const QModelIndex i = view.model()->index(r, 0, parent);
        view.expand(i);
        out << i.data().toString() << expandedTexts(view, i);
    }
    return out;
}

// The feed password as it is, or as it stands in XML.
bool holdsAPassword(const QString& text) {
    return text.contains(QString::fromUtf8(World::FeedPassword)) || text.contains(QLatin1String("f33d&lt;pw&gt;&amp;1")) ||
           text.contains(QLatin1String(World::Password));
}

}  // namespace

class TestAudioFeeds : public QObject {
    Q_OBJECT

private slots:
    // Two feeds, the first of the answer first; the password column only
    // masks; a second "&Show My Audio Feeds" raises the same window.
    void feedsInOrder() {
        WebImportRun run;
        FrmImportRR* w = run.openLoggedIn();
        QVERIFY(w);
        QCOMPARE(RRFeedsCnt, 2);
        FrmFeeds* feeds = openFeeds(*w);
        QVERIFY(feeds);
        QCOMPARE(feeds->windowTitle(), QStringLiteral("My Audio Feeds"));
        QVERIFY(!feeds->isModal());
        QCOMPARE(feeds->FrmHeight(), 3750);
        QCOMPARE(feeds->FrmWidth(), 7380);
        QVERIFY(feeds->width() >= 7380 / 15 && feeds->height() >= 3750 / 15);
        QCOMPARE(feeds->pos(), QPoint(0, 0));
        QTreeWidget* list = feeds->Lv1();
        QStringList headers;
        for (int c = 0; c < list->columnCount(); ++c) headers << list->headerItem()->text(c);
        QCOMPARE(headers, (QStringList{"Feed Id", "Description", "Hostname", "Port", "Mount", "Password"}));
        QCOMPARE(cells(*list),
                 (QList<QStringList>{{"7701", QString::fromUtf8(World::FireFeedDescr), "audio9.broadcastify.example", "80", "/fire",
                                      FrmFeeds::PasswordMask()},
                                     {"7702", "Columbus Police", "audio2.broadcastify.example", "8000", "/cpd", ""}}));
        QCOMPARE(FrmFeeds::PasswordMask(), QStringLiteral("********"));

        QVERIFY(openFeeds(*w) == feeds);
        QCOMPARE(int(w->findChildren<FrmFeeds*>().size()), 1);
        QVERIFY(run.messages.calls.isEmpty());
        // The import window's close closes it.
        QVERIFY(triggerItem(*w, QStringLiteral("E&xit")));
        QVERIFY(!feeds->IsLoaded());
    }

    // Closed somewhere and shown again in the same run, it opens there; in
    // the next run at the top left corner.
    void reopensWhereItWasClosed() {
        WebImportRun run;
        FrmImportRR* w = run.openLoggedIn();
        QVERIFY(w);
        FrmFeeds* feeds = openFeeds(*w);
        QVERIFY(feeds);
        feeds->move(300, 200);
        feeds->close();
        QCOMPARE(FeedsWindowPos.Top, 200 * 15);
        QCOMPARE(FeedsWindowPos.Left, 300 * 15);
        QTRY_VERIFY(!openWindow<FrmFeeds>(*w));
        feeds = openFeeds(*w);
        QVERIFY(feeds);
        QCOMPARE(feeds->pos(), QPoint(300, 200));

        QVERIFY(run.restart());
        w = run.openImport();
        QVERIFY(w && click(*w->LogInBtn()));
        feeds = openFeeds(*w);
        QVERIFY(feeds);
        QCOMPARE(feeds->pos(), QPoint(0, 0));
    }

    // Once the feeds are read, their passwords are in no window and no
    // saved file.
    void noPasswordShows() {
        WebImportRun run;
        FrmImportRR* w = run.openLoggedIn();
        QVERIFY(w);
        QVERIFY(ModSOAP::getUserFeedBroadcasts());
        QCOMPARE(RRFeeds[0].password, QString::fromUtf8(World::FeedPassword));
        QVERIFY(LastXml.contains(QLatin1String("getUserFeedBroadcastsResponse")));

        FrmFeeds* feeds = openFeeds(*w);
        QVERIFY(feeds);
        for (const QStringList& row : cells(*feeds->Lv1()))
            for (const QString& cell : row) QVERIFY2(!holdsAPassword(cell), qPrintable(cell));

        QVERIFY(triggerItem(*w, QStringLiteral("Vie&w XML File")));
        FrmViewXml* viewer = openWindow<FrmViewXml>(*w);
        QVERIFY(viewer);
        const QStringList texts = expandedTexts(*viewer->TV1());
        QVERIFY(texts.contains(QStringLiteral("password")));
        QVERIFY(texts.contains(QString::fromUtf8(World::FireFeedDescr)));
        for (const QString& text : texts) QVERIFY2(!holdsAPassword(text), qPrintable(text));

        const QString saved = run.folder.file(QStringLiteral("Text.xml"));
        run.files.chooseNext(saved);
        QVERIFY(triggerItem(*w, QStringLiteral("&Save XML File")));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromUtf8(file.readAll());
        QVERIFY(bytes.contains(QLatin1String("audio9.broadcastify.example")));
        QVERIFY(!holdsAPassword(bytes));
        QVERIFY(run.messages.calls.isEmpty());
    }
};

BW_TEST_MAIN_GUI(TestAudioFeeds)
#include "tst_audiofeeds.moc"
