// The cheaper drawings of the window support give the pixels of Qt's own.
#include "tests/support/GuiTestMain.h"
#include "widgets/BandedScrollBarStyle.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fusion.h"
#include "widgets/TabStrip.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <qdrawutil.h>

namespace {

// Renders the widget without showing it. Both sides of a comparison are brought to the same
// format, since QImage counts pictures of different formats as unequal; RGB32 also leaves
// transparency out of it.
QImage picture(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What ClassicFrame replaces: the style's sunken shade rectangle.
class ShadeRect : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        qDrawShadeRect(&p, rect(), palette(), true, 1);
    }
};

// Asks for the style actually in use, which can differ between machines. Tests that hold only for
// Fusion skip themselves otherwise.
bool fusion() { return IsFusionStyle(*QApplication::style()); }

}  // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void bandedScrollBarLooksTheSame_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        // With the page step of 20 set below, the slider covers about 20 / (2 + 20), or 91 per
        // cent, of its groove.
        QTest::newRow("tall slider") << int(Qt::Vertical) << 284 << 2 << 0;
        QTest::newRow("tall slider at the end") << int(Qt::Vertical) << 284 << 2 << 2;
        // Here the share is 20 / 1020, about 2 per cent, so the slider is short and has groove on
        // both sides.
        QTest::newRow("short slider in the middle") << int(Qt::Vertical) << 400 << 1000 << 480;
        QTest::newRow("short bar") << int(Qt::Vertical) << 60 << 10 << 3;
        QTest::newRow("horizontal") << int(Qt::Horizontal) << 300 << 100 << 40;
    }

    void bandedScrollBarLooksTheSame() {
        QFETCH(int, orientation);
        QFETCH(int, length);
        QFETCH(int, maximum);
        QFETCH(int, value);
        const auto along = Qt::Orientation(orientation);
        QScrollBar plain(along), banded(along);
        BandedScrollBarStyle::Apply(banded);
        // Both bars get the same range, step, value and size, so the style applied to one of them
        // is the only difference left.
        for (QScrollBar* bar : {&plain, &banded}) {
            bar->setRange(0, maximum);
            bar->setPageStep(20);
            bar->setValue(value);
            bar->resize(orientation == Qt::Vertical ? QSize(16, length) : QSize(length, 16));
        }
        QCOMPARE(picture(banded), picture(plain));
    }

    void etchedFrameIsTheShadeRectangle() {
        ClassicFrame frame;
        ShadeRect shade;
        // The casts give both entries one type, without which the list in braces does not compile.
        for (QWidget* w : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&shade)}) w->resize(230, 170);
        QCOMPARE(picture(frame), picture(shade));
    }

    void tabStripPanelIsTheStyledPanel() {
        if (!fusion()) QSKIP("the panel draws itself only where the style is Fusion");
        QWidget parent;
        parent.resize(400, 300);
        TabStrip::Create(parent, "Strip", 60, 240, 4500, 3000);
        // The panel is found by its object name, the name given to Create with Panel added. A
        // change to that naming shows up here first.
        auto* panel = parent.findChild<QFrame*>(QStringLiteral("StripPanel"));
        QVERIFY(panel);
        QFrame styled;
        styled.setFrameShape(QFrame::StyledPanel);
        // Takes the size from the panel itself, so the test does not depend on how Create turns
        // its numbers into pixels.
        styled.resize(panel->size());
        QCOMPARE(picture(*panel), picture(styled));
    }

    // The report cells skip the style's item drawing where it draws nothing.
    void fusionLeavesAPlainCellAsItIs() {
        if (!fusion()) QSKIP("the cells skip the style only where it is Fusion");
        QTreeView list;
        QStyleOptionViewItem cell;
        cell.initFrom(list.viewport());
        cell.widget = &list;
        cell.rect = QRect(0, 0, 120, 20);
        // Replaces the state that initFrom took from the viewport, so focus or a mouse over the
        // list cannot cause any drawing.
        cell.state = QStyle::State_Enabled | QStyle::State_Active;
        cell.features = QStyleOptionViewItem::HasDisplay;  // its text is drawn apart
        QImage before(120, 20, QImage::Format_ARGB32_Premultiplied);
        // A strong colour over the whole picture makes any pixel the style touches show up in the
        // comparison.
        before.fill(QColor(10, 200, 30));
        // Each call paints on its own copy, so before stays clean for both comparisons.
        auto drawn = [&] {
            QImage image = before;
            QPainter p(&image);
            QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &cell, &p, &list);
            return image;
        };
        QCOMPARE(drawn(), before);
        cell.state |= QStyle::State_Selected;  // the same check sees a drawing
        QVERIFY(drawn() != before);
    }
};

BW_TEST_MAIN_GUI(TestDrawing)
#include "tst_drawing.moc"
