// The web import against a service that fails, on a data folder a first
// run saved: every choice of the window (the log-in, the cascade's lists,
// a county's conventional frequencies, a trunked system, an agency, the
// two hit searches) with its reader answered in turn by a fault with
// HTTP 500, an HTML page, a body that is no XML, a dropped connection and
// an answer later than the (shortened) deadline. Each is reported, waits
// no longer than the deadline, shows nothing read for an earlier choice,
// and a second try once the service answers again lists everything once;
// the bank and its file stay as they were, and no file holds a secret.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportRuns.h"
#include "tests/support/import/ImportScenarios.h"
#include "tests/support/import/ImportWorldSearches.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/HttpExchange.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <functional>

using namespace TestSupport;
using namespace TestSupport::ImportRuns;
using namespace TestSupport::Scenarios;
namespace World = TestSupport::ImportWorld;

Q_DECLARE_METATYPE(TestSupport::Failure)

namespace {

constexpr int DeadlineMs = 1500;
constexpr int LateMs = 8000;
// A choice waits one deadline at most: a second one would show.

// A fault found in the window, "" when none.
using Check = std::function<QString(FrmImportRR&)>;

struct Choice {
    QString name;
    QString operation;     // the reader that fails
    bool loggedIn = true;  // the window logged in before the steps
    QStringList steps;     // the cascade walked before the choice
    std::function<bool(FrmImportRR&)> make;
    Check afterFailure;    // nothing of an earlier choice shown
    Check afterRetry;      // the choice's answer, each entry once
};

QString duplicates(const QStringList& list, const QString& what) {
    const QSet<QString> once(list.begin(), list.end());
    return once.size() == list.size() ? QString() : what + QStringLiteral(" twice: ") + list.join(u'|');
}

QComboBox* list(FrmImportRR& w, const char* name) { return w.findChild<QComboBox*>(QLatin1String(name)); }

QStringList treeKeys(const FrmImportRR& w) {
    QStringList out;
    for (int i = 1; i <= w.TV1()->Count(); ++i) out << w.TV1()->Node(i).key;
    return out;
}

QStringList enabledOptions(FrmImportRR& w) {
    QStringList out;
    for (int i = 0; i < 3; ++i)
        if (w.findChild<QRadioButton*>(QStringLiteral("TypeOpt_%1").arg(i))->isEnabled()) out << QString::number(i);
    return out;
}

// Each check: the list's items (or the tree's keys) as expected.
Check items(const char* box, const QStringList& expected) {
    return [box, expected](FrmImportRR& w) {
        const QStringList now = TestSupport::items(*list(w, box));
        return now == expected ? QString() : QLatin1String(box) + QStringLiteral(": ") + now.join(u'|');
    };
}

Check treeOf(const QString& tag, int nodes) {
    return [tag, nodes](FrmImportRR& w) {
        const QStringList keys = treeKeys(w);
        if (const QString twice = duplicates(keys, QStringLiteral("node")); !twice.isEmpty()) return twice;
        if (w.Tv1Tag() != tag || keys.size() != nodes)
            return QStringLiteral("tree %1 of %2 nodes").arg(w.Tv1Tag()).arg(keys.size());
        return QString();
    };
}

Check emptyTree() {
    return [](FrmImportRR& w) { return w.TV1()->Count() == 0 ? QString() : QStringLiteral("tree: ") + treeKeys(w).join(u'|'); };
}

Check all(const QList<Check>& checks) {
    return [checks](FrmImportRR& w) {
        QStringList faults;
        for (const Check& c : checks)
            if (const QString f = c(w); !f.isEmpty()) faults << f;
        return faults.join(QStringLiteral("; "));
    };
}

Check noOptions() {
    return [](FrmImportRR& w) {
        const QStringList on = enabledOptions(w);
        return on.isEmpty() ? QString() : QStringLiteral("display types enabled: ") + on.join(u',');
    };
}

Check label(int index, const QString& text) {
    return [index, text](FrmImportRR& w) {
        return w.Label2(index)->text() == text ? QString() : QStringLiteral("Label2(%1): %2").arg(index).arg(w.Label2(index)->text());
    };
}

const QStringList Countries = {FrmImportRR::SelectItem(), "United States", "Canada", World::NoStatesName};
const QStringList UsStates = {FrmImportRR::SelectItem(), "Ohio", "District of Columbia"};

QList<Choice> choices() {
    const auto picking = [](const char* box, const QString& item) {
        return [box, item](FrmImportRR& w) { return pick(*list(w, box), item); };
    };
    const auto logIn = [](FrmImportRR& w) { return click(*w.LogInBtn()); };
    const Check noCountries = all({items("CboCountry", {}), [](FrmImportRR& w) {
                                       return w.LogInBtn()->isEnabled() ? QString() : QStringLiteral("Log In disabled");
                                   }});
    return {
        {"the log-in's account", "getUserData", false, {}, logIn, noCountries, items("CboCountry", Countries)},
        {"the log-in's countries", "getCountryList", false, {}, logIn, noCountries, items("CboCountry", Countries)},
        {"a country", "getCountryInfo", true, {}, picking("CboCountry", "United States"), items("CboState", {}),
         items("CboState", UsStates)},
        // Ohio's counties must not stand for Columbia's.
        {"a state", "getStateInfo", true, {"country:United States", "state:Ohio"},
         picking("CboState", "District of Columbia"), all({items("CboCounty", {}), noOptions(), emptyTree()}),
         all({items("CboCounty", {}), items("CboSystem", {FrmImportRR::SystemSelectItem(), "DC Fire"})})},
        // Knox's systems must not stand for Franklin's.
        {"a county", "getCountyInfo", true, {"country:United States", "state:Ohio", "county:" + World::KnoxName},
         picking("CboCounty", "Franklin"), all({noOptions(), emptyTree(), items("CboSystem", {})}),
         treeOf(QStringLiteral("StateConv"), 12)},
        {"a county's conventional frequencies", "getSubcatFreqs", true, {"country:United States", "state:Ohio"},
         picking("CboCounty", "Franklin"), treeOf(QStringLiteral("StateConv"), 6), treeOf(QStringLiteral("StateConv"), 12)},
        {"a trunked system's sites", "getTrsSites", true, {"country:United States", "state:Ohio", "county:Franklin", "option:0"},
         picking("CboSystem", "Columbus TRS"),
         [](FrmImportRR& w) { return treeKeys(w).contains(QStringLiteral("c1s1")) ? QStringLiteral("sites shown") : QString(); },
         treeOf(QStringLiteral("CountyTrs"), 1 + 10 + 14 + 1 + 3 + 6)},
        // Knox Odd's details must not stand for Knox Type I's.
        {"a trunked system's details", "getTrsDetails", true,
         {"country:United States", "state:Ohio", "county:" + World::KnoxName, "option:0", "system:Knox Odd"},
         picking("CboSystem", "Knox Type I"), all({label(3, QStringLiteral(" - - - - - - - - ")), label(4, QString())}),
         all({label(3, QStringLiteral("S-4- -S-12-S-12-0-0-0-0")), label(1, QStringLiteral("Type I")),
              label(4, QStringLiteral("2024-05-06"))})},
        {"a trunked system's talkgroups", "getTrsTalkgroups", true,
         {"country:United States", "state:Ohio", "county:Franklin", "option:0"}, picking("CboSystem", "Columbus TRS"),
         [](FrmImportRR& w) { return treeKeys(w).contains(QStringLiteral("c2s1d1")) ? QStringLiteral("talkgroups shown") : QString(); },
         treeOf(QStringLiteral("CountyTrs"), 1 + 10 + 14 + 1 + 3 + 6)},
        // Ontario Fire's frequencies must not stand for the Patrol's.
        {"an agency", "getAgencyInfo", true,
         {"country:Canada", "state:Ontario", "system:" + World::OntarioFireName, "country:United States", "state:Ohio"},
         picking("CboSystem", "Ohio State Highway Patrol"), emptyTree(), emptyTree()},
        {"a frequency search", "searchStateFreq", true, {"country:United States", "state:Ohio"},
         [](FrmImportRR& w) { return searchStateFrequencies(w, QStringLiteral("154.43")); },
         all({emptyTree(), [](FrmImportRR& w) { return w.SrchFreqsCnt == 0 ? QString() : QStringLiteral("hits kept"); }}),
         treeOf(QStringLiteral("SearchFreqs"), 4)},
        {"a tag search", "getCountyFreqsByTag", true, {"country:United States", "state:Ohio", "county:Franklin"},
         [](FrmImportRR& w) { return searchCountyTag(w, World::EmsTagName); },
         all({emptyTree(), [](FrmImportRR& w) { return w.TagFreqsCnt == 0 ? QString() : QStringLiteral("hits kept"); }}),
         treeOf(QStringLiteral("SearchTaqs"), 4)},
    };
}

}  // namespace

