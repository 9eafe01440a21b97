/*
 * Turns presses, moves, releases and Shift changes into selecting, moving, resizing and
 * rubber-banding. A press picks the mode in the shared s_drag: a handle of the sole selected
 * object comes first, then an object under the point, then empty ground. It also stores the drag
 * origin of the selected objects, which the Shift functions and locked moves place from, so it
 * must come before them. Moves apply the step since the previous snapped point, and the first
 * opens undo steps. The release commits those steps as one group or cancels them.
 */
#include "objects/selection_tool.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/draw_obj.h"
#include "objects/draw_rect.h"
#include "objects/object_undo_steps.h"
#include "res/command_ids.h"
#include "view/corvane_view.h"

#include <cstdlib>
#include <vector>

namespace {

// The least normalised width and height of an object made by a creation drag.
constexpr int kLeastCreatedSize = 3;
// How far an edge moves out when the object is thinner than that.
constexpr int kCreatedSizeGrowth = 2;

bool IsTextObject(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Text;
}

bool IsShape(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Shape;
}

bool HasDividers(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Book || object.m_nKind == DrawObjKind::TempTexts;
}

// The undo action a drag of this kind opens on the object; 0 for a drag that opens none.
int UndoActionFor(int dragKind, const CDrawObj& object)
{
    switch (dragKind) {
    case DragKind::Move: return IsShape(object) ? ObjectUndoAction::ShapeMove : ObjectUndoAction::Move;
    case DragKind::Resize: return IsShape(object) ? ObjectUndoAction::ShapeResize : ObjectUndoAction::Resize;
    case DragKind::Rounding: return ObjectUndoAction::ShapeRounding;
    case DragKind::Rotation: return ObjectUndoAction::ShapeRotate;
    case DragKind::Divider: return ObjectUndoAction::DividerDrag;
    default: return 0;
    }
}

// Gives every selected object the top-left corner that `place` picks from its normalised top-left
// and its drag origin, keeping its size.
template <class Place>
void PlaceSelection(CCorvaneView* view, Place place)
{
    // Width and height are negative in an object stored mirrored, so the normalised corner is
    // paired with their absolute values.
    for (CDrawObj* object : view->m_selection) {
        const CPoint corner = place(object->GetNormalizedPosition().TopLeft(), object->m_ptDragOrigin);
        object->SetBounds(corner.x, corner.y, std::abs(object->GetWidth()), std::abs(object->GetHeight()), true);
    }
}

// An edge `far` that lies less than the least size from `near` moves further from it, so that
// the object keeps a visible extent whichever way the drag turned it.
void GrowAwayFrom(int near, int& far)
{
    // With near at 10, a far edge at 10 or 12 moves to 12 or 14 and one at 9 moves to 7; at 13 it
    // stays. Equal edges grow in the positive direction.
    if (std::abs(far - near) >= kLeastCreatedSize) return;
    far += far < near ? -kCreatedSizeGrowth : kCreatedSizeGrowth;
}

} // namespace

CSelectionTool::CSelectionTool() : CObjTool(ToolId::Selection) {}

bool CSelectionTool::IsMovingDraggedObjects(CCorvaneView* view)
{
    return s_drag.mode == DragMode::Move && view->HasSelfInvalidatingSelection();
}

CSize CSelectionTool::TravelSinceDragStart(CCorvaneView* view)
{
    // Both points are kept in client coordinates. During a drag previousPoint is the snapped
    // position, so this is the distance the objects were moved, not the raw pointer travel.
    return ToDoc(view, s_drag.previousPoint) - ToDoc(view, s_drag.dragStartPoint);
}

LockAxis CSelectionTool::LockAxisFor(CSize travel)
{
    // A travel of (5, -5) is a tie and locks Y; (3, -8) locks X.
    return std::abs(travel.cx) >= std::abs(travel.cy) ? LockAxis::Y : LockAxis::X;
}

void CSelectionTool::OnShiftDown(CCorvaneView* view)
{
    if (!IsMovingDraggedObjects(view)) return;
    s_drag.shiftLockArmed = true;
    // The locked coordinate returns to the origin and the other stays. From origin (100, 50) with
    // travel (30, 8), an object at (130, 58) locks Y and goes to (130, 50).
    const LockAxis axis = s_drag.lockAxis = LockAxisFor(TravelSinceDragStart(view));
    PlaceSelection(view, [axis](CPoint topLeft, CPoint origin) {
        return axis == LockAxis::X ? CPoint(origin.x, topLeft.y) : CPoint(topLeft.x, origin.y);
    });
}

