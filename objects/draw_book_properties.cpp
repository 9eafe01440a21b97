/*
 * Runs the modal settings sheet for a table object until it is cancelled or accepted with a table
 * the sheet does not refuse; acceptance copies its values into the object, then lays it out and
 * rebuilds its cells.
 */
#include "objects/draw_book.h"

#include "app/corvane_doc.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "objects/new_object.h"
#include "objects/obj_tool.h"
#include "platform/message_box.h"
#include "view/corvane_view.h"

namespace {

constexpr unsigned IDS_BOOK_SHEET = 62039;

} // namespace

void CDrawBook::OnEditProperties()
{
    RecalcLayout(true);
    CCorvaneDoc* doc = m_pDocument;
    CCorvaneView* view = doc->GetFormView();

    for (;;) {
        CDrawBookPropSheet sheet(IDS_BOOK_SHEET, view);
        sheet.LoadFromBook(*this);
        // The sheet lives for one pass of the loop, so the view's pointer to it is cleared once
        // DoModal returns.
        if (view) view->m_pBookSheet = &sheet;
        const int result = sheet.DoModal();
        if (view) view->m_pBookSheet = nullptr;

        if (result != IDOK) {
            // A table object never confirmed was never made.
            DiscardNewObject(*this);
            return;
        }
        if (sheet.RefusesEmptyTable()) continue;

        RecordNewObject(*this);
        sheet.ApplyToBook(*this);
        RecalcLayout(true);
        RebuildCells(false);
        m_bUnconfigured = false;
        Invalidate();
        doc->SetModifiedFlag(true);
        CObjTool::SetCurrentToolId(ToolId::Selection);
        return;
    }
}
