// Recalculating a full form as merge printing does on every page: 2000 text objects of which 200
// are calculated, in 40 chains five deep over the plain objects. The baseline is the same form
// without calculated texts, which costs one pass over the formula sheet.

#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "view/main_frame.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 2000;
constexpr int kChains = 40;
constexpr int kChainDepth = 5;

struct Form {
    CCorvaneDoc doc;
    std::unique_ptr<CMainFrame> frame = std::make_unique<CMainFrame>(doc);
    std::vector<CDrawObj*> plain;
};

// Objects 1 .. 2000; with `calculated`, the last 200 form the chains, each link reading the one
// before it and a plain object.
std::unique_ptr<Form> MakeForm(bool calculated)
{
    auto form = std::make_unique<Form>();
    const int calculatedCount = calculated ? kChains * kChainDepth : 0;
    for (int number = 1; number <= kObjects; ++number) {
        CDrawObj* text = form->doc.AppendObject(std::make_unique<CDrawRect>(CRect(0, 0, 300, 40), &form->doc));
        text->m_nNumber = number;
        const int link = number - (kObjects - calculatedCount) - 1;
        if (link < 0) {
            text->m_strText = QString::number(number % 97) + QStringLiteral(".5");
            form->plain.push_back(text);
            continue;
        }
        const bool chainStart = link % kChainDepth == 0;
        text->m_strExpression = chainStart ? QStringLiteral("n%1+n%2*2").arg(link + 1).arg(link + 2)
                                           : QStringLiteral("(n%1+n%2)/2").arg(number - 1).arg(link + 3);
        text->ParseCalcReferences(text->m_strExpression);
        text->m_bCalcPending = text->m_bCalcPendingNext = true;
    }
    form->doc.RecalcFormulas(true);
    return form;
}

void Recalc(benchmark::State& state, bool calculated, bool newRecord)
{
    const std::unique_ptr<Form> form = MakeForm(calculated);
    int page = 0;
    for (auto _ : state) {
        // A new record changes the values the chains start from, so their texts change too.
        if (newRecord) {
            ++page;
            form->plain[(page * 7) % 300]->m_strText = QString::number(page);
        }
        form->doc.RecalcFormulas(true);
    }
}

void BM_RecalcPlainBaseline(benchmark::State& state) { Recalc(state, false, false); }
void BM_RecalcChains(benchmark::State& state) { Recalc(state, true, false); }
void BM_RecalcChainsNewRecord(benchmark::State& state) { Recalc(state, true, true); }

BENCHMARK(BM_RecalcPlainBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcChains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcChainsNewRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
