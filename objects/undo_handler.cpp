/*
 * Keeps the undo and redo steps of one participant, with the newest at the front of each list and
 * the oldest at the back. A drag's step waits in the pending slot until it is committed or
 * cancelled. Steps discarded by the methods here go through the virtual DeleteUndoStep, which lets
 * a participant release what a payload merely points at.
 */
#include "objects/undo_handler.h"

#include "app/owned_list.h"

CUndoHandler::~CUndoHandler()
{
    // Only the base's release runs from here; participants whose steps hold more than their
    // payloads own clear their steps in their own destructors first.
    ClearAll();
}

std::unique_ptr<CUndoStep> CUndoHandler::TakeHead(StepList& steps)
{
    if (steps.empty()) return nullptr;
    std::unique_ptr<CUndoStep> step = std::move(steps.front());
    steps.pop_front();
    return step;
}

std::unique_ptr<CUndoStep> CUndoHandler::TakeTail(StepList& steps)
{
    if (steps.empty()) return nullptr;
    std::unique_ptr<CUndoStep> step = std::move(steps.back());
    steps.pop_back();
    return step;
}

std::unique_ptr<CUndoStep> CUndoHandler::TakeStep(const CUndoStep* step, bool undoSide)
{
    return TakeOwned(undoSide ? m_undoSteps : m_redoSteps, step);
}

// Each step leaves the list before DeleteUndoStep sees it, so an override finds the list already
// without it.
void CUndoHandler::ReleaseAll(StepList& steps, bool undoSide)
{
    while (!steps.empty()) DeleteUndoStep(TakeHead(steps), undoSide);
}

void CUndoHandler::CancelPendingStep()
{
    // Moving into the by-value parameter empties the slot before DeleteUndoStep runs.
    if (m_pPendingStep) DeleteUndoStep(std::move(m_pPendingStep), true);
}

bool CUndoHandler::CommitPendingStep()
{
    if (!m_pPendingStep) return false;
    // The redo steps describe a future that the new change replaces. The push then empties the
    // slot, so a second commit returns false.
    ClearRedoSteps();
    PushUndoStep(std::move(m_pPendingStep));
    return true;
}

void CUndoHandler::BeginUndoStep(int /*actionKind*/)
{
    CancelPendingStep();
}

void CUndoHandler::SetPendingStep(std::unique_ptr<CUndoStep> step)
{
    // Assigning over an earlier step would destroy it without passing through DeleteUndoStep.
    CancelPendingStep();
    m_pPendingStep = std::move(step);
}

void CUndoHandler::DropOldestRedoStep()
{
    // Steps are pushed at the front, so the tail is the oldest.
    if (!m_redoSteps.empty()) DeleteUndoStep(TakeTail(m_redoSteps), false);
}

void CUndoHandler::DropOldestUndoStep()
{
    if (!m_undoSteps.empty()) DeleteUndoStep(TakeTail(m_undoSteps), true);
}

bool CUndoHandler::AddUndoStep(int /*actionKind*/, std::unique_ptr<CUndoPayload> /*data*/)
{
    // The base records nothing, hence the false; an unused payload is destroyed with its
    // parameter.
    CancelPendingStep();
    ClearRedoSteps();
    return false;
}

void CUndoHandler::ClearRedoSteps()
{
    ReleaseAll(m_redoSteps, false);
}

void CUndoHandler::ClearUndoSteps()
{
    ReleaseAll(m_undoSteps, true);
}

void CUndoHandler::ClearAll()
{
    if (!m_undoSteps.empty()) ClearUndoSteps();
    if (!m_redoSteps.empty()) ClearRedoSteps();
}

void CUndoHandler::DeleteUndoStep(std::unique_ptr<CUndoStep> /*step*/, bool /*undoSide*/)
{
    // The record and its payload go with the pointer.
}

void CUndoHandler::PopUndoStep()
{
    if (!m_undoSteps.empty()) DeleteUndoStep(TakeHead(m_undoSteps), true);
}

void CUndoHandler::PopRedoStep()
{
    if (!m_redoSteps.empty()) DeleteUndoStep(TakeHead(m_redoSteps), false);
}
