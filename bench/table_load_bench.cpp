// A code-page-932 CSV file of 100,000 rows × 20 columns (Japanese texts and numbers) loaded into
// the table pane, measured against Python's csv module reading the same file; painting the pane
// at its first, middle and last rows; a 65,535-row file; automatic cell sizes on 30,000 × 20.

#include "app/corvane_doc.h"
#include "bench/rss_meter.h"
#include "platform/cp932.h"
#include "platform/modal_seam.h"
#include "platform/message_box.h"
#include "table/table.h"
#include "table/table_view.h"
#include "view/main_frame.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The directory is made on the first call and removed with its files when statics are destroyed
// after main, so every benchmark here shares the same files.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Builds the file once for each pair of sizes: the name carries rows and columns and the content
// depends on nothing else, so later callers get the same bytes without writing again. No header
// row is written.
QString MakeCsv(int rows, int columns)
{
    const QString path = Folder().filePath(QStringLiteral("t%1x%2.csv").arg(rows).arg(columns));
    if (QFile::exists(path)) return path;
    const QString words[] = {QStringLiteral("東京都千代田区"), QStringLiteral("山田太郎"), QStringLiteral("株式会社ブリスベーン"),
                             QStringLiteral("〒100-0001"), QStringLiteral("備考：至急")};
    QByteArray bytes;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int column = 0; column < columns; ++column) {
            if (column) line += u',';
            // Odd columns hold numbers and even ones cycle through the five texts: row 2, column 3
            // gives 2 * 31 + 3 * 7 = 83, and row 2, column 4 gives words[6 % 5], the second text.
            if (column % 2) line += QString::number(row * 31 + column * 7);
            else line += words[(row + column) % 5];
        }
        line += QStringLiteral("\r\n");
        bytes += ToCp932(line);
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The frame is built from the document, so `doc` has to stay declared before it; it is then also
// destroyed after the frame.
struct Pane {
    CCorvaneDoc doc;
    CMainFrame frame{doc};
    Pane() { doc.GetTableView()->resize(1000, 800); }
};

// Times LoadTableData alone: building the pane, reading memory and tearing the pane down all
// happen while the clock is paused. The responder answers message boxes with IDOK during the runs
// and is cleared at the end.
void LoadIntoPane(benchmark::State& state, int rows)
{
    const QString path = MakeCsv(rows, 20);
    SetMessageBoxResponder([](const MessageBoxRequest&) { return IDOK; });
    const double fileSize = static_cast<double>(QFileInfo(path).size());
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pane = std::make_unique<Pane>();
        // Started after the pane exists, so the pane's own memory is part of the starting value
        // and not of the growth.
        const RssMeter meter;
        state.ResumeTiming();
        benchmark::DoNotOptimize(pane->doc.LoadTableData(path, 2));
        state.PauseTiming();
        // Turns the growth back into bytes and divides it by the file's size: 100 MB of growth on
        // a 20,000,000-byte file gives about 5.24. The largest of the iterations is kept.
        growth = std::max(growth, meter.PeakGrowthMegabytes() * 1024 * 1024 / fileSize);
        state.counters["rows_kept"] = pane->doc.GetTable()->GetRowCount();
        // Destroyed here, before the clock resumes; left to the end of the scope, the teardown
        // would be timed as part of the load.
        pane.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["rss_growth_x_file"] = growth;
    SetMessageBoxResponder({});
}

void BM_LoadCp932Csv100000x20IntoPane(benchmark::State& state) { LoadIntoPane(state, 100000); }
BENCHMARK(BM_LoadCp932Csv100000x20IntoPane)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadCp932Csv65535x20IntoPane(benchmark::State& state) { LoadIntoPane(state, 65535); }
BENCHMARK(BM_LoadCp932Csv65535x20IntoPane)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: Python's csv module decoding the same file from cp932 and reading every row into lists.
void BM_PythonCsvBaseline100000x20(benchmark::State& state)
{
    const QString path = MakeCsv(100000, 20);
    for (auto _ : state) {
        QProcess python;
        // The script takes the time itself, around opening and reading only, so starting the
        // interpreter and importing its modules do not count.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, sys, time\n"
                                     "t = time.perf_counter()\n"
                                     "with open(sys.argv[1], encoding='cp932', newline='') as f: rows = list(csv.reader(f))\n"
                                     "print(time.perf_counter() - t)\n"),
                      path});
        // -1 waits without a limit; the default would give up after 30 seconds.
        python.waitForFinished(-1);
        // The script prints seconds, the unit SetIterationTime expects.
        state.SetIterationTime(python.readAllStandardOutput().trimmed().toDouble());
    }
}
BENCHMARK(BM_PythonCsvBaseline100000x20)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The argument picks the scroll position: 0 the top, 1 the middle, 2 the bottom.
void BM_PaintPane(benchmark::State& state)
{
    // Static because the library may call this function several times for one argument while it
    // settles the iteration count; the 100,000 rows are loaded only on the first call.
    static Pane* pane = [] {
        auto* p = new Pane;
        SetMessageBoxResponder([](const MessageBoxRequest&) { return IDOK; });
        p->doc.LoadTableData(MakeCsv(100000, 20), 2);
        SetMessageBoxResponder({});
        // Only a shown window lays out its panes: a hidden sheet's viewport has no size.
        p->frame.resize(2000, 1000);
        p->frame.show();
        return p;
    }();
    CSpreadSheet7& sheet = pane->doc.GetTableView()->GetDataSheet();
    QScrollBar* bar = sheet.verticalScrollBar();
    const int positions[] = {0, bar->maximum() / 2, bar->maximum()};
    bar->setValue(positions[state.range(0)]);
    // An empty viewport would leave nothing to paint, and the time reported would mean nothing.
    if (sheet.viewport()->size().isEmpty()) {
        state.SkipWithError("the sheet's viewport has no pixels");
        return;
    }
    QImage image(sheet.viewport()->size(), QImage::Format_RGB32);
    state.counters["viewport_px"] = sheet.viewport()->width() * sheet.viewport()->height();
    state.counters["scroll_px"] = bar->value();
    for (auto _ : state) sheet.viewport()->render(&image);
}
BENCHMARK(BM_PaintPane)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Each iteration fits a new pane and a newly read table, so no cell sizes carry over from the one
// before.
void BM_AutoFitCells30000x20(benchmark::State& state)
{
    const QString path = MakeCsv(30000, 20);
    for (auto _ : state) {
        state.PauseTiming();
        Pane pane;
        auto table = std::make_unique<CTable>();
        table->ReadCsvFile(path);
        pane.doc.SetTable(std::move(table));
        pane.doc.UpdateFrameMode();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pane.doc.GetTableView()->AutoFitCells());
    }
}
BENCHMARK(BM_AutoFitCells30000x20)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
