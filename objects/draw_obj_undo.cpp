/*
 * Records position and text changes as undo steps and replays them. A snapshot holds the state at
 * the time of the call, so a step has to be added before the object changes. One step travels
 * between the undo and redo lists, because ReplayStep exchanges the saved position or text with
 * the object's own.
 */
#include "objects/draw_obj.h"

#include "app/corvane_doc.h"
#include "objects/object_undo_steps.h"
#include "view/corvane_view.h"

std::unique_ptr<CUndoPayload> CDrawObj::SnapshotForStep(int stepType) const
{
    switch (stepType) {
    case ObjectUndoStepType::Rect:
        return std::make_unique<RectUndoPayload>(m_rcPosition);
    case ObjectUndoStepType::TextEdit:
    case ObjectUndoStepType::TextReplace:
        // The row is kept too, so that undo writes to the record that was edited even after
        // another became current.
        return std::make_unique<TextUndoPayload>(m_strText, CurrentRecordRow());
    default:
        return nullptr;
    }
}

void CDrawObj::BeginUndoStep(int actionKind)
{
    CUndoHandler::BeginUndoStep(actionKind);
    // Only moves and resizes are dragged; a drag of a shape's own geometry is the shape's.
    if (ObjectUndoStepTypeOf(actionKind) == ObjectUndoStepType::Rect)
        SetPendingStep(MakeObjectUndoStep(actionKind, SnapshotForStep(ObjectUndoStepType::Rect)));
}

bool CDrawObj::AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data)
{
    CUndoHandler::AddUndoStep(actionKind, std::move(data));
    std::unique_ptr<CUndoPayload> payload = SnapshotForStep(ObjectUndoStepTypeOf(actionKind));
    if (!payload) return false;
    PushUndoStep(MakeObjectUndoStep(actionKind, std::move(payload)));
    return true;
}

void CDrawObj::Undo()
{
    if (std::unique_ptr<CUndoStep> step = TakeNewestUndoStep()) {
        // Replay comes first: the move below gives the step away.
        ReplayStep(*step);
        PushRedoStep(std::move(step));
    }
}

void CDrawObj::Redo()
{
    if (std::unique_ptr<CUndoStep> step = TakeNewestRedoStep()) {
        ReplayStep(*step);
        PushUndoStep(std::move(step));
    }
}

// Swaps the saved state with the current one, so that the step holds what replaying it again
// brings back.
void CDrawObj::ReplayStep(CUndoStep& step)
{
    if (auto* saved = step.GetDataAs<RectUndoPayload>()) {
        std::swap(m_rcPosition, saved->rect);
        OnPositionRestored();
        if (CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr) view->UpdateObjects(nullptr, 0, nullptr, false);
    } else if (auto* saved = step.GetDataAs<TextUndoPayload>()) {
        QString current = m_strText;
        // With A changed to B, the step holds A; undo shows A and leaves B in the step for redo.
        // Write-back is off because the text belongs in the saved row, which may not be the
        // current one.
        SetText(saved->text, false);
        WriteTextToRecord(saved->recordRow, saved->text);
        saved->text = std::move(current);
        if (m_pDocument) m_pDocument->RecalcFormulas(false);
    } else {
        ReplayOwnStep(step);
    }
}
