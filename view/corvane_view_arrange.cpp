// Arranging the selected objects: rotating shapes, aligning to the most recently selected object,
// centring, distributing evenly and the stacking order. Geometry changes are one undo group per
// command; the stacking order records none.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/draw_obj.h"
#include "objects/object_undo_steps.h"
#include "platform/cmd_ui.h"
#include "res/command_ids.h"

#include <QGuiApplication>

#include <algorithm>

namespace {

// Shapes record their moves under an action code of their own; every other kind uses the general
// one. The choice is made per object, so one undo group from a mixed selection can hold both
// codes.
int MoveAction(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Shape ? ObjectUndoAction::ShapeMove : ObjectUndoAction::Move;
}

int ResizeAction(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Shape ? ObjectUndoAction::ShapeResize : ObjectUndoAction::Resize;
}

// Call this before SetBounds, while the object still has its old geometry. An object whose
// AddUndoStep returns false stays out of the group, so the group may end up smaller than the
// selection, or empty.
void Record(CUndoGroup& group, CDrawObj& object, int action)
{
    if (object.AddUndoStep(action)) group.push_back(&object);
}

bool ShiftHeld()
{
    return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

// The integer midpoint of the rectangle along one axis.
int Centre(const CRect& rect, bool vertical)
{
    // Integer division drops the half: edges 10 and 21 give 15. Swapping the two edges gives the
    // same result, so a rectangle need not be normalized first.
    return vertical ? (rect.top + rect.bottom) / 2 : (rect.left + rect.right) / 2;
}

// Moves the object along one axis, keeping its size.
void OffsetAlong(CDrawObj& object, bool vertical, int offset)
{
    // The normalized corner and the absolute sizes belong together: an object whose width or
    // height is negative is written back with positive ones.
    const CRect rect = object.GetNormalizedPosition();
    const int w = std::abs(object.GetWidth());
    const int h = std::abs(object.GetHeight());
    if (vertical) object.SetBounds(rect.left, rect.top + offset, w, h, false);
    else object.SetBounds(rect.left + offset, rect.top, w, h, false);
}

} // namespace

void CCorvaneView::RotateSelectedShapes(int degrees)
{
    EndTextEdit();
    std::vector<CDrawObj*> shapes;
    // Objects of other kinds in a mixed selection are passed over, which matches OnUpdateRotate
    // enabling the commands as soon as one shape is selected.
    std::copy_if(m_selection.begin(), m_selection.end(), std::back_inserter(shapes), [](const CDrawObj* object) { return object->m_nKind == DrawObjKind::Shape; });
    if (shapes.empty()) return;
    GetDocument()->RotateShapes(shapes, degrees);
    Invalidate();
}

void CCorvaneView::OnRotateLeft()
{
    // Left turns are positive angles and right turns negative; Shift, read at the moment the
    // command runs, changes the quarter turn to a 15 degree step.
    RotateSelectedShapes(ShiftHeld() ? 15 : 90);
}

void CCorvaneView::OnRotateRight()
{
    RotateSelectedShapes(ShiftHeld() ? -15 : -90);
}

void CCorvaneView::OnRotate180()
{
    RotateSelectedShapes(180);
}

void CCorvaneView::OnUpdateRotate(CCmdUI* ui)
{
    ui->Enable(std::any_of(m_selection.begin(), m_selection.end(), [](const CDrawObj* object) { return object->m_nKind == DrawObjKind::Shape; }));
}

void CCorvaneView::OnAlign(unsigned id)
{
    // The position in this array is the mode number AlignSelection switches on, so the two must
    // change together: ID_ALIGN_RIGHT stands at index 3 and reaches case 3.
    static constexpr unsigned kModes[] = {ID_ALIGN_TOP, ID_ALIGN_BOTTOM, ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_SAME_SIZE, ID_SAME_WIDTH, ID_SAME_HEIGHT};
    // Ending the edit first lets a changed text become its own undo step, ahead of the one for the
    // alignment.
    EndTextEdit();
    AlignSelection(static_cast<int>(std::find(std::begin(kModes), std::end(kModes), id) - std::begin(kModes)));
}

void CCorvaneView::OnUpdateAlign(CCmdUI* ui)
{
    ui->Enable(m_selection.size() > 1);
}

void CCorvaneView::AlignSelection(int mode)
{
    if (m_selection.empty()) return;
    CDrawObj& reference = *m_selection.back();
    // The reference is itself in the selection and goes through the loop below, so its geometry is
    // copied out before anything is changed.
    const CRect ref = reference.GetNormalizedPosition();
    const int refWidth = reference.GetWidth();
    const int refHeight = reference.GetHeight();
    CUndoGroup group;
    for (CDrawObj* object : m_selection) {
        // A fixed object is neither moved nor resized, but it can still serve as the reference.
        if (object->m_bFixed) continue;
        // Modes 0 to 3 only move, while 4 and up change the size and keep the top-left corner.
        Record(group, *object, mode <= 3 ? MoveAction(*object) : ResizeAction(*object));
        const CRect rect = object->GetNormalizedPosition();
        const int w = std::abs(object->GetWidth());
        const int h = std::abs(object->GetHeight());
        switch (mode) {
        case 0: object->SetBounds(rect.left, ref.top, w, h, false); break;
        // With a reference top of 100 and height of 50, an object 20 high gets top 130, so both
        // end at 150.
        case 1: object->SetBounds(rect.left, ref.top + refHeight - h, w, h, false); break;
        case 2: object->SetBounds(ref.left, rect.top, w, h, false); break;
        case 3: object->SetBounds(ref.left + refWidth - w, rect.top, w, h, false); break;
        case 4: object->SetBounds(rect.left, rect.top, refWidth, refHeight, false); break;
        case 5: object->SetBounds(rect.left, rect.top, refWidth, h, false); break;
        default: object->SetBounds(rect.left, rect.top, w, refHeight, false); break;
        }
    }
    CommitArrangement(std::move(group));
}

void CCorvaneView::CommitArrangement(CUndoGroup group)
{
    Invalidate();
    GetDocument()->SetModifiedFlag();
    // An empty group is not pushed, so undo gets no entry that would change nothing.
    if (!group.empty()) GetDocument()->PushUndoGroup(std::move(group));
}

void CCorvaneView::OnCenter(unsigned id)
{
    EndTextEdit();
    CenterSelection(id == ID_CENTER_VERTICAL);
}

void CCorvaneView::CenterSelection(bool vertical)
{
    if (!GetDocument()->HasImage() || m_selection.empty()) return;
    double sum = 0;
    for (const CDrawObj* object : m_selection) sum += Centre(object->m_rcPosition, vertical);
    // Centres 100, 201 and 300 average 200.33, which rounds to 200; the object at 100 then moves
    // by 100 and the one at 201 by -1. Sizes play no part in the weighting.
    const int mean = Round(sum / static_cast<double>(m_selection.size()));
    CUndoGroup group;
    for (CDrawObj* object : m_selection) {
        Record(group, *object, MoveAction(*object));
        OffsetAlong(*object, vertical, mean - Centre(object->GetNormalizedPosition(), vertical));
    }
    CommitArrangement(std::move(group));
}

void CCorvaneView::OnDistribute(unsigned id)
{
    EndTextEdit();
    DistributeSelection(id == ID_DISTRIBUTE_VERTICAL);
}

void CCorvaneView::DistributeSelection(bool vertical)
{
    // At least two objects are needed, as the step below divides by the count less one.
    if (!GetDocument()->HasImage() || m_selection.size() < 2) return;
    // By centre, keeping the selection order among equal centres.
    std::vector<CDrawObj*> ordered = m_selection;
    // A copy is sorted because the order of m_selection carries meaning: AlignSelection takes its
    // last entry as the reference and OnStacking its first.
    std::stable_sort(ordered.begin(), ordered.end(), [vertical](const CDrawObj* a, const CDrawObj* b) {
        return Centre(a->GetNormalizedPosition(), vertical) < Centre(b->GetNormalizedPosition(), vertical);
    });
    const int first = Centre(ordered.front()->GetNormalizedPosition(), vertical);
    const int last = Centre(ordered.back()->GetNormalizedPosition(), vertical);
    // The step stays fractional so that rounding does not add up from object to object: four
    // objects with outer centres 100 and 200 get a step of 33.33 and inner targets of 133.33 and
    // 166.67.
    const double step = static_cast<double>(last - first) / static_cast<double>(ordered.size() - 1);
    double target = first + step;
    CUndoGroup group;
    // The first and last objects stay where they are and get no undo step; with just two selected,
    // nothing moves.
    for (std::size_t i = 1; i + 1 < ordered.size(); ++i, target += step) {
        CDrawObj& object = *ordered[i];
        Record(group, object, MoveAction(object));
        const CRect rect = object.GetNormalizedPosition();
        const int start = vertical ? rect.top : rect.left;
        // The new edge is rounded, not the distance: an edge at 120 with centre 130 and target
        // 133.33 comes to 123.33, so the offset is 3.
        OffsetAlong(object, vertical, Round(start + (target - Centre(rect, vertical))) - start);
    }
    CommitArrangement(std::move(group));
}

void CCorvaneView::OnStacking(unsigned id)
{
    EndTextEdit();
    if (m_selection.empty()) return;
    CCorvaneDoc* doc = GetDocument();
    // Only the first selected object is moved, in keeping with OnUpdateStacking, which enables
    // these commands for exactly one.
    CDrawObj* object = m_selection.front();
    const auto& objects = doc->GetObjects();
    const auto found = std::find_if(objects.begin(), objects.end(), [object](const auto& item) { return item.get() == object; });
    if (found == objects.end()) return;
    const auto at = static_cast<std::size_t>(found - objects.begin());
    std::size_t to = at;
    // The end of the list is the front. From index 2 of 5 objects, the four commands lead to 4, 0,
    // 3 and 1; an object already at the end it is sent towards keeps its index.
    if (id == ID_BRING_TO_FRONT) to = objects.size() - 1;
    else if (id == ID_SEND_TO_BACK) to = 0;
    else if (id == ID_BRING_FORWARD && at + 1 < objects.size()) to = at + 1;
    else if (id == ID_SEND_BACKWARD && at > 0) to = at - 1;
    doc->MoveObjectInList(object, to);
    object->Invalidate();
    doc->SetModifiedFlag();
}

void CCorvaneView::OnUpdateStacking(CCmdUI* ui)
{
    ui->Enable(m_selection.size() == 1 && GetDocument()->GetObjects().size() > 1);
}
