// The XML viewer, shown (offscreen) on the answer of a 5,000-talkgroup
// system: expanding its answer element ("return", whose items then show
// with their members one level ahead), up to the tree laid out and
// painted, timed beside pugixml's bare parse of the same text in the same
// run. "ratio": the expansion's time over the bare parse's; "expand_ms"
// and "bare_ms" each alone.
#include "bench/support/QtBenchmarkMain.h"
#include "bench/support/AnswerTexts.h"
#include "core/Globals.h"
#include "import/FrmViewXml.h"

#include <QApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

QModelIndex keyed(const XmlTreeModel& tree, const QModelIndex& parent, const QString& key) {
    for (int r = 0; r < tree.rowCount(parent); ++r) {
        const QModelIndex i = tree.index(r, 0, parent);
        if (i.data(XmlTreeModel::KeyRole).toString() == key) return i;
    }
    return {};
}

// The viewer filled with the answer and opened down to the response
// element, so that its "return" waits to be expanded.
QModelIndex openToTheAnswer(FrmViewXml& viewer) {
    viewer.FillXML();
    const XmlTreeModel& tree = viewer.Tree();
    QModelIndex at = keyed(tree, {}, QStringLiteral("n2"));  // the envelope
    for (const char* name : {"SOAP-ENV:Body", "ns1:getTrsTalkgroupsResponse", "return"}) {
        viewer.TV1()->expand(at);
        QModelIndex next;
        for (int r = 0; r < tree.rowCount(at) && !next.isValid(); ++r)
            if (tree.index(r, 0, at).data().toString() == QLatin1String(name)) next = tree.index(r, 0, at);
        at = next;
    }
    QApplication::processEvents();
    return at;
}

void BM_ExpandTalkgroupAnswer(benchmark::State& state) {
    const QByteArray answer = BenchAnswers::talkgroupsAnswer(int(state.range(0)));
    LastXml = QString::fromUtf8(answer);
    FrmViewXml viewer;
    viewer.show();
    QApplication::processEvents();
    double expandSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const QModelIndex answerElement = openToTheAnswer(viewer);
        const auto t0 = Clock::now();
        viewer.TV1()->expand(answerElement);
        viewer.TV1()->viewport()->repaint();
        QApplication::processEvents();
        const auto t1 = Clock::now();
        {
            pugi::xml_document doc;
            doc.load_buffer(answer.constData(), size_t(answer.size()));
            benchmark::DoNotOptimize(doc.first_child());
        }
        const auto t2 = Clock::now();
        // The xsi:type attribute and the items, the last with its members.
        const XmlTreeModel& tree = viewer.Tree();
        const int rows = tree.rowCount(answerElement);
        if (rows != state.range(0) + 1 || tree.rowCount(tree.index(rows - 1, 0, answerElement)) == 0)
            state.SkipWithError("the answer's items are missing");
        const double expand = std::chrono::duration<double>(t1 - t0).count();
        const double bare = std::chrono::duration<double>(t2 - t1).count();
        expandSeconds += expand;
        bareSeconds += bare;
        state.SetIterationTime(expand);
    }
    state.counters["ratio"] = bareSeconds > 0 ? expandSeconds / bareSeconds : 0;
    state.counters["expand_ms"] = 1000 * expandSeconds / double(state.iterations());
    state.counters["bare_ms"] = 1000 * bareSeconds / double(state.iterations());
}
BENCHMARK(BM_ExpandTalkgroupAnswer)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
