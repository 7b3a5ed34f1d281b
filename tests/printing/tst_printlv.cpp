// The page renderer: which rows a page draws, the ruled table on the
// picture, cells cut and aligned on the printer, bold and colour per cell,
// line settings and failures.

#include "printing/ListPage.h"
#include "printing/PrintLV.h"

#include "tests/support/GuiTestMain.h"
#include "tests/support/printing/PdfTools.h"
#include "tests/support/printing/SampleLists.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <memory>

using TestSupport::ChannelList;

namespace {

// Table geometry on the picture with the preview's settings (pixels): the
// border at 360, 400 twips, the table 4 pixels inside it, the channel
// list's columns, rows of 250 twips.
constexpr int BorderLeft = 24;
// The border's top of 400 twips is 26.67 pixels at 15 twips a pixel, so it rounds to 27. The pixel
// probes in this file rest on such rounded values.
constexpr int BorderTop = 27;
constexpr int X0 = 28;
constexpr int Y0 = 31;
// Each edge is the one before plus a column's width: 28 plus 450 twips (30 pixels) is 58, and 1185
// twips (79 pixels) more is 137. A change to the channel list's column widths has to be carried
// over here.
constexpr int Rights[] = {58, 137, 418, 471, 524, 577};
// The line above row k, with the header as row 0 when it is drawn. The running total is rounded
// rather than a single row height, so errors don't add up: k = 1, 2, 3 give 48, 64 and 81, and the
// spacing varies between 16 and 17 pixels.
int RowTop(int k) { return Y0 + qRound(k * 250.0 / 15.0); }

// The test is on brightness, not on black. Pure red has a qGray of 87 and pure blue one of 39, so
// coloured lines and text count as dark too, and a check for black alone must rule them out
// itself.
bool IsDark(QRgb c) { return qGray(c) < 100; }
// The tight limits on green and blue leave out the pale edge pixels of smoothed red text, where
// red is mixed with the white paper. A caller should look for one such pixel, not count them.
bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

// Dark pixels in a rectangle.
int Ink(const QImage& img, const QRect& r) {
    // QRect's right() and bottom() are the last pixels inside the rectangle, hence the <= in both
    // loops.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += IsDark(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// A list, the renderer set up for it as in the preview, and the picture it draws on. Tests change
// the renderer's public settings between construction and draw(), then probe the picture's pixels.
struct Page {
    ListSnapshot list;
    cPrintLV lv;
    QImage img = ListPage::NewPicture();

    explicit Page(ListSnapshot l, int perPage = 50) : list(std::move(l)) {
        // The renderer is given the address of this object's own list, which the initialiser has
        // already filled. The list is also declared before the renderer and so outlives it.
        lv.ListViewName(&list);
        ListPage::SetUpRenderer(lv);
        // The row count comes from the same list the renderer reads, so the page's row range and
        // the rows present agree. A perPage of 0 would end in the division by zero that
        // failuresAreReported() expects.
        lv.Set_Pages(std::int32_t(list.Rows.size()), std::int16_t(perPage));
    }
    // Draws one page as a caller of the renderer would: choose the page, which sets the row range,
    // then the header, then the body. With head false the body starts at the table's top and has
    // to draw the top line itself.
    void draw(int page, bool head = true) {
        // Wiping the picture first lets a test draw again without the previous page's ink showing
        // through.
        img.fill(Qt::white);
        QPainter p(&img);
        lv.Set_Page(std::int16_t(page));
        if (head) lv.PrintHead(p);
        lv.PrintBody(p);
    }
};

// A PDF printer at 1200 dpi whose origin is the paper's corner.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // Without full-page mode the origin would move to the printable area's corner, and the
    // positions measured in the PDF would be off by the margins.
    printer->setFullPage(true);
    return printer;
}

}  // namespace