void CSelectionTool::OnShiftUp(CCorvaneView* view)
{
    // Gives the locked coordinate back the travel it was denied: the object held at (130, 50)
    // after a travel of (30, 8) returns to (130, 58). Without an armed lock there is nothing to
    // give back.
    if (!IsMovingDraggedObjects(view) || !s_drag.shiftLockArmed) return;
    const CSize travel = TravelSinceDragStart(view);
    const LockAxis axis = s_drag.lockAxis;
    PlaceSelection(view, [axis, travel](CPoint topLeft, CPoint origin) {
        return axis == LockAxis::X ? CPoint(origin.x + travel.cx, topLeft.y) : CPoint(topLeft.x, origin.y + travel.cy);
    });
    s_drag.shiftLockArmed = false;
}

void CSelectionTool::OnShiftMove(CCorvaneView* view)
{
    if (!IsMovingDraggedObjects(view) || !s_drag.shiftLockArmed) return;
    const CSize travel = TravelSinceDragStart(view);
    const LockAxis axis = LockAxisFor(travel);
    // While the axis stays the same, MoveSelectionBy keeps the lock. On a change both coordinates
    // are rebuilt, because the one now released lacks its travel and the one now locked still has
    // it.
    if (axis == s_drag.lockAxis) return;
    s_drag.lockAxis = axis;
    // At the origin on the newly locked coordinate, at the origin plus the travel on the other.
    PlaceSelection(view, [axis, travel](CPoint, CPoint origin) {
        return axis == LockAxis::X ? CPoint(origin.x, origin.y + travel.cy) : CPoint(origin.x + travel.cx, origin.y);
    });
}

bool CSelectionTool::PressHandle(CCorvaneView* view, CDrawObj& selected, CPoint docPoint)
{
    // The handle is kept in s_drag because later moves pass it on to the object and choose the
    // cursor by it.
    const int handle = s_drag.pressHandle = selected.HitTest(docPoint, view, true);
    // A press off the handles ends an open text edit and leaves the caller to look for an object
    // under the point.
    if (handle == 0) {
        if (IsTextObject(selected) && view->IsEditingText()) view->EndTextEdit();
        return false;
    }
    if (handle <= 8) {
        view->m_nDragKind = DragKind::Resize;
        s_drag.mode = DragMode::Handle;
        // Must happen at the press: a shape records its ratio and, for a corner handle, the
        // diagonal here, and later Shift moves measure against them.
        selected.UpdateAspectRatio(handle);
        return true;
    }
    // Tested before the switch, because in these kinds the handles above 8 are dividers, not move,
    // rotation or rounding.
    if (HasDividers(selected)) {
        view->m_nDragKind = DragKind::Divider;
        s_drag.mode = DragMode::SpecialHandle;
        return true;
    }
    switch (handle) {
    case 9: view->m_nDragKind = DragKind::Move; break;
    case 10: view->m_nDragKind = DragKind::Rotation; break;
    case 11: view->m_nDragKind = DragKind::Rounding; break;
    default: return false;
    }
    s_drag.mode = DragMode::Handle;
    return true;
}

