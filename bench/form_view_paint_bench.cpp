// Repainting the form view at fit page over an A4 form at 300 dpi holding 1800 text objects of 40
// characters (a quarter of them shrink-to-fit), with and without the grid; and one keystroke in
// the in-place editor, which lays its text out anew.

#include "app/corvane_doc.h"
#include "bench/form_texts.h"
#include "bench/widget_bench_main.h"
#include "tests/support/form_fixture.h"
#include "view/text_edit_wnd.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kViewSide = 1000;

class Form {
public:
    explicit Form(int texts = kFormTexts) : frame(doc)
    {
        doc.SetImage(BlankImage(CSize(kA4At300Dpi.width(), kA4At300Dpi.height())));
        AddFormTexts(doc, texts);
        view().resize(kViewSide, kViewSide);
        // Fit page: the page's height fills the view.
        view().m_nZoomNum = kViewSide;
        view().m_nZoomDenom = kA4At300Dpi.height();
    }

    CCorvaneView& view() { return *frame.GetFormView(); }

    CCorvaneDoc doc;
    CMainFrame frame;
};

// A repaint that changed nothing on the form, as an expose or a moved selection handle brings;
// with `changed`, every object was changed before it and is drawn anew.
void Repaint(benchmark::State& state, bool grid, int texts = kFormTexts, bool changed = false)
{
    Form form(texts);
    form.doc.Settings().guides.gridShown = grid;
    QImage target(kViewSide, kViewSide, QImage::Format_RGB32);
    for (auto _ : state) {
        if (changed) form.view().UpdateObjects(nullptr, 0, nullptr, false);
        form.view().render(&target);
    }
}

void BM_RepaintAtFitPage(benchmark::State& state)
{
    Repaint(state, false);
}
BENCHMARK(BM_RepaintAtFitPage)->Unit(benchmark::kMillisecond);

void BM_RepaintAtFitPageWithGrid(benchmark::State& state)
{
    Repaint(state, true);
}
BENCHMARK(BM_RepaintAtFitPageWithGrid)->Unit(benchmark::kMillisecond);

void BM_RepaintAtFitPageAfterEveryObjectChanged(benchmark::State& state)
{
    Repaint(state, false, kFormTexts, true);
}
BENCHMARK(BM_RepaintAtFitPageAfterEveryObjectChanged)->Unit(benchmark::kMillisecond);

// The page and its grid alone: what the grid's dots cost.
void BM_RepaintEmptyPageAtFitPage(benchmark::State& state)
{
    Repaint(state, state.range(0) != 0, 0);
}
BENCHMARK(BM_RepaintEmptyPageAtFitPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EditorKeystroke(benchmark::State& state)
{
    Form form;
    form.view().m_nZoomNum = form.view().m_nZoomDenom = 1;
    CDrawObj* first = form.doc.GetObjects().front().get();
    form.view().Select(first, false);
    form.view().StartTextEdit(first);
    CTextEditWnd& editor = *form.view().GetTextEditor();
    editor.m_nCaret = editor.m_nAnchor = 20;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&editor, &key);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&editor, &back);
    }
}
BENCHMARK(BM_EditorKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
