// An A4 page as a background picture: a PDF page rendered at 300 dpi into a DIB (baseline: the
// PDF library's own rendering into an image), and the picture resampled from 300 to 600 dpi
// (baseline: a plain copy of its DIB); the skew correction of the page (baseline: the copy of
// its DIB it starts from) and a repaint of the skew dialog while a guide is dragged over it.

#include "foundation/packed_dib.h"
#include "foundation/image.h"
#include "image/resample_dib.h"
#include "image/skew_correct_dialog.h"
#include "platform/dib_from_image.h"
#include "platform/pdf_pages.h"
#include "bench/widget_bench_main.h"
#include "tests/image/pdf_fixture.h"

#include <poppler-qt6.h>

#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDpi = 300;

struct A4Pdf {
    A4Pdf() { WriteFile(path, PdfWithPages({{595.276, 841.89}})); }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("a4.pdf"));
};

void BM_RenderPdfPageToDib(benchmark::State& state)
{
    const A4Pdf pdf;
    for (auto _ : state) benchmark::DoNotOptimize(RenderPdfPage(pdf.path, QString(), 1, kDpi));
}
BENCHMARK(BM_RenderPdfPageToDib)->Unit(benchmark::kMillisecond);

void BM_BaselinePopplerRender(benchmark::State& state)
{
    const A4Pdf pdf;
    for (auto _ : state) {
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf.path);
        benchmark::DoNotOptimize(document->page(0)->renderToImage(kDpi, kDpi));
    }
}
BENCHMARK(BM_BaselinePopplerRender)->Unit(benchmark::kMillisecond);

GlobalBlock A4Dib()
{
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.fill(Qt::white);
    return PackedDibFromImage(page, 11811, 11811);
}

void BM_ResampleA4From300To600Dpi(benchmark::State& state)
{
    const GlobalBlock dib = A4Dib();
    for (auto _ : state) benchmark::DoNotOptimize(ResampleDIB24(&dib, kDpi, kDpi, 600, 600));
}
BENCHMARK(BM_ResampleA4From300To600Dpi)->Unit(benchmark::kMillisecond);

void BM_BaselineCopyA4Dib(benchmark::State& state)
{
    const GlobalBlock dib = A4Dib();
    for (auto _ : state) benchmark::DoNotOptimize(CopyGlobalHandle(&dib));
}
BENCHMARK(BM_BaselineCopyA4Dib)->Unit(benchmark::kMillisecond);

void BM_StraightenA4By3Point5Degrees(benchmark::State& state)
{
    const GlobalBlock dib = A4Dib();
    for (auto _ : state) {
        CImage image;
        image.SetDIB(&dib);
        benchmark::DoNotOptimize(image.RotateAngle(3.5f));
    }
}
BENCHMARK(BM_StraightenA4By3Point5Degrees)->Unit(benchmark::kMillisecond);

// One paint of the measuring area while a handle is dragged, after the preview was shown
// straightened by 3.5 degrees.
void BM_SkewDialogRepaintDuringDrag(benchmark::State& state)
{
    const GlobalBlock dib = A4Dib();
    CImage image;
    image.SetDIB(&dib);
    CSkewCorrectDlg dialog(image, 0, nullptr);
    dialog.StepSpin(35);
    QImage target(dialog.Canvas().size(), QImage::Format_RGB32);
    dialog.Canvas().render(&target);
    QWidget& area = dialog.Canvas();
    auto send = [&area](QEvent::Type type, QPoint point) {
        QMouseEvent event(type, point, area.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &event);
    };
    send(QEvent::MouseButtonPress, dialog.GuideStart() - QPoint(5, 0));
    int y = 360;
    for (auto _ : state) {
        y = y == 360 ? 380 : 360;
        send(QEvent::MouseMove, QPoint(95, y));
        area.render(&target);
    }
}
BENCHMARK(BM_SkewDialogRepaintDuringDrag)->Unit(benchmark::kMillisecond);

// The paint after a release: the shown picture turned anew by the angle.
void BM_SkewDialogPreviewAtNewAngle(benchmark::State& state)
{
    const GlobalBlock dib = A4Dib();
    CImage image;
    image.SetDIB(&dib);
    CSkewCorrectDlg dialog(image, 0, nullptr);
    QImage target(dialog.Canvas().size(), QImage::Format_RGB32);
    int step = 1;
    for (auto _ : state) {
        dialog.StepSpin(step);
        step = -step;
        dialog.Canvas().render(&target);
    }
}
BENCHMARK(BM_SkewDialogPreviewAtNewAngle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
