// The user's Import of 20 ticked conventional frequencies in the real
// import window (offscreen), from the click past the question (answered
// Yes) to the verification window shown and painted; the window's Abort
// then puts the bank back for the next round.
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/support/ImportWindowBench.h"
#include "bench/support/QtBenchmarkMain.h"
#include "core/Defaults.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/FrmVerifyRRChan.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using namespace BenchImport;

class AnswerYes final : public MessageBoxes {
public:
    MsgResult MsgBox(const QString&, MsgButtons, MsgIcon, const QString&) override { return MsgResult::Yes; }
};

// A county's category of `n` ticked frequencies, as the tick rules leave it.
void tickedCounty(int n) {
    TypSubcat sub;
    sub.scName = QStringLiteral("Fire");
    for (int i = 0; i < n; ++i) {
        TypFreq f;
        f.out = 154'000'000.0 + i * 15'000.0;
        f.descr = QStringLiteral("Fireground %1").arg(i + 1);
        f.mode = QStringLiteral("1");
        f.tone = QStringLiteral("136.5 PL");
        f.Selected = true;
        sub.freqs.append(f);
    }
    sub.freqsCnt = std::int16_t(n);
    sub.SelCount = sub.freqsCnt;
    TypCat cat;
    cat.cName = QStringLiteral("County");
    cat.subcats = {sub};
    cat.subcatsCnt = 1;
    RRCountyInfo.cats = {cat, TypCat{}};
    RRCountyInfo.catsCnt = 1;
    RRModes = {{1, QStringLiteral("FM")}, {}};
    RRModesCnt = 1;
    DispType = 3;
    ConvChanCount = std::int16_t(n);
}

void BM_ImportToVerification(benchmark::State& state) {
    Folder folder;
    ModPro83::SetDefChans();
    AnswerYes yes;
    Platform::setMessages(&yes);
    NoDialogs dialogs;
    auto* w = new FrmImportRR(dialogs, dialogs);
    w->show();
    tickedCounty(20);
    w->TV1()->SetTag(QStringLiteral("StateConv"));
    auto* import = w->findChild<QPushButton*>(QStringLiteral("ImportBtn_1"));
    import->setEnabled(true);
    QApplication::processEvents();
    for (auto _ : state) {
        import->click();
        auto* v = w->findChild<FrmVerifyRRChan*>();
        v->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        v->Unload();
        delete v;
        state.ResumeTiming();
    }
    w->Unload();
    delete w;
    Platform::setMessages(nullptr);
}
BENCHMARK(BM_ImportToVerification)->Unit(benchmark::kMillisecond);

}  // namespace

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
