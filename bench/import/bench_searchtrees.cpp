// A frequency search's tree of 5,000 hits in the real import window (shown,
// offscreen), as a statewide search of a busy frequency can answer.
//   BM_BuildHitTree: the tree emptied and built from the window's copy of
//     the hits, the view brought up to date.
//   BM_TickAllHits: the user's tick of the root (every hit marked and
//     ticked, the count shown); "ratio" to building the tree in the same
//     run (goal: at most 0.5).
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/support/ImportWindowBench.h"
#include "bench/support/QtBenchmarkMain.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/SearchTrees.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using namespace BenchImport;

constexpr int Hits = 5000;

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The hits as the frequency search copies them, with two tags each.
QList<TypSearchFreq> hits() {
    QList<TypSearchFreq> out;
    for (int i = 0; i < Hits; ++i) {
        TypSearchFreq h;
        h.out = 150.0 + i * 0.0125;
        h.callsign = QStringLiteral("WQ%1").arg(1000 + i);
        h.descr = QStringLiteral("Hit %1 of the state").arg(i + 1);
        h.alpha = QStringLiteral("ALPHA %1").arg(i);
        h.tone = i % 3 ? QStringLiteral("136.5 PL") : QStringLiteral("CSQ");
        h.mode = i % 5 ? QStringLiteral("1") : QString();
        h.class_ = QStringLiteral("BM");
        h.tags = {{1, QStringLiteral("Law Dispatch")}, {2, QStringLiteral("Fire Dispatch")}, {}};
        h.tagsCnt = 2;
        out.append(h);
    }
    out.append(TypSearchFreq{});
    return out;
}

struct Window {
    Folder folder;
    NoDialogs dialogs;
    FrmImportRR w{dialogs, dialogs};
    Window() {
        RRModes = {{1, QStringLiteral("FM")}, {2, QStringLiteral("AM")}, {}};
        RRModesCnt = 2;
        w.SrchFreqs = hits();
        w.SrchFreqsCnt = Hits;
        w.show();
        QApplication::processEvents();
    }
    ~Window() { w.Unload(); }

    void build() {
        AnswerTree& tree = *w.TV1();
        tree.Clear();
        tree.SetTag(QStringLiteral("SearchFreqs"));
        SearchTrees::HitTree(tree, QStringLiteral("Search Freqency Results for Ohio"), w.SrchFreqs, w.SrchFreqsCnt);
        QApplication::processEvents();
    }
};

void BM_BuildHitTree(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        window.build();
        state.SetIterationTime(seconds(t0, Clock::now()));
    }
    state.counters["nodes"] = window.w.TV1()->Count();
}
BENCHMARK(BM_BuildHitTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TickAllHits(benchmark::State& state) {
    Window window;
    AnswerTree& tree = *window.w.TV1();
    double built = 0, ticked = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        window.build();
        const auto t1 = Clock::now();
        // As the view does for the user's click in the box.
        const QModelIndex root = tree.IndexOf(1);
        tree.model()->setData(root, Qt::Checked, Qt::CheckStateRole);
        QApplication::processEvents();
        const auto t2 = Clock::now();
        if (SrchFreqCount != Hits) state.SkipWithError("not every hit was ticked");
        tree.model()->setData(root, Qt::Unchecked, Qt::CheckStateRole);
        built += seconds(t0, t1);
        ticked += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    state.counters["ratio"] = ticked / built;
    state.counters["build_ms"] = 1000 * built / double(state.iterations());
}
BENCHMARK(BM_TickAllHits)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
