// Reading large answers from memory, each timed beside pugixml's bare parse
// of the same text in the same run. "ratio": the reader's time (parse of the
// envelope, answer check, every field into the table) over the bare parse's;
// "parse_ms": the envelope's parse alone; "bare_ms": the bare parse.

#include "bench/support/TalkgroupAnswer.h"
#include "core/ServiceGlobals.h"
#include "webservice/SoapToolkit.h"
#include "webservice/readers/ItemReaders.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// As version 18 answers: every member of "freq", one tag each, with texts
// that repeat as they do in a large subcategory (modes, classes, tones and
// dates shared by many frequencies; descriptions all different).
QByteArray subcatFreqsAnswer(int items) {
    static const char* const modes[] = {"FM", "FMN", "P25"};
    static const char* const classes[] = {"BM", "FB", "FB2", "MO"};
    QByteArray out;
    for (int i = 0; i < items; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "<item xsi:type=\"tns:freq\">" + member("fid", "int", QByteArray::number(100000 + i)) +
               member("out", "decimal", "154." + QByteArray::number(1000 + i % 9000)) + member("in", "decimal", "158.9925") +
               member("callsign", "string", "WQX" + QByteArray::number(i % 700)) +
               member("descr", "string", "Fire Dispatch caf\xc3\xa9 " + n) + member("alpha", "string", "FD " + QByteArray::number(i % 97)) +
               member("tone", "string", QByteArray::number(67 + i % 41) + ".0 PL") + member("colorCode", "string", "") +
               member("tg", "string", "") + member("slot", "string", "") + member("mode", "string", modes[i % 3]) +
               member("enc", "int", "0") + member("class", "string", classes[i % 4]) + oneTag(i) + member("scid", "int", "77") +
               member("sort", "int", n) + member("lastUpdated", "dateTime", "2024-01-" + QByteArray::number(10 + i % 19) + " 03:04:05") +
               "</item>";
    }
    return envelope("getSubcatFreqs", out);
}

void loadTags() {
    RRTags.clear();
    for (int i = 1; i <= 30; ++i) RRTags.append({i, QStringLiteral("Tag %1").arg(i)});
    RRTags.append(TypIdName{});
    RRTagsCnt = 30;
}

// Times the reader and the bare parse in turn, so that both see the same
// load. `holdPrevious` copies the table the last answer filled: the import
// window holds such copies in its tree, so freeing that answer is not part
// of reading the next one.
void timeAgainstBareParse(benchmark::State& state, const QByteArray& answer, const char* response,
                          const std::function<bool(pugi::xml_node)>& read,
                          const std::function<std::shared_ptr<void>()>& holdPrevious) {
    loadTags();
    double readerSeconds = 0;
    double bareSeconds = 0;
    double parseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            pugi::xml_document doc;
            doc.load_buffer(answer.constData(), size_t(answer.size()));
            benchmark::DoNotOptimize(doc.first_child());
        }
        std::shared_ptr<void> previous = holdPrevious();
        const auto t1 = Clock::now();
        {
            SoapEnvelope env;
            ErrInfo err;
            env.Parse(answer, err);
            parseSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
            const bool ok = env.Body().Item(0).Name() == QLatin1String(response) &&
                            !env.Parameters().Item(0).nil() && read(env.Parameters().Item(0).xml());
            if (!ok) state.SkipWithError("the answer was not read");
        }
        const auto t2 = Clock::now();
        previous.reset();
        const double reader = std::chrono::duration<double>(t2 - t1).count();
        bareSeconds += std::chrono::duration<double>(t1 - t0).count();
        readerSeconds += reader;
        state.SetIterationTime(reader);
    }
    state.counters["ratio"] = bareSeconds > 0 ? readerSeconds / bareSeconds : 0;
    state.counters["parse_ms"] = 1000 * parseSeconds / double(state.iterations());
    state.counters["bare_ms"] = 1000 * bareSeconds / double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * answer.size());
}

void BM_ReadSubcatFreqs(benchmark::State& state) {
    const int items = int(state.range(0));
    timeAgainstBareParse(state, subcatFreqsAnswer(items), "getSubcatFreqsResponse", [items](pugi::xml_node list) {
        return ModSOAP::ReadSubcatFreqList(list) && RRSubcatFreqsCnt == items;
    }, [] { return std::make_shared<QList<TypFreq>>(RRSubcatFreqs); });
}
BENCHMARK(BM_ReadSubcatFreqs)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadTrsTalkgroups(benchmark::State& state) {
    const int items = int(state.range(0));
    RRTgCats = QList<TypTgCat>(2);
    RRTgCatsCnt = 1;
    timeAgainstBareParse(state, talkgroupsAnswer(items), "getTrsTalkgroupsResponse", [items](pugi::xml_node list) {
        return ModSOAP::ReadTalkgroupList(list, RRTgCats[0]) && RRTgCats[0].tgsCnt == items;
    }, [] { return std::make_shared<QList<TypTalkgroup>>(RRTgCats[0].tgs); });
}
BENCHMARK(BM_ReadTrsTalkgroups)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The heap of a program that has run for a while: memory once used stays
    // mapped. Otherwise every iteration of both sides pays the kernel for
    // fresh zeroed pages, and that cost, not the parsing or reading, decides.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
