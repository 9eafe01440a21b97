// Opening a busy form: 2,000 objects (the 1800 texts of 40 characters, a quarter shrink-to-fit,
// half of them linked to a 100-row table; 150 shapes; 50 barcodes) over an A4 picture scanned at
// 300 dpi (JPEG). Timed from reading the file to the first paint at fit page in a 1000 × 1000
// view. The baseline decodes the same JPEG alone, which the open includes.

#include "app/corvane_doc.h"
#include "bench/form_jpeg.h"
#include "bench/form_texts.h"
#include "bench/widget_bench_main.h"
#include "foundation/image.h"
#include "objects/draw_barcode.h"
#include "objects/shape_object.h"
#include "table/table.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kViewSide = 1000;
constexpr int kTableRows = 100;
constexpr int kTableColumns = 10;
constexpr int kShapes = 150;
constexpr int kBarcodes = 50;

// Builds the form and saves it in a temporary folder. The document lives only inside the
// constructor; what remains for the benchmarks is the two files and their paths.
class SavedForm {
public:
    SavedForm()
    {
        jpeg = MakeFormJpeg(dir);
        CCorvaneDoc doc;
        auto background = std::make_unique<CImage>();
        background->LoadFile(jpeg);
        doc.SetImage(std::move(background));
        auto table = std::make_unique<CTable>();
        table->NewTable(kTableRows, kTableColumns);
        for (int row = 0; row < kTableRows; ++row)
            for (int column = 0; column < kTableColumns; ++column)
                table->SetCellText(row, column, QStringLiteral("行%1の欄%2").arg(row).arg(column));
        doc.SetTable(std::move(table));
        AddFormTexts(doc, kFormTexts, [](CDrawRect& text, int i) {
            // Texts 0, 2, 4 link to columns 1, 2, 3; text 18 reaches column 10 and text 20 starts
            // again at 1. Odd texts stay unlinked.
            if (i % 2 == 0) text.m_nLinkColumn = i / 2 % kTableColumns + 1;
        });
        for (int i = 0; i < kShapes; ++i) {
            // Fifteen shapes to a row and ten rows: shape 16 lies at 200, 380, and the last row
            // ends at 3190, still on the 3508-pixel page.
            const int left = 40 + (i % 15) * 160;
            const int top = 40 + (i / 15) * 340;
            auto shape = std::make_unique<CBDrawRect>(CRect(left, top, left + 140, top + 90), &doc);
            // Cycles through seven consecutive type values, so it relies on their numbering; the
            // pen widths below cycle from 1 to 5.
            shape->SetShapeType(ShapeType::Rectangle + i % 7);
            shape->m_logPen = {0, {1 + i % 5, 1 + i % 5}, RGB(0, 0, 0)};
            doc.AddObject(std::move(shape));
        }
        for (int i = 0; i < kBarcodes; ++i) {
            // Five barcodes to a row and ten rows, the last ending at 3320. They may lie over
            // texts and shapes.
            const int left = 60 + (i % 5) * 480;
            const int top = 200 + (i / 5) * 330;
            auto barcode = std::make_unique<CDrawBarcode>(CRect(left, top, left + 420, top + 150), &doc);
            barcode->m_nSymbology = BarcodeSymbology::Code39;
            barcode->m_strData = QStringLiteral("%1-A").arg(1000 + i);
            doc.AddObject(std::move(barcode));
        }
        path = dir.filePath(QStringLiteral("busy.cv3"));
        // An empty path tells the benchmark that the save failed.
        if (!doc.OnSaveDocument(path)) path.clear();
    }

    // Deletes the folder and its files when destroyed, so the paths below are good only as long as
    // this object lives.
    QTemporaryDir dir;
    QString jpeg;
    QString path;
};

const SavedForm& Saved()
{
    // Built on the first call and shared by both benchmarks.
    static const SavedForm saved;
    return saved;
}

void BM_OpenAndFirstPaintAtFitPage(benchmark::State& state)
{
    // Fetched before the timing loop, so building the form is not measured.
    const QString path = Saved().path;
    if (path.isEmpty()) {
        state.SkipWithError("the form could not be saved");
        return;
    }
    QImage target(kViewSide, kViewSide, QImage::Format_RGB32);
    for (auto _ : state) {
        // Creating the document, frame and view is kept out of the measured time.
        state.PauseTiming();
        {
            auto doc = std::make_unique<CCorvaneDoc>();
            auto frame = std::make_unique<CMainFrame>(*doc);
            CCorvaneView& view = *frame->GetFormView();
            view.resize(kViewSide, kViewSide);
            state.ResumeTiming();
            const bool opened = doc->OnOpenDocument(path);
            // Fit page: the page's height fills the view.
            view.m_nZoomNum = kViewSide;
            // The image size is known only once the document is open. With a height of 3508 the
            // zoom is 1000/3508, about 0.29.
            view.m_nZoomDenom = doc->GetImageSize().cy;
            view.render(&target);
            state.PauseTiming();
            // Checked while the clock is stopped: 1800 + 150 + 50 makes 2000 objects.
            if (!opened || doc->GetObjects().size() != kFormTexts + kShapes + kBarcodes) state.SkipWithError("not opened");
            // The frame was built on the document, so it goes first.
            frame.reset();
            doc.reset();
        }
        // The clock must run again before the next round, which begins by pausing it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndFirstPaintAtFitPage)->Unit(benchmark::kMillisecond);

void BM_Baseline_DecodeTheFormJpeg(benchmark::State& state)
{
    const QString jpeg = Saved().jpeg;
    for (auto _ : state) {
        // The constructor decodes the file; handing over the pixels keeps that work from being
        // optimised away.
        QImage picture(jpeg);
        benchmark::DoNotOptimize(picture.bits());
    }
}
BENCHMARK(BM_Baseline_DecodeTheFormJpeg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
