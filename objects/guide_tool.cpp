/*
 * Turns a press, moves and a release into work on guides: a press on a guide starts moving the
 * selected ones, a press elsewhere starts a rubber band. The press leaves the mode and the points
 * in the shared s_drag, which moves update and the release acts on before clearing the mode. Mouse
 * capture tells a drag from hovering; a move without it only picks a cursor.
 */
#include "objects/guide_tool.h"

#include "app/corvane_doc.h"
#include "objects/guide_line.h"
#include "view/corvane_view.h"

namespace {

// A guide released over its own ruler: a horizontal one above the view, a vertical one left of it.
bool IsOverOwnRuler(const CGuideLine& guide, CPoint point)
{
    return guide.IsVertical() ? point.x < 0 : point.y < 0;
}

} // namespace

CGuideTool::CGuideTool() : CObjTool(ToolId::Guide) {}

void CGuideTool::OnLButtonDown(CCorvaneView* view, unsigned flags, CPoint point, bool capture)
{
    s_drag.previousPoint = point;
    s_drag.mode = DragMode::None;
    if (CGuideLine* guide = view->GetDocument()->GuideAt(ToDoc(view, point))) {
        s_drag.mode = DragMode::Move;
        // Pressing a guide that is already selected keeps the whole selection, so several guides
        // can be dragged together.
        if (!view->IsSelected(guide, true)) view->SelectGuide(guide, (flags & MK_CONTROL) != 0);
        view->SetGuideDragged(true);
    } else {
        if (!(flags & MK_CONTROL)) view->SelectGuide(nullptr, false);
        s_drag.mode = DragMode::RubberBand;
    }
    s_drag.dragStartPoint = point;
    CObjTool::OnLButtonDown(view, flags, point, capture);
}

void CGuideTool::OnMouseMove(CCorvaneView* view, unsigned /*flags*/, CPoint point)
{
    const std::vector<CGuideLine*>& selected = view->m_guideSelection;
    if (!view->HasCapture()) {
        if (GetCurrentToolId() != ToolId::Guide) return;
        const int hit = selected.size() == 1 ? selected.front()->HitTest(ToDoc(view, point)) : GuideHit::None;
        view->setCursor(GuideCursor(hit));
        return;
    }
    if (s_drag.mode == DragMode::RubberBand) {
        // The old and the new band both need repainting, so lastPoint may change only after the
        // first call.
        view->InvalFocusRect(CRect(s_drag.pressPoint, s_drag.lastPoint));
        view->InvalFocusRect(CRect(s_drag.pressPoint, point));
        s_drag.lastPoint = point;
        view->setCursor(GuideCursor(GuideHit::None));
        return;
    }
    // Each offset is the difference of two converted points, and the new point becomes the next
    // start. The steps thus add up to the whole travel without collecting rounding errors, as long
    // as the view's mapping stays the same.
    const CSize offset = ToDoc(view, point) - ToDoc(view, s_drag.previousPoint);
    s_drag.previousPoint = point;
    if (s_drag.mode == DragMode::Move) {
        if (selected.size() == 1) {
            if (const int hit = selected.front()->HitTest(ToDoc(view, point))) view->setCursor(GuideCursor(hit));
        } else {
            view->setCursor(GuideCursor(GuideHit::None));
        }
        for (CGuideLine* guide : selected)
            guide->MoveTo(view, offset.cx, offset.cy);
        view->SetGuideDragged(true);
    }
    s_drag.lastPoint = point;
}

void CGuideTool::OnLButtonUp(CCorvaneView* view, unsigned /*flags*/, CPoint point)
{
    if (view->HasCapture()) {
        if (s_drag.mode == DragMode::RubberBand) {
            CRect band(s_drag.pressPoint, s_drag.lastPoint);
            view->InvalFocusRect(band);
            // A band dragged up or to the left has its corners reversed.
            band.NormalizeRect();
            view->SelectGuidesWithinRect(band, true);
        } else if (s_drag.mode == DragMode::Move && view->IsDraggingOneGuide()) {
            CGuideLine* guide = view->m_guideSelection.front();
            // A deleted guide is gone: nothing of it may be touched after the removal.
            if (!IsOverOwnRuler(*guide, point) || !view->RemoveSelectedGuide()) guide->m_bPlacing = false;
            view->Invalidate();
        }
    }
    // The base release is not called here: it would make the selection tool current after a click.
    view->ReleaseCapture();
    s_drag.mode = DragMode::None;
}
