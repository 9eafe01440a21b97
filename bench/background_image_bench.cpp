// An A4 page as a background picture: a PDF page rendered at 300 dpi into a DIB (baseline: the
// PDF library's own rendering into an image), and the picture resampled from 300 to 600 dpi
// (baseline: a plain copy of its DIB).

#include "foundation/packed_dib.h"
#include "image/resample_dib.h"
#include "platform/dib_from_image.h"
#include "platform/pdf_pages.h"
#include "tests/image/pdf_fixture.h"

#include <poppler-qt6.h>

#include <QGuiApplication>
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

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
