// Recognising the boxes of an A4 page scanned at 300 dpi: a ruled table of 10 rows and 6
// columns (60 cells) in 3-pixel lines with writing in the cells. The baseline is reading the
// page's pixels into ink, the least any recogniser must do.

#include "platform/rect_recognition.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QImage TablePage()
{
    QImage page(2480, 3508, QImage::Format_RGB888);
    page.fill(Qt::white);
    QPainter painter(&page);
    for (int row = 0; row <= 10; ++row) painter.fillRect(200, 400 + row * 250 - 1, 6 * 340 + 3, 3, Qt::black);
    for (int column = 0; column <= 6; ++column) painter.fillRect(200 + column * 340 - 1, 400, 3, 10 * 250 + 3, Qt::black);
    QFont font;
    font.setPixelSize(60);
    painter.setFont(font);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 6; ++column)
            painter.drawText(240 + column * 340, 560 + row * 250, QStringLiteral("12345"));
    return page;
}

void BM_ReadInkBaseline(benchmark::State& state)
{
    const QImage page = TablePage();
    for (auto _ : state) benchmark::DoNotOptimize(page.convertToFormat(QImage::Format_Grayscale8));
}

void BM_FindRuledBoxes(benchmark::State& state)
{
    const QImage page = TablePage();
    for (auto _ : state) {
        const std::vector<CRect> boxes = FindRuledBoxes(page);
        if (boxes.size() != 60) state.SkipWithError("wrong box count");
    }
}

BENCHMARK(BM_ReadInkBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindRuledBoxes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
