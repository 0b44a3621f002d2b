// The destination listing written to PDF, as the list window's print command lays it out,
// over a generated register of 10,000 and 100,000 active rows; beside it, a bare QPdfWriter
// loop that reads the same rows straight from SQLite and draws the same texts at the same
// places, in the same run. Each side reports its peak memory above what the process held
// before it, and the number of pages. The engine's own share of memory is shown by a third
// run whose rows the list window already holds. Prints the ratios to the bare loop at the end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <fstream>
#include <string>

#include "BenchDatabase.h"
#include "ListWindow.h"
#include "RatioReporter.h"
#include "framework/U_Listagem5.h"
#include "platform/db/Error.h"

namespace {

// The process's resident memory, and its peak since the last reset, in kilobytes (Linux).
long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return 0;
}

// Measures the peak memory above the resident memory at its creation.
class PeakMemory {
public:
    PeakMemory() {
        std::ofstream("/proc/self/clear_refs") << "5";
        base_ = statusKb("VmRSS:");
    }
    double megabytes() const { return (statusKb("VmHWM:") - base_) / 1024.0; }

private:
    long base_;
};

int pdfPages(const QString& file) {
    QFile pdf(file);
    pdf.open(QIODevice::ReadOnly);
    return int(pdf.readAll().count("/Type /Page\n"));
}

void ours(benchmark::State& state) {
    bench::ListWindow list(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath("ours.pdf");
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.window->MainTable.close();
        const PeakMemory memory;
        state.ResumeTiming();
        list.window->MainTable.open();
        list.window->CriaListagem()->ExportToPdf(file);
        peak = memory.megabytes();
    }
    if (list.session.failure)
        state.SkipWithError(list.session.failure->c_str());
    state.counters["rows"] = list.window->MainTable.fetchedRows();
    state.counters["pages"] = pdfPages(file);
    state.counters["peak_MB"] = peak;
}

// The engine's share: the rows are already in the window, as after scrolling to the end.
void oursRowsHeld(benchmark::State& state) {
    bench::ListWindow list(int(state.range(0)));
    list.window->MainTable.fetchAll();
    QTemporaryDir dir;
    const QString file = dir.filePath("held.pdf");
    double peak = 0;
    for (auto _ : state) {
        const PeakMemory memory;
        list.window->CriaListagem()->ExportToPdf(file);
        peak = memory.megabytes();
    }
    state.counters["pages"] = pdfPages(file);
    state.counters["peak_MB"] = peak;
}

// One printed text: where (device dots), how aligned, from which column of the query (-1
// for a fixed text).
struct Cell {
    QRectF rect;
    int flags;
    int column;
    QString text;
    QFont font;
};

// The listing's places, taken from the listing the window builds.
struct Layout {
    QPageLayout page;
    std::vector<Cell> header, headings, detail, footer;
    double headerHeight, headingHeight, rowHeight, footerTop;
    int rowsPerPage;
};

Layout layoutOf(TF_Listagem5& listing, sqlite3_stmt* statement) {
    constexpr double dots = 1200.0 / 96;
    const double margin = 10 / 25.4 * 1200;
    report::Report& report = listing.QuickRep;
    Layout layout;
    layout.page = report.page().pageLayout();
    const double width = report.bandWidth();
    const auto cells = [&](report::Band& band) {
        std::vector<Cell> result;
        for (const auto& item : band.items()) {
            auto* text = dynamic_cast<report::TextItem*>(item.get());
            if (!text || !item->enabled())
                continue;
            QRectF rect = item->geometry();
            if (item->alignToBand())
                rect.moveRight(width);
            int column = -1;
            if (auto* field = dynamic_cast<report::DataField*>(item.get()))
                for (int i = 0; i < sqlite3_column_count(statement); ++i)
                    if (field->fieldName().compare(sqlite3_column_name(statement, i),
                                                   Qt::CaseInsensitive) == 0)
                        column = i;
            result.push_back({QRectF(rect.x() * dots + margin, rect.y() * dots, rect.width() * dots,
                                     rect.height() * dots),
                              int(item->alignment()), column, text->text(report::PrintContext{}),
                              item->font()});
        }
        return result;
    };
    layout.header = cells(listing.QRBand2);
    layout.headings = cells(listing.ColumnHeaderBand1);
    layout.detail = cells(listing.DetailBand1);
    layout.footer = cells(listing.QRBand4);
    layout.headerHeight = listing.QRBand2.height() * dots;
    layout.headingHeight = listing.ColumnHeaderBand1.height() * dots;
    layout.rowHeight = listing.DetailBand1.height() * dots;
    const double printable = report.page().printableSize(report::Unit::Pixels).height();
    layout.rowsPerPage = int((printable - listing.QRBand2.height() -
                              listing.ColumnHeaderBand1.height() - listing.QRBand4.height()) /
                             listing.DetailBand1.height());
    layout.footerTop = margin + (printable - listing.QRBand4.height()) * dots;
    return layout;
}

