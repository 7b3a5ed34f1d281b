/*
 * Shows a small tree list and checks the cell rectangles that ModMain::LV_GetSubItemRect computes
 * against the geometry Qt reports for the same rows and columns. The list has to be on screen
 * first, so that its layout is final.
 */
#include "tests/support/GuiTestMain.h"
#include "widgets/ListUtils.h"

#include <QHeaderView>
#include <QTreeWidget>

class TestListUtils : public QObject {
    Q_OBJECT

private slots:
    void cellRectangles() {
        QTreeWidget list;
        list.setColumnCount(3);
        list.setRootIsDecorated(false);
        for (int i = 0; i < 5; ++i) list.addTopLevelItem(new QTreeWidgetItem({QString::number(i), "a", "b"}));
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QRect whole, label;
        QVERIFY(ModMain::LV_GetSubItemRect(&list, 2, 1, 0, whole));
        QVERIFY(ModMain::LV_GetSubItemRect(&list, 2, 1, 2, label));
        // Cutting the row's rectangle with the cell's must give the cell back, so the cell lies
        // entirely inside its row.
        QCOMPARE(whole, list.visualItemRect(list.topLevelItem(2)).intersected(whole));
        QCOMPARE(whole.left(), list.header()->sectionViewportPosition(1));
        QVERIFY(whole.contains(label));
        QRect none;
        // A row or column that does not exist and a null list all return false.
        QVERIFY(!ModMain::LV_GetSubItemRect(&list, 9, 1, 0, none));
        QVERIFY(!ModMain::LV_GetSubItemRect(&list, 1, 7, 0, none));
        QVERIFY(!ModMain::LV_GetSubItemRect(nullptr, 1, 1, 0, none));
    }
};

BW_TEST_MAIN_GUI(TestListUtils)
#include "tst_listutils.moc"
