// The text sheet over 500 selected text objects on a form shown in its main window: opening
// the sheet on its text page or on its calculation page (made and loaded), and one live change
// on either page (written into every object, laid out and the form view repainted; the
// calculation page recalculates the document as well). Baseline: laying the 500 objects out alone.

#include "app/corvane_doc.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "objects/draw_rect.h"
#include "platform/three_state_box.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kObjects = 500;

struct Form {
    Form() : frame(std::make_unique<CMainFrame>(doc))
    {
        CCorvaneView& view = *doc.GetFormView();
        frame->show();
        view.resize(1200, 900);
        for (int i = 0; i < kObjects; ++i) {
            const int left = (i % 20) * 60;
            const int top = (i / 20) * 36;
            auto* text = static_cast<CDrawRect*>(doc.AddObject(std::make_unique<CDrawRect>(CRect(left, top, left + 56, top + 32), &doc)));
            text->SetText(QStringLiteral("請求書番号 %1").arg(i), false);
            view.Select(text, true);
        }
    }
    CCorvaneDoc doc;
    std::unique_ptr<CMainFrame> frame;
};

Form& TheForm()
{
    static Form form;
    return form;
}

void BM_LayoutAlone(benchmark::State& state)
{
    Form& form = TheForm();
    for (auto _ : state)
        for (CDrawObj* object : form.doc.GetFormView()->m_selection) object->LayoutText();
}
BENCHMARK(BM_LayoutAlone)->Unit(benchmark::kMillisecond);

// Argument: the page the sheet opens on, 0 the text page, 1 the calculation page.
void BM_OpenTextSheet(benchmark::State& state)
{
    Form& form = TheForm();
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CDrawTextPropSheet sheet(&form.doc, nullptr);
        sheet.SetSelection(form.doc.GetFormView()->m_selection);
        sheet.SetActivePage(page);
        benchmark::DoNotOptimize(sheet.GetPage(page)->IsCreated());
    }
}
BENCHMARK(BM_OpenTextSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LiveChange(benchmark::State& state)
{
    Form& form = TheForm();
    CDrawTextPropSheet sheet(&form.doc, nullptr);
    sheet.SetSelection(form.doc.GetFormView()->m_selection);
    sheet.SetActivePage(0);
    unsigned id = 32877;
    for (auto _ : state) {
        sheet.OnColorMenuSelect(id);
        id = id == 32892 ? 32877 : id + 1;
        form.doc.GetFormView()->repaint();
    }
}
BENCHMARK(BM_LiveChange)->Unit(benchmark::kMillisecond);

void BM_CalcLiveChange(benchmark::State& state)
{
    Form& form = TheForm();
    CDrawTextPropSheet sheet(&form.doc, nullptr);
    sheet.SetSelection(form.doc.GetFormView()->m_selection);
    sheet.SetActivePage(1);
    for (auto _ : state) {
        sheet.m_calcPage.m_boxThousands->click();
        form.doc.GetFormView()->repaint();
    }
}
BENCHMARK(BM_CalcLiveChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
