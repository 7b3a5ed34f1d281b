// Start-up with a full data folder up to the filled main window shown
// (offscreen), against the bare window the program started with as
// baseline; and the main window's bank-tab switch and all-channels view.
#include "bench/support/QtBenchmarkMain.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "ui/MainForm.h"
#include "widgets/FileDialogs.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// No dialog is shown: the link's "In Use!" (no port here) is answered quietly.
class NoDialogs final : public FileDialogs, public MessageBoxes {
public:
    FileDialogAnswer Open(const FileDialogRequest&) override { return {}; }
    FileDialogAnswer Save(const FileDialogRequest&) override { return {}; }
    MsgResult MsgBox(const QString&, MsgButtons, MsgIcon, const QString&) override { return MsgResult::Ok; }
};

// The main window as it was before it held lists: title, placement and a
// close that saves. The baseline of the start-up figure.
class BareMainForm : public QMainWindow {
public:
    BareMainForm() {
        setWindowTitle(QStringLiteral("Bandwright"));
        WindowPlacement::Apply(*this, DesignSize::MainForm, 120, &MainWindowPos);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        MainWindowPos = WindowPlacement::Capture(*this);
        ModMain::SaveOnClose();
        event->accept();
    }
};

// A data folder in which every profile, bank and search file exists.
struct FullFolder {
    QTemporaryDir dir;
    NoDialogs dialogs;
    FullFolder() {
        qputenv("BANDWRIGHT_HOME", QFile::encodeName(dir.path()));
        // The saved port (COM1) names no device: the machine's ports stay
        // closed and the link's check fails at once.
        QFile ports(dir.filePath(QStringLiteral("Ports.ini")));
        if (ports.open(QIODevice::WriteOnly)) ports.write("[Ports]\r\nCOM1=/dev/bandwright-no-port\r\n");
        Platform::setMessages(&dialogs);
        ModMain::Main([] { return true; });
        for (ProfRec& p : ProfData) {
            p.Changed = true;
            for (int b = 1; b <= NumBanks; ++b) p.Banks[b].Changed = true;
        }
        ModMain::Save_Profiles();
    }
    ~FullFolder() { Platform::setMessages(nullptr); }
};

template <typename Window>
std::unique_ptr<Window> startInto(const std::function<std::unique_ptr<Window>()>& make) {
    ResetGlobals();
    std::unique_ptr<Window> form;
    ModMain::Main([&] {
        form = make();
        form->show();
        QApplication::processEvents();
        return form->isVisible();
    });
    return form;
}

double bareStartupMs(int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        auto form = startInto<BareMainForm>([] { return std::make_unique<BareMainForm>(); });
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

static void BM_StartupToBareWindow(benchmark::State& state) {
    FullFolder folder;
    for (auto _ : state) {
        auto form = startInto<BareMainForm>([] { return std::make_unique<BareMainForm>(); });
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToBareWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Counter vs_bare: the mean start-up over the bare window's median.
static void BM_StartupToMainWindow(benchmark::State& state) {
    FullFolder folder;
    const double bare = bareStartupMs(15);
    double totalMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto form = startInto<MainForm>([&] { return std::make_unique<MainForm>(folder.dialogs); });
        totalMs += double(clock.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["bare_ms"] = bare;
    state.counters["vs_bare"] = totalMs / double(state.iterations()) / bare;
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One bank-tab switch: the selection, its 20 rows redrawn and painted.
static void BM_BankTabSwitch(benchmark::State& state) {
    FullFolder folder;
    auto form = startInto<MainForm>([&] { return std::make_unique<MainForm>(folder.dialogs); });
    auto* tabs = form->findChild<QTabBar*>(QStringLiteral("BankTab"));
    auto* list = form->findChild<QTreeView*>(QStringLiteral("ChnlsLv"));
    int bank = 0;
    for (auto _ : state) {
        bank = (bank + 1) % NumBanks;
        tabs->setCurrentIndex(bank);
        list->viewport()->repaint();
    }
}
BENCHMARK(BM_BankTabSwitch)->Unit(benchmark::kMicrosecond);

// The all-channels view: 200 rows redrawn and painted, then back to the
// scan banks.
static void BM_AllChannelsView(benchmark::State& state) {
    FullFolder folder;
    auto form = startInto<MainForm>([&] { return std::make_unique<MainForm>(folder.dialogs); });
    auto* list = form->findChild<QTreeView*>(QStringLiteral("ChanLV"));
    for (auto _ : state) {
        form->ShowAllChanMenuItem_Click();
        list->viewport()->repaint();
        state.PauseTiming();
        form->ShowScanBanksMenu_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AllChannelsView)->Unit(benchmark::kMicrosecond);

// Windows stay offscreen.
static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
