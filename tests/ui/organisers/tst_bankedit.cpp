// The bank organiser through the real program, offscreen: drops on its list
// (from the model, and the list's own drags from the mouse), drags from
// other programs refused unread, the sort, Save
// as a permutation of the bank records, the menu command with the main
// window's redraw, and what the close writes and the next run reads.

#include "OrganiserTesting.h"
#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "ui/ChannelTableModel.h"
#include "ui/organisers/FrmBankEdit.h"
#include "ui/organisers/OrganiserListModel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>

using namespace OrganiserTesting;
using TestSupport::MainWindowRun;

namespace {

// The name of bank s stands at index s - 1. The names differ from one another, so a name in a list
// or record tells which bank it came from, and they are not in alphabetical order, so a sort would
// move them.
const QStringList kNames{"Fire", "Police", "Air", "Marine", "Ham", "Weather", "Rail", "Events", "Business", "Spare"};

// A main profile saved before: every bank has its file, with a first
// channel that names the bank.
void writeSavedProfile(const TestSupport::DataFolder& folder, const QStringList& names = kNames) {
    // The folder must exist before the bank files are written into it below.
    folder.makeBanksDir();
    QByteArray ini = "[Settings]\r\nSrchName=Local\r\n[ScanBanks]\r\n";
    for (int b = 1; b <= NumBanks; ++b) {
        const QString name = names[b - 1];
        // Bank numbers are padded to two digits, so bank 1 gives "Bank01=Fire". The file is found
        // by the bank's name: banks with equal names share one file, and the later one overwrites
        // the earlier.
        ini += QStringLiteral("Bank%1=%2\r\n").arg(b, 2, 10, QLatin1Char('0')).arg(name).toUtf8();
        folder.write(QStringLiteral("Banks/") + name + QStringLiteral(".B83"),
                     QStringLiteral("[BankInfo]\r\nRevision=1\r\n[ChnlInfo]\r\nChannel01=%1.000000,%2 one,False,True,False\r\n")
                         .arg(150 + b)
                         .arg(name)
                         .toUtf8());
    }
    // Bank 1 ends up with channel 1 at 151 MHz named "Fire one", bank 10 with 160 MHz and "Spare
    // one". Tests use these channel names to see that a bank's content moved along with its name.
    folder.write(QStringLiteral("Main.ini"), ini);
}

// Banks are read from index 1 to NumBanks, so entry 0 of the result is bank 1.
QStringList bankNames(const ProfRec& prof) {
    QStringList out;
    for (int b = 1; b <= NumBanks; ++b) out.append(prof.Banks[std::size_t(b)].BankName);
    return out;
}

// Gives bank numbers counted from 1, in rising order, so a test can compare the result with a
// literal list.
QList<int> changedBanks(const ProfRec& prof) {
    QList<int> out;
    for (int b = 1; b <= NumBanks; ++b)
        if (prof.Banks[std::size_t(b)].Changed) out.append(b);
    return out;
}

// Turns an order of old bank numbers into the names expected top to bottom: {3, 1, 2} gives Air,
// Fire, Police. It fits only profiles saved with kNames.
QStringList reordered(const QList<int>& order) {
    QStringList out;
    for (int s : order) out.append(kNames[s - 1]);
    return out;
}

// The organiser opened on the current profile, with its controls looked up by object name. It
// works on the main window it is given, so tests that restart or close that window keep this
// object in an inner block that ends first.
struct Window {
    explicit Window(MainForm& form) : w(ProfData[std::size_t(CurProf)], form, &form) {
        w.show();
        list = w.findChild<QTreeView*>(QStringLiteral("SrcBanks"));
        save = w.findChild<QPushButton*>(QStringLiteral("SaveBtn"));
        sort = w.findChild<QPushButton*>(QStringLiteral("SrcSortByDescBtn"));
    }
    // Column 1 holds the descriptions; column 0 holds the bank numbers.
    QStringList shown() const { return columnTexts(*list, 1); }
    FrmBankEdit w;
    QTreeView* list = nullptr;
    QPushButton* save = nullptr;
    QPushButton* sort = nullptr;
};

}  // namespace

