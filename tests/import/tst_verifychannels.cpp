// The verification window through the real import and main windows
// offscreen: the 60-character rule with the row it shows, the box's keys,
// typed and pasted characters, "Update" into the bank the import wrote
// whatever the main window shows, "Finish" with its marks and the file
// after a restart, and the putting back of "Abort", the close box and the
// import window's close, with the main window's lists redrawn.

#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportRuns.h"
#include "ui/ChannelTableModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTreeView>

using namespace TestSupport;
using namespace TestSupport::ImportRuns;
namespace World = TestSupport::ImportWorld;

namespace {

QTabBar* tabs(const MainForm& f, const char* name) { return f.findChild<QTabBar*>(QLatin1String(name)); }

// Row `row` (from 1) lies wholly inside the list's view.
bool rowInView(QTreeView& list, int row) {
    const QRect r = list.visualRect(list.model()->index(row - 1, 0));
    return r.isValid() && list.viewport()->rect().contains(r);
}

// The user's typing, also of characters no key of QTest names.
void typeText(QLineEdit& box, const QString& text) {
    for (QChar c : text) {
        const Qt::Key key = c.unicode() < 127 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &box, key, QString(c), Qt::NoModifier);
    }
}

// A click on row `row` (from 1) of the list, then the box's text selected
// and replaced by `text` key by key.
void editRow(FrmVerifyRRChan& v, int row, const QString& text) {
    clickCell(*v.ChanLV(), row - 1, 4);
    QTest::keySequence(v.ChanDescTxt(), QKeySequence::SelectAll);
    QTest::keyClick(v.ChanDescTxt(), Qt::Key_Backspace);
    typeText(*v.ChanDescTxt(), text);
}

void paste(QLineEdit& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(&box, QKeySequence::Paste);
}

// Franklin's three "Fire" frequencies imported into the bank shown, with
// `answer`.
FrmVerifyRRChan* importFire(WebImportRun& run, FrmImportRR*& w, MsgResult answer = MsgResult::No) {
    w = walkTo(run, Franklin);
    return w ? importTicked(run, *w, {"c1s1"}, 1, answer) : nullptr;
}

}  // namespace