void CSelectionTool::OnLButtonDown(CCorvaneView* view, unsigned flags, CPoint point, bool capture)
{
    s_drag.previousPoint = point;
    const CPoint docPoint = ToDoc(view, point);
    // s_drag outlives a drag, so the mode and handle of the last one are cleared before this press
    // is judged.
    s_drag.mode = DragMode::None;
    s_drag.pressHandle = 0;

    bool dragging = view->m_selection.size() == 1 && PressHandle(view, *view->m_selection.front(), docPoint);
    if (!dragging) {
        if (CDrawObj* hit = view->GetDocument()->ObjectAt(docPoint)) {
            s_drag.mode = DragMode::Move;
            view->m_nDragKind = DragKind::Move;
            // An object already selected leaves the selection as it is, so pressing one of several
            // moves them all.
            if (!view->IsSelected(hit, false)) view->Select(hit, (flags & MK_CONTROL) != 0);
            s_drag.shiftLockArmed = (flags & MK_SHIFT) != 0;
            dragging = true;
        }
    }
    if (!dragging) {
        // Control keeps the present selection when the press falls on empty ground.
        if (!(flags & MK_CONTROL)) view->Select(nullptr, false);
        s_drag.mode = DragMode::RubberBand;
    }

    s_drag.dragStartPoint = point;
    // Runs once the selection has settled, so that an object selected by this very press gets its
    // origin too.
    for (CDrawObj* object : view->m_selection) {
        object->SetDragOrigin(true);
        object->m_bInvalidateOldArea = false;
    }
    view->KeepDragStartPicture();
    CObjTool::OnLButtonDown(view, flags, point, capture);
}

void CSelectionTool::OpenUndoSteps(CCorvaneView* view)
{
    // Passes once per drag, since the flag is cleared below: the steps open before the first
    // change to the objects and span all later moves.
    if (!view->IsNewMoveGroup()) return;
    for (CDrawObj* object : view->m_selection) {
        if (const int action = UndoActionFor(view->m_nDragKind, *object)) {
            object->BeginUndoStep(action);
            // Set only when a step was opened; the release looks at it to decide whether there is
            // anything to commit or cancel.
            s_drag.moved = true;
        }
    }
    view->SetNewMoveGroup(false);
}

void CSelectionTool::MoveSelectionBy(CCorvaneView* view, CSize offset, CPoint docPoint, bool axisLocked)
{
    // Dropping the offset on the locked axis leaves that coordinate to the origin set below.
    if (axisLocked) {
        if (s_drag.lockAxis == LockAxis::Y)
            offset.cy = 0;
        else
            offset.cx = 0;
    }
    for (CDrawObj* object : view->m_selection) {
        CRect rect = object->m_rcPosition;
        if (axisLocked) {
            // The locked edge goes back to the origin; an object stored upside down or mirrored
            // keeps its orientation.
            const CRect normal = object->GetNormalizedPosition();
            if (s_drag.lockAxis == LockAxis::Y) {
                // The upper edge on screen may be stored as bottom. With top 80, bottom 50 and
                // origin 40, bottom becomes 40 and top 70, so the height of 30 and the inversion
                // both stay.
                int& originEdge = rect.top <= rect.bottom ? rect.top : rect.bottom;
                int& otherEdge = rect.top <= rect.bottom ? rect.bottom : rect.top;
                originEdge = object->m_ptDragOrigin.y;
                otherEdge = originEdge + normal.Height();
            } else {
                int& originEdge = rect.left <= rect.right ? rect.left : rect.right;
                int& otherEdge = rect.left <= rect.right ? rect.right : rect.left;
                originEdge = object->m_ptDragOrigin.x;
                otherEdge = originEdge + normal.Width();
            }
        }
        rect.OffsetRect(offset);
        object->MoveTo(rect, view, docPoint.x, docPoint.y, true);
    }
}

