// The search-result trees through the real import window, offscreen, from
// the fake service's answers (again under the comma locale): every node's
// key and line of the five trees, and the names the trees go by.

#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/FrmSearchRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportWorldSearches.h"
#include "tests/support/import/SearchWindowRun.h"
#include "tests/support/import/WebImportRun.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

using namespace TestSupport;
namespace World = TestSupport::ImportWorld;

namespace {

// A decimal text as the system writes it.
QString dec(QString text) { return text.replace(u'.', QLocale::system().decimalPoint()); }

// The name holds an ampersand and a tag pair, and the expected lines below hold them unchanged: a
// tree that took its text as markup would fail the comparison.
const QString Ems = QStringLiteral("EMS & <b>Rescue</b>");

// How a search is set up: the cascade's steps, then the search window's
// options ("SrchFrqOpt_2"), picks ("CboTags=...") and texts ("FreqTxt=...")
// in order, then the button.
struct Search {
    // Worked through in the import window before the search window is opened. Empty for searches
    // that need no place, such as a licence by its call sign.
    QStringList steps;
    // Applied strictly in list order, so an option that enables a list has to come before the pick
    // from that list.
    QStringList setup;
    // Index of the search button: 0 frequency, 1 tag, 2 call signs in an area, 3 licence, 4 system
    // id.
    int button = 0;
};

// Stops with false at the first step that fails, so the caller cannot tell which one it was. True
// means only that the button was clicked; the answer is for the caller to check.
bool run(FrmImportRR& w, const Search& how) {
    if (!steps(w, how.steps)) return false;
    FrmSearchRR* s = openSearch(w);
    if (!s) return false;
    for (const QString& item : how.setup) {
        // "FreqTxt=154.43" gives "FreqTxt" and "154.43". Without an equals sign, as in
        // "SrchFrqOpt_2", the whole item is the name and the value is empty. The value runs to the
        // end of the item, so it may hold further equals signs.
        const QString name = item.section(u'=', 0, 0), value = item.section(u'=', 1);
        // The kind of widget that bears the name decides the action, since findChild matches type
        // and name together. A name that fits none of the three kinds ends in the false below, so
        // a misspelt item cannot pass unnoticed.
        if (auto* option = s->findChild<QRadioButton*>(name)) {
            if (!click(*option)) return false;
        } else if (auto* list = s->findChild<QComboBox*>(name)) {
            if (!pick(*list, value)) return false;
        } else if (auto* box = s->findChild<QLineEdit*>(name)) {
            // The window can open with text already in a box, so the box is emptied to leave the
            // typed value on its own.
            box->clear();
            typeInto(*box, value);
        } else {
            return false;
        }
    }
    return click(*s->StartSearchBtn(how.button));
}

}  // namespace

// Lets QTest carry a Search in a data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Search)

