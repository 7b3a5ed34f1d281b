// Reading INI files of 1, 4 and 16 MB made of distinct keys in one section,
// of distinct sections, or of empty lines: time and peak memory per line
// stay flat as the files grow, so reading is linear in the file's size.
// The peak is measured in a child process that reads the file once.
#include "bench/support/QtBenchmarkMain.h"
#include "core/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

enum Shape { Keys, Sections, EmptyLines };

struct IniFixture {
    QString path;
    qint64 lines = 0;
    qint64 bytes = 0;
};

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

IniFixture makeFile(Shape shape, qint64 megabytes) {
    IniFixture f;
    f.path = folder().filePath(QStringLiteral("shape%1-%2MB.ini").arg(int(shape)).arg(megabytes));
    const qint64 target = megabytes * 1024 * 1024;
    QByteArray text;
    text.reserve(target + 64);
    if (shape == Keys) {
        text += "[Settings]\r\n";
        ++f.lines;
    }
    char line[64];
    while (text.size() < target) {
        int n = 0;
        switch (shape) {
        case Keys: n = std::snprintf(line, sizeof line, "Key%07lld=Value\r\n", f.lines); break;
        case Sections: n = std::snprintf(line, sizeof line, "[Section%07lld]\r\n", f.lines); break;
        case EmptyLines: n = std::snprintf(line, sizeof line, "\r\n"); break;
        }
        text.append(line, n);
        ++f.lines;
    }
    QFile out(f.path);
    if (out.open(QIODevice::WriteOnly)) out.write(text);
    f.bytes = text.size();
    return f;
}

// The peak resident size, in bytes, of this process.
qint64 peakResident() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : status.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

void readOnce(const QString& path) {
    Class_INI ini;
    ini.setFile_Name(path);
    benchmark::DoNotOptimize(ini.ReadKey(QStringLiteral("Settings"), QStringLiteral("Missing")));
}

// What reading the file once adds to the peak, measured in a child so that
// earlier runs do not count.
qint64 peakOfOneRead(const QString& path) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::malloc_trim(0);  // what the parent freed comes back only as new pages
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly)) reset.write("5");  // the peak starts again from here
        reset.close();
        const qint64 before = peakResident();
        readOnce(path);
        const qint64 grown = peakResident() - before;
        (void)!::write(fds[1], &grown, sizeof grown);
        ::_exit(0);
    }
    ::close(fds[1]);
    qint64 grown = -1;
    if (pid < 0 || ::read(fds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
    ::close(fds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return grown;
}

template <Shape shape>
void BM_ReadIni(benchmark::State& state) {
    const IniFixture f = makeFile(shape, state.range(0));
    for (auto _ : state) readOnce(f.path);
    const qint64 peak = peakOfOneRead(f.path);
    QFile::remove(f.path);
    const double lines = double(f.lines);
    state.counters["lines"] = lines;
    state.counters["time/line"] =
        benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak B/line"] = double(peak) / lines;
    // Beyond the text itself: the file's bytes and their decoded form.
    state.counters["beyond text B/line"] = double(peak - 3 * f.bytes) / lines;
}

}  // namespace

BENCHMARK(BM_ReadIni<Keys>)->Name("BM_ReadIni/distinct_keys")->ArgName("MB")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIni<Sections>)->Name("BM_ReadIni/distinct_sections")->ArgName("MB")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIni<EmptyLines>)->Name("BM_ReadIni/empty_lines")->ArgName("MB")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

BANDWRIGHT_BENCHMARK_MAIN(QCoreApplication)
