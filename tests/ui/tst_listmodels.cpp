// The table models over the records: model rules (QAbstractItemModelTester),
// live reading, edits through the change marks, on a working copy as on
// ProfData.

#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "ui/ChannelTableModel.h"
#include "ui/SearchTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

// The models are used without a window. Each gets a pointer to a local ProfRec, which is declared
// before the model so that it is destroyed after it.
class TestListModels : public QObject {
    Q_OBJECT

private slots:
    void channelModelFollowsTheModelRules() {
        ProfRec copy;
        ChannelTableModel model;
        // The tester checks the model now and whenever it signals a change; in this mode a broken
        // model rule fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        model.ShowBanks(&copy, 3, 1);
        QCOMPARE(model.rowCount(), 20);
        // The arguments are the first bank and the number of banks. Channel numbers run through
        // the whole profile: bank 3 starts at 2 * 20 + 1 = 41.
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("041"));
        model.ShowBanks(&copy, 1, NumBanks);
        QCOMPARE(model.rowCount(), 200);
        QCOMPARE(model.index(199, 0).data().toString(), QStringLiteral("200"));
        // Rows count from 0, banks and slots from 1: row 199 is 9 * 20 + 19, so bank 10, slot 20.
        QCOMPARE(model.BankOfRow(199), 10);
        QCOMPARE(model.SlotOfRow(199), 20);
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("146.52")));
        model.setEditable(true);
        // Making the model editable leaves the number column read-only.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 5)) & Qt::ItemIsEditable);
    }

    // An edit changes the records the model shows (here a working copy,
    // not ProfData), marks that bank and profile and tells the views.
    void channelEditsMarkTheRecordsShown() {
        ResetGlobals();
        ProfRec copy;
        // Locked out beforehand, so that the frequency set below has to unlock it and turn the
        // delay on.
        copy.Banks[4].Chnls[2].LockOut = true;
        ChannelTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEditable(true);
        model.ShowBanks(&copy, 4, 1);
        // Attached after ShowBanks, so that signals from filling the model are not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(1, ChannelTableModel::ColFreq), QStringLiteral("146.52")));
        QCOMPARE(copy.Banks[4].Chnls[2].Freq, 146.52e6);
        QVERIFY(!copy.Banks[4].Chnls[2].LockOut);
        QVERIFY(copy.Banks[4].Chnls[2].Delay);
        QVERIFY(copy.Banks[4].Changed);
        QVERIFY(copy.Changed);
        QVERIFY(!copy.Banks[3].Changed);
        QVERIFY(!ProfData[0].Changed);
        // One signal for the one edit, although it changes three fields. It spans the whole row,
        // because the flag cells have to be redrawn too.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model.index(1, 0));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(1, ChannelTableModel::ColumnCount - 1));
        QCOMPARE(model.index(1, ChannelTableModel::ColLockOut).data().toString(), QStringLiteral("False"));
        // The model cleans the text itself, without an editor: the comma becomes "-" and the line
        // feed a blank.
        QVERIFY(model.setData(model.index(1, ChannelTableModel::ColDesc), QStringLiteral("a,b\nc")));
        QCOMPARE(copy.Banks[4].Chnls[2].Desc, QStringLiteral("a-b c"));
    }

    void searchModel() {
        ProfRec copy;
        // Entry 10 is row 9, since entries count from 1.
        copy.Srchs[10].LowFreq = 150e6;
        SearchTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.ShowProfile(&copy);
        model.setEditable(true);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.index(9, 0).data().toString(), QStringLiteral("10"));
        QCOMPARE(model.index(9, 1).data().toString(), QStringLiteral("150.000000"));
        // 12 lies below the range and is stored as 0; setData still reports success and marks the
        // profile.
        QVERIFY(model.setData(model.index(9, SearchTableModel::ColHigh), QStringLiteral("12")));
        QCOMPARE(copy.Srchs[10].HighFreq, 0.0);
        QVERIFY(copy.Changed);
        for (const BankRec& b : copy.Banks) QVERIFY(!b.Changed);
        QStringList headers;
        for (int c = 0; c < model.columnCount(); ++c) headers << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"#", "Lower Frequency", "Upper Frequency", "Description"}));
    }
};

BW_TEST_MAIN_GUI(TestListModels)
#include "tst_listmodels.moc"
