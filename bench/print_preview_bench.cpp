// Print preview of a merge print: 100, 10,000 and 65,534 marked rows, 20 texts linked to the
// table's columns, the A4 300 dpi background printed on every page. One run opens the preview
// from the form view's command and shows page 1; another steps to the last page and back in an
// open preview. The counters give the RSS the open preview adds and what is left of it once it
// closed. The baseline is the framework's QPrintPreviewDialog on the same job, which draws every
// page when it opens, at 100 rows.

#include "bench/merge_form.h"
#include "bench/rss_meter.h"
#include "bench/widget_bench_main.h"
#include "foundation/current_printer.h"
#include "platform/modal_seam.h"
#include "tests/support/private_cups_scheduler.h"
#include "view/corvane_view.h"
#include "view/form_print_job.h"
#include "view/print_preview_window.h"
#include "view/printer_margins.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Opens the form's preview through its command; `shown` gets the window once page 1 is painted,
// and its answer closes it.
void RunPreview(MergeForm& merge, const std::function<int(CPrintPreviewWindow&)>& shown)
{
    const DialogResponder previous = SetDialogResponder([&](QDialog& dialog) {
        auto& preview = dynamic_cast<CPrintPreviewWindow&>(dialog);
        // The size of a desktop's maximised window, whatever the headless screen measures.
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(1600, 1000);
        preview.show();
        preview.grab();
        return shown(preview);
    });
    merge.form.view().DoFilePrintPreview();
    SetDialogResponder(previous);
}

void BM_PreviewOpensOnPageOne(benchmark::State& state)
{
    MergeForm merge(static_cast<int>(state.range(0)));
    const double before = RssMeter::LiveMegabytes();
    double open = 0;
    for (auto _ : state) {
        RunPreview(merge, [&](CPrintPreviewWindow& preview) {
            open = std::max(open, RssMeter::LiveMegabytes() - before);
            benchmark::DoNotOptimize(preview.RenderCount());
            return int(QDialog::Rejected);
        });
    }
    state.counters["openRSS_MB"] = open;
    state.counters["leftRSS_MB"] = RssMeter::LiveMegabytes() - before;
}
BENCHMARK(BM_PreviewOpensOnPageOne)->Arg(100)->Arg(10000)->Arg(65534)->Unit(benchmark::kMillisecond);

void BM_PreviewStepsToTheLastPage(benchmark::State& state)
{
    MergeForm merge(static_cast<int>(state.range(0)));
    const double before = RssMeter::LiveMegabytes();
    double open = 0;
    RunPreview(merge, [&](CPrintPreviewWindow& preview) {
        const int last = preview.PageCount();
        bool atEnd = false;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            preview.SetPage(atEnd ? last - 1 : last);
            preview.grab();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            atEnd = !atEnd;
        }
        open = RssMeter::LiveMegabytes() - before;
        return int(QDialog::Rejected);
    });
    state.counters["openRSS_MB"] = open;
    state.counters["leftRSS_MB"] = RssMeter::LiveMegabytes() - before;
}
BENCHMARK(BM_PreviewStepsToTheLastPage)->Arg(100)->Arg(10000)->Arg(65534)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FrameworkPreviewBaseline(benchmark::State& state)
{
    MergeForm merge(static_cast<int>(state.range(0)));
    const double before = RssMeter::LiveMegabytes();
    double open = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        CurrentPrinter::Instance().ConfigurePrinter(printer);
        QPrintPreviewDialog preview(&printer);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
            UseUnprintableMargins(*target);
            FormPrintJob job(merge.form.view());
            job.PrintPages(*target, 1, merge.form.doc.GetPrintPageCount());
        });
        preview.show();
        preview.grab();
        open = RssMeter::LiveMegabytes() - before;
    }
    state.counters["openRSS_MB"] = open;
    state.counters["leftRSS_MB"] = RssMeter::LiveMegabytes() - before;
}
// At 1,000 rows it outgrows the machine.
BENCHMARK(BM_FrameworkPreviewBaseline)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    // The preview needs a printer: the scheduler's queue, the system's default, is up before
    // Qt's print support first asks.
    PrivateCupsScheduler scheduler;
    if (!scheduler.Start() || !scheduler.AddFileQueue("BenchPdf", "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd")
        || !scheduler.SetDefaultQueue("BenchPdf")) {
        std::fprintf(stderr, "no private CUPS scheduler: %s\n", qPrintable(scheduler.Error()));
        return 1;
    }
    return RunWidgetBenchmarks(argc, argv);
}
