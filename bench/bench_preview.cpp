// The preview of the destination listing, as the list window's print command opens it: the
// time from building the listing to its first page painted, for a register of 100,000 active
// destinations beside one whose listing fills a single page, in the same run. The preview lays
// out and paints only the pages it shows, so the large listing's first page should cost about
// what the one page costs. Prints the ratio at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextStream>
#include <string>

#include "ListWindow.h"
#include "RatioReporter.h"
#include "framework/U_Listagem5.h"
#include "platform/db/Error.h"
#include "platform/report/Document.h"
#include "platform/report/PageView.h"
#include "platform/report/PreviewWindow.h"

namespace {

constexpr int kOnePage = 10;
constexpr int kLarge = 100'000;

// Builds the listing, opens its preview and paints the page in view; the pages laid out.
int showFirstPage(bench::ListWindow& list) {
    std::unique_ptr<TF_Listagem5> listing = list.window->CriaListagem();
    report::Document document(listing->QuickRep);
    report::PreviewWindow preview(document);
    preview.resize(979, 692);
    benchmark::DoNotOptimize(preview.pageView()->grab());
    return document.pagesKnown();
}

void previewFirstPage(benchmark::State& state) {
    bench::ListWindow list(int(state.range(0)));
    showFirstPage(list);  // fonts and statements ready, as for a user's second print
    for (auto _ : state) {
        state.PauseTiming();
        list.reopen();
        state.ResumeTiming();
        state.counters["pages_laid_out"] = showFirstPage(list);
    }
    if (list.session.failure)
        state.SkipWithError(list.session.failure->c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("preview/first_page", &previewFirstPage)
        ->Arg(kOnePage)
        ->Arg(kLarge)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    // The size is the side: the large listing's first page beside the one-page listing.
    bench::RatioReporter reporter("ratio to the one-page listing", bench::RatioReporter::sideLast,
                                  bench::RatioReporter::against({std::to_string(kOnePage)}));
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_preview: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
