// One bank uploaded in three-wire mode to the simulated scanner, which echoes
// at 9600 baud. Reports the measured time against the protocol minimum: the
// pauses plus the line time of every frame and its echo (ten bits a byte).
// Goal: a ratio of at most 1.02.

#include "bench/support/QtBenchmarkMain.h"
#include "link/Pro83Comm.h"

#include "core/Globals.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_UploadOneBank(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("BANDWRIGHT_HOME", QFile::encodeName(home.path()));
    ResetGlobals();
    for (int s = 1; s <= ChnlsPerBank; ++s) ProfData[0].Banks[3].Chnls[s].Freq = 150'000'000.0 + s * 1'012'500.0;

    double ratioSum = 0;
    for (auto _ : state) {
        TestSupport::ScannerSim sim;
        if (!sim.open()) {
            state.SkipWithError("no pseudo-terminal");
            return;
        }
        TestSupport::MapPort(3, sim.slavePath());
        Pro83Comm link;
        link.setCommPort(3);
        link.setCableType(3);
        QElapsedTimer clock;
        clock.start();
        const UploadResult result = link.SendBank(3);
        const std::chrono::nanoseconds elapsed(clock.nsecsElapsed());
        if (result != UploadResult::Completed || sim.frames().size() != 22 || !sim.problems().isEmpty()) {
            state.SkipWithError("upload did not complete intact");
            return;
        }
        QList<QByteArray> frames;
        for (const auto& f : sim.frames()) frames << f.bytes;
        const auto minimum = TestSupport::ProtocolMinimum(frames, link.timings().pauseBank, true,
                                                          TestSupport::ScannerSim::ByteTime9600);
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        ratioSum += double(elapsed.count()) / double(minimum.count());
        state.counters["minimum_s"] = std::chrono::duration<double>(minimum).count();
    }
    state.counters["ratio"] = ratioSum / double(state.iterations());
}

BENCHMARK(BM_UploadOneBank)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BANDWRIGHT_BENCHMARK_MAIN(QCoreApplication)
