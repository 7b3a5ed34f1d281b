// Conversions on the hot path of loading and saving files.
#include "core/Conversions.h"

#include <benchmark/benchmark.h>

static void BM_FreqToString(benchmark::State& state) {
    double hz = 25'000'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ModMain::FreqToString(hz));
        // Each call gets a new number, 25,000,000 then 25,012,500 and so on, until passing
        // 956,000,000 starts the range again.
        hz += 12'500;
        if (hz > 956'000'000) hz = 25'000'000;
    }
}
BENCHMARK(BM_FreqToString);

static void BM_FreqToDouble(benchmark::State& state) {
    // Built once outside the loop, so only the conversion is timed.
    const QString text = QStringLiteral("462.562500");
    for (auto _ : state) benchmark::DoNotOptimize(ModMain::FreqToDouble(text));
}
BENCHMARK(BM_FreqToDouble);

BENCHMARK_MAIN();
