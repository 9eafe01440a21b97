/*
 * Records a shape's geometry as undo steps and replays them. BeginUndoStep parks a snapshot as the
 * pending step, while AddUndoStep puts one straight on the undo list; both must run before the
 * geometry changes. Undo and Redo take the newest step from one list, swap its snapshot with the
 * current geometry and push the same step onto the other list.
 */
#include "objects/shape_object.h"

#include "view/corvane_view.h"

ShapeGeometry CBDrawRect::TakeGeometry() const
{
    return {m_rcPosition, m_ptCorner, m_ptRotateHandle, m_ptRoundHandle, m_ptCenter, m_sizeRound, m_dSideSlope};
}

void CBDrawRect::RestoreGeometry(const ShapeGeometry& geometry)
{
    m_rcPosition = geometry.rect;
    m_ptCorner = geometry.corner;
    m_ptRotateHandle = geometry.rotateHandle;
    m_ptRoundHandle = geometry.roundHandle;
    m_ptCenter = geometry.center;
    m_sizeRound = geometry.sizeRound;
    m_dSideSlope = geometry.sideSlope;
    // The side lengths and the handle radius are not in the snapshot, so they are worked out again
    // once the saved fields are back; a width of 80 gives a radius of 20.
    m_dSideHeight = GetSideHeight();
    m_dSideWidth = GetSideWidth();
    m_dHandleRadius = m_dSideWidth / 4;
}

void CBDrawRect::BeginUndoStep(int actionKind)
{
    CDrawObj::BeginUndoStep(actionKind);
    if (ObjectUndoStepTypeOf(actionKind) == ObjectUndoStepType::ShapeGeometry)
        SetPendingStep(MakeObjectUndoStep(actionKind, std::make_unique<ShapeGeometryUndoPayload>(TakeGeometry())));
}

bool CBDrawRect::AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data)
{
    const bool recorded = CDrawObj::AddUndoStep(actionKind, std::move(data));
    if (ObjectUndoStepTypeOf(actionKind) != ObjectUndoStepType::ShapeGeometry) return recorded;
    PushUndoStep(MakeObjectUndoStep(actionKind, std::make_unique<ShapeGeometryUndoPayload>(TakeGeometry())));
    return true;
}

void CBDrawRect::Undo()
{
    std::unique_ptr<CUndoStep> step = TakeNewestUndoStep();
    if (!step) return;
    ReplayGeometryStep(*step);
    if (CCorvaneView* view = FormView()) view->UpdateObjects(nullptr, 0, nullptr, false);
    PushRedoStep(std::move(step));
}

void CBDrawRect::Redo()
{
    std::unique_ptr<CUndoStep> step = TakeNewestRedoStep();
    if (!step) return;
    CCorvaneView* view = FormView();
    // Invalidated before and after the swap, because the shape may cover a different area in each
    // state.
    if (view) view->InvalObj(this);
    ReplayGeometryStep(*step);
    if (view) view->InvalObj(this);
    PushUndoStep(std::move(step));
}

// Swaps the saved geometry with the current one, so that the step holds what replaying it again
// brings back. Shapes record nothing else.
void CBDrawRect::ReplayGeometryStep(CUndoStep& step)
{
    if (auto* saved = step.GetDataAs<ShapeGeometryUndoPayload>()) {
        const ShapeGeometry current = TakeGeometry();
        RestoreGeometry(saved->geometry);
        saved->geometry = current;
    }
}
