// Merge printing to PDF: 100 and 1,000 marked rows, 20 texts linked to the table's columns, over
// an A4 background scanned at 300 dpi (JPEG). The baseline draws the same picture and the same
// 20 strings per page with QPdfWriter and QPainter alone. The counters give pages per second,
// the PDF's bytes per page and the process's peak RSS after the run; a last run sends 1,000
// pages to a CUPS PDF queue of a private scheduler.

#include "app/corvane_doc.h"
#include "bench/merge_form.h"
#include "foundation/current_printer.h"
#include "foundation/packed_dib.h"
#include "tests/support/private_cups_scheduler.h"
#include "view/form_print_job.h"
#include "view/printer_margins.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void Report(benchmark::State& state, int pages, const QString& pdf)
{
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["kB/page"] = QFileInfo(pdf).size() / 1024.0 / pages;
    state.counters["peakRSS_MB"] = PeakRssMegabytes();
}

void BM_MergePrintToPdf(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    MergeForm merge(rows);
    const QString pdf = merge.dir.filePath("merge.pdf");
    const double rssBefore = RssMegabytes();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        UseUnprintableMargins(printer);
        FormPrintJob job(merge.form.view());
        benchmark::DoNotOptimize(job.PrintPages(printer, 1, merge.form.doc.GetPrintPageCount()));
    }
    Report(state, rows, pdf);
    // What the job itself left in memory: flat in the rows when pages stream.
    state.counters["jobRSS_MB"] = RssMegabytes() - rssBefore;
}
BENCHMARK(BM_MergePrintToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BareQPdfWriterBaseline(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    CImage background;
    background.LoadFile(MakeFormJpeg(dir));
    const QImage picture = DibOfBlock(*background.GetDibHandle())->ToImage();
    const QString pdf = dir.filePath("baseline.pdf");
    for (auto _ : state) {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        const double scale = 1200.0 / 300.0;
        for (int row = 0; row < rows; ++row) {
            if (row > 0) writer.newPage();
            painter.save();
            painter.scale(scale, scale);
            painter.drawImage(QPointF(0, 0), picture);
            for (int k = 0; k < kTexts; ++k) painter.drawText(QPointF(250, 400 + 150 * k), CellText(row, k));
            painter.restore();
        }
    }
    Report(state, rows, pdf);
}
BENCHMARK(BM_BareQPdfWriterBaseline)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MergePrintToCupsPdfQueue(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    PrivateCupsScheduler scheduler;
    if (!scheduler.Start()
        || !scheduler.AddFileQueue("BenchPdf", "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd")) {
        state.SkipWithError("no private CUPS scheduler");
        return;
    }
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
    state.counters["peakRSS_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_MergePrintToCupsPdfQueue)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