class TestVerifyChannels : public QObject {
    Q_OBJECT

private slots:
    // Opening: the box and "Update" disabled, row 1 selected, "Finish" as
    // the descriptions allow.
    void opening() {
        WebImportRun run;
        FrmImportRR* w = nullptr;
        FrmVerifyRRChan* v = importFire(run, w);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QVERIFY(!v->isModal());
        QVERIFY(!v->ChanDescTxt()->isEnabled());
        QVERIFY(!v->UpdateDescBtn()->isEnabled());
        QVERIFY(v->FinishBtn()->isEnabled());
        QVERIFY(v->AbortBtn()->isEnabled());
        QCOMPARE(v->ChanLV()->currentIndex().row(), 0);
        QCOMPARE(v->ChanLV()->selectionModel()->selectedRows().size(), 1);
        QStringList headers;
        for (int c = 0; c < 5; ++c) headers << v->ChanLV()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"CH", "Frequency", "Mode", "TSQ", "Description"}));
        QCOMPARE(v->ChanLV()->model()->index(2, 0).data().toString(), QStringLiteral("3"));
        QVERIFY(v->ChanLV()->model()->index(0, 2).data().toString().isEmpty());
        QCOMPARE((QList<int>{v->FrmHeight(), v->FrmWidth()}), (QList<int>{4890, 9210}));

        // A click fills the box; "Update" waits for the user's change.
        clickCell(*v->ChanLV(), 1, 4);
        QCOMPARE(v->ChanDescTxt()->text(), bank().Chnls[2].Desc);
        QVERIFY(v->ChanDescTxt()->isEnabled());
        QVERIFY(!v->UpdateDescBtn()->isEnabled());
        QTest::keyClicks(v->ChanDescTxt(), QStringLiteral("!"));
        QVERIFY(v->UpdateDescBtn()->isEnabled());

        // While it is open, Import only brings it to the front.
        const int asked = int(run.messages.calls.size());
        QVERIFY(tick(*w->TV1(), QStringLiteral("c1s2")));
        QVERIFY(click(*importButton(*w, 1)));
        QCOMPARE(run.messages.calls.size(), asked);
        QCOMPARE(openWindow<FrmVerifyRRChan>(*w), v);
        QCOMPARE(v->ChanLV()->model()->rowCount(), 3);
        QCOMPARE(bank().ChnlCount, 3);
    }

    // Over 60 characters "Finish" stays disabled and the row is shown;
    // exactly 60 pass.
    void sixtyCharacters() {
        WebImportRun run;
        FrmImportRR* w = walkTo(run, OntarioFire);
        QVERIFY(w);
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1"}, 1, MsgResult::No);
        QVERIFY(v);
        QCOMPARE(bank().Chnls[World::Sixty].Desc.size(), 60);
        QCOMPARE(bank().Chnls[World::SixtyOne].Desc.size(), 61);
        QVERIFY(!v->FinishBtn()->isEnabled());
        QVERIFY(!rowInView(*v->ChanLV(), 1) || rowInView(*v->ChanLV(), World::SixtyOne));
        QVERIFY(rowInView(*v->ChanLV(), World::SixtyOne));

        clickCell(*v->ChanLV(), World::SixtyOne - 1, 4);
        QTest::keyClick(v->ChanDescTxt(), Qt::Key_End);
        QTest::keyClick(v->ChanDescTxt(), Qt::Key_Backspace);
        QVERIFY(click(*v->UpdateDescBtn()));
        QCOMPARE(bank().Chnls[World::SixtyOne].Desc.size(), 60);
        QCOMPARE(v->ChanLV()->model()->index(World::SixtyOne - 1, 4).data().toString(), bank().Chnls[World::SixtyOne].Desc);
        QVERIFY(v->FinishBtn()->isEnabled());
        QVERIFY(!v->UpdateDescBtn()->isEnabled());
        QVERIFY(!v->ChanDescTxt()->isEnabled());

        // A pasted description of 500 characters holds it back again.
        clickCell(*v->ChanLV(), 2, 4);
        QTest::keySequence(v->ChanDescTxt(), QKeySequence::SelectAll);
        paste(*v->ChanDescTxt(), QString(500, u'P'));
        QVERIFY(click(*v->UpdateDescBtn()));
        QCOMPARE(bank().Chnls[3].Desc, QString(500, u'P'));
        QVERIFY(!v->FinishBtn()->isEnabled());
        QVERIFY(rowInView(*v->ChanLV(), 3));
    }

    // Typed characters by the table: no '"', ",", control characters or
    // codes above 126.
    void typed_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters, digits, blank") << "Fire 9a" << "Fire 9a";
        QTest::newRow("comma and double quote dropped") << "a,b\"c" << "abc";
        QTest::newRow("the other punctuation") << "!#$%&'()*+-./:;<=>?@[\\]^_`{|}~" << "!#$%&'()*+-./:;<=>?@[\\]^_`{|}~";
        QTest::newRow("above 126 dropped") << QString::fromUtf8("é€x") << "x";
    }

    void typed() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        WebImportRun run;
        FrmImportRR* w = nullptr;
        FrmVerifyRRChan* v = importFire(run, w);
        QVERIFY(v);
        editRow(*v, 1, keys);
        QCOMPARE(v->ChanDescTxt()->text(), expected);
    }

    // The keys that move, select and use the clipboard pass; Enter, Escape
    // and control characters do nothing.
    void keys() {
        WebImportRun run;
        FrmImportRR* w = nullptr;
        FrmVerifyRRChan* v = importFire(run, w);
        QVERIFY(v);
        QLineEdit* box = v->ChanDescTxt();
        editRow(*v, 1, QStringLiteral("bcd"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("a"));
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClicks(box, QStringLiteral("e"));
        QCOMPARE(box->text(), QStringLiteral("abde"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("bde"));
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keySequence(box, QKeySequence::Copy);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), QStringLiteral("bdebde"));
        QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QStringLiteral("bdebde"));
        QVERIFY(v->isVisible());
        QVERIFY(v->UpdateDescBtn()->isEnabled());
        QCOMPARE(bank().Chnls[1].Desc, QStringLiteral("Columbus-Fire-Fire Dispatch"));
    }

    // Pasted commas, quotes and tabs reach the box; "Update" stores the
    // commas as "-" and the tab as a blank.
    void pasted() {
        WebImportRun run;
        FrmImportRR* w = nullptr;
        FrmVerifyRRChan* v = importFire(run, w);
        QVERIFY(v);
        editRow(*v, 2, QString());
        paste(*v->ChanDescTxt(), QStringLiteral("Fire, \"North\"\tB"));
        QCOMPARE(v->ChanDescTxt()->text(), QStringLiteral("Fire, \"North\"\tB"));
        QVERIFY(click(*v->UpdateDescBtn()));
        QCOMPARE(bank().Chnls[2].Desc, QStringLiteral("Fire- \"North\" B"));
        QCOMPARE(v->ChanLV()->model()->index(1, 4).data().toString(), bank().Chnls[2].Desc);
    }

    // "Finish" marks the bank, its profile and the main profile; the bank
    // file holds the import after a restart.
    void finish_data() {
        QTest::addColumn<int>("profile");
        QTest::newRow("profile 0") << 0;
        QTest::newRow("profile 3") << 3;
    }

    void finish() {
        QFETCH(int, profile);
        WebImportRun run;
        FrmImportRR* w = walkTo(run, OntarioFire);
        QVERIFY(w);
        if (profile != 0) pickTab(*tabs(*run.form(), "ProfileTab"), profile);
        QCOMPARE(CurProf, profile);
        clearChangeMarks();
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s2d1"}, 1, MsgResult::Yes);
        QVERIFY(v);
        QCOMPARE(v->TargetProfile(), profile);
        editRow(*v, 1, QStringLiteral("Fire North"));
        paste(*v->ChanDescTxt(), QStringLiteral(", \"B\"\tC"));
        QVERIFY(click(*v->UpdateDescBtn()));
        QVERIFY(!bank(profile).Changed);
        QVERIFY(click(*v->FinishBtn()));
        QTRY_VERIFY(!openWindow<FrmVerifyRRChan>(*w));
        QVERIFY(bank(profile).Changed);
        QVERIFY(ProfData[std::size_t(profile)].Changed);
        QVERIFY(ProfData[0].Changed);
        for (int p = 1; p < MaxProfiles; ++p)
            if (p != profile) QVERIFY(!ProfData[std::size_t(p)].Changed);
        QVERIFY(!bank(profile, 2).Changed);
        const BankRec imported = bank(profile);

        QVERIFY(run.restart());
        const BankRec& b = bank(profile);
        QCOMPARE(b.Chnls[1].Desc, QStringLiteral("Fire North- \"B\" C"));
        QCOMPARE(b.Chnls[1].Freq, 154'100'000.0);
        QCOMPARE(changedSlots(b, imported), QList<int>());
        QCOMPARE(b.Chnls[2].Desc, QStringLiteral("Edit-Me"));
    }

    // Abort, the close box, the import window's close and the main
    // window's put the bank back and redraw the list that shows it; a slot
    // edited in the main window meanwhile keeps its edit and its marks.
    void abort_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("edited");
        QTest::newRow("Abort") << "abort" << false;
        QTest::newRow("the close box") << "close box" << false;
        QTest::newRow("the import window's close") << "import close" << false;
        QTest::newRow("Abort after an edit of slot 2") << "abort" << true;
        QTest::newRow("the main window's close after an edit of slot 2") << "main close" << true;
    }

    void abort() {
        QFETCH(QString, how);
        QFETCH(bool, edited);
        WebImportRun run;
        FrmImportRR* w = walkTo(run, Franklin);
        QVERIFY(w);
        const BankRec before = bank();
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1"}, 1, MsgResult::Yes);
        QVERIFY(v);
        QCOMPARE(changedSlots(bank(), before), range(1, 20));
        editRow(*v, 1, QStringLiteral("Updated"));
        QVERIFY(click(*v->UpdateDescBtn()));
        if (edited) {
            doubleClickCell(*run.form()->findChild<QTreeView*>(QStringLiteral("ChnlsLv")), 1, ChannelTableModel::ColDesc);
            QVERIFY(typeIntoEditor(*run.form(), QStringLiteral("My own"), true));
            QCOMPARE(bank().Chnls[2].Desc, QStringLiteral("My own"));
        }
        ChannelTableModel& list = run.form()->BankModel();
        QCOMPARE(list.index(3, ChannelTableModel::ColDesc).data().toString(), QStringLiteral("Edit-Me"));
        QSignalSpy redrawn(&list, &QAbstractItemModel::dataChanged);

        if (how == u"main close") {
            // The bank saved at the end of the run is the one put back.
            QVERIFY(run.restart());
            QCOMPARE(changedSlots(bank(), before), QList<int>{2});
            QCOMPARE(bank().Chnls[2].Desc, QStringLiteral("My own"));
            return;
        }
        if (how == u"abort") QVERIFY(click(*v->AbortBtn()));
        else if (how == u"close box") v->close();
        else w->Unload();
        QTRY_VERIFY(!openWindow<FrmVerifyRRChan>(*w));
        QCOMPARE(changedSlots(bank(), before), edited ? QList<int>{2} : QList<int>());
        QCOMPARE(bank().ImportName, before.ImportName);
        QCOMPARE(bank().ChnlCount, before.ChnlCount);
        QCOMPARE(bank().Changed, edited);
        QVERIFY(!redrawn.isEmpty());
        QCOMPARE(list.index(3, ChannelTableModel::ColDesc).data().toString(), before.Chnls[4].Desc);
    }

    // Another bank chosen after the import: "Update", "Finish" and "Abort"
    // go on with the bank the import wrote; the list shown stays the
    // other bank's.
    void otherBankShown() {
        WebImportRun run;
        FrmImportRR* w = nullptr;
        FrmVerifyRRChan* v = importFire(run, w);
        QVERIFY(v);
        const BankRec second = bank(0, 2);
        pickTab(*tabs(*run.form(), "BankTab"), 1);
        QCOMPARE(CurBank, 2);
        ChannelTableModel& list = run.form()->BankModel();
        QSignalSpy redrawn(&list, &QAbstractItemModel::dataChanged);
        editRow(*v, 1, QStringLiteral("Into bank 1"));
        QVERIFY(click(*v->UpdateDescBtn()));
        QCOMPARE(bank(0, 1).Chnls[1].Desc, QStringLiteral("Into bank 1"));
        QCOMPARE(changedSlots(bank(0, 2), second), QList<int>());
        QCOMPARE(list.FirstBank(), 2);
        QVERIFY(redrawn.isEmpty());
        QCOMPARE(list.index(0, ChannelTableModel::ColDesc).data().toString(), second.Chnls[1].Desc);
        QVERIFY(click(*v->FinishBtn()));
        QVERIFY(bank(0, 1).Changed);
        QVERIFY(!bank(0, 2).Changed);
        QCOMPARE(list.FirstBank(), 2);
        QCOMPARE(run.form()->findChild<QLineEdit*>(QStringLiteral("BankTxt"))->text(), second.BankName);
    }

    // The import, "Update" and "Abort" redraw the all-channels list when
    // it is shown.
    void allChannelsRedrawn() {
        WebImportRun run;
        FrmImportRR* w = walkTo(run, Franklin);
        QVERIFY(w);
        QVERIFY(triggerMenuItem(*run.form(), QStringLiteral("Show &All Channels")));
        QSignalSpy redrawn(&run.form()->AllChannelsModel(), &QAbstractItemModel::dataChanged);
        FrmVerifyRRChan* v = importTicked(run, *w, {"c1s1"}, 1, MsgResult::No);
        QVERIFY(v);
        QCOMPARE(redrawn.size(), 1);
        editRow(*v, 1, QStringLiteral("Shown"));
        QVERIFY(click(*v->UpdateDescBtn()));
        QCOMPARE(redrawn.size(), 2);
        QVERIFY(click(*v->AbortBtn()));
        QCOMPARE(redrawn.size(), 3);
    }
};

BW_TEST_MAIN_GUI(TestVerifyChannels)
#include "tst_verifychannels.moc"
