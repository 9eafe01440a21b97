/*
 * Ties the grid to its creation dialog, the outline of a divider drag and undo. Confirming the
 * dialog records the object and divides it; cancelling discards it. For a divider drag,
 * BeginUndoStep saves both arrays before they change, and ReplayOwnStep swaps them with the
 * current ones, so one payload serves undo and redo in turn.
 */
#include "objects/draw_temp_texts.h"

#include "app/corvane_doc.h"
#include "objects/bulk_text_dlg.h"
#include "objects/divider_handles.h"
#include "objects/new_object.h"
#include "objects/obj_tool.h"
#include "objects/object_undo_steps.h"
#include "platform/message_box.h"
#include "view/corvane_view.h"

namespace {

// What a divider drag changes: the dividers.
struct DividersUndoPayload : CUndoPayload {
    // The row and column counts are left out because a drag changes an offset, not the number of
    // dividers.
    std::vector<DWORD> rows;
    std::vector<DWORD> columns;
};

} // namespace

void CDrawTempTexts::OnEditProperties()
{
    CBulkTextDlg dialog(*m_pDocument, m_pDocument->GetFormView());
    if (dialog.DoModal() != IDOK) {
        // Discarding destroys the object, so no member may be touched after this call.
        DiscardNewObject(*this);
        return;
    }
    RecordNewObject(*this);
    Divide(dialog.GetRows(), dialog.GetColumns());
    CObjTool::SetCurrentToolId(ToolId::Selection);
    Invalidate();
}

void CDrawTempTexts::DrawDragOutline(CDC& dc)
{
    const int handle = CObjTool::GetDragState().pressHandle;
    const bool row = IsRowDividerHandle(handle);
    if (!row && !IsColumnDividerHandle(handle)) {
        CDrawObj::DrawDragOutline(dc);
        return;
    }
    const CRect rect = GetNormalizedPosition();
    // The edges are included here, so the outline still shows on the border itself, where a
    // dropped divider would be hidden.
    if (row && rect.top <= m_nDividerPos && m_nDividerPos <= rect.bottom)
        DrawDividerOutline(dc, CPoint(rect.left, m_nDividerPos), CPoint(rect.right, m_nDividerPos));
    if (!row && rect.left <= m_nDividerPos && m_nDividerPos <= rect.right)
        DrawDividerOutline(dc, CPoint(m_nDividerPos, rect.top), CPoint(m_nDividerPos, rect.bottom));
}

void CDrawTempTexts::BeginUndoStep(int actionKind)
{
    CDrawObj::BeginUndoStep(actionKind);
    if (actionKind != ObjectUndoAction::DividerDrag) return;
    auto saved = std::make_unique<DividersUndoPayload>();
    saved->rows = m_rowDividers;
    saved->columns = m_columnDividers;
    SetPendingStep(MakeObjectUndoStep(actionKind, std::move(saved)));
}

void CDrawTempTexts::ReplayOwnStep(CUndoStep& step)
{
    auto* saved = step.GetDataAs<DividersUndoPayload>();
    // A step that carries some other payload has no dividers to put back.
    if (!saved) return;
    std::swap(m_rowDividers, saved->rows);
    std::swap(m_columnDividers, saved->columns);
    if (CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr) view->UpdateObjects(nullptr, 0, nullptr, false);
}
