// The list to print taken from a report list: a tree view over a plain
// model shaped like the main window's channel list.

#include "printing/ui/ViewSnapshot.h"

#include "tests/support/GuiTestMain.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Column widths in twips, indexed like ChannelHeaders and the alignment arrays. Sections are sized
// in pixels at 15 twips each by integer division: 450 gives 30, 1185 gives 79, 4215 gives 281, and
// 800 gives 53 with 5 twips lost.
constexpr int ChannelWidths[] = {450, 1185, 4215, 800, 800, 800};  // twips
const char* const ChannelHeaders[] = {"CH", "Frequency", "Description", "Delay", "Priority", "L/Out"};

// 20 channel rows; alignments on the header, on the cells, or as plain numbers.
struct ChannelView {
    // Declared before the view, so the view is destroyed first and never outlives the model it
    // shows.
    QStandardItemModel model{20, 6};
    QTreeView view;

    // `alignOn` picks the one place where alignments are stored: "header", "cells" or "numbers".
    // Another string leaves them unset but still builds the same 20 rows.
    explicit ChannelView(const QString& alignOn) {
        const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft,
                                        Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter};
        for (int c = 0; c < 6; ++c) {
            auto* h = new QStandardItem(QLatin1String(ChannelHeaders[c]));
            // The vertical flag is combined in on purpose, so the snapshot has to pick the
            // horizontal part out of the flags instead of comparing the whole value.
            if (alignOn == u"header") h->setData(QVariant::fromValue(aligns[c] | Qt::AlignVCenter), Qt::TextAlignmentRole);
            model.setHorizontalHeaderItem(c, h);
        }
        for (int r = 0; r < 20; ++r) {
            // Row 0 becomes "001", "150.000000", "Desc 1" and row 19 becomes "020", "169.000000",
            // "Desc 20"; the tests below compare against these texts.
            const QStringList texts{QStringLiteral("%1").arg(r + 1, 3, 10, QLatin1Char('0')),
                                    QString::number(150.0 + r, 'f', 6), QStringLiteral("Desc %1").arg(r + 1),
                                    QStringLiteral("False"), QStringLiteral("True"), QStringLiteral("False")};
            for (int c = 0; c < 6; ++c) {
                auto* item = new QStandardItem(texts[c]);
                if (alignOn == u"cells") item->setTextAlignment(aligns[c]);
                // Stored as a plain int in the variant, not as Qt::Alignment, so reading the role
                // must cope with both types.
                if (alignOn == u"numbers") item->setData(int(aligns[c]), Qt::TextAlignmentRole);
                model.setItem(r, c, item);
            }
        }
        // The header has no sections until a model is set, so this has to come before the
        // resizeSection calls.
        view.setModel(&model);
        view.setRootIsDecorated(false);
        // A stretched last section would fill the viewport, and L/Out would lose its 53 pixels.
        view.header()->setStretchLastSection(false);  // as the main window's lists
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9.75);
        view.setFont(font);
        for (int c = 0; c < 6; ++c) view.header()->resizeSection(c, ChannelWidths[c] / 15);
    }
};

}  // namespace

