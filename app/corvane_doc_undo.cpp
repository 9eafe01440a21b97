#include "app/corvane_doc.h"

#include "app/document_undo_records.h"
#include "objects/draw_obj.h"
#include "res/string_table.h"
#include "view/corvane_view.h"

namespace {

constexpr std::size_t kMaxUndoGroups = 30;

void TrimGroups(std::deque<CCorvaneDoc::UndoGroup>& groups, void (CUndoHandler::*dropOldest)())
{
    while (groups.size() > kMaxUndoGroups) {
        for (CUndoHandler* participant : groups.back()) (participant->*dropOldest)();
        groups.pop_back();
    }
}

// Replays the newest group of `from` on its participants, head first, and moves it to the head of
// `to`; false when there is none.
bool ReplayNewestGroup(std::deque<CCorvaneDoc::UndoGroup>& from, void (CUndoHandler::*replay)(),
                       std::deque<CCorvaneDoc::UndoGroup>& to, void (CUndoHandler::*dropOldest)())
{
    if (from.empty()) return false;
    CCorvaneDoc::UndoGroup group = std::move(from.front());
    from.pop_front();
    for (CUndoHandler* participant : group) (participant->*replay)();
    to.push_front(std::move(group));
    TrimGroups(to, dropOldest);
    return true;
}

} // namespace

CreatedObjectsPayload::~CreatedObjectsPayload() = default;

void CCorvaneDoc::PushUndoGroup(UndoGroup group)
{
    m_redoGroups.clear();
    m_undoGroups.push_front(std::move(group));
    TrimGroups(m_undoGroups, &CUndoHandler::DropOldestUndoStep);
}

void CCorvaneDoc::OnEditUndo()
{
    if (!ReplayNewestGroup(m_undoGroups, &CUndoHandler::Undo, m_redoGroups, &CUndoHandler::DropOldestRedoStep)) return;
    if (m_pFormView) m_pFormView->UpdateObjects(nullptr, 0, nullptr, false);
    SetModifiedFlag();
}

void CCorvaneDoc::OnEditRedo()
{
    if (!ReplayNewestGroup(m_redoGroups, &CUndoHandler::Redo, m_undoGroups, &CUndoHandler::DropOldestUndoStep)) return;
    if (m_pFormView) m_pFormView->UpdateObjects(nullptr, 0, nullptr, false);
    SetModifiedFlag();
}

bool CCorvaneDoc::AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data)
{
    CUndoHandler::AddUndoStep(actionKind, nullptr);
    if (actionKind != DocumentUndoAction::CreateObjects || !dynamic_cast<CreatedObjectsPayload*>(data.get())) return false;
    PushUndoStep(std::make_unique<CUndoStep>(actionKind, std::move(data), res::LoadString(61678), res::LoadString(61680)));
    return true;
}

void CCorvaneDoc::Undo()
{
    std::unique_ptr<CUndoStep> step = TakeNewestUndoStep();
    if (!step) return;
    if (auto* created = step->GetDataAs<CreatedObjectsPayload>()) {
        for (CDrawObj* object : created->objects) {
            if (std::unique_ptr<CDrawObj> removed = RemoveObject(object)) created->held.push_back(std::move(removed));
            if (m_pFormView) m_pFormView->RemoveFromSelection(object);
        }
    }
    RecalcFormulas(false);
    PushRedoStep(std::move(step));
}

void CCorvaneDoc::Redo()
{
    std::unique_ptr<CUndoStep> step = TakeNewestRedoStep();
    if (!step) return;
    if (auto* created = step->GetDataAs<CreatedObjectsPayload>()) {
        // Back on top of the drawing order, not selected.
        for (std::unique_ptr<CDrawObj>& object : created->held) m_objects.push_back(std::move(object));
        created->held.clear();
    }
    RecalcFormulas(false);
    PushUndoStep(std::move(step));
}