// Most of these tests draw into an in-memory picture and read single pixels at places worked out
// from the table geometry above. The printer's output is checked through a PDF file, by the
// positions of its words.
class TestPrintLV : public QObject {
    Q_OBJECT

private slots:
    void pagesSelectRows_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("last");
        QTest::newRow("200 rows, page 1") << 200 << 1 << 1 << 50 << false;
        QTest::newRow("200 rows, page 2") << 200 << 2 << 51 << 100 << false;
        QTest::newRow("200 rows, page 3") << 200 << 3 << 101 << 150 << false;
        QTest::newRow("200 rows, page 4") << 200 << 4 << 151 << 200 << true;
        // A page past the end gives an empty range, from 201 to 200, and isn't reported as the one
        // with the last row. Only the header is then drawn.
        QTest::newRow("200 rows, page 5 has none") << 200 << 5 << 201 << 200 << false;
        QTest::newRow("45 rows, page 1") << 45 << 1 << 1 << 45 << true;
    }
    void pagesSelectRows() {
        QFETCH(int, rows);
        QFETCH(int, page);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, last);
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        Page pg(ChannelList(rows));
        // A renderer that has its page count but no page yet has no row range. The values below
        // therefore come from draw().
        QCOMPARE(pg.lv.RowFrom, 0);
        pg.draw(page);
        QCOMPARE(pg.lv.RowFrom, from);
        QCOMPARE(pg.lv.RowTo, to);
        QCOMPARE(pg.lv.LastRowPrinted, last);
        // The rows' lines stop under the page's last row.
        const int drawn = std::max(0, to - from + 1);
        QVERIFY(IsDark(pg.img.pixel(Rights[0] - 1, RowTop(drawn + 1))));
        // Eight pixels further down is past the border, which is 4 pixels below the table, and
        // short of the place where another row's line would be, 16 or 17 pixels below.
        QVERIFY(!IsDark(pg.img.pixel(Rights[0] - 1, RowTop(drawn + 1) + 8)));
        QVERIFY(messages.calls.isEmpty());
    }

    // Lines above and under the header and under every row, at the table's
    // left edge and every column's right edge, and the border 4 pixels out.
    void ruledTable_data() {
        QTest::addColumn<bool>("head");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("border");
        QTest::newRow("header, all lines") << true << true << true << true;
        QTest::newRow("no header: the body draws the top line") << false << true << true << true;
        QTest::newRow("no row lines") << true << false << true << true;
        QTest::newRow("no column lines") << true << true << false << true;
        QTest::newRow("no border") << true << true << true << false;
    }
    void ruledTable() {
        QFETCH(bool, head);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        QFETCH(bool, border);
        Page pg(ChannelList(3));
        pg.lv.DrawHorizontalLines = horizontal;
        pg.lv.DrawVerticalLines = vertical;
        pg.lv.DrawBorder = border;
        pg.draw(1, head);
        const int shift = border ? 0 : -4;  // without a border the table starts at the border's place
        // The count includes the header, so a table of n rows has n + 1 horizontal lines, numbered
        // from 0.
        const int rows = head ? 4 : 3;
        const auto at = [&](int x, int y) { return IsDark(pg.img.pixel(x + shift, y + shift)); };
        for (int k = 0; k <= rows; ++k) {
            // Comparing with the flag checks both directions: the line is there when switched on
            // and absent when switched off. The probe's column is just inside the right edge,
            // clear of the column line.
            QCOMPARE(at(Rights[1] - 1, RowTop(k)), horizontal);
            QVERIFY(!at(Rights[1] - 1, RowTop(k) + 8));
        }
        // Halfway between two row lines, at 56, a dark pixel on a column's edge can only come from
        // a vertical line, not from a horizontal one.
        const int midRow = (RowTop(1) + RowTop(2)) / 2;
        QCOMPARE(at(X0, midRow), vertical);
        for (int x : Rights) {
            QCOMPARE(at(x, midRow), vertical);
            QVERIFY(!at(x - 2, midRow));
        }
        const int borderBottom = RowTop(rows) + 4;
        const int borderRight = Rights[5] + 4;
        // Without a border its left and top edges are the table's own lines.
        if (border) QVERIFY(IsDark(pg.img.pixel(BorderLeft, midRow)) && IsDark(pg.img.pixel(200, BorderTop)));
        // Without a border the table ends 4 pixels left of Rights[5], at 573, so the pixel at 581
        // has to be white. With one it is the border's right side.
        QCOMPARE(IsDark(pg.img.pixel(borderRight, midRow)), border);
        QCOMPARE(IsDark(pg.img.pixel(200, borderBottom)), border);
        QVERIFY(!IsDark(pg.img.pixel(200, (border ? borderBottom : RowTop(rows) - 4) + 3)));
        // Outputs: the edges of what was drawn, in twips.
        QCOMPARE(pg.lv.CurrentX, (border ? borderRight : Rights[5] - 4) * 15);
        QCOMPARE(pg.lv.CurrentY, (border ? borderBottom : RowTop(rows) - 4) * 15);
    }

    // An empty list: the header row inside its border, nothing else.
    void emptyPage() {
        Page pg(ChannelList(0));
        pg.draw(1);
        // Page 1 of an empty list ends at row 0, before its first row, so the body has nothing to
        // go through.
        QCOMPARE(pg.lv.RowTo, 0);
        QVERIFY(!pg.lv.LastRowPrinted);
        QVERIFY(IsDark(pg.img.pixel(200, RowTop(1) + 4)));   // border under the header
        QVERIFY(!IsDark(pg.img.pixel(200, RowTop(1) + 12)));
    }

    // On the printer: columns scale to the printer's pixels (the table keeps
    // its size), rows are 250 twips, a long text ends in an ellipsis inside
    // its cell, right and centred columns keep their alignment.
    void cellsOnThePrinter() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cells.pdf"));
        ListSnapshot list = ChannelList(3);
        // The ZZZ at the very end is a marker: it can reach the PDF only if the text isn't cut.
        list.Rows[0][2].Text = QStringLiteral("A description far too long for its column, ") +
                               QStringLiteral("running on and on past the flags into the margin ZZZ");
        cPrintLV lv;
        lv.ListViewName(&list);
        ListPage::SetUpRenderer(lv);
        lv.Set_Pages(3, 50);
        lv.Set_Page(1);
        {
            // The inner block matters. The painter is destroyed before the printer it draws on,
            // and both are gone when the block ends, so the PDF is complete before its words are
            // read.
            auto printer = PdfPrinter(pdf);
            QPainter p(printer.get());
            lv.PrintHead(p);
            lv.PrintBody(p);
        }
        // 1200 dpi: ratio 12.5, cell margin 38 pixels; 0.06 points a pixel.
        constexpr double pt = 72.0 / 1200.0;
        // Pixel edges become points at 0.06 a pixel: (1712 - 38) * 0.06 = 100.44. The cell margin
        // of 38 is taken off at a right edge and added at a left one.
        const double freqRight = (1712 - 38) * pt;
        const double descLeft = (1712 + 38) * pt;
        const double descRight = (5224 - 38) * pt;
        const double delayCentre = (5224 + 5891) / 2.0 * pt;
        const QList<TestSupport::PdfWord> words = TestSupport::PdfPageWords(pdf, 1);
        QVERIFY(!words.isEmpty());
        QMap<QString, QRectF> box;
        // A repeated word keeps the box inserted last, so a look-up is meaningful only for a word
        // that occurs once or whose copies share the measured edge. A word that isn't found gives
        // an empty box at 0, which fails the comparisons below.
        for (const auto& w : words) box.insert(w.text, w.box);
        QVERIFY(!box.contains(QStringLiteral("ZZZ")));
        const auto cut = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text.endsWith(u'…'); });
        QVERIFY(cut != words.end());
        QVERIFY2(cut->box.right() <= descRight + 0.5, qPrintable(QString::number(cut->box.right())));
        // The lower limit catches a text cut far too early: at most 12 points of the cell may stay
        // unused before its right margin.
        QVERIFY(cut->box.right() > descRight - 12);
        QVERIFY(qAbs(box.value(QStringLiteral("150.025000")).right() - freqRight) < 0.6);
        QVERIFY(qAbs(box.value(QStringLiteral("Frequency")).right() - freqRight) < 0.6);
        QVERIFY(qAbs(box.value(QStringLiteral("Delay")).center().x() - delayCentre) < 0.6);
        QVERIFY(qAbs(box.value(QStringLiteral("Channel")).left() - descLeft) < 0.6);
        // Rows 250 twips (12.5 points) apart.
        const double row2 = box.value(QStringLiteral("150.050000")).top();
        const double row3 = box.value(QStringLiteral("150.075000")).top();
        QVERIFY(qAbs(row3 - row2 - 12.5) < 0.1);
        QVERIFY(qAbs(row2 - box.value(QStringLiteral("150.025000")).top() - 12.5) < 0.1);
        // The same table on the picture ends where the printed one does.
        Page pg(ChannelList(3));
        pg.draw(1);
        // Both renderers report twips whatever they draw on, so the results can be compared
        // directly. The tolerance of 15 twips is one screen pixel of rounding.
        QVERIFY(qAbs(pg.lv.CurrentX - lv.CurrentX) <= 15);
        QVERIFY(qAbs(pg.lv.CurrentY - lv.CurrentY) <= 15);
    }

    // A bold description and a red frequency: only their own cells change.
    void boldAndColourStayInTheirCell() {
        ListSnapshot list = ChannelList(2);
        // The second row is copied before the first is formatted. Both then hold the same texts,
        // and a difference in ink between them can only come from the bold or the colour.
        list.Rows[1] = list.Rows[0];
        list.Rows[0][2].Bold = true;
        list.Rows[0][1].ForeColor = Qt::red;
        Page pg(std::move(list));
        pg.draw(1);
        // The inside of a cell without its ruled lines, with k = 0 for the header and 1 for the
        // first row. Row 1 covers the pixels 49 to 63 and row 2 the pixels 65 to 80, so equal ink
        // needs the extra pixel row to be blank.
        const auto cell = [](int column, int k) {
            return QRect(QPoint(column == 0 ? X0 + 1 : Rights[column - 1] + 1, RowTop(k) + 1),
                         QPoint(Rights[column] - 1, RowTop(k + 1) - 1));
        };
        const auto redIn = [&](const QRect& r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (IsRed(pg.img.pixel(x, y))) return true;
            return false;
        };
        QVERIFY(redIn(cell(1, 1)));
        QVERIFY(!redIn(cell(1, 2)));
        for (int c : {0, 2, 3}) QVERIFY(!redIn(cell(c, 1)));
        // Bold has to add more than a tenth to the ink, so a stray pixel of difference isn't
        // enough to pass.
        QVERIFY(Ink(pg.img, cell(2, 1)) > Ink(pg.img, cell(2, 2)) * 11 / 10);
        // Column 1 is left out because smoothed red pixels have other grey values than black ones,
        // and their ink counts needn't match.
        for (int c : {0, 3, 4, 5}) QCOMPARE(Ink(pg.img, cell(c, 1)), Ink(pg.img, cell(c, 2)));
        // The header row is never bold.
        Page plain(ChannelList(1));
        plain.draw(1);
        QCOMPARE(Ink(pg.img, cell(2, 0)), Ink(plain.img, cell(2, 0)));
    }

    void setLine_data() {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<int>("id");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("vert");
        QTest::addColumn<int>("horz");
        QTest::addColumn<int>("border");
        QTest::newRow("picture, column lines 1") << false << 1 << 1.0f << 1 << 1 << 1;
        QTest::newRow("picture, row lines 0.4 is 1 pixel") << false << 2 << 0.4f << 1 << 1 << 1;
        QTest::newRow("picture, border 3.7 is 3") << false << 3 << 3.7f << 1 << 1 << 3;
        QTest::newRow("picture, border -2.5 is 3") << false << 3 << -2.5f << 1 << 1 << 3;
        QTest::newRow("picture, id 4 changes nothing") << false << 4 << 5.0f << 1 << 1 << 1;
        // A printer width is given in screen pixels and scaled by 1200 / 96 = 12.5, so 2 becomes
        // 25 and the border's 0.4 below becomes 5. A row line of width 1 is the exception and
        // stays 1 device pixel.
        QTest::newRow("printer, column lines 2 screen pixels") << true << 1 << 2.0f << 25 << 1 << 1;
        QTest::newRow("printer, row lines 1 stays 1") << true << 2 << 1.0f << 1 << 1 << 1;
        QTest::newRow("printer, border 0.4") << true << 3 << 0.4f << 1 << 1 << 5;
    }
    void setLine() {
        QFETCH(bool, printer);
        QFETCH(int, id);
        QFETCH(float, width);
        QFETCH(int, vert);
        QFETCH(int, horz);
        QFETCH(int, border);
        QTemporaryDir dir;
        auto pdf = PdfPrinter(dir.filePath(QStringLiteral("unused.pdf")));
        const QImage img = ListPage::NewPicture();
        cPrintLV lv;
        // The cast gives both branches a common type, since a printer and an image share only
        // their base class. SetLine reads the device to choose between screen and printer widths.
        lv.SetLine(printer ? static_cast<const QPaintDevice&>(*pdf) : img, id, width, 0x0000FF);
        QCOMPARE(lv.VertLine().Width, vert);
        QCOMPARE(lv.HorzLine().Width, horz);
        QCOMPARE(lv.BorderLine().Width, border);
        // For id 4 the pointer is null and matches no line kind, so the loop below then expects
        // the default colour 0 for all three.
        const cPrintLV::LineKind* changed = id == 1 ? &lv.VertLine() : id == 2 ? &lv.HorzLine() : id == 3 ? &lv.BorderLine() : nullptr;
        for (const auto* kind : {&lv.VertLine(), &lv.HorzLine(), &lv.BorderLine()})
            QCOMPARE(kind->Color, kind == changed ? 0x0000FFu : 0u);
    }

    // A 3-pixel red border and blue column lines as drawn.
    void linesAsSet() {
        Page pg(ChannelList(3));
        // The low byte of the colour is red and the high byte blue, so 0x0000FF is red here and
        // 0xFF0000 blue, the reverse of a QRgb.
        pg.lv.SetLine(pg.img, 3, 3, 0x0000FF);
        pg.lv.SetLine(pg.img, 1, 1, 0xFF0000);
        pg.draw(1);
        const int mid = (RowTop(1) + RowTop(2)) / 2;
        // A 3-pixel line is centred on its position: the border at 24 covers 23 to 25, and 26 is
        // paper again.
        for (int x = BorderLeft - 1; x <= BorderLeft + 1; ++x) QVERIFY(IsRed(pg.img.pixel(x, mid)));
        QVERIFY(!IsDark(pg.img.pixel(BorderLeft + 2, mid)));
        QCOMPARE(pg.img.pixel(Rights[2], mid), qRgb(0, 0, 255));
        QVERIFY(IsDark(pg.img.pixel(Rights[2] - 1, RowTop(2))));  // row lines stay black
    }

    // Icons only with HasPicture: the cell's icon, then its text one gap on.
    void icons() {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        ListSnapshot list = ChannelList(1);
        list.Rows[0][2].Icon = QIcon(red);
        Page without(list);
        without.draw(1);
        Page with(list);
        with.lv.HasPicture = true;
        with.draw(1);
        const QRect iconArea(Rights[1] + 3, RowTop(1) + 2, 15, 15);
        QCOMPARE(with.img.pixel(iconArea.center()), qRgb(255, 0, 0));
        QVERIFY(!IsRed(without.img.pixel(iconArea.center())));
        // Text starts 260 twips (17 pixels) further right.
        const auto firstInk = [&](const QImage& img) {
            for (int x = Rights[1] + 1; x < Rights[2]; ++x)
                for (int y = RowTop(1) + 1; y < RowTop(2); ++y)
                    if (IsDark(img.pixel(x, y)) && !IsRed(img.pixel(x, y))) return x;
            return -1;
        };
        QCOMPARE(firstInk(with.img) - firstInk(without.img), 17);
    }

    // The renderer's methods report an error in a dialog and return, so this test can make one
    // failing call after another and check the messages in order at the end.
    void failuresAreReported() {
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        cPrintLV lv;
        lv.Set_Pages(10, 0);
        QCOMPARE(lv.NumOfRowsPerPage, std::int16_t(10));
        lv.Set_Pages(2000, 50);
        lv.Set_Page(39);
        lv.Set_Page(700);  // row 34,951 passes the 16-bit range
        // Page 39 covers 38 * 50 + 1 = 1901 to 1950. The call for page 700 overflowed at 699 * 50
        // + 1 and left that range as it was.
        QCOMPARE(lv.RowFrom, 1901);
        QCOMPARE(lv.RowTo, 1950);
        QImage img = ListPage::NewPicture();
        QPainter p(&img);
        // This renderer was never given a list through ListViewName, so both print calls are
        // expected to report an error rather than draw.
        lv.PrintHead(p);
        lv.PrintBody(p);
        QStringList texts;
        // The text after " @ " holds the place of the error and is dropped, so the comparison
        // doesn't depend on it. The list must match exactly, which also shows that the valid calls
        // in between reported nothing.
        for (const auto& c : messages.errorDialogs()) texts << c.text.section(QStringLiteral(" @ "), 0, 0);
        QCOMPARE(texts, QStringList({QStringLiteral("An Error Occured In cPrintLV -> Set_Pages"),
                                     QStringLiteral("An Error Occured In cPrintLV -> Set_Page"),
                                     QStringLiteral("An Error Occured In cPrintLV -> PrintHead"),
                                     QStringLiteral("An Error Occured In cPrintLV -> PrintBody")}));
        QVERIFY(messages.calls[0].text.contains(QStringLiteral("Error Number: 11  Division by zero")));
        QVERIFY(messages.calls[1].text.contains(QStringLiteral("Error Number: 6  Overflow")));
        QVERIFY(data.read(QStringLiteral("Error.log")).contains("cPrintLV -> Set_Page @ Line:1, Error: 6 -> Overflow"));
    }
};

BW_TEST_MAIN_GUI(TestPrintLV)
#include "tst_printlv.moc"
