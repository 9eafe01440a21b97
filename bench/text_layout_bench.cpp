// Laying out and printing a full form of text objects: 2000 objects of 40 characters with
// automatic size, half of them linked to a column of the table data and holding the current
// record's cell, on an A4 page at 300 dpi.

#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "platform/cdc.h"
#include "table/table.h"

#include <QGuiApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 2000;
constexpr int kColumns = 10;
constexpr QSize kA4At300Dpi(2480, 3508);
constexpr int kStartHeight = 20;

// 40 characters each: a fixed caption, and the kind of cell a linked column brings in.
const QString kCaption = QStringLiteral("御請求書番号・発行日・お支払期限を記入：　株式会社ミルテア商事御中ABC-123");
const QString kCell = QStringLiteral("東京都千代田区丸の内一丁目２番３号　ミルテアビル１２階　TEL03-1234-");

constexpr int kTableColumns = 8;

// A document whose table data has one record of 40-character cells.
std::unique_ptr<CCorvaneDoc> MakeDocument()
{
    auto document = std::make_unique<CCorvaneDoc>();
    auto table = std::make_unique<CTable>();
    table->NewTable(1, kTableColumns);
    for (int column = 0; column < kTableColumns; ++column)
        table->SetCellText(0, column, QString(kCell.left(36) + QString::number(1000 + column)).left(40));
    table->SetCurrentRow(0);
    document->SetTable(std::move(table));
    return document;
}

std::vector<std::unique_ptr<CDrawRect>> MakeForm(CCorvaneDoc& document)
{
    std::vector<std::unique_ptr<CDrawRect>> objects;
    const int rows = kObjects / kColumns;
    const int width = kA4At300Dpi.width() / kColumns;
    const int step = kA4At300Dpi.height() / rows;
    for (int i = 0; i < kObjects; ++i) {
        auto text = std::make_unique<CDrawRect>();
        text->m_pDocument = &document;
        const int left = (i % kColumns) * width;
        const int top = (i / kColumns) * step;
        text->m_rcPosition = CRect(left, top, left + width - 8, top + 3 * step);
        text->m_logFont = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), kStartHeight);
        text->m_nMaxLines = 999;
        text->m_bAutoSize = true;
        text->m_nHorzAlign = 1;
        text->m_nVertAlign = 1;
        text->m_nKind = DrawObjKind::Text;
        if (i % 2 == 0) {
            text->m_strText = kCaption.left(40);
        } else {
            // What merge printing puts into a linked object for the current record.
            const int column = 1 + (i / 2) % kTableColumns;
            text->SetLinkColumn(column);
            text->SetText(document.GetTable()->GetCurrentRecordCell(column - 1), false);
        }
        objects.push_back(std::move(text));
    }
    return objects;
}

void LayOutForm(std::vector<std::unique_ptr<CDrawRect>>& objects)
{
    for (auto& text : objects) {
        text->m_logFont.lfHeight = kStartHeight;
        text->LayoutText();
    }
}

void BM_LayOut2000TextObjects(benchmark::State& state)
{
    const auto document = MakeDocument();
    auto objects = MakeForm(*document);
    for (auto _ : state) LayOutForm(objects);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_LayOut2000TextObjects)->Unit(benchmark::kMillisecond);

void BM_Print2000TextObjectsOnA4At300Dpi(benchmark::State& state)
{
    const auto document = MakeDocument();
    auto objects = MakeForm(*document);
    LayOutForm(objects);
    QImage page(kA4At300Dpi, QImage::Format_RGB32);
    for (auto _ : state) {
        page.fill(Qt::white);
        CDC dc(page);
        for (auto& text : objects) text->Draw(dc, true);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Print2000TextObjectsOnA4At300Dpi)->Unit(benchmark::kMillisecond);

// What the same texts cost drawn straight with QPainter::drawText, a line at a time in one font
// per object: the measure a merged page is held to.
void BM_Baseline_DrawTextOfTheSameLines(benchmark::State& state)
{
    const auto document = MakeDocument();
    auto objects = MakeForm(*document);
    LayOutForm(objects);
    QImage page(kA4At300Dpi, QImage::Format_RGB32);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        for (auto& text : objects) {
            QFont font(QStringLiteral("IPAPGothic"));
            font.setPixelSize(std::max(1, text->m_logFont.lfHeight));
            painter.setFont(font);
            const CRect position = text->GetNormalizedPosition();
            for (int i = 0; i < text->m_arrLines.GetSize(); ++i)
                painter.drawText(QPoint(position.left, position.top + (i + 1) * text->m_logFont.lfHeight), text->m_arrLines.GetAt(i));
        }
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Baseline_DrawTextOfTheSameLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
