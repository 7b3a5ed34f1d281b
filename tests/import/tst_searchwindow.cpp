// The advanced search window through the real program, offscreen, against
// the fake service: opened and closed by "&Advanced Search" (and closed
// with the import window), what it shows when it opens with and without
// metro areas and at a local address, the choices and the settings they
// set, and the characters each box takes.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/FrmImportRR.h"
#include "import/FrmSearchRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportWorldSearches.h"
#include "tests/support/import/SearchWindowRun.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/webservice/AnswerXml.h"
#include "widgets/PlainText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

// The first item of the metro and tag lists whenever they have entries. An empty metro list goes
// without it.
const QString Select = QStringLiteral(">>>  Select  <<<");

// Logged in with the world's zip code remembered: the import window.
FrmImportRR* loggedInWithZip(WebImportRun& run) {
    // No name or password is typed before the login below, so they have to be remembered before
    // the program starts. The zip code is what later fills the latitude and longitude boxes.
    run.remember(QLatin1String(World::User), QLatin1String(World::Password), World::KnownZip);
    if (!run.start()) return nullptr;
    FrmImportRR* w = run.openImport();
    // A failed click and a refused login both end in null, so one QVERIFY in the caller covers the
    // whole way in.
    if (!w || !click(*w->LogInBtn()) || !w->LoggedIn()) return nullptr;
    return w;
}

QStringList captions(const QList<QRadioButton*>& options) {
    QStringList out;
    for (const QRadioButton* o : options) out << o->text();
    return out;
}

// Which option of a set is on; -1 for none.
int chosen(const QList<QRadioButton*>& options) {
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return i;
    return -1;
}

// Takes the accessor as a pointer to member, so one helper serves all four option sets, as in
// set(s, &FrmSearchRR::TagOpt, 2). The accessor is called for 0 to n - 1, so n must not exceed the
// size of the set.
QList<QRadioButton*> set(FrmSearchRR& s, QRadioButton* (FrmSearchRR::*option)(int) const, int n) {
    QList<QRadioButton*> out;
    for (int i = 0; i < n; ++i) out << (s.*option)(i);
    return out;
}

}  // namespace

// The scopes, the range, its unit and SearchName are globals that outlive any window and any
// single test here. Tests that check them therefore rely on the opening window to set them, or set
// them to something else first.
class TestSearchWindow : public QObject {
    Q_OBJECT

private slots:
    // The item shows the window with its mark and closes it without; each
    // showing makes a new window; its close box and the import window's
    // close clear the mark. A mark set from code opens nothing.
    void openedAndClosedByItsMenuItem() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        QAction* item = w->SearchFreqsMenuItem();
        QVERIFY(item->isEnabled() && item->isCheckable() && !item->isChecked());
        item->setChecked(true);
        QVERIFY(!openWindow<FrmSearchRR>(*w));
        // Triggering a checkable action flips its mark, so the mark has to be off again for the
        // next trigger to turn it on and open the window.
        item->setChecked(false);

