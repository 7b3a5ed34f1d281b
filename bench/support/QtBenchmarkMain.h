#pragma once
// A benchmark main with a Qt application object, for benchmarks of code that
// needs an event loop or windows.

#include <benchmark/benchmark.h>

#define BANDWRIGHT_BENCHMARK_MAIN(AppClass)      \
    int main(int argc, char** argv) {            \
        AppClass app(argc, argv);                \
        benchmark::Initialize(&argc, argv);      \
        benchmark::RunSpecifiedBenchmarks();     \
        benchmark::Shutdown();                   \
        return 0;                                \
    }
