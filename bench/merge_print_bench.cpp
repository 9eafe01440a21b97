// Merge printing to PDF: 100, 1,000 and 10,000 marked rows, 20 Japanese texts linked to the
// table's columns, over an A4 background scanned at 300 dpi (JPEG). Beside it, on the same pages:
// the plain QPdfWriter loop, which draws the picture and the 20 strings per page with QPainter
// alone, and the floor, a minimal program that draws the picture as the PDF engine takes it and
// the pages' own glyph runs, taken from them before the clock starts. The counters give pages
// per second, the PDF's bytes per page, the peak RSS from before the form is made to the job's
// end, and what the job left in memory; a run sends 1,000 pages to a CUPS PDF queue of a
// private scheduler; and a last one prints and writes the floor in turns in one process, so
// that the two are compared under the same load of the machine.

#include "app/corvane_doc.h"
#include "bench/merge_form.h"
#include "bench/rss_meter.h"
#include "foundation/current_printer.h"
#include "foundation/packed_dib.h"
#include "platform/page_recording.h"
#include "platform/retained_heap.h"
#include "tests/support/private_cups_scheduler.h"
#include "view/form_print_job.h"
#include "view/printer_margins.h"

#include <QApplication>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

constexpr int kPdfDpi = 1200;  // what QPrinter::HighResolution gives a PDF
constexpr double kScale = static_cast<double>(kPdfDpi) / 300;

void Report(benchmark::State& state, int pages, const QString& pdf, const RssMeter& meter)
{
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["kB/page"] = QFileInfo(pdf).size() / 1024.0 / pages;
    state.counters["peakRSS_MB"] = RssMeter::PeakMegabytes();
    state.counters["peakGrowth_MB"] = meter.PeakGrowthMegabytes();
}

// The job's paper: A4 with the printer's margins.
void UseA4(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    UseUnprintableMargins(printer);
}

// The job's printer as the program sets it up for a PDF file.
void PrintToPdfFile(QPrinter& printer, const QString& pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    UseA4(printer);
}

// The program's merge print of every marked row to a PDF file.
void PrintMerge(MergeForm& merge, const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdfFile(printer, pdf);
    FormPrintJob job(merge.form.view());
    benchmark::DoNotOptimize(job.PrintPages(printer, 1, merge.form.doc.GetPrintPageCount()));
}

void BM_MergePrintToPdf(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const RssMeter meter;
    MergeForm merge(rows);
    const QString pdf = merge.dir.filePath("merge.pdf");
    const double live = RssMeter::LiveMegabytes();
    for (auto _ : state) PrintMerge(merge, pdf);
    Report(state, rows, pdf, meter);
    // What the job itself left in memory: flat in the rows when pages stream.
    state.counters["jobRSS_MB"] = RssMeter::LiveMegabytes() - live;
}
BENCHMARK(BM_MergePrintToPdf)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

QImage FormPicture()
{
    CImage background;
    background.LoadFile(FormJpeg());
    return DibOfBlock(*background.GetDibHandle())->ToImage();
}

void StartPdf(QPdfWriter& writer)
{
    writer.setResolution(kPdfDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
}

void BM_BareQPdfWriterBaseline(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const RssMeter meter;
    const QImage picture = FormPicture();
    const QString pdf = dir.filePath("baseline.pdf");
    QFont font(QStringLiteral("IPAMincho"));
    font.setPixelSize(kFontHeight);
    for (auto _ : state) {
        QPdfWriter writer(pdf);
        StartPdf(writer);
        QPainter painter(&writer);
        painter.setFont(font);
        for (int row = 0; row < rows; ++row) {
            if (row > 0) writer.newPage();
            painter.save();
            painter.scale(kScale, kScale);
            painter.drawImage(QPointF(0, 0), picture);
            for (int k = 0; k < kTexts; ++k) painter.drawText(QPointF(TextCorner(k).x, TextCorner(k).y + kFontHeight), CellText(row, k));
            painter.restore();
        }
    }
    Report(state, rows, pdf, meter);
}
BENCHMARK(BM_BareQPdfWriterBaseline)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MergePrintToCupsPdfQueue(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    PrivateCupsScheduler scheduler;
    if (!scheduler.Start()
        || !scheduler.AddFileQueue("BenchPdf", "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd")) {
        state.SkipWithError("no private CUPS scheduler");
        return;
    }
    const RssMeter meter;
    MergeForm merge(rows);
    CurrentPrinter::Instance().SetPrinterName("BenchPdf");
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        CurrentPrinter::Instance().ConfigurePrinter(printer);
        UseA4(printer);
        FormPrintJob job(merge.form.view());
        benchmark::DoNotOptimize(job.PrintPages(printer, 1, rows));
    }
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(rows) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peakRSS_MB"] = RssMeter::PeakMegabytes();
    state.counters["peakGrowth_MB"] = meter.PeakGrowthMegabytes();
}
BENCHMARK(BM_MergePrintToCupsPdfQueue)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The texts of every page as the job's pages draw them, in the sizes the texts are fitted to and
// where the form puts them, taken from a recording of the pages before the clock starts. They
// are kept as the engine takes them in, in arrays of their own: the floor pays for no object
// of a run and reads them in the order it draws them.
struct FloorRun {
    QTransform transform;
    int face = 0;
    std::size_t first = 0;
    int count = 0;
};
struct FloorTexts {
    std::vector<QRawFont> faces;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
    std::vector<FloorRun> runs;
    std::vector<std::size_t> pageEnds;  // where each page's runs end

