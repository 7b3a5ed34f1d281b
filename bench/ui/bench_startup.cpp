// Start-up with a full data folder, up to the main window shown (offscreen).
#include "bench/support/QtBenchmarkMain.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "ui/MainForm.h"
#include "ui/base/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// No dialog is ever shown during start-up.
class NoFileDialogs final : public FileDialogs {
public:
    FileDialogAnswer Open(const FileDialogRequest&) override { return {}; }
    FileDialogAnswer Save(const FileDialogRequest&) override { return {}; }
};
}  // namespace

static void BM_StartupToMainWindow(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("BANDWRIGHT_HOME", QFile::encodeName(dir.path()));
    ModMain::Main([] { return true; });
    for (ProfRec& p : ProfData) {
        p.Changed = true;
        for (int b = 1; b <= NumBanks; ++b) p.Banks[b].Changed = true;
    }
    ModMain::Save_Profiles();

    NoFileDialogs files;
    for (auto _ : state) {
        ResetGlobals();
        std::unique_ptr<MainForm> form;
        ModMain::Main([&] {
            form = std::make_unique<MainForm>(files);
            form->show();
            QApplication::processEvents();
            return form->isVisible();
        });
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Windows stay offscreen.
static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