// The tests write the profile to disk first and then start the program, which loads it into the
// global ProfData. References to ProfData[0] are therefore taken after run.start().
class TestBankEdit : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheProfilesBanks() {
        MainWindowRun run;
        writeSavedProfile(run.folder);
        MainForm* form = run.start();
        QVERIFY(form);
        // The form was checked just before because Window dereferences it; a failed QVERIFY leaves
        // the test there.
        Window win(*form);
        QCOMPARE(win.w.windowTitle(), QStringLiteral("Organize Banks"));
        QVERIFY(win.w.IsLoaded());
        QCOMPARE(win.w.findChild<QWidget*>(QStringLiteral("SrcFrame"))->property("title").toString(), QStringLiteral("Banks"));
        QCOMPARE(columnTexts(*win.list, 0), (QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
        QCOMPARE(win.shown(), kNames);
        QCOMPARE(win.list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Bank"));
        QCOMPARE(win.list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Description"));
        // With nothing reordered there is nothing to save, so the button starts disabled.
        QVERIFY(!win.save->isEnabled());
        QCOMPARE(win.sort->text(), QStringLiteral("Sort by Description"));
        win.w.Unload();
        QVERIFY(!win.w.IsLoaded());
    }

    // A drop changes the working order only; Save moves the records.
    void dropThenSaveMovesTheRecords() {
        MainWindowRun run;
        writeSavedProfile(run.folder);
        MainForm* form = run.start();
        QVERIFY(form);
        ProfRec& prof = ProfData[0];
        // Loading must leave the banks unflagged, or the list of changed banks after Save would
        // prove nothing.
        QVERIFY(changedBanks(prof).isEmpty());
        Window win(*form);
        // The payload counts banks from 1 and the row counts from 0: bank 3 lands on the row of
        // bank 1 and takes the place before it.
        QVERIFY(dropOnRow(*win.list, QStringLiteral("ZNR,03"), 0));  // Air onto Fire
        QCOMPARE(win.shown(), reordered({3, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
        // The drop clears the selection, so no row stays marked at a place where another bank now
        // stands.
        QVERIFY(win.list->selectionModel()->selectedRows().isEmpty());
        QVERIFY(win.save->isEnabled());
        QVERIFY(win.w.Changed());
        QCOMPARE(bankNames(prof), kNames);  // nothing stored yet

        QTest::mouseClick(win.save, Qt::LeftButton);
        QCOMPARE(bankNames(prof), reordered({3, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
        // Slot 1 now has the channels of old bank 3 and slot 3 those of old bank 2, so whole
        // records moved and not just their names.
        QCOMPARE(prof.Banks[1].Chnls[1].Desc, QStringLiteral("Air one"));
        QCOMPARE(prof.Banks[3].Chnls[1].Desc, QStringLiteral("Police one"));
        // Only the slots that received another record are flagged; banks 4 to 10 kept theirs.
        QCOMPARE(changedBanks(prof), (QList<int>{1, 2, 3}));
        QVERIFY(prof.Changed);
        QVERIFY(!win.save->isEnabled());
        QCOMPARE(win.shown(), bankNames(prof));
        // Filling the list again after Save must not reset the column width.
        QCOMPARE(win.list->header()->sectionSize(0), 600 / TwipsPerPixel);
        // The main window's tabs and channel list follow at once.
        auto* tabs = form->findChild<QTabBar*>(QStringLiteral("BankTab"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Air"));
        QCOMPARE(form->BankModel().index(0, ChannelTableModel::ColDesc).data().toString(), QStringLiteral("Air one"));
        QVERIFY(run.messages.calls.isEmpty());
    }

    // Never-saved banks and unsaved edits move as they are: nothing is read
    // back from the bank files.
    void unsavedBanksMoveWithTheirContent() {
        MainWindowRun run;
        MainForm* form = run.start();  // a first run: no bank file exists
        QVERIFY(form);
        ProfRec& prof = ProfData[0];
        // The edit is made in memory alone and no bank file exists, so these values could not come
        // back from disk.
        prof.Banks[2].Chnls[1].Desc = QStringLiteral("Edited");
        prof.Banks[2].Chnls[1].Freq = 146520000.0;
        // The text is kept before the move, since slot 1 holds another bank's record afterwards.
        const QString factory1 = prof.Banks[1].Chnls[1].Desc;  // "Chan #001"
        {
            // The inner block ends the organiser before the restart below replaces the main
            // window.
            Window win(*form);
            QVERIFY(dropOnRow(*win.list, QStringLiteral("ZNR,02"), 0));
            QTest::mouseClick(win.save, Qt::LeftButton);
        }
        QCOMPARE(prof.Banks[1].BankName, QStringLiteral("Bank02"));
        QCOMPARE(prof.Banks[1].Chnls[1].Desc, QStringLiteral("Edited"));
        QCOMPARE(prof.Banks[2].BankName, QStringLiteral("Bank01"));
        QCOMPARE(prof.Banks[2].Chnls[1].Desc, factory1);

        // The old form pointer is dead after a restart, so it is replaced before further use.
        form = run.restart();
        QVERIFY(form);
        // The swap must also hold on disk: the close wrote both banks under their new numbers, the
        // edited name and frequency included.
        QCOMPARE(ProfData[0].Banks[1].BankName, QStringLiteral("Bank02"));
        QCOMPARE(ProfData[0].Banks[1].Chnls[1].Desc, QStringLiteral("Edited"));
        QCOMPARE(ProfData[0].Banks[1].Chnls[1].Freq, 146520000.0);
        QCOMPARE(ProfData[0].Banks[2].BankName, QStringLiteral("Bank01"));
        QCOMPARE(ProfData[0].Banks[2].Chnls[1].Desc, factory1);
        QVERIFY(run.messages.errorDialogs().isEmpty());
    }

    void repeatedNamesAreTrackedBySlot() {
        MainWindowRun run;
        QStringList names = kNames;
        // Indexes 1 and 4 are banks 2 and 5. Both load the same file, so their contents are equal
        // until the edits below tell them apart.
        names[1] = names[4] = QStringLiteral("Same");
        writeSavedProfile(run.folder, names);
        MainForm* form = run.start();
        QVERIFY(form);
        ProfRec& prof = ProfData[0];
        prof.Banks[2].Chnls[1].Desc = QStringLiteral("second");
        prof.Banks[5].Chnls[1].Desc = QStringLiteral("fifth");
        Window win(*form);
        QVERIFY(dropOnRow(*win.list, QStringLiteral("ZNR,05"), 1));  // fifth onto second: before it
        QTest::mouseClick(win.save, Qt::LeftButton);
        QCOMPARE(prof.Banks[2].Chnls[1].Desc, QStringLiteral("fifth"));
        QCOMPARE(prof.Banks[3].Chnls[1].Desc, QStringLiteral("second"));
        // The order is now 1, 5, 2, 3, 4, 6 and so on, so slot 5 holds old bank 4, Marine.
        QCOMPARE(prof.Banks[5].Chnls[1].Desc, QStringLiteral("Marine one"));
        // Bank 1 and banks 6 to 10 stand where they stood and stay unflagged.
        QCOMPARE(changedBanks(prof), (QList<int>{2, 3, 4, 5}));
    }

    void sortByDescription() {
        MainWindowRun run;
        const QStringList names{"bank2", "Bank1", "Air", "Same", "same", "Same", "Zulu", "Air", "Bank1", "bank2"};
        writeSavedProfile(run.folder, names);
        MainForm* form = run.start();
        QVERIFY(form);
        Window win(*form);
        QTest::mouseClick(win.sort, Qt::LeftButton);
        // The comparison is case-sensitive: capitals come before small letters, so "Zulu" precedes
        // "bank2" and "same" ends up last.
        QCOMPARE(win.shown(), (QStringList{"Air", "Air", "Bank1", "Bank1", "Same", "Same", "Zulu", "bank2", "bank2", "same"}));
        // Equal names keep their order.
        QList<int> order;
        // Repeated names look alike on screen, so the test asks the model which old bank stands at
        // each position.
        for (int p = 1; p <= NumBanks; ++p) order.append(win.w.Model().SlotAt(p));
        // Air was in slots 3 and 8, Bank1 in 2 and 9, Same in 4 and 6, bank2 in 1 and 10; the
        // lower slot comes first in each pair.
        QCOMPARE(order, (QList<int>{3, 8, 2, 9, 4, 6, 7, 1, 10, 5}));
        QVERIFY(win.save->isEnabled());
        QTest::mouseClick(win.save, Qt::LeftButton);
        QCOMPARE(bankNames(ProfData[0]), win.shown());
    }

    // A sort that finds the order as it is: Save has nothing to move.
    void saveWithTheOrderUnchangedTouchesNothing() {
        MainWindowRun run;
        QStringList names = kNames;
        // The names are sorted before they are written, so the organiser's sort finds them already
        // in its order.
        names.sort();
        writeSavedProfile(run.folder, names);
        const QByteArray before = run.folder.read(QStringLiteral("Main.ini"));
        MainForm* form = run.start();
        QVERIFY(form);
        {
            Window win(*form);
            QTest::mouseClick(win.sort, Qt::LeftButton);
            // The sort enables Save without checking whether a row moved; it is the save that
            // finds no difference.
            QVERIFY(win.save->isEnabled());
            QTest::mouseClick(win.save, Qt::LeftButton);
        }
        QVERIFY(changedBanks(ProfData[0]).isEmpty());
        QVERIFY(!ProfData[0].Changed);
        QVERIFY(form->close());
        // Main.ini must be the same byte for byte after the close.
        QCOMPARE(run.folder.read(QStringLiteral("Main.ini")), before);
    }

    void refusedDropsChangeNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        // Row 4 shows bank 5, which is itself part of the dragged block.
        QTest::newRow("onto a dragged row") << "ZNR,03,05" << 4;
        QTest::newRow("text of another program") << "Police" << 0;
        QTest::newRow("nothing selected") << "ZNR" << 0;
        QTest::newRow("below the last row") << "ZNR,03" << -1;
        // Bank 3 is valid, but one number above 10 refuses the whole payload.
        QTest::newRow("bank out of range") << "ZNR,03,11" << 0;
        QTest::newRow("bank twice") << "ZNR,03,03" << 0;
    }
    void refusedDropsChangeNothing() {
        QFETCH(QString, text);
        QFETCH(int, row);
        MainWindowRun run;
        writeSavedProfile(run.folder);
        MainForm* form = run.start();
        QVERIFY(form);
        Window win(*form);
        // A refusal must show in the return value as well as in the unchanged order, and without a
        // message box.
        QVERIFY(!dropOnRow(*win.list, text, row));
        QCOMPARE(win.shown(), kNames);
        QVERIFY(!win.save->isEnabled());
        QVERIFY(!win.w.Changed());
        QVERIFY(run.messages.calls.isEmpty());
    }

    // The user's own gesture: rows picked with the mouse, dragged, dropped;
    // a drop on a dragged row or below the rows takes nothing.
    void dragAndDropThroughTheView() {
        MainWindowRun run;
        writeSavedProfile(run.folder);
        MainForm* form = run.start();
        QVERIFY(form);
        Window win(*form);
        // Rows 1 and 7 show banks 2 and 8, which is why the payload reads "ZNR,02,08".
        selectRows(*win.list, {1, 7});
        // Row 7 belongs to the dragged block and -1 lies below the rows. A refused drag leaves the
        // selection alone, so the next drag offers the same two banks.
        for (const int refusedRow : {7, -1}) {
            const OwnDrag refused = dragFromRow(*win.list, 1, win.list, refusedRow);
            QCOMPARE(refused.payload, QStringLiteral("ZNR,02,08"));
            QCOMPARE(refused.result, Qt::IgnoreAction);
            QCOMPARE(win.shown(), kNames);
        }
        const OwnDrag drag = dragFromRow(*win.list, 1, win.list, 4);
        QCOMPARE(drag.payload, QStringLiteral("ZNR,02,08"));
        // The answer is a copy although rows move: after a move, Qt expects the drag's source to
        // remove the rows itself, while here the drop has already reordered them.
        QCOMPARE(drag.result, Qt::CopyAction);
        // Bank 5 was the target. Banks 2 and 8 now stand together right behind it, in the order
        // they had before.
        QCOMPARE(win.shown(), reordered({1, 3, 4, 5, 2, 8, 6, 7, 9, 10}));
        QVERIFY(win.save->isEnabled());
    }

    // A drag from another program, even one that carries what the list's
    // own drag would, is refused before its data is looked at: the order
    // stays and its source is told nothing was taken, so it deletes nothing.
    void dragsFromElsewhereAreRefusedUnread_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("a payload like the list's own") << QByteArray("text/plain") << QByteArray("ZNR,03");
        // 20 << 20 is 20,971,520 bytes. Reading such a text would be costly, so the refusal has to
        // come first.
        QTest::newRow("20 MB of text") << QByteArray("text/plain") << QByteArray("ZNR,03," + QByteArray(20 << 20, '5'));
        QTest::newRow("files") << QByteArray("text/uri-list") << QByteArray("file:///tmp/x.csv\r\n");
    }
    void dragsFromElsewhereAreRefusedUnread() {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, data);
        MainWindowRun run;
        writeSavedProfile(run.folder);
        MainForm* form = run.start();
        QVERIFY(form);
        Window win(*form);
        ForeignData foreign;
        foreign.setData(QString::fromLatin1(format), data);
        // Counting starts after the data is filled in, so that only looks made by the list are
        // counted.
        foreign.looks = 0;
        for (const int row : {0, 4, -1}) {
            const ForeignDrop drop = foreignDrop(*win.list, foreign, row);
            QVERIFY(!drop.entered && !drop.moved && !drop.dropped);
            QCOMPARE(drop.action, Qt::IgnoreAction);
        }
        // One data object serves all three rows, so zero here covers every enter, move and drop
        // sent above.
        QCOMPARE(foreign.looks, 0);
        QCOMPARE(win.shown(), kNames);
        QVERIFY(!win.save->isEnabled());
        QVERIFY(!win.w.Changed());
    }

    // From the menu, modally; the close writes what Save stored, without a
    // File-menu save, and the next run shows it.
    void organizeBanksCommandSurvivesARestart() {
        MainWindowRun run;
        writeSavedProfile(run.folder);
        MainForm* form = run.start();
        QVERIFY(form);
        ProfData[0].Banks[2].Chnls[1].Desc = QStringLiteral("Unsaved edit");
        bool answered = false;
        // The answer is set up before the menu item is triggered, because the modal window blocks
        // until it is closed.
        TestSupport::answerNextModal([&](QWidget& modal) {
            auto* w = qobject_cast<FrmBankEdit*>(&modal);
            // A window of another type is closed at once, so the modal call returns and the test
            // fails on "answered" instead of hanging.
            if (!w) {
                modal.close();
                return;
            }
            auto* list = w->findChild<QTreeView*>(QStringLiteral("SrcBanks"));
            answered = dropOnRow(*list, QStringLiteral("ZNR,01,02"), 9);  // Fire, Police after Spare
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("SaveBtn")), Qt::LeftButton);
            w->close();
        });
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Organize Banks")));
        QVERIFY(answered);
        const QStringList order = reordered({3, 4, 5, 6, 7, 8, 9, 10, 1, 2});
        QCOMPARE(bankNames(ProfData[0]), order);
        auto* tabs = form->findChild<QTabBar*>(QStringLiteral("BankTab"));
        QCOMPARE(tabs->tabText(9), QStringLiteral("Police"));
        // The text field for the bank's name follows too: slot 1, still the bank on view, is now
        // Air.
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("BankTxt"))->text(), QStringLiteral("Air"));
        // Old bank 2 is now bank 10. With 20 channels in a bank, its first channel is at index 9 *
        // 20 = 180 in the list of all channels.
        QCOMPARE(form->AllChannelsModel().index(180, ChannelTableModel::ColDesc).data().toString(),
                 QStringLiteral("Unsaved edit"));

        form = run.restart();
        QVERIFY(form);
        QCOMPARE(bankNames(ProfData[0]), order);
        QCOMPARE(ProfData[0].Banks[10].Chnls[1].Desc, QStringLiteral("Unsaved edit"));
        QCOMPARE(ProfData[0].Banks[9].Chnls[1].Desc, QStringLiteral("Fire one"));
        QCOMPARE(ProfData[0].Banks[1].Chnls[1].Desc, QStringLiteral("Air one"));
        // The file is read after the restart, so it shows what the close wrote; the two lines
        // checked are the first and last slots of the new order.
        const QByteArray ini = run.folder.read(QStringLiteral("Main.ini"));
        QVERIFY(ini.contains("Bank01=Air\r\n"));
        QVERIFY(ini.contains("Bank10=Police\r\n"));
        QVERIFY(run.messages.errorDialogs().isEmpty());
    }

    void closingWithoutSaveDropsTheOrder() {
        MainWindowRun run;
        writeSavedProfile(run.folder);
        MainForm* form = run.start();
        QVERIFY(form);
        {
            Window win(*form);
            QVERIFY(dropOnRow(*win.list, QStringLiteral("ZNR,03"), 0));
            // Closing discards the pending order without a question, which the empty list of
            // messages below confirms.
            win.w.close();
            QVERIFY(!win.w.IsLoaded());
        }
        QCOMPARE(bankNames(ProfData[0]), kNames);
        QVERIFY(changedBanks(ProfData[0]).isEmpty());
        QVERIFY(!ProfData[0].Changed);
        QVERIFY(run.messages.calls.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
BW_TEST_MAIN_GUI(TestBankEdit)
#include "tst_bankedit.moc"
