// The attribute commands: the sheet of the selected objects' kind, or the general sheet over any
// selection, with what the sheet wrote kept as one undo step.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "dialogs/draw_barcode_prop_sheet.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "dialogs/draw_shape_prop_sheet.h"
#include "dialogs/sheet_undo_record.h"
#include "objects/draw_book.h"
#include "objects/draw_obj.h"
#include "objects/shape_object.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"

namespace {

constexpr unsigned IDS_GENERAL_SHEET = 62024;
constexpr unsigned IDS_SHAPE_SHEET = 62027;
constexpr unsigned IDS_RECOGNITION_SHEET = 62029;
constexpr unsigned IDS_BULK_TEXT_SHEET = 62034;
constexpr unsigned IDS_BOOK_SHEET = 62039;

} // namespace

int CCorvaneView::RunGeneralSheet(unsigned titleId)
{
    CDrawObjPropSheet sheet(titleId, GetDocument(), this);
    sheet.SetSelection(m_selection);
    return sheet.DoModal();
}

bool CCorvaneView::RunTextSheet(SheetUndoRecord& record)
{
    CDrawTextPropSheet sheet(GetDocument(), this);
    sheet.SetSelection(m_selection);
    m_pTextSheet = &sheet;
    const int result = sheet.DoModal();
    m_pTextSheet = nullptr;
    if (result == IDOK) {
        GetDocument()->RecalcFormulas(false);
        return true;
    }
    // The text pages write as the user types: Cancel takes back all of it, Apply included.
    record.Restore();
    return false;
}

bool CCorvaneView::RunBookSheet()
{
    CCorvaneDoc* doc = GetDocument();
    if (!doc->GetTable()) return false;
    auto& book = static_cast<CDrawBook&>(*m_selection.front());
    CDrawBookPropSheet sheet(IDS_BOOK_SHEET, this);
    sheet.LoadFromBook(book);
    m_pBookSheet = &sheet;
    int result = IDCANCEL;
    // The sheet comes back with the user's values until it shows at least one column and one row.
    for (;;) {
        result = sheet.DoModal();
        if (result != IDOK || !sheet.RefusesEmptyTable()) break;
    }
    m_pBookSheet = nullptr;
    if (result != IDOK) return false;
    book.Invalidate();
    sheet.ApplyToBook(book);
    book.RecalcLayout(true);
    book.RebuildCells(false);
    book.Invalidate();
    return true;
}

void CCorvaneView::OnObjectProperties()
{
    EndTextEdit();
    if (m_selection.empty()) return;
    SheetUndoRecord record(*GetDocument(), m_selection);
    bool success = false;
    switch (GetSelectionKind()) {
    case DrawObjKind::Text:
        success = RunTextSheet(record);
        break;
    case DrawObjKind::Shape: {
        std::vector<CBDrawRect*> shapes;
        for (CDrawObj* object : m_selection) shapes.push_back(static_cast<CBDrawRect*>(object));
        success = CDrawShapePropSheet(IDS_SHAPE_SHEET, shapes, this).DoModal() == IDOK;
        break;
    }
    case DrawObjKind::Barcode: {
        CDrawBarcodePropSheet sheet(GetDocument(), this);
        sheet.SetSelection(m_selection);
        success = sheet.DoModal() == IDOK;
        break;
    }
    case DrawObjKind::Book:
        success = RunBookSheet();
        break;
    // Their sheets have nothing to take back: whatever closed them, what they show is kept.
    case DrawObjKind::RecognitionRange:
        success = RunGeneralSheet(IDS_RECOGNITION_SHEET) != 0;
        break;
    case DrawObjKind::TempTexts:
        success = RunGeneralSheet(IDS_BULK_TEXT_SHEET) != 0;
        break;
    case DrawObjKind::Image: {
        CDrawImagePropSheet sheet(GetDocument(), this);
        sheet.SetSelection(m_selection);
        success = sheet.DoModal() == IDOK;
        break;
    }
    default:
        success = RunGeneralSheet(IDS_GENERAL_SHEET) == IDOK;
        break;
    }
    FinishPropertySheet(record, success);
}

void CCorvaneView::OnUpdateObjectProperties(CCmdUI* ui)
{
    ui->Enable(!m_selection.empty());
}

void CCorvaneView::OnGeneralProperties()
{
    EndTextEdit();
    if (m_selection.empty()) return;
    SheetUndoRecord record(*GetDocument(), m_selection);
    FinishPropertySheet(record, RunGeneralSheet(IDS_GENERAL_SHEET) == IDOK);
}

void CCorvaneView::OnUpdateGeneralProperties(CCmdUI* ui)
{
    ui->Enable(GetDocument()->HasImage() && !m_selection.empty());
}

void CCorvaneView::FinishPropertySheet(SheetUndoRecord& record, bool success)
{
    // A sheet cancelled after Apply keeps what Apply wrote: that is recorded and saved like an OK.
    if (!success && !record.HasChanges()) return;
    GetDocument()->SetModifiedFlag();
    Invalidate();
    record.Commit();
}
