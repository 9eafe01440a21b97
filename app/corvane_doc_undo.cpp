#include "app/corvane_doc.h"

#include "platform/cmd_ui.h"
#include "res/string_table.h"
#include "view/corvane_view.h"

namespace {

constexpr std::size_t kMostUndoGroups = 30;
constexpr unsigned IDS_EDIT_UNDO = 61677;
constexpr unsigned IDS_EDIT_REDO = 61690;

// While a list holds more than 30 groups, its oldest group goes, and each participant it names
// lets go of its oldest step on that side.
void TrimGroups(std::deque<CUndoGroup>& groups, void (CUndoHandler::*dropOldest)())
{
    while (groups.size() > kMostUndoGroups) {
        for (CUndoHandler* participant : groups.back())
            (participant->*dropOldest)();
        groups.pop_back();
    }
}

// The Undo or Redo item offers the newest group under the text of its first participant's newest
// step on that side; without a group the item is the plain command, disabled.
void UpdateReplayItem(CCmdUI* ui, const std::deque<CUndoGroup>& groups, const CUndoStep* (CUndoHandler::*peek)() const,
                      QString (CUndoStep::*text)() const, unsigned plainText)
{
    const bool offered = !groups.empty() && !groups.front().empty();
    const CUndoStep* step = offered ? (groups.front().front()->*peek)() : nullptr;
    ui->SetText(step ? (step->*text)() : res::LoadString(plainText));
    ui->Enable(offered);
}

} // namespace

void CCorvaneDoc::PushUndoGroup(CUndoGroup group)
{
    ClearRedoGroups();
    m_undoGroups.push_front(std::move(group));
    TrimGroups(m_undoGroups, &CUndoHandler::DropOldestUndoStep);
}

void CCorvaneDoc::ReplayGroup(std::deque<CUndoGroup>& from, std::deque<CUndoGroup>& to, void (CUndoHandler::*replay)(),
                              void (CUndoHandler::*dropOldest)())
{
    if (from.empty()) return;
    CUndoGroup group = std::move(from.front());
    from.pop_front();
    // Redo replays in the same order as undo: each participant's steps pair only with its own.
    for (CUndoHandler* participant : group)
        (participant->*replay)();
    to.push_front(std::move(group));
    TrimGroups(to, dropOldest);
    if (CCorvaneView* view = GetFormView()) view->Invalidate();
    SetModifiedFlag(true);
}

void CCorvaneDoc::OnEditUndo()
{
    ReplayGroup(m_undoGroups, m_redoGroups, &CUndoHandler::Undo, &CUndoHandler::DropOldestRedoStep);
}

void CCorvaneDoc::OnEditRedo()
{
    ReplayGroup(m_redoGroups, m_undoGroups, &CUndoHandler::Redo, &CUndoHandler::DropOldestUndoStep);
}

void CCorvaneDoc::OnUpdateEditUndo(CCmdUI* ui)
{
    UpdateReplayItem(ui, m_undoGroups, &CUndoHandler::PeekUndoStep, &CUndoStep::GetUndoText, IDS_EDIT_UNDO);
}

void CCorvaneDoc::OnUpdateEditRedo(CCmdUI* ui)
{
    UpdateReplayItem(ui, m_redoGroups, &CUndoHandler::PeekRedoStep, &CUndoStep::GetRedoText, IDS_EDIT_REDO);
}
