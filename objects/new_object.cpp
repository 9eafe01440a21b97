/*
 * Makes objects by kind and settles what becomes of a new one when its first property sheet
 * closes. NewObjectOfKind only constructs the object and hands over its ownership; the other
 * functions expect an object that its document already holds. FinishNewObjectSheet leads either to
 * RecordNewObject, which makes the creation undoable, or to DiscardNewObject, which destroys the
 * object.
 */
#include "objects/new_object.h"

#include "app/corvane_doc.h"
#include "app/document_undo_records.h"
#include "objects/draw_barcode.h"
#include "objects/draw_book.h"
#include "objects/draw_img.h"
#include "objects/draw_rect.h"
#include "objects/draw_temp_texts.h"
#include "objects/recog_obj.h"
#include "objects/shape_object.h"
#include "platform/message_box.h"
#include "view/corvane_view.h"

std::unique_ptr<CDrawObj> NewObjectOfKind(int kind, const CRect& position, CCorvaneDoc* document)
{
    switch (kind) {
    case DrawObjKind::Text: return std::make_unique<CDrawRect>(position, document);
    case DrawObjKind::Image: return std::make_unique<CBDrawImg>(position, document);
    case DrawObjKind::Shape: return std::make_unique<CBDrawRect>(position, document);
    case DrawObjKind::RecognitionRange: {
        // A recognition range takes its kind from the tool that makes it.
        auto range = std::make_unique<CRecogObj>(position, document);
        range->m_nKind = kind;
        return range;
    }
    case DrawObjKind::Barcode: return std::make_unique<CDrawBarcode>(position, document);
    case DrawObjKind::Book: return std::make_unique<CDrawBook>(position, document);
    case DrawObjKind::TempTexts: return std::make_unique<CDrawTempTexts>(position, document);
    default: return nullptr;
    }
}

void RecordNewObject(CDrawObj& object)
{
    CCorvaneDoc* doc = object.m_pDocument;
    // The group is pushed only when AddUndoStep reports success.
    if (doc->AddUndoStep(DocUndoAction::ObjectsCreated, std::make_unique<ObjectListUndoPayload>(std::vector<CDrawObj*>{&object})))
        doc->PushUndoGroup({doc});
}

void DiscardNewObject(CDrawObj& object)
{
    CCorvaneDoc* doc = object.m_pDocument;
    // Deselecting and repainting come first, while the object still exists and belongs to its
    // document.
    if (CCorvaneView* view = doc->GetFormView()) view->Deselect(&object);
    object.Invalidate();
    // The returned owner goes out of scope here, which destroys the object.
    const std::unique_ptr<CDrawObj> discarded = doc->RemoveObject(&object);
}

bool FinishNewObjectSheet(CDrawObj& object, int result)
{
    if (result != IDOK) {
        // The reference dangles after this call, so a caller that gets false must not use the
        // object again.
        DiscardNewObject(object);
        return false;
    }
    RecordNewObject(object);
    object.Invalidate();
    if (object.m_pDocument) object.m_pDocument->SetModifiedFlag(true);
    return true;
}