    void Add(const PlacedGlyphRun& placed)
    {
        const QRawFont face = placed.run.rawFont();
        auto known = std::find(faces.begin(), faces.end(), face);
        if (known == faces.end()) known = faces.insert(faces.end(), face);
        const QList<quint32> runGlyphs = placed.run.glyphIndexes();
        const QList<QPointF> runPositions = placed.run.positions();
        runs.push_back({placed.transform, static_cast<int>(known - faces.begin()), glyphs.size(), static_cast<int>(runGlyphs.size())});
        glyphs.insert(glyphs.end(), runGlyphs.begin(), runGlyphs.end());
        positions.insert(positions.end(), runPositions.begin(), runPositions.end());
    }
};

FloorTexts PageTexts(MergeForm& merge)
{
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdfFile(printer, merge.dir.filePath("unused.pdf"));
    const QPageLayout layout = printer.pageLayout();
    PageRecorder recorder(printer, layout);
    FormPrintJob job(merge.form.view());
    FloorTexts texts;
    for (int page = 1; page <= merge.form.doc.GetPrintPageCount(); ++page) {
        {
            QPainter painter(&recorder);
            job.DrawPage(painter, layout, page);
        }
        for (const PlacedGlyphRun& run : GlyphRunsOf(*recorder.TakePage())) texts.Add(run);
        texts.pageEnds.push_back(texts.runs.size());
    }
    return texts;
}

// The picture as the PDF engine takes it in without converting it.
QImage FloorPicture()
{
    return FormPicture().convertToFormat(QImage::Format_RGB32);
}

// The floor's whole PDF, from its first page to its last byte, with glibc's malloc kept from
// trimming its heap and from unmapping big buffers between pages; apart, so that a profiler can
// count it alone.
[[gnu::noinline]] void WriteFloorPdf(const QString& pdf, const QImage& picture, const FloorTexts& texts)
{
    const RetainedHeap heap;
    QPdfWriter writer(pdf);
    StartPdf(writer);
    QPainter painter(&writer);
    QGlyphRun glyphRun;
    std::size_t run = 0;
    for (const std::size_t& pageEnd : texts.pageEnds) {
        if (&pageEnd != &texts.pageEnds.front()) writer.newPage();
        painter.setWorldTransform(QTransform::fromScale(kScale, kScale));
        painter.drawImage(QPointF(0, 0), picture);
        for (; run < pageEnd; ++run) {
            const FloorRun& placed = texts.runs[run];
            if (painter.worldTransform() != placed.transform) painter.setWorldTransform(placed.transform);
            glyphRun.setRawFont(texts.faces[static_cast<std::size_t>(placed.face)]);
            glyphRun.setRawData(texts.glyphs.data() + placed.first, texts.positions.data() + placed.first, placed.count);
            painter.drawGlyphRun(QPointF(), glyphRun);
        }
    }
}

// What no program printing these pages can go below: the picture in the PDF engine's own
// format, drawn on every page, and the pages' own glyph runs, shaped before.
void BM_HardFloor(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const FloorTexts texts = [rows] {
        MergeForm merge(rows);
        return PageTexts(merge);
    }();
    QTemporaryDir dir;
    const RssMeter meter;
    const QImage picture = FloorPicture();
    const QString pdf = dir.filePath("floor.pdf");
    for (auto _ : state) WriteFloorPdf(pdf, picture, texts);
    Report(state, rows, pdf, meter);
}
BENCHMARK(BM_HardFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The program's print and the floor in turns, round after round, in one process: a machine
// whose other load comes and goes then weighs on the two alike, and each round's pair is timed
// under the same conditions. Both have printed the pages once before the first round, as a
// program printing a second job has its fonts open. The counters give the median of each, the
// median of the rounds' ratios and the ratio of the two best times.
void BM_PrintBesideFloorInTurns(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const int rounds = static_cast<int>(state.range(1));
    MergeForm merge(rows);
    const FloorTexts texts = PageTexts(merge);
    const QImage picture = FloorPicture();
    const QString ours = merge.dir.filePath("merge.pdf");
    const QString floor = merge.dir.filePath("floor.pdf");
    std::vector<double> oursMs;
    std::vector<double> floorMs;
    std::vector<double> ratios;
    for (auto _ : state) {
        PrintMerge(merge, ours);
        WriteFloorPdf(floor, picture, texts);
        for (int round = 0; round < rounds; ++round) {
            oursMs.push_back(Milliseconds([&] { PrintMerge(merge, ours); }));
            floorMs.push_back(Milliseconds([&] { WriteFloorPdf(floor, picture, texts); }));
            ratios.push_back(oursMs.back() / floorMs.back());
        }
    }
    state.counters["ours_ms"] = Median(oursMs);
    state.counters["floor_ms"] = Median(floorMs);
    state.counters["ratio"] = Median(ratios);
    state.counters["best_ratio"] = *std::min_element(oursMs.begin(), oursMs.end()) / *std::min_element(floorMs.begin(), floorMs.end());
}
BENCHMARK(BM_PrintBesideFloorInTurns)->Args({1000, 9})->Args({10000, 5})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrivateHome home;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