void drawCells(QPainter& painter, const std::vector<Cell>& cells, double top, sqlite3_stmt* row) {
    for (const Cell& cell : cells) {
        painter.setFont(cell.font);
        const QString text = cell.column < 0 ? cell.text
                                             : QString::fromUtf8(reinterpret_cast<const char*>(
                                                   sqlite3_column_text(row, cell.column)));
        painter.drawText(cell.rect.translated(0, top), cell.flags, text);
    }
}

// The yardstick: the same rows read with the SQLite C API, the same texts drawn at the same
// places with QPainter on a QPdfWriter, page by page.
void bare(benchmark::State& state) {
    bench::ListWindow list(int(state.range(0)));
    std::unique_ptr<TF_Listagem5> listing = list.window->CriaListagem();
    QTemporaryDir dir;
    const QString file = dir.filePath("bare.pdf");
    double peak = 0;
    int pages = 0;
    const double margin = 10 / 25.4 * 1200;
    for (auto _ : state) {
        const PeakMemory memory;
        const bench::RawStatement raw(list.handle(), list.window->MainTable.sql(),
                                      bench::listFilter());
        sqlite3_stmt* statement = raw.get();
        const Layout layout = layoutOf(*listing, statement);
        QPdfWriter writer(file);
        writer.setPageLayout(layout.page);
        QPainter painter(&writer);
        pages = 0;
        bool more = sqlite3_step(statement) == SQLITE_ROW;
        do {
            if (pages++ > 0)
                writer.newPage();
            double top = margin;
            drawCells(painter, layout.header, top, statement);
            top += layout.headerHeight;
            painter.fillRect(QRectF(margin, top, writer.width() - 2 * margin, layout.headingHeight),
                             QColor(0xc0, 0xc0, 0xc0));
            drawCells(painter, layout.headings, top, statement);
            top += layout.headingHeight;
            for (int row = 0; more && row < layout.rowsPerPage; ++row) {
                drawCells(painter, layout.detail, top, statement);
                top += layout.rowHeight;
                more = sqlite3_step(statement) == SQLITE_ROW;
            }
            painter.drawLine(
                QLineF(margin, layout.footerTop, writer.width() - margin, layout.footerTop));
            drawCells(painter, layout.footer, layout.footerTop, statement);
        } while (more);
        painter.end();
        peak = memory.megabytes();
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = peak;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto add = [](const char* name, void (*run)(benchmark::State&)) {
        return benchmark::RegisterBenchmark(name, run)
            ->Arg(10'000)
            ->Arg(100'000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    add("listing/pdf/ours", &ours);
    add("listing/pdf/bare_qpdfwriter", &bare);
    add("listing/pdf/ours_rows_held", &oursRowsHeld);
    bench::RatioReporter reporter("ratio to the bare QPdfWriter loop",
                                  bench::RatioReporter::sideBeforeSize,
                                  bench::RatioReporter::against({"bare_qpdfwriter"}));
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_listing: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