void CSelectionTool::Drag(CCorvaneView* view, unsigned flags, CPoint point)
{
    const bool shift = (flags & MK_SHIFT) != 0;
    const CPoint docPoint = ToDoc(view, point);
    const CPoint previousDoc = ToDoc(view, s_drag.previousPoint);
    CPoint newPoint = docPoint;
    const CCorvaneDoc* doc = view->GetDocument();
    if (doc->IsSnapToGrid() || doc->IsSnapToGuides()) {
        const CSize offset = docPoint - previousDoc;
        // Handle 9 moves the whole figure, so it snaps like a move; other handles snap as a
        // resize. Divider drags match neither branch and follow the pointer unsnapped.
        if (s_drag.mode == DragMode::Move || (s_drag.mode == DragMode::Handle && s_drag.pressHandle == 9))
            newPoint = view->SnapRect(docPoint, offset);
        else if (s_drag.mode == DragMode::Handle)
            newPoint = view->SnapResizeRect(docPoint, offset, s_drag.pressHandle);
    }
    const CSize offset = newPoint - previousDoc;

    OpenUndoSteps(view);
    const bool axisLocked = s_drag.mode == DragMode::Move && shift && s_drag.shiftLockArmed;
    // The lock is chosen again from the travel up to this move, before this move's offset is
    // added, so that the offset counts once.
    if (axisLocked) OnShiftMove(view);
    // Storing the snapped point keeps movement that snapping held back. If the pointer at 4 snaps
    // to 0, the next move to 6 is still measured from 0 and gives 6, not 2.
    s_drag.previousPoint = ToClient(view, newPoint);

    switch (s_drag.mode) {
    case DragMode::Move:
        MoveSelectionBy(view, offset, newPoint, axisLocked);
        break;
    case DragMode::SpecialHandle:
        for (CDrawObj* object : view->m_selection)
            object->MoveHandleTo(s_drag.pressHandle, newPoint, view);
        break;
    case DragMode::Handle:
        // A move by handle 9 passes no axis lock, so Shift does not restrict it.
        if (s_drag.pressHandle == 9) {
            MoveSelectionBy(view, offset, newPoint, false);
            break;
        }
        // Unlike a move, a handle drag hands over the absolute point; the object works out its new
        // shape from that and the handle.
        for (CDrawObj* object : view->m_selection) {
            if (shift)
                object->MoveHandleKeepAspect(s_drag.pressHandle, newPoint, view);
            else
                object->MoveHandleTo(s_drag.pressHandle, newPoint, view);
            // The open editor has to follow the text's changed rectangle.
            if (IsTextObject(*object) && view->IsEditingText()) view->RepositionTextEditor(object);
        }
        break;
    default:
        break;
    }

    s_drag.lastPoint = point;
    const bool handleDrag = s_drag.mode == DragMode::Handle || s_drag.mode == DragMode::SpecialHandle;
    // In a creation drag another tool is current, and the cursor is left alone.
    if (GetCurrentToolId() != ToolId::Selection) return;
    if (handleDrag && !view->m_selection.empty())
        view->setCursor(view->m_selection.front()->GetHandleCursor(s_drag.pressHandle));
    else
        CObjTool::OnMouseMove(view, flags, point);
}

void CSelectionTool::OnMouseMove(CCorvaneView* view, unsigned flags, CPoint point)
{
    // Without capture there is no drag, only a cursor to choose: a handle of the sole selected
    // object wins over the base tool's choice.
    if (!view->HasCapture()) {
        if (GetCurrentToolId() != ToolId::Selection) return;
        if (view->m_selection.size() == 1) {
            CDrawObj* selected = view->m_selection.front();
            if (const int handle = selected->HitTest(ToDoc(view, point), view, true)) {
                view->setCursor(selected->GetHandleCursor(handle));
                return;
            }
        }
        CObjTool::OnMouseMove(view, flags, point);
        return;
    }
    if (s_drag.mode == DragMode::RubberBand) {
        // Both the old and the new frame are invalidated, so the old one disappears. This needs
        // lastPoint to be still the previous position, hence its place before the base call.
        view->InvalFocusRect(CRect(s_drag.pressPoint, s_drag.lastPoint));
        view->InvalFocusRect(CRect(s_drag.pressPoint, point));
        CObjTool::OnMouseMove(view, flags, point);
        return;
    }
    if (s_drag.mode != DragMode::None) Drag(view, flags, point);
}

void CSelectionTool::EndRubberBand(CCorvaneView* view)
{
    CRect band(s_drag.pressPoint, s_drag.lastPoint);
    view->InvalFocusRect(band);
    // A band drawn upwards or to the left has its edges swapped and must be put in order before
    // objects are tested against it.
    band.NormalizeRect();
    view->SelectWithinRect(band, true);
}

void CSelectionTool::GiveNewObjectLeastSize(CCorvaneView* view, CPoint point)
{
    CDrawObj* created = view->m_selection.front();
    CRect rect = created->m_rcPosition;
    // Snapping moves the dragged corner only once the pointer has gone past a grid line the way it
    // travels, so a quick drag may end with the corner still at the press. An axis the pointer
    // crossed as far as a drag goes then takes the release point, snapped as a new point is.
    const CPoint released = view->SnapPoint(ToDoc(view, point));
    if (std::abs(rect.right - rect.left) < kLeastCreatedSize && IsDragAlong(point, true)) rect.left = released.x;
    if (std::abs(rect.bottom - rect.top) < kLeastCreatedSize && IsDragAlong(point, false)) rect.top = released.y;
    // Growth comes last, because the release point may itself snap to within the least size. Left
    // and top stay; right and bottom move.
    GrowAwayFrom(rect.left, rect.right);
    GrowAwayFrom(rect.top, rect.bottom);
    created->SetPositionRect(rect.left, rect.top, rect.right, rect.bottom);
}