        // The QPointer turns null when the window is destroyed, which is how the checks below tell
        // a deleted window from a hidden one.
        QPointer<FrmSearchRR> first = openSearch(*w);
        QVERIFY(first);
        QVERIFY(item->isChecked());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("Advanced Search Options"));
        QCOMPARE(first->FrmHeight(), 3555);
        QCOMPARE(first->FrmWidth(), 7455);
        // The form's own units are divided by 15 to get pixels: at least 497 wide and 237 high.
        QVERIFY(first->width() >= 7455 / 15 && first->height() >= 3555 / 15);
        QStringList frames;
        for (int i = 0; i < 5; ++i) frames << first->Frame(i)->title();
        QCOMPARE(frames, (QStringList{"Search Frequency By Location", "Search Frequencies By Tag", "Search CallSigns By Area",
                                      "Get CallSign Details", "Search Trunking Site By System ID"}));
        QCOMPARE(captions(set(*first, &FrmSearchRR::SrchFrqOpt, 3)), (QStringList{"State", "County", "Metro"}));
        QCOMPARE(captions(set(*first, &FrmSearchRR::TagOpt, 2)), (QStringList{"County", "Agency"}));
        QCOMPARE(captions(set(*first, &FrmSearchRR::DistOpt, 3)), (QStringList{"1", "2", "3"}));
        QCOMPARE(captions(set(*first, &FrmSearchRR::RangeOpt, 3)),
                 (QStringList{"Statute Miles", "Nautical Miles", "Kilometers"}));
        QStringList labels;
        for (const QLabel* l : first->findChildren<QLabel*>()) labels << l->text();
        // Sorted so that the comparison does not depend on the order in which the labels were
        // created.
        labels.sort();
        QCOMPARE(labels, (QStringList{"CallSign", "Frequency", "Latitude", "Longitude", "System ID", "Tone"}));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(first->StartSearchBtn(i)->text(), QStringLiteral("Search"));
            // Button i sits in frame i, so one index names both the search and its frame
            // throughout these tests.
            QVERIFY(first->StartSearchBtn(i)->parentWidget() == first->Frame(i));
        }

        QVERIFY(triggerItem(*w, QStringLiteral("&Advanced Search")));
        // The mark goes at once, but the window may be deleted only when the event loop runs
        // again, so this has to wait.
        QTRY_VERIFY(!first);
        QVERIFY(!item->isChecked());

        FrmSearchRR* second = openSearch(*w);
        QVERIFY(second);
        // The height without the addition, kept as the measure for the third window.
        const int plain = second->height();
        second->close();
        QVERIFY(!item->isChecked());
        QVERIFY(!openWindow<FrmSearchRR>(*w));

        // A little higher where the classic title bar needs it.
        IsXPorVista = true;
        QPointer<FrmSearchRR> third = openSearch(*w);
        QVERIFY(third);
        // The addition is 180 / 15, that is 12 pixels. The flag is set before the window opens
        // because the height is checked on a fresh window, not on one already showing.
        QCOMPARE(third->height(), plain + 180 / 15);
        w->close();
        QTRY_VERIFY(!third);
    }

    void opening_data() {
        QTest::addColumn<QString>("world");
        QTest::addColumn<QStringList>("metros");
        QTest::addColumn<bool>("callSigns");
        QTest::newRow("with metro areas") << "service" << QStringList{Select, "Columbus", World::CincinnatiName} << true;
        QTest::newRow("without metro areas") << "no metros" << QStringList{} << true;
        QTest::newRow("at a local address") << "local" << QStringList{Select, "Columbus", World::CincinnatiName} << false;
    }

    // What the window shows when it opens: the lists, the place of the zip
    // code, the first option of every set with its settings, and the
    // call-sign frames only with the service itself.
    void opening() {
        QFETCH(QString, world);
        QFETCH(QStringList, metros);
        QFETCH(bool, callSigns);
        WebImportRun run;
        // The changed answer has to be in place before loggedInWithZip starts the program and logs
        // in. The "service" row changes nothing.
        if (world == u"no metros")
            run.service.setUtf8Answer(QStringLiteral("getMetroArea"),
                                      AnswerXml::ListResponse(QStringLiteral("getMetroArea"), "MetroArea", {}));
        if (world == u"local") {
            // The index chooses the local address and the file supplies the service description
            // for it. Both are prepared before the start, like the answer above.
            run.dbaseIndex = 1;
            run.folder.write(QStringLiteral("Local999.wsdl"), FakeService::syntheticDescription());
        }
        FrmImportRR* w = loggedInWithZip(run);
        QVERIFY(w);
        // Stops at the state, so the first option, State, has a name to give and SearchName
        // becomes "Ohio" below.
        QVERIFY(steps(*w, {"country:United States", "state:Ohio"}));
        // Left over from an earlier window: the next one starts again.
        FreqSearchScope = 2;
        TagSearchScope = 0;
        CallSignRange = 3;
        RangeUnit = 2;
        FrmSearchRR* s = openSearch(*w);
        QVERIFY(s);

        QCOMPARE(items(*s->CboMetro()), metros);
        // Disabled even when it has entries, because the window opens on State and only the Metro
        // option enables this list.
        QVERIFY(!s->CboMetro()->isEnabled());
        // An empty combo box has no current item, so its index is -1 rather than 0.
        QCOMPARE(s->CboMetro()->currentIndex(), metros.isEmpty() ? -1 : 0);
        // White depends on there being entries, not on the list being enabled: a filled list is
        // white here while still disabled.
        QCOMPARE(s->CboMetro()->palette().color(QPalette::Base) == QColor(Qt::white), !metros.isEmpty());
        QCOMPARE(items(*s->CboTags()), (QStringList{Select, "Law Dispatch", "Fire Dispatch", World::EmsTagName}));
        QVERIFY(s->CboTags()->isEnabled());
        QCOMPARE(s->CboTags()->palette().color(QPalette::Base), QColor(Qt::white));

        // These come from the remembered zip code; nothing has been typed into the boxes.
        QCOMPARE(s->LatTxt()->text(), QStringLiteral("39.9612"));
        QCOMPARE(s->LonTxt()->text(), QStringLiteral("-82.9988"));
        // Frames 2 and 3 hold the two call-sign searches. The other three searches stay available
        // at a local address, as the loop below checks.
        for (int i : {2, 3}) {
            QCOMPARE(s->Frame(i)->isEnabled(), callSigns);
            QCOMPARE(s->StartSearchBtn(i)->isEnabled(), callSigns);
        }
        for (int i : {0, 1, 4}) QVERIFY(s->StartSearchBtn(i)->isEnabled());

        QCOMPARE(chosen(set(*s, &FrmSearchRR::SrchFrqOpt, 3)), 0);
        QCOMPARE(chosen(set(*s, &FrmSearchRR::TagOpt, 2)), 0);
        QCOMPARE(chosen(set(*s, &FrmSearchRR::DistOpt, 3)), 0);
        QCOMPARE(chosen(set(*s, &FrmSearchRR::RangeOpt, 3)), 0);
        // Each value differs from the one left over above (2, 0, 3, 2), so a setting that was not
        // started afresh would show. The tag scope starts at 1 although its first option is on.
        QCOMPARE((QList<int>{FreqSearchScope, TagSearchScope, CallSignRange, RangeUnit}), (QList<int>{0, 1, 1, 0}));
        QCOMPARE(SearchName, QStringLiteral("Ohio"));
        QVERIFY(run.messages.calls.isEmpty());
    }

    // Each choice and what it sets; the area and tag names share SearchName.
    void choices() {
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w && steps(*w, {"country:United States", "state:Ohio", "county:Franklin"}));
        // A known start, so that the id checked after the pick can only have come from the pick.
        w->SetMetroID(0);
        FrmSearchRR* s = openSearch(*w);
        QVERIFY(s);
        // The state's name although a county is chosen, because the window opens on the State
        // option.
        QCOMPARE(SearchName, QStringLiteral("Ohio"));
        QVERIFY(click(*s->SrchFrqOpt(1)));
        QCOMPARE(FreqSearchScope, 1);
        QCOMPARE(SearchName, QStringLiteral("Franklin"));
        QVERIFY(!s->CboMetro()->isEnabled());

        QVERIFY(click(*s->SrchFrqOpt(2)));
        QCOMPARE(FreqSearchScope, 2);
        // The county's name does not linger: the name stays empty until a metro area is picked.
        QCOMPARE(SearchName, QString());
        QVERIFY(s->CboMetro()->isEnabled());
        QVERIFY(pick(*s->CboMetro(), World::CincinnatiName));
        QCOMPARE(SearchName, World::CincinnatiName);
        QCOMPARE(w->GetMetroID(), World::CincinnatiMetro);
        QCOMPARE(PlainText::ShownToolTip(*s->CboMetro()), World::CincinnatiName);
        // The select item names itself and keeps the metro area.
        QVERIFY(pick(*s->CboMetro(), Select));
        QCOMPARE(SearchName, Select);
        QCOMPARE(w->GetMetroID(), World::CincinnatiMetro);

        QVERIFY(pick(*s->CboTags(), World::EmsTagName));
        QCOMPARE(SearchName, World::EmsTagName);
        QCOMPARE(w->GetTagID(), World::EmsTag);
        QCOMPARE(PlainText::ShownToolTip(*s->CboTags()), World::EmsTagName);
        QVERIFY(pick(*s->CboTags(), Select));
        // As with the metro list, the select item leaves the id of the last real pick in place.
        QCOMPARE(w->GetTagID(), World::EmsTag);

        QVERIFY(click(*s->TagOpt(1)));
        // The numbers run against the order of the options: Agency, the second, sets 0 and County,
        // the first, sets 1.
        QCOMPARE(TagSearchScope, 0);
        QVERIFY(click(*s->TagOpt(0)));
        QCOMPARE(TagSearchScope, 1);
        // Runs downwards because the first options are already on when the window opens: starting
        // at 2 makes every click a real change and ends on the first options again. The range
        // counts from 1 and the unit from 0, so option 2 gives 3 and 2.
        for (int i : {2, 1, 0}) {
            QVERIFY(click(*s->DistOpt(i)));
            QCOMPARE(CallSignRange, i + 1);
            QVERIFY(click(*s->RangeOpt(i)));
            QCOMPARE(RangeUnit, i);
        }
        QVERIFY(chosen(set(*s, &FrmSearchRR::DistOpt, 3)) == 0 && chosen(set(*s, &FrmSearchRR::RangeOpt, 3)) == 0);

        // Opened again, the window starts from its first options; the ids stay.
        QVERIFY(click(*s->SrchFrqOpt(2)));
        s->close();
        s = openSearch(*w);
        QVERIFY(s);
        QCOMPARE(FreqSearchScope, 0);
        QCOMPARE(chosen(set(*s, &FrmSearchRR::SrchFrqOpt, 3)), 0);
        // The ids are asked of the import window, which stays open, so they outlast the search
        // window that set them.
        QCOMPARE(w->GetMetroID(), World::CincinnatiMetro);
        QCOMPARE(w->GetTagID(), World::EmsTag);
        QVERIFY(run.messages.calls.isEmpty());
    }

    void typing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Characters are dropped one by one, not translated: the comma does not become a point,
        // and "1a5,4 .4-3+" leaves "154.43".
        QTest::newRow("frequency: digits and a point") << "FreqTxt" << "1a5,4 .4-3+" << "154.43";
        QTest::newRow("frequency: 11 at most") << "FreqTxt" << "123456789012345" << "12345678901";
        QTest::newRow("tone: no sign") << "ToneTxt" << "-136.5 PL" << "136.5";
        // Only single characters are filtered, not the form of the number, so two signs in a row
        // both stay.
        QTest::newRow("latitude: signs") << "LatTxt" << "+-40.5e,N" << "+-40.5";
        QTest::newRow("longitude: signs") << "LonTxt" << "-83.0 W" << "-83.0";
        QTest::newRow("call sign: capitals") << "CallSignTxt" << "kqa-123 b" << "KQA123B";
        QTest::newRow("call sign: 9 at most") << "CallSignTxt" << "abcdefghijkl" << "ABCDEFGHI";
        // The dropped point does not count towards the limit: "1a2b.3c4" becomes "1A2B3C4" and is
        // cut after five to "1A2B3".
        QTest::newRow("system id: capitals, 5 at most") << "SysIdTxt" << "1a2b.3c4" << "1A2B3";
    }

    // What typing leaves in each box; Backspace and the arrows work, Enter
    // starts nothing, and the clipboard's keys paste nothing.
    void typing() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        FrmSearchRR* s = openSearch(*w);
        QVERIFY(s);
        auto* edit = s->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // Text already in the box would count towards its limit and mix with what is typed.
        edit->clear();
        edit->setFocus();
        typeInto(*edit, typed);
        QCOMPARE(edit->text(), shown);

        // Counted before Enter is pressed, since a search started by it would add a request.
        const int sent = int(run.service.requests.size());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(run.service.requests.size(), sent);
        QVERIFY(openWindow<FrmSearchRR>(*w) == s);

        // Digits are taken by every box when typed, so the filter on characters alone would not
        // keep this text out.
        QApplication::clipboard()->setText(QStringLiteral("999"));
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), shown);
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Left puts the cursor before the last character, so Backspace takes the one before that:
        // "154.43" becomes "154.3". Each expected text therefore needs at least two characters.
        QCOMPARE(edit->text(), shown.left(shown.size() - 2) + shown.right(1));
    }
};

BW_TEST_MAIN_GUI(TestSearchWindow)
#include "tst_searchwindow.moc"
