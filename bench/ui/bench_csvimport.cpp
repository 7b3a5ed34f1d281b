// The CSV import window's clicks on the largest files it takes: a header
// and then 64 MB of blank lines or of spreadsheet rows of empty fields, and
// a 1 GB file it refuses. Each figure is one click of the real window, opened
// from the real main window's menu command on a new user's data folder, up
// to the window's answer (the dialogs answer at once). max_ms is the slowest
// click.
#include "bench/support/QtBenchmarkMain.h"
#include "core/CsvFile.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Startup.h"
#include "ui/MainForm.h"
#include "ui/csv/FrmCsvImport.h"
#include "widgets/FileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// Every file dialog chooses `path`; every question is answered Yes.
class Answers final : public FileDialogs, public MessageBoxes {
public:
    FileDialogAnswer Open(const FileDialogRequest&) override { return {FileDialogAnswer::Outcome::Chosen, path, {}}; }
    FileDialogAnswer Save(const FileDialogRequest&) override { return {}; }
    MsgResult MsgBox(const QString&, MsgButtons, MsgIcon, const QString&) override { return MsgResult::Yes; }

    QString path;
};

enum Kind { BlankLines, EmptyFieldRows, Refused };

// The program on a fresh data folder with the CSV window open, and the
// three files.
struct Program {
    QTemporaryDir dir;
    Answers answers;
    std::unique_ptr<MainForm> form;
    FrmCsvImport* window = nullptr;

    Program() {
        qputenv("BANDWRIGHT_HOME", QFile::encodeName(dir.path()));
        // COM1 names no device: the machine's ports stay closed.
        QFile ports(dir.filePath(QStringLiteral("Ports.ini")));
        if (ports.open(QIODevice::WriteOnly)) ports.write("[Ports]\r\nCOM1=/dev/bandwright-no-port\r\n");
        Platform::setMessages(&answers);
        ResetGlobals();
        ModMain::Main([this] {
            form = std::make_unique<MainForm>(answers);
            form->show();
            return true;
        });
        form->findChild<QAction*>(QStringLiteral("CsvImportMenuItem"))->trigger();
        QApplication::processEvents();
        window = form->findChild<FrmCsvImport*>();

        const QByteArray header = "Desc,Freq,Delay,Lock-Out,Priority\r\n";
        fill(BlankLines, header, "\n");
        fill(EmptyFieldRows, header, ",,,,,\r\n");
        QFile big(file(Refused));
        if (big.open(QIODevice::WriteOnly)) big.resize(qint64(1) << 30);  // sparse
    }
    ~Program() {
        form.reset();
        Platform::setMessages(nullptr);
    }

    QString file(Kind kind) const { return dir.filePath(QStringLiteral("in%1.csv").arg(int(kind))); }

    // The header, then `line` up to the largest file the import takes.
    void fill(Kind kind, const QByteArray& header, const QByteArray& line) const {
        QByteArray bytes = header;
        bytes.reserve(qsizetype(CsvFile::MaxFileBytes));
        while (bytes.size() + line.size() <= CsvFile::MaxFileBytes) bytes += line;
        QFile out(file(kind));
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    }

    QPushButton* button(int mode, int index) const {
        return window->findChild<QPushButton*>((mode == 0 ? QStringLiteral("BankBtn_") : QStringLiteral("SearchBtn_")) +
                                               QString::number(index));
    }
    void pickMode(int mode) const { window->findChild<QTabBar*>(QStringLiteral("TypeTab"))->setCurrentIndex(mode); }
    void load(Kind kind, int mode) {
        pickMode(mode);
        answers.path = file(kind);
        button(mode, 0)->click();
    }
};

Program& program() {
    static Program p;
    return p;
}

// Times `click` per iteration; `before` runs untimed ahead of each.
template <typename Before, typename Click>
void timeClicks(benchmark::State& state, Before before, Click click) {
    double maxMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        click();
        maxMs = std::max(maxMs, double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["max_ms"] = maxMs;
}

void label(benchmark::State& state) {
    const char* const names[] = {"64 MB of blank lines", "64 MB of empty-field rows", "1 GB, refused"};
    state.SetLabel(names[state.range(0)]);
}

}  // namespace

// "Load CSV File": the file read, its header found and shown.
static void BM_CsvLoad(benchmark::State& state) {
    Program& p = program();
    const auto kind = Kind(state.range(0));
    timeClicks(state, [] {}, [&] { p.load(kind, 0); });
    label(state);
}
BENCHMARK(BM_CsvLoad)->DenseRange(BlankLines, Refused)->Unit(benchmark::kMillisecond);

// "Show Next Line" from the header: every line after it looked at, then the
// end reported.
static void BM_CsvShowNextLine(benchmark::State& state) {
    Program& p = program();
    const auto kind = Kind(state.range(0));
    timeClicks(state, [&] { p.load(kind, 0); }, [&] { p.button(0, 1)->click(); });
    label(state);
}
BENCHMARK(BM_CsvShowNextLine)->DenseRange(BlankLines, EmptyFieldRows)->Unit(benchmark::kMillisecond);

// "Import To Bank" and "Import To Search": the whole file looked at for data
// lines (there are none), the list redrawn.
static void BM_CsvImport(benchmark::State& state) {
    Program& p = program();
    const auto kind = Kind(state.range(0));
    const int mode = int(state.range(1));
    p.load(kind, mode);
    timeClicks(state, [] {}, [&] { p.button(mode, 2)->click(); });
    label(state);
}
BENCHMARK(BM_CsvImport)
    ->ArgsProduct({{BlankLines, EmptyFieldRows}, {0, 1}})
    ->ArgNames({"file", "search"})
    ->Unit(benchmark::kMillisecond);

// Windows stay offscreen.
static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

BANDWRIGHT_BENCHMARK_MAIN(QApplication)