class TestViewSnapshot : public QObject {
    Q_OBJECT

private slots:
    // Feeds channelList one run per row. The three runs share one set of expected values, so where
    // an alignment is stored must not change the result.
    void channelList_data() {
        QTest::addColumn<QString>("alignOn");
        QTest::newRow("alignment on the header") << "header";
        QTest::newRow("alignment on the cells") << "cells";
        QTest::newRow("alignment as numbers") << "numbers";
    }
    void channelList() {
        QFETCH(QString, alignOn);
        ChannelView v(alignOn);
        // The limit of 50 is above the 20 model rows, so the row count checked below is that of
        // the whole model.
        const ListSnapshot s = SnapshotOf(v.view, QStringLiteral("Bank One"), 50);
        QCOMPARE(s.description, QStringLiteral("Bank One"));
        QCOMPARE(s.MaxRows, 50);
        QCOMPARE(s.FontName, QStringLiteral("Arial"));
        QCOMPARE(s.FontSize, 9.75);
        QCOMPARE(s.ForeColor, v.view.palette().color(QPalette::Text));
        using A = PrintColumn::Align;
        const A aligns[] = {A::Left, A::Right, A::Left, A::Center, A::Center, A::Center};
        QCOMPARE(s.Columns.size(), std::size_t(6));
        // Widths come back in twips from whole pixels, so 800 is expected as 53 * 15 = 795 while
        // 4215 stays 4215.
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(s.Columns[std::size_t(c)].Text, QLatin1String(ChannelHeaders[c]));
            // Whole pixels: 800 twips show as 53 pixels.
            QCOMPARE(s.Columns[std::size_t(c)].Width, ChannelWidths[c] / 15 * 15);
            QCOMPARE(s.Columns[std::size_t(c)].Alignment, aligns[c]);
        }
        QCOMPARE(s.Rows.size(), std::size_t(20));
        QCOMPARE(s.Rows[19].size(), std::size_t(6));
        QCOMPARE(s.Rows[0][0].Text, QStringLiteral("001"));
        QCOMPARE(s.Rows[19][1].Text, QStringLiteral("169.000000"));
        QCOMPARE(s.Rows[4][2].Text, QStringLiteral("Desc 5"));
        QCOMPARE(s.Rows[4][4].Text, QStringLiteral("True"));
        // This cell has no font or foreground of its own: it must not be bold, and an invalid
        // colour stands for "none set".
        QVERIFY(!s.Rows[4][2].Bold);
        QVERIFY(!s.Rows[4][2].ForeColor.isValid());
    }

    // Columns in their on-screen order, hidden ones left out; a cell's own
    // bold, colour and icon.
    void orderAndCellLooks() {
        ChannelView v(QStringLiteral("cells"));
        // moveSection takes on-screen positions. The model's columns now show in the order 2, 0,
        // 1, 3, 4, 5, while the model itself is unchanged.
        v.view.header()->moveSection(2, 0);  // Description first
        // Hiding goes by model column, so 4 still means Priority after the move.
        v.view.setColumnHidden(4, true);     // no Priority
        QFont bold = v.view.font();
        bold.setBold(true);
        // Items are also addressed by model column: 2, 1 and 0 here turn up as snapshot columns 0,
        // 2 and 1.
        v.model.item(3, 2)->setFont(bold);
        v.model.item(3, 1)->setForeground(Qt::red);
        QPixmap icon(16, 16);
        icon.fill(Qt::green);
        v.model.item(3, 0)->setIcon(QIcon(icon));
        const ListSnapshot s = SnapshotOf(v.view, QStringLiteral("All Channels For Main"), 50);
        QStringList headers;
        for (const PrintColumn& c : s.Columns) headers << c.Text;
        QCOMPARE(headers, QStringList({"Description", "CH", "Frequency", "Delay", "L/Out"}));
        QCOMPARE(s.Columns[0].Width, 4215 / 15 * 15);
        const PrintRow& row = s.Rows[3];
        QCOMPARE(row.size(), std::size_t(5));
        QCOMPARE(row[0].Text, QStringLiteral("Desc 4"));
        QVERIFY(row[0].Bold);
        QCOMPARE(row[2].ForeColor, QColor(Qt::red));
        QVERIFY(!row[1].Icon.isNull());
        QVERIFY(row[2].Icon.isNull());
        // With Priority left in, index 4 would hold its "True"; "False" shows that L/Out moved up.
        QCOMPARE(row[4].Text, QStringLiteral("False"));
    }

    // A view without a model still gives its description and font, with empty columns and rows.
    void noModel() {
        QTreeView view;
        QFont font(QStringLiteral("Arial"));
        // A font set in pixels has no point size (pointSizeF() is -1), so the size must be
        // converted: 13 * 72 / 96 = 9.75 at 96 dpi.
        font.setPixelSize(13);
        view.setFont(font);
        const ListSnapshot s = SnapshotOf(view, QStringLiteral("Search"), 50);
        QCOMPARE(s.FontSize, 9.75);
        QVERIFY(s.Columns.empty());
        QVERIFY(s.Rows.empty());
        QCOMPARE(s.description, QStringLiteral("Search"));
    }
};

BW_TEST_MAIN_GUI(TestViewSnapshot)
#include "tst_viewsnapshot.moc"
