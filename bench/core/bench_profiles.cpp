// Loading and saving all profiles, against plain reads and atomic writes of
// the same files: the ratios show what the INI layer adds.
#include "bench/support/QtBenchmarkMain.h"
#include "core/AppInfo.h"
#include "core/Defaults.h"
#include "core/Globals.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Sets the environment for the whole process, so it must run before any load or save meant for the
// new folder.
void useFolder(const QTemporaryDir& dir) {
    qputenv("BANDWRIGHT_HOME", QFile::encodeName(dir.path()));
    QDir(dir.path()).mkpath(QStringLiteral("Banks"));
}

void freshState() {
    ResetGlobals();
    ModPro83::SetDefChans();
    ModPro83::SetDefSearch();
}

QStringList filesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
}

// A full data folder: Main and ten profiles, each with its settings, search
// and ten bank files.
void makeFullFolder() {
    freshState();
    ModMain::Load_Profiles();
    // Everything is marked as changed so that the save passes over no profile or bank; banks count
    // from 1 up to and including NumBanks.
    for (ProfRec& p : ProfData) {
        p.Changed = true;
        for (int b = 1; b <= NumBanks; ++b) p.Banks[b].Changed = true;
    }
    ModMain::Save_Profiles();
}

}  // namespace

static void BM_LoadProfiles(benchmark::State& state) {
    QTemporaryDir dir;
    useFolder(dir);
    makeFullFolder();
    const QStringList files = filesUnder(dir.path());
    double load = 0, plain = 0;
    for (auto _ : state) {
        // The reset comes before t0, so its cost stays out of the load time.
        freshState();
        const auto t0 = Clock::now();
        ModMain::Load_Profiles();
        const auto t1 = Clock::now();
        qint64 bytes = 0;
        for (const QString& f : files) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            bytes += file.readAll().size();
        }
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(bytes);
        load += seconds(t1 - t0);
        plain += seconds(t2 - t1);
        // Only the load is reported as the iteration's time; the plain read goes into the counters
        // alone.
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["files"] = double(files.size());
    // Average per iteration: 0.5 s of plain reads over 100 iterations gives 5 ms.
    state.counters["plain_read_ms"] = 1000 * plain / double(state.iterations());
    state.counters["ratio_to_plain_read"] = load / plain;
}
BENCHMARK(BM_LoadProfiles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Each iteration gets its own new folder, so no save meets files left by an earlier one. The load
// before t0 fills the state from that folder and is not timed.
static void BM_SaveProfilesFirstRun(benchmark::State& state) {
    double save = 0, plain = 0;
    std::size_t fileCount = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        useFolder(dir);
        freshState();
        ModMain::Load_Profiles();
        const auto t0 = Clock::now();
        ModMain::Save_Profiles();
        const auto t1 = Clock::now();

        // The same bytes, written once to each of the same files.
        QList<QPair<QString, QByteArray>> contents;
        for (const QString& f : filesUnder(dir.path())) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            contents.append({f, file.readAll()});
            file.close();
            // Removed so that the plain writes also create files instead of replacing them;
            // reading and removing end before t2 and are not timed.
            QFile::remove(f);
        }
        const auto t2 = Clock::now();
        for (const auto& [path, bytes] : contents) {
            // QSaveFile writes to a temporary file and renames it on commit, so the baseline pays
            // for an atomic write per file.
            QSaveFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            out.commit();
        }
        const auto t3 = Clock::now();
        fileCount = contents.size();
        save += seconds(t1 - t0);
        plain += seconds(t3 - t2);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["files"] = double(fileCount);
    state.counters["plain_write_ms"] = 1000 * plain / double(state.iterations());
    // Both sums cover the same iterations, so the count cancels out: 30 ms of saves against 20 ms
    // of plain writes gives 1.5.
    state.counters["ratio_to_plain_write"] = save / plain;
}
BENCHMARK(BM_SaveProfilesFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

BANDWRIGHT_BENCHMARK_MAIN(QCoreApplication)