class TestSearchTrees : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before every data row. When the variable is set, a system locale without
    // the comma fails here; otherwise dec would quietly write points and the comma run would prove
    // nothing.
    void init() {
        if (!qEnvironmentVariableIsEmpty("BANDWRIGHT_EXPECT_COMMA_LOCALE"))
            QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    void trees_data() {
        QTest::addColumn<Search>("search");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<Lines>("expected");
        const QStringList ohio = {"country:United States", "state:Ohio"};
        const QStringList franklin = ohio + QStringList{"county:Franklin"};

        // Frequencies of hits are written with a point in every locale, so they do not go through
        // dec. The call sign is padded to 7 characters and the bracketed text to 12, but longer
        // ones stay whole: "WPLONGCALL1" and "A VERY LONG ALPHA" push the rest of the line to the
        // right.
        QTest::newRow("frequency hits: out of range, three tags, an odd mode")
            << Search{ohio, {"FreqTxt=154.43"}, 0} << "SearchFreqs"
            << Lines{{"c1", "Search Freqency Results for Ohio"},
                     {"c1s1", " 000.000000  --  Class: B    CT:          FCC:KLB1    NoTags [LOW         ] Low <b>band</b>"},
                     {"c1s2", " 154.430000 FM   Class: BM   CT: CSQ      FCC:KQA123  " + Ems + " [FIRE DISP   ] Fire Dispatch"},
                     {"c1s3", " 460.125000  --  Class: R    CT: 136.5 PL FCC:WPLONGCALL1 Fire Dispatch [A VERY LONG ALPHA] "
                              "Police & Tac"}};
        QTest::newRow("a county's hit") << Search{franklin, {"SrchFrqOpt_1"}, 0} << "SearchFreqs"
                                        << Lines{{"c1", "Search Freqency Results for Franklin"},
                                                 {"c1s1", " 155.340000 AM   Class: M    CT:     D023 FCC:KZZ9    " + Ems +
                                                              " [EMS 1       ] EMS"}};
        // Choosing the metro option empties the search name until an area is picked, so the root's
        // line ends right after "for ".
        QTest::newRow("no metro area picked: no name")
            << Search{{}, {"SrchFrqOpt_2"}, 0} << "SearchFreqs"
            << Lines{{"c1", "Search Freqency Results for "},
                     {"c1s1", " 462.562500 FM   Class:      CT: CSQ      FCC:        NoTags [FRS 1       ] Any metro"}};
        // The tree's tag is compared letter for letter, so its spelling with a q has to stay as
        // the window sets it.
        QTest::newRow("tag hits") << Search{franklin, {"CboTags=" + Ems}, 1} << "SearchTaqs"
                                  << Lines{{"c1", "Search Tag Freqency Results for " + Ems},
                                           {"c1s1", " 000.000000  --  Class: B    CT: CSQ      FCC:KLB1     a:LOW           "
                                                    "2024-02-03 10:11:12  NoTags  Low band"},
                                           {"c1s2", " 154.430000 FM   Class: BM   CT: 136.5 PL FCC:WPLONGCALL1 a:FIRE DISP     "
                                                    "2024-02-04         " + Ems + "  Fire <b>Dispatch</b>"},
                                           {"c1s3", " 956.000000  --  Class: R    CT: NA       FCC:KB1      a:            "
                                                    "                     " + Ems + "  Top of the range"}};
        // The agency option searches the agency already chosen, so the steps have to go down to
        // one before the window opens.
        QTest::newRow("an agency's tag hit: its empty mode is the first")
            << Search{franklin + QStringList{"option:2", "system:" + World::FranklinPoliceName}, {"TagOpt_1", "CboTags=" + Ems}, 1}
            << "SearchTaqs"
            << Lines{{"c1", "Search Tag Freqency Results for " + Ems},
                     {"c1s1", " 460.050000 FM   Class: RM   CT: 151.4 PL FCC:KPD1     a:PD NORTH      2024-03-04         "
                              "Law Dispatch  Dispatch North"}};
        // Distances and coordinates follow the system's decimal sign: under a comma locale "1.234"
        // is expected as "1,234". A whole 0 gets no decimals.
        QTest::newRow("call signs near: halves to even")
            << Search{{}, {"LatTxt=40", "LonTxt=-83"}, 2} << "CallSigns"
            << Lines{{"c1", "Search CallSigns In Area"},
                     {"c1s1", "KQA123    " + dec("1.234") + "  Lat: " + dec("39.961235") + "  Lon:" + dec("-82.998800") +
                                  "  Franklin County <b>Fire</b>"},
                     {"c1s2", "WQX4567   0      Lat: " + dec("40.500000") + "  Lon:" + dec("-83.000000") + "  City & Co"}};
        // An answer without hits still builds the tree: the root stands alone under its usual tag.
        QTest::newRow("no call sign near") << Search{{}, {"DistOpt_2"}, 2} << "CallSigns"
                                           << Lines{{"c1", "Search CallSigns In Area"}};
        // Unlike the hits of a frequency search, a licence's frequencies have five decimals and
        // follow the locale, so they go through dec.
        QTest::newRow("a licence")
            << Search{{}, {"CallSignTxt=" + World::FullLicence}, 3} << "CallSignDetails"
            << Lines{{"c1", "KQA123   2019-05-06  A  Public Safety Pool  Franklin County <b>Fire</b>  Note & more"},
                     {"c1s1", "Frequencies"},
                     {"c1s1d1", dec("154.43000") + " FB2  Emission:11K2F3E  Power:100  Mobiles:10   Pagers:0    Loc:1"},
                     {"c1s1d2", dec("453.25000") + " MO   Emission:20K0F3E  Power:" + dec("2.5") + "  Mobiles:1250  Pagers:5    Loc:1"},
                     {"c1s2", "Locations"},
                     {"c1s2d1", "ST:OH City:Columbus Lat:" + dec("39.961234") + " Lon:" + dec("-82.998801") + "  Typ:FB  El:" +
                                    dec("250.25") + "  S-Ht:40  A-Ht:" + dec("30.5") + "  Tid:1234567  Ad:1 Main St <b>"}};
        // Both group nodes are made even when there is nothing to put under them.
        QTest::newRow("a licence without frequencies or locations")
            << Search{{}, {"CallSignTxt=" + World::BareLicence}, 3} << "CallSignDetails"
            << Lines{{"c1", "WQX4567  2001-02-03  ACTUnknown Code:ZZ  City & Co  "}, {"c1s1", "Frequencies"}, {"c1s2", "Locations"}};
        // The keys skip the system level: there is no "c1s1" or "c1s2" node, only the root and six
        // lines for each system, 13 nodes in all. An empty date keeps its label.
        QTest::newRow("two systems of a system id")
            << Search{{}, {"SysIdTxt=" + World::KnownSysid}, 4} << "SysIdDetails"
            << Lines{{"c1", "System Id Details"},
                     {"c1s1d1", "Name:  Columbus TRS"},
                     {"c1s1d2", "Type:  Motorola"},
                     {"c1s1d3", "Voice: Analog"},
                     {"c1s1d4", "Flavor:Type II"},
                     {"c1s1d5", "City:  Columbus"},
                     {"c1s1d6", "Date:  2024-05-06"},
                     {"c1s2d1", "Name:  Other <b>sys</b>"},
                     {"c1s2d2", "Type:  UnKnown"},
                     {"c1s2d3", "Voice: Digital"},
                     {"c1s2d4", "Flavor:EDACS Standard"},
                     {"c1s2d5", "City:  Dayton"},
                     {"c1s2d6", "Date:  "}};
    }

    // Every node in order with its key and line; the hits and the licence's
    // groups hang from the root, a system's six lines from the root too.
    void trees() {
        QFETCH(Search, search);
        QFETCH(QString, tag);
        QFETCH(Lines, expected);
        WebImportRun run;
        FrmImportRR* w = loggedIn(run);
        QVERIFY(w);
        // The local variable run hides the function of the same name, hence the leading colons.
        QVERIFY(::run(*w, search));
        QCOMPARE(w->Tv1Tag(), tag);
        const Lines got = lines(*w->TV1());
        // Nodes are compared before the sizes, so a missing or extra node is reported as the first
        // line that differs. The shorter length bounds the loop, and the size check after it
        // catches what is left over.
        for (int i = 0; i < std::min(got.size(), expected.size()); ++i) QCOMPARE(got[i], expected[i]);
        QCOMPARE(got.size(), expected.size());
        QVERIFY(run.messages.calls.isEmpty());
        const AnswerTree& tree = *w->TV1();
        // Nodes count from 1 and the root is node 1, so the check of parents starts at 2.
        for (int i = 2; i <= tree.Count(); ++i) {
            // A d in the key is not enough to tell: "c1s1d1" hangs from "c1s1" in a licence but
            // from the root in a system id's answer, so the tag has to be looked at too.
            const bool group = tree.Node(i).key.contains(u'd') && tag == u"CallSignDetails";
            QCOMPARE(tree.Node(i).parent == 1, !group);
        }
        // The lines are laid out in columns by padding with blanks, which line up only in a font
        // of fixed pitch.
        QVERIFY(QFontInfo(tree.font()).fixedPitch());
    }
};

BW_TEST_MAIN_GUI(TestSearchTrees)
#include "tst_searchtrees.moc"
