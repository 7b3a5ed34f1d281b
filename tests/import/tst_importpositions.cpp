// The import's windows with a position of their own reopen where they were
// closed, under a real window manager (with_window_manager.sh runs this on
// Xvfb with openbox): the position kept is where the frame goes.

#include "core/Globals.h"
#include "import/FrmFeeds.h"
#include "import/FrmImportRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportRuns.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/ui/X11Windows.h"
#include "widgets/DesktopServices.h"

using namespace TestSupport;
using TestSupport::X11::FramePosition;
using TestSupport::X11::MoveFrame;

namespace {

FrmFeeds* openFeeds(FrmImportRR& w) {
    if (!triggerItem(w, QStringLiteral("&Show My Audio Feeds"))) return nullptr;
    FrmFeeds* feeds = openWindow<FrmFeeds>(w);
    return feeds && QTest::qWaitForWindowExposed(feeds) ? feeds : nullptr;
}

QPoint pixels(const FormPos& p) { return {p.Left / TwipsPerPixel, p.Top / TwipsPerPixel}; }

}  // namespace

class TestImportPositions : public QObject {
    Q_OBJECT

private slots:
    // The feeds window keeps its place for the run: opened three times it
    // stays where it was, and after a move it reopens where it was moved.
    void feedsWindowReopensWhereItClosed() {
        WebImportRun run;
        QtScreenInfo realScreen;
        Platform::setScreen(&realScreen);
        FrmImportRR* w = run.openLoggedIn();
        QVERIFY(w);

        QPoint first(-1, -1);
        for (int i = 0; i < 3; ++i) {
            FrmFeeds* feeds = openFeeds(*w);
            QVERIFY(feeds);
            if (i == 0) {
                QTRY_VERIFY(FramePosition(*feeds) != QPoint(-1, -1));
                first = FramePosition(*feeds);
            } else {
                QTRY_COMPARE(FramePosition(*feeds), first);
            }
            feeds->close();
            QCOMPARE(pixels(FeedsWindowPos), first);
            QTRY_VERIFY(!openWindow<FrmFeeds>(*w));
        }

        FrmFeeds* feeds = openFeeds(*w);
        QVERIFY(feeds);
        const QPoint moved = MoveFrame(*feeds, QPoint(420, 333));
        QVERIFY(moved != QPoint(-1, -1));
        feeds->close();
        QCOMPARE(pixels(FeedsWindowPos), moved);
        QTRY_VERIFY(!openWindow<FrmFeeds>(*w));
        feeds = openFeeds(*w);
        QVERIFY(feeds);
        QTRY_COMPARE(FramePosition(*feeds), moved);
        feeds->close();
        Platform::setScreen(nullptr);
    }
};

BW_TEST_MAIN_GUI(TestImportPositions)
#include "tst_importpositions.moc"
