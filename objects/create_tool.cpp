/*
 * Makes a new object by dragging. The press adds an empty object to the document, selects it and
 * sets the shared s_drag to drag its first handle; CSelectionTool then handles the moves and the
 * end of the drag. The release first decides whether the object stays, and records the kinds that
 * have no property sheet to confirm for undo.
 */
#include "objects/create_tool.h"

#include "app/corvane_doc.h"
#include "app/document_undo_records.h"
#include "objects/draw_obj.h"
#include "objects/new_object.h"
#include "objects/selection_tool.h"
#include "platform/profile.h"
#include "view/corvane_view.h"

#include <algorithm>

namespace {

bool HasBook(const CCorvaneDoc& doc)
{
    return std::ranges::any_of(doc.GetObjects(), [](const auto& object) { return object->m_nKind == DrawObjKind::Book; });
}

// Text objects and recognition ranges are recorded when the drag ends; the other kinds when
// their property sheet is confirmed.
bool IsRecordedAtRelease(int kind)
{
    return kind == DrawObjKind::Text || kind == DrawObjKind::RecognitionRange;
}

} // namespace

CCreateTool::CCreateTool(int toolId) : CObjTool(toolId) {}

void CCreateTool::OnLButtonDown(CCorvaneView* view, unsigned flags, CPoint point, bool capture)
{
    CObjTool::OnLButtonDown(view, flags, point, capture);
    CCorvaneDoc* doc = view->GetDocument();
    CPoint docPoint = ToDoc(view, point);
    if (doc->IsSnapToGrid()) docPoint = view->SnapPoint(docPoint);
    // Converted back from the snapped point, so the drag starts where the object's empty rectangle
    // lies, not where the mouse was pressed.
    s_drag.previousPoint = ToClient(view, docPoint);

    // A document takes one Book by this tool; with one present the press creates nothing and the
    // selection tool becomes current.
    if (GetToolId() == ToolId::Book && HasBook(*doc)) {
        SetCurrentToolId(ToolId::Selection);
        s_drag.mode = DragMode::None;
        return;
    }
    std::unique_ptr<CDrawObj> object = NewObjectOfKind(GetObjectKind(), CRect(docPoint, docPoint), doc);
    if (!object) {
        s_drag.mode = DragMode::None;
        return;
    }
    view->m_nDragKind = DragKind::Create;
    CDrawObj* added = doc->AddObject(std::move(object));
    // The document owns the object from here on, so only the returned pointer may be used; null
    // means it was not added.
    if (!added) {
        view->Select(nullptr, false);
        s_drag.mode = DragMode::None;
        return;
    }
    view->Select(added, false);
    s_drag.mode = DragMode::Handle;
    // The drag moves the top-left corner; the opposite one stays at the press point.
    s_drag.pressHandle = 1;
}

void CCreateTool::OnMouseMove(CCorvaneView* view, unsigned flags, CPoint point)
{
    view->setCursor(Qt::CrossCursor);
    CSelectionTool::Instance().OnMouseMove(view, flags, point);
}

void CCreateTool::OnLButtonUp(CCorvaneView* view, unsigned flags, CPoint point)
{
    // Nothing was created or it is no longer selected; the code below needs a last selected
    // object.
    if (view->m_selection.empty()) {
        view->ReleaseCapture();
        return;
    }
    if (view->HasCapture()) {
        CCorvaneDoc* doc = view->GetDocument();
        CDrawObj* created = view->m_selection.back();
        if (IsClick(point)) {
            if (created->m_nKind == DrawObjKind::Text) doc->GiveBackObjectNumber();
            // Taken out of the selection before it is removed: discarded deletes the object at the
            // end of this block, and the selection tool runs afterwards.
            view->RemoveFromSelection(created);
            const std::unique_ptr<CDrawObj> discarded = doc->RemoveObject(created);
        } else if (IsRecordedAtRelease(created->m_nKind)) {
            // The undo group is pushed only when the step was really added.
            if (doc->AddUndoStep(DocUndoAction::ObjectsCreated, std::make_unique<ObjectListUndoPayload>(std::vector<CDrawObj*>{created})))
                doc->PushUndoGroup({doc});
            if (created->m_nKind == DrawObjKind::Text)
                created->m_bFixed = GetProfileInt(QStringLiteral("Environ"), QStringLiteral("Fix"), 0) != 0;
        }
    }
    CSelectionTool::Instance().OnLButtonUp(view, flags, point);
}
