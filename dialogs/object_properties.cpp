/*
 * Picks a property sheet by the kinds of object selected, runs it modally and folds what it wrote
 * into one undo group. EditObjectProperties dispatches: a selection of one kind goes to that
 * kind's sheet, while mixed kinds, recognition ranges and bulk texts fall through to
 * EditGeneralProperties. The runners share one order, in which the undo record is built before the
 * sheet can write and is closed after DoModal returns. The table route differs in that it writes
 * the sheet's values to the object itself after OK.
 */
#include "dialogs/object_properties.h"

#include "app/corvane_doc.h"
#include "dialogs/draw_barcode_prop_sheet.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "dialogs/draw_shape_prop_sheet.h"
#include "objects/shape_object.h"
#include "dialogs/sheet_undo_record.h"
#include "objects/draw_book.h"
#include "objects/draw_obj.h"
#include "platform/message_box.h"
#include "view/corvane_view.h"

#include <algorithm>

namespace {
constexpr unsigned IDS_GENERAL_SHEET = 62024;
constexpr unsigned IDS_RECOGNITION_SHEET = 62029;
constexpr unsigned IDS_BULK_TEXT_SHEET = 62034;
constexpr unsigned IDS_SHAPE_SHEET = 62027;
constexpr unsigned IDS_BOOK_SHEET = 62039;
constexpr unsigned IDS_BOOK_NEEDS_A_COLUMN = 62072;
constexpr unsigned IDS_BOOK_NEEDS_A_ROW = 62074;

// A sheet whose every write is recorded as one undo group, OK or Cancel: what Apply or "全般"
// wrote stays after Cancel.
template <class Sheet>
int RunRecordedSheet(CCorvaneDoc& document, const DrawObjList& list, QWidget* parent)
{
    SheetUndoRecord record(document, list);
    Sheet sheet(&document, parent);
    sheet.SetSelection(list);
    const int result = sheet.DoModal();
    record.Commit();
    return result;
}

// The first table object of the selection, shown again while OK leaves it without a column or a
// row. Apply and OK are recorded together.
int EditTableObject(CCorvaneDoc& document, CDrawBook& book, QWidget* parent)
{
    SheetUndoRecord record(document, {&book});
    CCorvaneView* view = document.GetFormView();
    // Each pass builds a new sheet from the book, so values refused below are not carried over
    // into the next showing.
    for (;;) {
        CDrawBookPropSheet sheet(IDS_BOOK_SHEET, parent);
        sheet.LoadFromBook(book);
        // The view can reach the sheet only while it runs. The pointer is cleared straight after
        // DoModal, since the sheet is a local that dies with this pass.
        if (view) view->m_pBookSheet = &sheet;
        const int result = sheet.DoModal();
        if (view) view->m_pBookSheet = nullptr;
        if (result != IDOK) {
            record.Commit();
            return result;
        }
        if (sheet.m_columns.empty()) {
            AfxMessageBox(IDS_BOOK_NEEDS_A_COLUMN);
            continue;
        }
        if (sheet.m_nRows == 0) {
            AfxMessageBox(IDS_BOOK_NEEDS_A_ROW);
            continue;
        }
        // Invalidated before and after the change, so that both the old and the new area are
        // repainted if the size differs.
        book.Invalidate();
        sheet.ApplyToBook(book);
        book.RecalcLayout(true);
        book.RebuildCells(false);
        book.Invalidate();
        document.SetModifiedFlag();
        record.Commit();
        return IDOK;
    }
}

} // namespace

// The list must not be empty: all_of holds for an empty range and front() would then be read.
// EditGeneralProperties returns before calling this for an empty list.
unsigned GeneralSheetTitle(const DrawObjList& list)
{
    const bool oneKind = std::all_of(list.begin(), list.end(), [&](const CDrawObj* o) { return o->m_nKind == list.front()->m_nKind; });
    if (oneKind && list.front()->m_nKind == DrawObjKind::RecognitionRange) return IDS_RECOGNITION_SHEET;
    if (oneKind && list.front()->m_nKind == DrawObjKind::TempTexts) return IDS_BULK_TEXT_SHEET;
    return IDS_GENERAL_SHEET;
}

int EditObjectProperties(CCorvaneDoc& document, const DrawObjList& list, QWidget* parent)
{
    if (list.empty()) return IDCANCEL;
    const int kind = list.front()->m_nKind;
    const bool oneKind = std::all_of(list.begin(), list.end(), [&](const CDrawObj* o) { return o->m_nKind == kind; });
    if (oneKind && kind == DrawObjKind::Text) {
        // Text is the one kind here whose Cancel undoes everything, by Restore instead of Commit.
        SheetUndoRecord record(document, list);
        CDrawTextPropSheet sheet(&document, parent);
        sheet.SetSelection(list);
        const int result = sheet.DoModal();
        if (result == IDOK) record.Commit();
        else record.Restore();
        return result;
    }
    if (oneKind && kind == DrawObjKind::Barcode) return RunRecordedSheet<CDrawBarcodePropSheet>(document, list, parent);
    if (oneKind && kind == DrawObjKind::Image) return RunRecordedSheet<CDrawImagePropSheet>(document, list, parent);
    if (oneKind && kind == DrawObjKind::Shape) {
        SheetUndoRecord record(document, list);
        // The casts rest on the oneKind test above, which has established that each object is a
        // shape.
        std::vector<CBDrawRect*> shapes;
        for (CDrawObj* object : list) shapes.push_back(static_cast<CBDrawRect*>(object));
        CDrawShapePropSheet sheet(IDS_SHAPE_SHEET, shapes, parent);
        const int result = sheet.DoModal();
        record.Commit();
        return result;
    }
    // Only the first table object is edited, even when several are selected. Without a table in
    // the document the next test returns 0.
    if (oneKind && kind == DrawObjKind::Book && document.GetTable())
        return EditTableObject(document, static_cast<CDrawBook&>(*list.front()), parent);
    // A single kind with no sheet here ends with 0, which differs from both IDOK and IDCANCEL and
    // tells the caller that no sheet was shown.
    if (oneKind && kind != DrawObjKind::RecognitionRange && kind != DrawObjKind::TempTexts) return 0;
    return EditGeneralProperties(document, list, parent);
}

int EditGeneralProperties(CCorvaneDoc& document, const DrawObjList& list, QWidget* parent)
{
    if (list.empty()) return IDCANCEL;
    SheetUndoRecord record(document, list);
    CDrawObjPropSheet sheet(GeneralSheetTitle(list), &document, parent);
    sheet.SetSelection(list);
    const int result = sheet.DoModal();
    // What Apply wrote stays after Cancel, so it is recorded either way.
    record.Commit();
    return result;
}
