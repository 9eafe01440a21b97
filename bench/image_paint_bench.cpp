// A full A4 page scanned at 300 dpi, as a background picture is: read from its JPEG file and
// painted into the form view's off-screen bitmap at the fit-page zoom and at 100 %.

#include "foundation/image.h"
#include "platform/cdc.h"
#include "bench/form_jpeg.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kViewSize = 1000;

struct Background {
    Background() : path(MakeFormJpeg(dir)) { image.LoadFile(path); }
    QTemporaryDir dir;
    QString path;
    CImage image;
};

Background& SharedBackground()
{
    static Background background;
    return background;
}

void BM_LoadA4Jpeg(benchmark::State& state)
{
    const QString path = SharedBackground().path;
    for (auto _ : state) {
        CImage image;
        benchmark::DoNotOptimize(image.LoadFile(path));
    }
}
BENCHMARK(BM_LoadA4Jpeg)->Unit(benchmark::kMillisecond);

// The view's mapping: window extent in image pixels, viewport extent in device pixels.
void PaintAtZoom(benchmark::State& state, int windowExtent, int viewportExtent)
{
    CImage& image = SharedBackground().image;
    QImage view(kViewSize, kViewSize, QImage::Format_RGB32);
    for (auto _ : state) {
        view.fill(Qt::white);
        CDC dc(view);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(windowExtent, windowExtent);
        dc.SetViewportExt(viewportExtent, viewportExtent);
        CRect clip;
        dc.GetClipBox(&clip);
        benchmark::DoNotOptimize(image.Paint(dc, clip));
    }
    state.counters["pixels"] = static_cast<double>(kPageWidth) * kPageHeight;
}

void BM_PaintFitPage(benchmark::State& state)
{
    PaintAtZoom(state, kPageHeight, kViewSize);
}
BENCHMARK(BM_PaintFitPage)->Unit(benchmark::kMillisecond);

void BM_PaintFullSizeView(benchmark::State& state)
{
    PaintAtZoom(state, 1, 1);
}
BENCHMARK(BM_PaintFullSizeView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
