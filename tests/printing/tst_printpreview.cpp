// The print preview, offscreen: page count and paging, printing to PDF
// through the dialog double (all pages, a range, Cancel, failures), the
// refusals while pages print and the close.

#include "printing/PrintLV.h"
#include "printing/ui/FrmPrntPrev.h"
#include "printing/ui/QtPrinterDialog.h"

#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/printing/PdfPrinterDialog.h"
#include "tests/support/printing/PdfTools.h"
#include "tests/support/printing/SampleLists.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <optional>

using TestSupport::ChannelDescText;
using TestSupport::ChannelList;

namespace {

// What every preview test needs: a data folder, recorded messages and a
// dialog double printing into a PDF file.
struct Fixture {
    // Members are built from top to bottom: pdf takes its path from data and dialog takes pdf, so
    // data has to stay first. It is also destroyed last, after the dialog that prints into its
    // folder.
    TestSupport::DataFolder data;
    TestSupport::RecordingMessages messages;
    TestSupport::FixedScreen screen;
    QString pdf = data.file(QStringLiteral("out.pdf"));
    TestSupport::PdfPrinterDialog dialog{pdf};
};

// Ends the whole run when the name is unknown, so callers use the result without a null check.
QPushButton* Button(const QWidget& w, const char* name) {
    auto* b = w.findChild<QPushButton*>(QLatin1String(name));
    if (!b) qFatal("no button %s", name);
    return b;
}
QString PageLbl(const QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("PageLbl"))->text(); }

// The rows a printed page must show, and those it must not.
void VerifyPageText(const QString& text, const QString& title, int page, int pages, int rows) {
    // A check that fails in this helper returns from the helper only: the test is marked failed,
    // but its caller goes on with the next page.
    QVERIFY2(text.contains(title), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page: %1 of %2").arg(page).arg(pages)));
    const QString date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    // A page printed just before midnight may be read just after it, so yesterday's date is
    // accepted too.
    const QString dayBefore = QDate::currentDate().addDays(-1).toString(QStringLiteral("MM-dd-yyyy"));
    QVERIFY(text.contains(QStringLiteral("Date: ") + date) || text.contains(QStringLiteral("Date: ") + dayBefore));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Time: \\d\\d:\\d\\d:\\d\\d"))));
    for (const char* header : {"CH", "Frequency", "Description", "Delay", "Priority", "L/Out"})
        QVERIFY(text.contains(QLatin1String(header)));
    // Rows are numbered from 1, 50 to a page: page 3 of a 120-row list runs from 101 to min(150,
    // 120) = 120.
    const int first = (page - 1) * 50 + 1;
    const int last = std::min(page * 50, rows);
    // Looks one row past each end of the page, where a paging slip would show: for page 2 of 200
    // rows it wants 51 to 100 present and 50 and 101 absent. With 0 rows the loop does not run, so
    // only the header is checked.
    for (int n = std::max(1, first - 1); n <= std::min(rows, last + 1); ++n) {
        const bool onPage = n >= first && n <= last;
        // The word boundaries keep a description from being found inside a longer one that begins
        // with it.
        const QRegularExpression row(QStringLiteral("\\b%1\\b").arg(ChannelDescText(n)));
        QVERIFY2(text.contains(row) == onPage, qPrintable(ChannelDescText(n)));
    }
}

}  // namespace

