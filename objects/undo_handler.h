#pragma once

// The undo participant: everything a user action can change (draw objects, the table data, the
// document itself) keeps its own undo and redo steps here, newest at the head, plus the step a
// mouse drag opened and has not yet committed. The document's undo groups name participants;
// each group pairs with the newest step of every participant it names.

#include "objects/undo_step.h"

#include <deque>
#include <memory>

class CUndoHandler {
public:
    CUndoHandler() = default;
    CUndoHandler(const CUndoHandler&) = delete;
    CUndoHandler& operator=(const CUndoHandler&) = delete;
    virtual ~CUndoHandler();

    // Deletes the pending step, if any.
    virtual void CancelPendingStep();
    // Moves the pending step to the head of the undo list, after deleting every redo step.
    // Returns whether there was a step to commit: only then may the caller name this participant
    // in the document's undo group. Without a pending step the redo steps stay.
    virtual bool CommitPendingStep();
    // Deletes an earlier pending step; participants that record drags then keep a snapshot for
    // the action kind as the new pending step.
    virtual void BeginUndoStep(int actionKind);
    virtual void DropOldestRedoStep();
    virtual void DropOldestUndoStep();
    // Cancels the pending step and deletes every redo step, whatever the kind; participants then
    // record a step for the kinds they know. Returns whether a step was recorded: a participant
    // that recorded nothing must not be named in the document's undo group. `data` is the
    // caller's state for the step (the objects or cells concerned); the participant takes it over
    // or lets it go.
    virtual bool AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data = {});
    virtual void Undo() {}
    virtual void Redo() {}
    virtual void ClearRedoSteps();
    virtual void ClearUndoSteps();
    // Both lists; the pending step is left in place.
    virtual void ClearAll();
    // Releases a step that has left the lists. `undoSide` is true for a step from the undo list or
    // the pending slot, false for one from the redo list.
    virtual void DeleteUndoStep(std::unique_ptr<CUndoStep> step, bool undoSide);

    const CUndoStep* PeekUndoStep() const { return m_undoSteps.empty() ? nullptr : m_undoSteps.front().get(); }
    const CUndoStep* PeekRedoStep() const { return m_redoSteps.empty() ? nullptr : m_redoSteps.front().get(); }
    const CUndoStep* GetPendingStep() const { return m_pPendingStep.get(); }
    std::size_t GetUndoCount() const { return m_undoSteps.size(); }
    std::size_t GetRedoCount() const { return m_redoSteps.size(); }
    // Remove the newest step of a list and release it.
    void PopUndoStep();
    void PopRedoStep();

protected:
    using StepList = std::deque<std::unique_ptr<CUndoStep>>;

    void SetPendingStep(std::unique_ptr<CUndoStep> step);
    void PushUndoStep(std::unique_ptr<CUndoStep> step) { m_undoSteps.push_front(std::move(step)); }
    void PushRedoStep(std::unique_ptr<CUndoStep> step) { m_redoSteps.push_front(std::move(step)); }
    // Take the newest step off a list; null when it is empty.
    std::unique_ptr<CUndoStep> TakeNewestUndoStep() { return TakeHead(m_undoSteps); }
    std::unique_ptr<CUndoStep> TakeNewestRedoStep() { return TakeHead(m_redoSteps); }
    // The steps of one list, newest first: the undo list for `undoSide`, else the redo list.
    const StepList& Steps(bool undoSide) const { return undoSide ? m_undoSteps : m_redoSteps; }
    // Takes the step off that list; null when the list does not hold it.
    std::unique_ptr<CUndoStep> TakeStep(const CUndoStep* step, bool undoSide);

private:
    static std::unique_ptr<CUndoStep> TakeHead(StepList& steps);
    static std::unique_ptr<CUndoStep> TakeTail(StepList& steps);
    void ReleaseAll(StepList& steps, bool undoSide);

    StepList m_undoSteps;
    StepList m_redoSteps;
    std::unique_ptr<CUndoStep> m_pPendingStep;
};
