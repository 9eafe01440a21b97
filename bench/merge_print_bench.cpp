// Merge printing to PDF: 100, 1,000 and 10,000 marked rows, 20 Japanese texts linked to the
// table's columns, over an A4 background scanned at 300 dpi (JPEG). Beside it, on the same pages:
// the plain QPdfWriter loop, which draws the picture and the 20 strings per page with QPainter
// alone, and the floor, a minimal program that draws the picture as the PDF engine takes it and
// the pages' own glyph runs, taken from them before the clock starts. The counters give pages
// per second, the PDF's bytes per page, the peak RSS from before the form is made to the job's
// end, and what the job left in memory; a last run sends 1,000 pages to a CUPS PDF queue of a
// private scheduler.

#include "app/corvane_doc.h"
#include "bench/merge_form.h"
#include "bench/rss_meter.h"
#include "foundation/current_printer.h"
#include "foundation/packed_dib.h"
#include "platform/page_recording.h"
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

#include <malloc.h>

#include <algorithm>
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

// The job's printer as the program sets it up for a PDF file: A4 with the printer's margins.
void PrintToPdfFile(QPrinter& printer, const QString& pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    UseUnprintableMargins(printer);
}

void BM_MergePrintToPdf(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const RssMeter meter;
    MergeForm merge(rows);
    const QString pdf = merge.dir.filePath("merge.pdf");
    const double live = RssMeter::LiveMegabytes();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdfFile(printer, pdf);
        FormPrintJob job(merge.form.view());
        benchmark::DoNotOptimize(job.PrintPages(printer, 1, merge.form.doc.GetPrintPageCount()));
    }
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
        printer.setPageSize(QPageSize(QPageSize::A4));
        UseUnprintableMargins(printer);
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

FloorTexts PageTexts(int rows)
{
    MergeForm merge(rows);
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdfFile(printer, merge.dir.filePath("unused.pdf"));
    const QPageLayout layout = printer.pageLayout();
    PageRecorder recorder(printer, layout);
    FormPrintJob job(merge.form.view());
    FloorTexts texts;
    for (int page = 1; page <= rows; ++page) {
        {
            QPainter painter(&recorder);
            job.DrawPage(painter, layout, page);
        }
        for (const PlacedGlyphRun& run : GlyphRunsOf(*recorder.TakePage())) texts.Add(run);
        texts.pageEnds.push_back(texts.runs.size());
    }
    return texts;
}

// The floor's whole PDF, from its first page to its last byte; apart, so that a profiler can
// count it alone.
[[gnu::noinline]] void WriteFloorPdf(const QString& pdf, const QImage& picture, const FloorTexts& texts)
{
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
// format, drawn on every page, and the pages' own glyph runs, shaped before, with glibc's malloc
// kept from trimming its heap and from unmapping big buffers between pages. Malloc keeps these
// settings for the rest of the process, so this runs last.
void BM_HardFloor(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const FloorTexts texts = PageTexts(rows);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_MAX, 0);
    QTemporaryDir dir;
    const RssMeter meter;
    const QImage picture = FormPicture().convertToFormat(QImage::Format_RGB32);
    const QString pdf = dir.filePath("floor.pdf");
    for (auto _ : state) WriteFloorPdf(pdf, picture, texts);
    Report(state, rows, pdf, meter);
}
BENCHMARK(BM_HardFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