// QTest runs a slot once for each row of the slot of the same name ending in _data. The object
// itself holds no state: a slot that opens a preview builds its own Fixture and window.
class TestPrintPreview : public QObject {
    Q_OBJECT

private slots:
    void paging_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // The expected count is rows / 50 rounded up, but at least 1: 51 rows give 2 pages, and 0
        // rows still give one page to show.
        QTest::newRow("20 rows") << 20 << 1;
        QTest::newRow("50 rows") << 50 << 1;
        QTest::newRow("51 rows") << 51 << 2;
        QTest::newRow("100 rows: no empty third page") << 100 << 2;
        QTest::newRow("200 rows") << 200 << 4;
        QTest::newRow("empty list") << 0 << 1;
    }
    void paging() {
        QFETCH(int, rows);
        QFETCH(int, pages);
        Fixture f;
        FrmPrntPrev w(ChannelList(rows), f.dialog);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Print Preview"));
        QCOMPARE(w.PageCount(), pages);
        QCOMPARE(PageLbl(w), QStringLiteral("1 of %1").arg(pages));
        QCOMPARE(w.PrintLV()->RowFrom, 1);
        // For the empty list this gives RowTo 0 below RowFrom 1, which is how a page without rows
        // looks.
        QCOMPARE(w.PrintLV()->RowTo, std::min(rows, 50));
        QVERIFY(!w.PrintLV()->LastRowPrinted);
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("PrintLbl"))->isVisible());
        // Each page is compared with the one before it, so a page number that moves on without the
        // picture being redrawn is caught.
        QImage previous = w.PagePicture();
        for (int page = 2; page <= pages; ++page) {
            Button(w, "PageDir_Btn_1")->click();
            QCOMPARE(w.CurPage(), page);
            QCOMPARE(PageLbl(w), QStringLiteral("%1 of %2").arg(page).arg(pages));
            QCOMPARE(w.PrintLV()->RowFrom, (page - 1) * 50 + 1);
            QCOMPARE(w.PrintLV()->RowTo, std::min(rows, page * 50));
            QVERIFY(w.PagePicture() != previous);
            previous = w.PagePicture();
        }
        Button(w, "PageDir_Btn_1")->click();  // past the last page: nothing
        QCOMPARE(w.CurPage(), pages);
        QCOMPARE(w.PrintLV()->RowFrom, (pages - 1) * 50 + 1);
        // Going back from the last page takes pages - 1 clicks, so pages + 1 clicks leave two that
        // must do nothing on page 1.
        for (int i = 0; i < pages + 1; ++i) Button(w, "PageDir_Btn_0")->click();
        QCOMPARE(w.CurPage(), 1);
        QCOMPARE(PageLbl(w), QStringLiteral("1 of %1").arg(pages));
        QCOMPARE(w.PrintLV()->RowFrom, 1);
        QVERIFY(f.messages.calls.isEmpty());
    }

    // The page picture scrolls in steps of 120 twips.
    void pageSurface() {
        Fixture f;
        FrmPrntPrev w(ChannelList(20), f.dialog);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Sizes are given in twips, 15 to a pixel: 12060 / 15 = 804 wide and 7230 / 15 = 482 high.
        QCOMPARE(w.size(), QSize(12060, 7230) / 15);
        QCOMPARE(w.PagePicture().size(), QSize(771, 1067));
        auto* target = w.findChild<QLabel*>(QStringLiteral("picTarget"));
        QCOMPARE(target->size(), QSize(771, 1067));
        auto* vsc = w.findChild<QScrollBar*>(QStringLiteral("vscScroll"));
        // A maximum above 0 means the page is taller than the area that shows it, so there is
        // something to scroll.
        QVERIFY(vsc && vsc->maximum() > 0);
        // 120 twips / 15 = 8 pixels.
        QCOMPARE(vsc->singleStep(), 8);
        QCOMPARE(w.findChild<QScrollBar*>(QStringLiteral("hscScroll"))->singleStep(), 8);
        // Set once the first window has been measured, so only the second one is built with it:
        // 7350 / 15 = 490 pixels high instead of 482.
        IsXPorVista = true;  // 120 twips higher
        FrmPrntPrev xp(ChannelList(20), f.dialog);
        QCOMPARE(xp.size(), QSize(12060, 7230 + 120) / 15);
    }

    void printing_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shownPage");
        QTest::addColumn<QString>("answer");  // "all" or "from-to"
        // The preview's page numbers in the order of the PDF's sheets; the length of the list is
        // also the number of sheets expected.
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("All prints every page, not the one on show") << 200 << 2 << "all" << QList<int>{1, 2, 3, 4};
        QTest::newRow("pages 2 to 3 of 4") << 200 << 1 << "2-3" << QList<int>{2, 3};
        QTest::newRow("the last page alone") << 200 << 4 << "4-4" << QList<int>{4};
        QTest::newRow("a range past the end is cut") << 200 << 1 << "3-9" << QList<int>{3, 4};
        QTest::newRow("100 rows: two sheets, no blank third") << 100 << 1 << "all" << QList<int>{1, 2};
        QTest::newRow("one page") << 20 << 1 << "all" << QList<int>{1};
        QTest::newRow("an empty list prints its header") << 0 << 1 << "all" << QList<int>{1};
    }
    void printing() {
        QFETCH(int, rows);
        QFETCH(int, shownPage);
        QFETCH(QString, answer);
        QFETCH(QList<int>, printed);
        Fixture f;
        FrmPrntPrev w(ChannelList(rows, QStringLiteral("Bank One")), f.dialog);
        w.show();
        // The preview opens on page 1, so shownPage - 1 clicks bring up the wanted page.
        for (int p = 1; p < shownPage; ++p) Button(w, "PageDir_Btn_1")->click();
        if (answer == u"all") f.dialog.answerAll();
        else f.dialog.answerPages(answer.section(u'-', 0, 0).toInt(), answer.section(u'-', 1, 1).toInt());
        Button(w, "PrintPicBtn")->click();
        QCOMPARE(f.dialog.calls.size(), 1);
        const auto call = f.dialog.calls[0];
        // The dialog is offered the whole document as its limits, with the shown page as both ends
        // of the range: 200 rows with page 2 on show give 1, 4, 2, 2.
        QCOMPARE(QList<int>({call.minPage, call.maxPage, call.fromPage, call.toPage}),
                 QList<int>({1, w.PageCount(), shownPage, shownPage}));
        QVERIFY(f.messages.calls.isEmpty());
        // The sheet number in the PDF and the printed page number differ for a range: for "2-3",
        // sheet 1 must read "Page: 2 of 4". The total stays that of the whole list, not of the
        // sheets printed.
        QCOMPARE(TestSupport::PdfPageCount(f.pdf), printed.size());
        for (int i = 0; i < printed.size(); ++i)
            VerifyPageText(TestSupport::PdfPageText(f.pdf, i + 1), QStringLiteral("Bank One"), printed[i], w.PageCount(), rows);
        // Afterwards the preview is as before.
        QVERIFY(!w.IsPrinting());
        // Printing may have reached the last row, so the flag has to be cleared again for the
        // preview, which started with it false.
        QVERIFY(!w.PrintLV()->LastRowPrinted);
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("PrintLbl"))->isVisible());
        QCOMPARE(w.CurPage(), shownPage);
        QVERIFY(Button(w, "PrintPicBtn")->isEnabled());
    }

    // Page 1 at 100 dpi: a blue title, black rules under the header and the rows.
    void printedPagePicture() {
        Fixture f;
        FrmPrntPrev w(ChannelList(200, QStringLiteral("All Channels For Main")), f.dialog);
        // One page is enough here, and the list of 200 rows makes sure that it is a full one with
        // 50 rows.
        f.dialog.answerPages(1, 1);
        Button(w, "PrintPicBtn")->click();
        const QImage page = TestSupport::PdfPageImage(f.pdf, 1, 100);
        QVERIFY(!page.isNull());
        // 210 mm / 25.4 * 100 = 826.8 pixels. The height, 297 mm, comes to 1169.3, and one pixel
        // either way is allowed for rounding.
        QCOMPARE(page.width(), 827);  // A4
        QVERIFY(qAbs(page.height() - 1169) <= 1);
        // 100 dpi: 1440/100 = 14.4 twips a pixel; 0.25 inch margins.
        const auto px = [](double twips) { return int(25 + twips / 14.4); };
        // Counts blue pixels in the title's area: px(360) = 50 to px(3000) = 233 across, and
        // px(80) = 30 to px(380) = 51 down.
        int blue = 0;
        for (int y = px(80); y < px(80 + 300); ++y)
            for (int x = px(360); x < px(3000); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Only strongly blue pixels count; the pale ones at the smoothed edges of the
                // letters are left out.
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++blue;
            }
        QVERIFY2(blue > 50, qPrintable(QString::number(blue)));
        // Rules: dark rows across the Description column, 52 of them (the
        // table's top, under the header and under each of 50 rows).
        const int x = px(360 + 60 + 450 + 1185 + 4000);
        // Counts the changes from light to dark, not the dark pixels, so a rule more than one
        // pixel thick still counts once.
        int rules = 0;
        bool inRule = false;
        // A row is 250 twips high, about 17 pixels, so neighbouring rules have light pixels
        // between them. The scan runs from px(430) = 54 to px(13600) = 969, past the bottom of the
        // table.
        for (int y = px(430); y < px(400 + 52 * 250 + 200); ++y) {
            const bool dark = qGray(page.pixel(x, y)) < 160;
            if (dark && !inRule) ++rules;
            inRule = dark;
        }
        QCOMPARE(rules, 53);  // and the border's bottom
        // The border's left edge runs the table's height.
        int column = 0;
        // The scan covers 938 - 59 = 879 pixels, of which more than 791 must be dark. The tenth
        // left over allows for a few light pixels without accepting an edge with a large gap.
        for (int y = px(500); y < px(400 + 51 * 250); ++y) column += qGray(page.pixel(px(360), y)) < 160 ? 1 : 0;
        QVERIFY(column > (px(400 + 51 * 250) - px(500)) * 9 / 10);
    }

    void cancelPrintsNothing() {
        Fixture f;
        FrmPrntPrev w(ChannelList(60), f.dialog);
        f.dialog.answerCancel();
        Button(w, "PrintPicBtn")->click();
        QCOMPARE(f.dialog.calls.size(), 1);
        // Not even an empty file may appear, so a cancelled print must not get as far as opening
        // its output.
        QVERIFY(!QFile::exists(f.pdf));
        QVERIFY(f.messages.calls.isEmpty());
    }

    void failuresAreShown_data() {
        QTest::addColumn<bool>("dialogFails");
        QTest::addColumn<QString>("message");
        // The prefix tells where the error was caught: a failing dialog is reported by PrintPic
        // before any page is begun, a failing file by PrintPages.
        QTest::newRow("the dialog fails") << true << "PrintPic Error [482] Printer error";
        QTest::newRow("the PDF cannot be written") << false << "PrintPages Error [482] Printer error: cannot write ";
    }
    void failuresAreShown() {
        QFETCH(bool, dialogFails);
        QFETCH(QString, message);
        Fixture f;
        const QString unwritable = f.data.file(QStringLiteral("no such folder/out.pdf"));
        // The folder does not exist, so the file cannot be created. Both rows get this path, but
        // with a failing dialog printing never reaches it.
        f.dialog.printer().setOutputFileName(unwritable);
        FrmPrntPrev w(ChannelList(120), f.dialog);
        if (dialogFails) f.dialog.answerFailure({482, QStringLiteral("Printer error")});
        else f.dialog.answerAll();
        Button(w, "PrintPicBtn")->click();
        QCOMPARE(f.messages.calls.size(), 1);
        QVERIFY2(f.messages.calls[0].text.startsWith(message), qPrintable(f.messages.calls[0].text));
        QCOMPARE(f.messages.calls[0].icon, MsgIcon::Critical);
        QVERIFY(!QFile::exists(unwritable));
        QVERIFY(!w.IsPrinting());
        auto* printLbl = w.findChild<QLabel*>(QStringLiteral("PrintLbl"));
        QVERIFY(printLbl->isHidden());
        // The text has to be cleared only where printing was begun; when the dialog fails, just
        // the hidden label matters.
        QVERIFY(printLbl->text().isEmpty() || dialogFails);
        QVERIFY(Button(w, "PrintPicBtn")->isEnabled());
        // The failure is told once, in the print error box, and must not come up again as one of
        // the program's error dialogs.
        QVERIFY(f.messages.errorDialogs().isEmpty());
    }

    // A PDF that cannot be written whole (a full disk, or the file size
    // limit standing in for one) is told with the print error box, and no
    // part of it stays: an older file of the name is kept as it was.
    void failedPdfIsToldAndLeavesNoPart_data() {
        QTest::addColumn<bool>("smallDisk");
        QTest::addColumn<bool>("older");
        QTest::addColumn<QString>("message");
        QTest::newRow("full disk") << true << false << "PrintPages Error [61] Disk full: ";
        QTest::newRow("full disk, an older file") << true << true << "PrintPages Error [61] Disk full: ";
        QTest::newRow("file size limit") << false << false << "PrintPages Error [75] ";
        QTest::newRow("file size limit, an older file") << false << true << "PrintPages Error [75] ";
    }
    void failedPdfIsToldAndLeavesNoPart() {
        QFETCH(bool, smallDisk);
        QFETCH(bool, older);
        QFETCH(QString, message);
        Fixture f;
        // Declared after the fixture, so the small disk is gone before the data folder it is
        // mounted on is removed.
        std::optional<TestSupport::SmallDisk> disk;
        if (smallDisk) {
            disk.emplace(f.data.path(), 512 * 1024);
            // Mounting needs rights that the user running the tests may not have; the two
            // full-disk rows are then skipped, and the file size rows still run.
            if (!disk->mounted()) QSKIP(qPrintable(disk->why()));
        }
        const QByteArray old = "%PDF-1.4 older\n";
        // Written after the mount, because the new disk hides whatever the folder held before.
        if (older) f.data.write(QStringLiteral("out.pdf"), old);
        FrmPrntPrev w(ChannelList(200, QStringLiteral("Bank One")), f.dialog);
        f.dialog.answerAll();
        {
            // The limit holds for this block only. It is lifted before the checks, and before the
            // second print, which needs to write the whole file.
            std::optional<TestSupport::FileSizeLimit> limit;
            // Both ways leave 4096 bytes, less than the four pages need, so the write starts and
            // then fails part of the way.
            if (smallDisk) QVERIFY(disk->fill(4096));
            else limit.emplace(4096);
            Button(w, "PrintPicBtn")->click();
        }
        QCOMPARE(f.messages.calls.size(), 1);
        QVERIFY2(f.messages.calls[0].text.startsWith(message), qPrintable(f.messages.calls[0].text));
        QVERIFY(f.messages.calls[0].text.contains(f.pdf));
        QCOMPARE(f.messages.calls[0].icon, MsgIcon::Critical);
        QCOMPARE(QFile::exists(f.pdf), older);
        if (older) QCOMPARE(f.data.read(QStringLiteral("out.pdf")), old);
        // Hidden files are listed too, so a temporary file left under a dotted name is found. The
        // filler is the test's own and is taken out before the comparison.
        QStringList left = QDir(f.data.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, older ? QStringList{QStringLiteral("out.pdf")} : QStringList());
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("PrintLbl"))->isHidden());
        QVERIFY(!w.IsPrinting());

        // With room again, the same print gives the whole file.
        if (smallDisk) QFile::remove(f.data.file(QStringLiteral("filler")));
        f.dialog.answerAll();
        Button(w, "PrintPicBtn")->click();
        // Still one message, the one from the first print: the second added none. Its four pages
        // also replace the older file where there was one.
        QCOMPARE(f.messages.calls.size(), 1);
        QCOMPARE(TestSupport::PdfPageCount(f.pdf), 4);
    }

    // While pages print, window events run between a page's header and its
    // rows: the page buttons, a second Print and the close are refused,
    // and the pages come out whole.
    void refusedWhilePrinting() {
        Fixture f;
        FrmPrntPrev w(ChannelList(200, QStringLiteral("Bank One")), f.dialog);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.dialog.answerAll();
        QStringList seen;
        int attempts = 0;
        // With an interval of 0 the timer fires whenever events are processed, so it gets its turn
        // inside the running print.
        QTimer poke;
        connect(&poke, &QTimer::timeout, &w, [&] {
            // Ticks that come before the pages start or after they end are ignored; clicks made
            // then would be accepted and upset the counts below.
            if (!w.IsPrinting()) return;
            ++attempts;
            seen << w.findChild<QLabel*>(QStringLiteral("PrintLbl"))->text();
            QVERIFY(!Button(w, "PrintPicBtn")->isEnabled());
            QVERIFY(!Button(w, "PageDir_Btn_1")->isEnabled());
            Button(w, "PageDir_Btn_1")->click();
            Button(w, "PrintPicBtn")->click();
            // The window's close box and the Escape key are separate ways out of a dialog, so both
            // are tried.
            w.close();
            w.reject();
        });
        poke.start(0);
        Button(w, "PrintPicBtn")->click();
        poke.stop();
        // Shows that events really ran during the print, without which the refusals would prove
        // nothing. It must also come before seen.first(), which needs a list that is not empty.
        QVERIFY(attempts > 0);
        QVERIFY(seen.first().startsWith(QStringLiteral("Printing Page: ")));
        QVERIFY(w.isVisible());
        QCOMPARE(w.CurPage(), 1);
        // A second Print that got through would have asked the dialog again.
        QCOMPARE(f.dialog.calls.size(), 1);
        QCOMPARE(TestSupport::PdfPageCount(f.pdf), 4);
        for (int p = 1; p <= 4; ++p)
            VerifyPageText(TestSupport::PdfPageText(f.pdf, p), QStringLiteral("Bank One"), p, 4, 200);
        // Once printing has ended the close works.
        w.close();
        QVERIFY(!w.isVisible());
    }

    // Opened at the saved position; the close stores it and marks the
    // program-wide settings changed, even when nothing else changed.
    void closeStoresPosition() {
        Fixture f;
        // Set after the fixture, which resets the program-wide state, and before the window that
        // reads it. Top comes first: 1500 / 15 = 100 down and 3000 / 15 = 200 across.
        PPWindowPos = {1500, 3000};
        FrmPrntPrev w(ChannelList(20), f.dialog);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.pos(), QPoint(200, 100));
        w.move(300, 150);
        // Moving the window alone marks nothing; the mark comes with the close.
        QVERIFY(!ProfData[0].Changed);
        w.close();
        // Back to twips: 150 * 15 = 2250 and 300 * 15 = 4500.
        QCOMPARE(PPWindowPos.Top, 2250);
        QCOMPARE(PPWindowPos.Left, 4500);
        QVERIFY(ProfData[0].Changed);
        QVERIFY(!w.PrintLV());
        QVERIFY(f.messages.calls.isEmpty());
    }

    void maxRowsZeroIsReported() {
        Fixture f;
        // The last argument is the number of rows on a page; with 0 the page count cannot be
        // worked out.
        FrmPrntPrev w(ChannelList(20, QStringLiteral("Bank One"), 0), f.dialog);
        w.show();
        const auto errors = f.messages.errorDialogs();
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].text.startsWith(QStringLiteral("An Error Occured In FrmPrntPrev -> Load @ Line:")));
        QVERIFY(errors[0].text.contains(QStringLiteral("Division by zero")));
        // The window stays open after the error, and its buttons must neither open the dialog nor
        // raise an error of their own. The close still stores its mark.
        Button(w, "PrintPicBtn")->click();
        Button(w, "PageDir_Btn_1")->click();
        QVERIFY(f.dialog.calls.isEmpty());
        w.close();
        QVERIFY(ProfData[0].Changed);
    }

    // The system dialog, set up but never run: pages 1 to the count, the
    // shown page preset, no selection, "All" chosen; its answers.
    void systemDialog() {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        QtPrinterDialog::Prepare(dialog, 1, 4, 3, 3);
        QCOMPARE(QList<int>({dialog.minPage(), dialog.maxPage(), dialog.fromPage(), dialog.toPage()}),
                 QList<int>({1, 4, 3, 3}));
        QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintSelection));
        QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        // The preset range does not switch the choice to pages: accepting the dialog unchanged
        // prints the whole list.
        QCOMPARE(dialog.printRange(), QAbstractPrintDialog::AllPages);
        QCOMPARE(QtPrinterDialog::Answer(printer, false).answer, PrinterChoice::Answer::Cancel);
        PrinterChoice all = QtPrinterDialog::Answer(printer, true);
        QCOMPARE(all.answer, PrinterChoice::Answer::Print);
        QCOMPARE(all.range, PrinterChoice::Range::All);
        // The choice points to the caller's printer and holds no copy, so the printer must outlive
        // it.
        QCOMPARE(all.printer, &printer);
        // Answer reads the range from the printer, not from the dialog, so the test sets it there.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        const PrinterChoice pages = QtPrinterDialog::Answer(printer, true);
        QCOMPARE(pages.range, PrinterChoice::Range::Pages);
        QCOMPARE(QList<int>({pages.FromPage, pages.ToPage}), QList<int>({2, 3}));
    }
};

// Makes the main function, which prepares the environment before QApplication is created. The moc
// include has to follow because the Q_OBJECT class is defined in a .cpp file.
BW_TEST_MAIN_GUI(TestPrintPreview)
#include "tst_printpreview.moc"