class TestWebImportFaults : public QObject {
    Q_OBJECT

private slots:
    void failingService_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<Failure>("failure");
        const QList<std::pair<const char*, Failure>> failures = {{"fault with HTTP 500", Failure::Fault500},
                                                                 {"HTML page", Failure::HtmlPage},
                                                                 {"no XML", Failure::NotXml},
                                                                 {"dropped", Failure::Drop},
                                                                 {"late", Failure::Delay}};
        const QList<Choice> list = choices();
        for (int c = 0; c < list.size(); ++c)
            for (const auto& [name, failure] : failures)
                QTest::addRow("%s, %s", qPrintable(list[c].name), name) << c << failure;
    }

    void failingService() {
        QFETCH(int, choice);
        QFETCH(Failure, failure);
        const Choice c = choices()[choice];
        WebImportRun run;
        FrmImportRR* w = nullptr;
        if (c.loggedIn) {
            w = savedAndLoggedIn(run);
        } else {
            run.remember(QLatin1String(World::User), QLatin1String(World::Password));
            if (run.startWithFiles()) w = run.openImport();
        }
        QVERIFY(w);
        QVERIFY(steps(*w, c.steps));
        const std::array<BankRec, NumBanks + 1> banks = ProfData[0].Banks;
        const QByteArray file = run.folder.read(QStringLiteral("Banks/Bank01.B83"));
        WebHttp::SetDeadlineMs(DeadlineMs);
        run.service.setFailure(c.operation, failure, LateMs);
        run.messages.calls.clear();

        QElapsedTimer clock;
        clock.start();
        QVERIFY(c.make(*w));
        QVERIFY2(clock.elapsed() < 2 * DeadlineMs, qPrintable(QString::number(clock.elapsed())));
        const QStringList reports = ReportedLocations(run.messages);
        QVERIFY(!reports.isEmpty());
        for (const QString& at : reports) QVERIFY2(at.contains(c.operation), qPrintable(at));
        const QString stale = c.afterFailure(*w);
        QVERIFY2(stale.isEmpty(), qPrintable(stale));

        run.service.setFailure(c.operation, Failure::None);
        run.messages.calls.clear();
        QVERIFY(c.make(*w));
        QCOMPARE(ReportedLocations(run.messages), QStringList());
        const QString fault = c.afterRetry(*w);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        for (int b = 1; b <= NumBanks; ++b)
            QCOMPARE(changedSlots(ProfData[0].Banks[std::size_t(b)], banks[std::size_t(b)]), QList<int>());
        QVERIFY(run.close());
        QCOMPARE(run.folder.read(QStringLiteral("Banks/Bank01.B83")), file);
        // The error log holds the reports, and no secret.
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Error.log"))));
        QCOMPARE(filesWithSecrets(run.folder.path()), QStringList());
    }
};

BW_TEST_MAIN_GUI(TestWebImportFaults)
#include "tst_webimport_faults.moc"
