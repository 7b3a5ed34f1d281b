// The pages of the 200-channel list drawn into the preview picture in turn,
// as the preview does it: cleared, title, header row, rows, date line. One
// iteration is one page.
#include "bench/support/QtBenchmarkMain.h"
#include "printing/ListPage.h"
#include "printing/PrintLV.h"
#include "tests/support/printing/SampleLists.h"

#include <QGuiApplication>
#include <QPainter>

static void BM_PreviewPages200Channels(benchmark::State& state) {
    const ListSnapshot list = TestSupport::ChannelList(200, QStringLiteral("All Channels For Main"), 50);
    cPrintLV lv;
    lv.ListViewName(&list);
    ListPage::SetUpRenderer(lv);
    lv.Set_Pages(std::int32_t(list.Rows.size()), std::int16_t(list.MaxRows));
    const int pages = ListPage::PageCount(std::int32_t(list.Rows.size()), list.MaxRows);
    QImage picture = ListPage::NewPicture();
    const QDateTime now = QDateTime::currentDateTime();
    int page = 0;
    for (auto _ : state) {
        page = page % pages + 1;
        picture.fill(Qt::white);
        QPainter p(&picture);
        ListPage::Draw(p, lv, list.description, page, pages, now);
        p.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PreviewPages200Channels)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Pictures and fonts need no screen.
static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

BANDWRIGHT_BENCHMARK_MAIN(QGuiApplication)
