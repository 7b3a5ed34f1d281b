// Opening the import window as "&Web Import" does, up to the window shown
// and painted (offscreen), for a user with a remembered name but no
// password (nothing is fetched); against a bare window of the same size
// as baseline.
#include "bench/support/ImportWindowBench.h"
#include "bench/support/QtBenchmarkMain.h"
#include "core/Platform.h"
#include "import/FrmImportRR.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace BenchImport;

class BareForm : public FormBase {
public:
    BareForm() : FormBase(DesignSize::ImportRR, 150, nullptr) {
        setWindowTitle(QStringLiteral("RadioReference Web Import"));
        Place();
    }
};

template <typename Make>
void showAndClose(benchmark::State& state, Make make) {
    Folder folder;
    for (auto _ : state) {
        auto* w = make();
        w->show();
        w->repaint();
        QApplication::processEvents();
        w->Unload();
        delete w;
    }
}

void BM_OpenImportWindow(benchmark::State& state) {
    NoDialogs dialogs;
    showAndClose(state, [&] { return new FrmImportRR(dialogs, dialogs); });
}
BENCHMARK(BM_OpenImportWindow)->Unit(benchmark::kMillisecond);

void BM_OpenBareWindow(benchmark::State& state) {
    showAndClose(state, [] { return new BareForm; });
}
BENCHMARK(BM_OpenBareWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
