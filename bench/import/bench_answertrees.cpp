// A trunked system's tree in the real import window (shown, offscreen):
// 20 sites of 10 frequencies and 5,000 talkgroups in 10 categories, the
// talkgroups read from the reader benchmark's getTrsTalkgroups answer.
//   BM_BuildTrunkedTree: the tree emptied and built from the tables as
//     read, the view brought up to date; "ratio" to pugixml's bare parse of
//     that answer in the same run (goal: at most 5).
//   BM_TickAllTalkgroups: the user's tick of "c2" (every category and
//     talkgroup marked and ticked, the count shown); "ratio" to building
//     the tree in the same run (goal: at most 0.5).
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/support/AnswerTexts.h"
#include "bench/support/ImportWindowBench.h"
#include "bench/support/QtBenchmarkMain.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/TreeBuilders.h"
#include "webservice/readers/ItemReaders.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using namespace BenchImport;

constexpr int Sites = 20, FreqsPerSite = 10, Talkgroups = 5000, Categories = 10;

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

const QByteArray& answer() {
    static const QByteArray text = BenchAnswers::talkgroupsAnswer(Talkgroups);
    return text;
}

// The tables as the readers leave them.
void loadTables() {
    pugi::xml_document doc;
    doc.load_buffer(answer().constData(), size_t(answer().size()));
    TypTgCat all;
    ModSOAP::ReadTalkgroupList(doc.first_element_by_path("SOAP-ENV:Envelope/SOAP-ENV:Body").first_child().child("return"), all);
    RRTgCats.clear();
    const int per = Talkgroups / Categories;
    for (int k = 0; k < Categories; ++k) {
        TypTgCat cat;
        cat.tgCid = 42;
        cat.sid = 1002;
        cat.tgCname = QStringLiteral("Category %1").arg(k + 1);
        cat.tgs = all.tgs.mid(k * per, per);
        cat.tgs.append(TypTalkgroup{});
        cat.tgsCnt = std::int16_t(per);
        RRTgCats.append(cat);
    }
    RRTgCats.append(TypTgCat{});
    RRTgCatsCnt = Categories;

    RRSites.clear();
    for (int i = 0; i < Sites; ++i) {
        TypSite site;
        site.siteDescr = QStringLiteral("Simulcast %1").arg(i + 1);
        site.siteNeighbors = QStringLiteral("2, 3, 4");
        site.lat = 39.9612 + i / 100.0;
        site.lon = -82.9988 - i / 100.0;
        site.licenses = {QStringLiteral("WQAB%1").arg(100 + i), QString()};
        site.licensesCnt = 1;
        for (int j = 0; j < FreqsPerSite; ++j)
            site.freqs.append({j + 1, 851012500.0 + 250000.0 * j, j == 0 ? QStringLiteral("d") : QString()});
        site.freqs.append(TypSiteFreq{});
        site.freqsCnt = FreqsPerSite;
        RRSites.append(site);
    }
    RRSites.append(TypSite{});
    RRSitesCnt = Sites;
}

void build(AnswerTree& tree) {
    tree.Clear();
    tree.SetTag(QStringLiteral("CountyTrs"));
    TreeBuilders::Trunked(tree, RRSites, RRSitesCnt, RRTgCats, RRTgCatsCnt, false, nullptr);
    QApplication::processEvents();
}

struct Window {
    Folder folder;
    NoDialogs dialogs;
    FrmImportRR w{dialogs, dialogs};
    Window() {
        loadTables();
        w.show();
        QApplication::processEvents();
    }
    ~Window() { w.Unload(); }
};

void BM_BuildTrunkedTree(benchmark::State& state) {
    Window window;
    AnswerTree& tree = *window.w.TV1();
    double bare = 0, built = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            pugi::xml_document doc;
            doc.load_buffer(answer().constData(), size_t(answer().size()));
            benchmark::DoNotOptimize(doc.first_child());
        }
        const auto t1 = Clock::now();
        build(tree);
        const auto t2 = Clock::now();
        bare += seconds(t0, t1);
        built += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    state.counters["ratio"] = built / bare;
    state.counters["bare_ms"] = 1000 * bare / double(state.iterations());
    state.counters["nodes"] = tree.Count();
}
BENCHMARK(BM_BuildTrunkedTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TickAllTalkgroups(benchmark::State& state) {
    Window window;
    AnswerTree& tree = *window.w.TV1();
    double built = 0, ticked = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        build(tree);
        const auto t1 = Clock::now();
        // As the view does for the user's click in the box.
        const QModelIndex c2 = tree.IndexOf(tree.Find(QStringLiteral("c2")));
        tree.model()->setData(c2, Qt::Checked, Qt::CheckStateRole);
        QApplication::processEvents();
        const auto t2 = Clock::now();
        if (GroupCount != Talkgroups) state.SkipWithError("not every talkgroup was ticked");
        tree.model()->setData(c2, Qt::Unchecked, Qt::CheckStateRole);
        built += seconds(t0, t1);
        ticked += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    state.counters["ratio"] = ticked / built;
    state.counters["build_ms"] = 1000 * built / double(state.iterations());
}
BENCHMARK(BM_TickAllTalkgroups)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