void CSelectionTool::CommitOrCancelUndoSteps(CCorvaneView* view, CPoint point)
{
    // Travel is judged in document units between press and release. At a zoom of 4 to 1 a pixel is
    // 0.25 units, so one pixel rounds to 0 and the steps are cancelled.
    const double unitsPerPixel = static_cast<double>(view->m_nZoomDenom) / view->m_nZoomNum;
    const int travelX = Round((point.x - s_drag.pressPoint.x) * unitsPerPixel);
    const int travelY = Round((point.y - s_drag.pressPoint.y) * unitsPerPixel);
    if (std::abs(travelX) >= 1 || std::abs(travelY) >= 1) {
        CUndoGroup group;
        // Objects whose step reports nothing to commit stay out of the group, and an empty group
        // is not pushed.
        for (CDrawObj* object : view->m_selection)
            if (object->CommitPendingStep()) group.push_back(object);
        if (!group.empty()) view->GetDocument()->PushUndoGroup(std::move(group));
    } else {
        for (CDrawObj* object : view->m_selection)
            object->CancelPendingStep();
    }
}

void CSelectionTool::OnLButtonUp(CCorvaneView* view, unsigned flags, CPoint point)
{
    if (view->HasCapture()) {
        if (s_drag.mode == DragMode::RubberBand) {
            EndRubberBand(view);
        } else if (s_drag.mode == DragMode::Handle && !view->m_selection.empty() && GetCurrentToolId() != ToolId::Selection) {
            // A handle drag under another current tool is the end of a creation. The size is
            // settled here, before the layout and the undo commit below.
            GiveNewObjectLeastSize(view, point);
        }
        if (s_drag.mode != DragMode::None) view->Invalidate();
    }
    for (CDrawObj* object : view->m_selection) {
        object->SetDragOrigin(false);
        // A drag that did not move the object leaves its old area to the next move again.
        object->m_bInvalidateOldArea = true;
        // The text is laid out for the final rectangle, which the least-size step may just have
        // changed.
        if (IsTextObject(*object)) object->LayoutText();
    }
    if (s_drag.moved) {
        CommitOrCancelUndoSteps(view, point);
        s_drag.moved = false;
    }
    CObjTool::OnLButtonUp(view, flags, point);
}

void CSelectionTool::OnLButtonDblClk(CCorvaneView* view, unsigned flags, CPoint point)
{
    // With Shift, a double-click takes the object under it out of the selection and opens nothing.
    if (flags & MK_SHIFT) {
        CDrawObj* hit = view->GetDocument()->ObjectAt(ToDoc(view, point));
        if (hit && view->IsSelected(hit, false)) view->Deselect(hit);
        return;
    }
    if (view->m_selection.empty()) return;
    const CDrawObj* first = view->m_selection.front();
    bool directEdit = false;
    // The kind test also guards the cast to CDrawRect below. Several objects, or one that is not a
    // text, go to the properties command.
    if (view->m_selection.size() == 1 && IsTextObject(*first)) {
        const bool ctrl = (flags & MK_CONTROL) != 0;
        // In mode 0 a plain double-click edits in place and Control opens the properties; in other
        // modes it is the reverse. In mode 0 an auto-date text gets the properties either way.
        if (view->GetTextDblClickMode() == 0)
            directEdit = !ctrl && !static_cast<const CDrawRect*>(first)->m_bAutoDate;
        else
            directEdit = ctrl;
    }
    view->SendCommand(directEdit ? ID_EDIT_TEXT_DIRECT : ID_OBJECT_PROPERTIES);
}

void CSelectionTool::OnEditProperties(CCorvaneView* view)
{
    // Does nothing unless exactly one object is selected.
    if (view->m_selection.size() == 1) view->m_selection.front()->OnEditProperties();
}
